#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/Picture.h"

namespace tesmar {

// How wide the window marks a face's edge on the picture, in logical pixels.
inline constexpr int MarkedEdgeWidth = 3;

// A row's pixels left … right−1 of one row y.
struct PixelRun {
    int y;
    int left;
    int right;
    friend bool operator==(const PixelRun&, const PixelRun&) = default;
};

// Which face of the cube at rest drew each device pixel of the picture: every facelet's fill
// with its outline, so that no line between two facelets of one face belongs to none, and a
// facelet drawn later over an earlier one wins, as in the picture. The faces never move at
// rest, so one map, made once, serves the whole run.
class FaceMap {
public:
    // Made from the picture that shows the cube at rest, by drawing it again there with the
    // default View, which gives every pixel the colour it had, and noting which face drew each:
    // a picture of its own would cost four times the map's memory for a moment.
    explicit FaceMap(Picture& resting);

    int Width() const { return width_; }
    int Height() const { return height_; }
    double Ratio() const { return ratio_; }

    // The face, 0 … 5, that drew the device pixel; none for the background or beyond the
    // picture.
    std::optional<int> FaceAtPixel(int x, int y) const;

    // The face at a point given in logical pixels of the control that shows the picture, the
    // picture laid from the device pixel origin device pixels right of and below the
    // control's corner (a fraction where the corner falls inside a device pixel).
    std::optional<int> FaceAt(double x, double y, double originX = 0.0, double originY = 0.0) const;

    // The face's pixels within thickness pixels of a pixel that is not the face's, across,
    // down or diagonally, as runs from the top row down: a band along the face's edge.
    std::vector<PixelRun> Edge(int face, int thickness) const;

    // What the map holds, in bytes.
    std::size_t Bytes() const { return faces_.size(); }

private:
    int width_;
    int height_;
    double ratio_;
    std::vector<std::uint8_t> faces_;
};

}  // namespace tesmar
