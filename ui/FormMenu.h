#pragma once

#include <functional>

#include "turns/Requests.h"

class QMenu;
class QWidget;

namespace Ui {
class TFormTesmar;
}

// The window's context menu, built from its table with its two submenus, and the keys of the
// form's actions. Every item closes the menu as it is triggered, one pressed by a screen reader
// too, as one clicked does, and then asks for its request through `ask`; the window's own
// switches are the window's to connect. The questions' keys act in the window and in the review
// beside it alike, the menu open or not.
QMenu* MakeMenu(QWidget* window, Ui::TFormTesmar& form, const std::function<void(const tesmar::Request&)>& ask);
