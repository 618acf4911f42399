#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

class QMouseEvent;
class TAnimator;
class TImageTesmar;

// The pointer on the cube: a press with the left button on a face marks it, and a release on
// the same face, the pointer having moved less than a drag, clicks it; the mark goes when the
// pointer leaves the face or drags. Every press clicks, the second of a quick pair too, which
// comes as a double click. Every event goes on to the window, so a drag from a face moves it
// as from anywhere else, and the right button opens the menu. Over a face the pointer is a
// pointing hand. A tap on a touch screen comes as a click. While the cube turns, a press, the
// moves after it and its release wait for the motions to end, as any click does: no mark is drawn
// over the turning pieces, and a click turns its face afterwards, in its turn.
class TCubePointer : public QObject {
    Q_OBJECT

public:
    TCubePointer(TImageTesmar* picture, TAnimator* animator);

    // Gives up the press held on a face, if any: its mark goes and its release clicks nothing.
    // An operation calls it as it starts, since it changes the cube under the press.
    void LetGo();

signals:
    void FaceClicked(int face);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the whole application while a press is held, for whatever takes the pointer away.
    class Watch : public QObject {
    public:
        explicit Watch(TCubePointer* pointer);

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        TCubePointer* pointer_;
    };

    // Where the event is on the picture, in logical pixels.
    QPointF On(const QMouseEvent& event) const;
    // Now, or once the motions have ended.
    void InTurn(const QMouseEvent& event);
    void Follow(const QMouseEvent& event);
    // The pointer's shape over the point.
    void Point(QPointF at);
    void Press(QPointF at, QPoint onScreen);
    void Move(QPointF at, QPoint onScreen, bool held);
    void Release(QPointF at);
    // Ends the press held, taking its mark away; the face it was on.
    std::optional<int> EndPress();
    void Mark(std::optional<int> face);

    TImageTesmar* picture_;
    TAnimator* animator_;
    Watch watch_;
    // The face pressed, and where the pointer was on the screen then.
    struct Pressed {
        int face;
        QPoint onScreen;
    };
    std::optional<Pressed> pressed_;
    bool pointing_ = false;
};
