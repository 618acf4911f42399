#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "render/FaceMap.h"
#include "render/Geometry.h"

namespace tesmar::testing {

// A device pixel of the resting picture that a click is tried at, and the face it shows (none
// for the background).
struct FacePoint {
    std::string_view kind;
    int x;
    int y;
    std::optional<int> face;
};

// For one face: a point well inside it; its topmost, bottommost, leftmost and rightmost pixels,
// which lie on its outline; and the background just left of its leftmost pixel, where there is
// background.
inline std::vector<FacePoint> PointsOf(const FaceMap& faces, int face)
{
    // Inside: this many logical pixels from any edge.
    constexpr int Inside = 8;
    const std::vector<PixelRun> edge = faces.Edge(face, 1);
    const std::vector<PixelRun> deep = faces.Edge(face, ToDevicePixels(Inside, faces.Ratio()));
    std::vector<FacePoint> points;
    // The middle pixel, in the order of rows, of those beyond the deep band.
    std::vector<std::vector<PixelRun>> deepRows(static_cast<std::size_t>(faces.Height()));
    for (const PixelRun& run : deep) deepRows[static_cast<std::size_t>(run.y)].push_back(run);
    std::vector<FacePoint> inner;
    for (int y = 0; y < faces.Height(); ++y) {
        const std::vector<PixelRun>& band = deepRows[static_cast<std::size_t>(y)];
        for (int x = 0; x < faces.Width(); ++x)
            if (faces.FaceAtPixel(x, y) == face &&
                std::ranges::none_of(band, [x](const PixelRun& run) { return run.left <= x && x < run.right; }))
                inner.push_back({"inner", x, y, face});
    }
    if (!inner.empty()) points.push_back(inner[inner.size() / 2]);
    if (edge.empty()) return points;
    const auto leftmost = std::ranges::min(edge, {}, &PixelRun::left);
    const auto rightmost = std::ranges::max(edge, {}, &PixelRun::right);
    points.push_back({"top", edge.front().left, edge.front().y, face});
    points.push_back({"bottom", edge.back().right - 1, edge.back().y, face});
    points.push_back({"left", leftmost.left, leftmost.y, face});
    points.push_back({"right", rightmost.right - 1, rightmost.y, face});
    if (!faces.FaceAtPixel(leftmost.left - 1, leftmost.y))
        points.push_back({"beside", leftmost.left - 1, leftmost.y, {}});
    return points;
}

}  // namespace tesmar::testing
