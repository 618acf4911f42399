#pragma once

#include <optional>

#include "model/Solver.h"

namespace Ui {
class TFormTesmar;
}

// The hint shown until the next operation: the panel's button whose turn begins it stands out
// and takes the focus, and its face is marked on the cube, for a player who turns it there. The
// marks are of the cube as it stands, and go while the picture shows anything else.
class THintMarks {
public:
    explicit THintMarks(Ui::TFormTesmar& form) : form_(form) {}

    // The hint found, or none to forget the last.
    void Show(const std::optional<tesmar::Hint>& hint);
    // The hint's marks shown again, or taken away, while the hint lasts.
    void Mark(bool marked);

private:
    Ui::TFormTesmar& form_;
    // The turn the last hint named, whose button and face are marked.
    std::optional<tesmar::Turn> turn_;
};
