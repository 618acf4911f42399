#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/FaceMap.h"
#include "render/Picture.h"

// Shows the engine's picture unscaled from its top-left corner, and the game's state written
// in the corner that the cube never reaches. The picture is made at the control's size the
// first time it is asked for, and never resized; on a screen of more than one device pixel to
// a logical one it is made in device pixels and laid on them one to one.
class TImageTesmar : public QWidget {
    Q_OBJECT

public:
    explicit TImageTesmar(QWidget* parent = nullptr);

    tesmar::Picture& Canvas();

    // Lines written over the picture's empty corner, in the form's font and text colour; none
    // leaves the picture as the engine drew it.
    void SetStatus(const QStringList& lines);
    const QStringList& Status() const { return status_; }

    // The face of the cube at rest shown at a point of the control, in logical pixels; none
    // off the cube, and none before the picture is made.
    std::optional<int> FaceAt(QPointF point);
    // The faces are found by drawing the cube at rest again over the picture, so they must be
    // found while it shows the cube as it stands, before it shows another, such as a step of a
    // review.
    void FindFaces() { Faces(); }
    // While motions play, the picture shows their frames, which no drawing of the faces may spoil:
    // they are found then on a picture of their own.
    void SetInMotion(bool moving) { moving_ = moving; }

    // A face marked on the picture, its edge (MarkedEdgeWidth) in the form's highlight colour, or none: the face
    // a press will turn, and the face the hint begins with, each a mark of its own; while a
    // press marks a face, the hint's is not shown.
    enum class Mark : std::uint8_t { Pressed, Hinted };
    void MarkFace(Mark mark, std::optional<int> face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Made the first time a face is asked for, from the picture at rest, and kept: the faces
    // never move at rest.
    const tesmar::FaceMap& Faces();
    // The band along the face's edge that a mark fills, found the first time the face is marked
    // and kept, as the map is.
    const std::vector<tesmar::PixelRun>& EdgeOf(int face);

    std::optional<tesmar::Picture> picture_;
    std::optional<tesmar::FaceMap> faces_;
    bool moving_ = false;
    std::array<std::optional<std::vector<tesmar::PixelRun>>, 6> edges_;
    QStringList status_;
    // The face each mark is on, if any.
    std::array<std::optional<int>, 2> marks_;
};
