/*
 * Collects the accelerators of a window's buttons at construction, then serves two separate paths:
 * Button looks a key up for the caller to click, while the event filter takes arrow presses from
 * the buttons themselves.
 */
#include "ui/PanelKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <algorithm>

TPanelKeys::TPanelKeys(QWidget* window) : QObject(window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        // "&A" gives Alt+A, and key() drops the Alt, leaving Qt::Key_A to compare with a key
        // event's key.
        if (!mnemonic.isEmpty()) accelerators_.emplace_back(mnemonic[0].key(), button);
        button->setShortcut(QKeySequence());
        button->installEventFilter(this);
    }
}

QPushButton* TPanelKeys::Button(int key, Qt::KeyboardModifiers modifiers) const
{
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return nullptr;
    // When two buttons share a key, the one found first in the window wins.
    const auto found = std::find_if(accelerators_.begin(), accelerators_.end(),
                                    [key](const auto& accelerator) { return accelerator.first == key; });
    return found == accelerators_.end() ? nullptr : found->second;
}

bool TPanelKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
            // The cast holds because the filter is installed on push buttons alone.
            MoveFocusWithinPanel(static_cast<QPushButton*>(watched), key == Qt::Key_Right || key == Qt::Key_Down);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TPanelKeys::MoveFocusWithinPanel(QPushButton* from, bool forward)
{
    QWidget* next = from;
    // The focus chain is a ring, so a panel's only button comes back to itself and the loop ends.
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from && !(next->parentWidget() == from->parentWidget() && qobject_cast<QPushButton*>(next)));
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
