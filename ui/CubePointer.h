#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

class QMouseEvent;
class TImageTesmar;

// The pointer on the cube: a press with the left button on a face marks it, and a release on
// the same face, the pointer having moved less than a drag, clicks it; the mark goes when the
// pointer leaves the face or drags. Every event goes on to the window, so a drag from a face
// moves it as from anywhere else, and the right button opens the menu. Over a face the pointer
// is a pointing hand. A tap on a touch screen comes as a click.
class TCubePointer : public QObject {
    Q_OBJECT

public:
    explicit TCubePointer(TImageTesmar* picture);

signals:
    void FaceClicked(int face);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the event is on the picture, in logical pixels.
    QPointF On(const QMouseEvent& event) const;
    void Press(QPointF at, QPoint onScreen);
    void Move(QPointF at, QPoint onScreen, bool held);
    void Release(QPointF at);
    void Mark(std::optional<int> face);

    TImageTesmar* picture_;
    // The face pressed, and where the pointer was on the screen then.
    struct Pressed {
        int face;
        QPoint onScreen;
    };
    std::optional<Pressed> pressed_;
    bool pointing_ = false;
};
