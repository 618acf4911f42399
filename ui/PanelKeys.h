#pragma once

#include <QObject>
#include <utility>
#include <vector>

class QPushButton;
class QWidget;

// The keys of the window's panels: each caption's accelerator clicks its button, and the arrow
// keys move the focus among the buttons of the same panel, round and round. An accelerator is
// clicked by one key handler of the window's own, exactly once per key press: Qt's own mnemonics
// would click later from a timer, merge quick repeats and go dead when two share a key, so they
// are switched off; the captions keep their underline.
class TPanelKeys : public QObject {
    Q_OBJECT

public:
    // Every button of the window, as the form made them.
    explicit TPanelKeys(QWidget* window);

    // The button whose accelerator this key is, typed alone, with Alt or Shift, or on the
    // keypad; none for any other key.
    QPushButton* Button(int key, Qt::KeyboardModifiers modifiers) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void MoveFocusWithinPanel(QPushButton* from, bool forward);

    std::vector<std::pair<int, QPushButton*>> accelerators_;
};
