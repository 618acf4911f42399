#pragma once

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <optional>

class QWidget;

// Moves a window that has no title bar: a press with the left button that no control took,
// on the picture, a panel or a label, and a drag from there carry the window along.
class TWindowDrag : public QObject {
    Q_OBJECT

public:
    // Watches the window's own mouse events, which are those its controls leave to it.
    explicit TWindowDrag(QWidget* window);

    // Whether the pointer, moved this far since a press, drags rather than clicks.
    static bool Drags(QPoint moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(QPoint pointer);
    void Move(QPoint pointer);

    QWidget* window_;
    enum class DragStage : std::uint8_t { Pressed, FirstStep, ByHand };
    // Where the pointer and the window were at the press, in screen coordinates.
    struct Drag {
        QPoint pointer;
        QPoint window;
        DragStage stage;
    };
    std::optional<Drag> drag_;
};
