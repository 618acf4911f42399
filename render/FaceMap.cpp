#include "render/FaceMap.h"

#include <algorithm>
#include <cmath>

#include "render/Painters.h"

namespace tesmar {

namespace {

// A device position that Qt has divided by the ratio comes back from the multiplication a
// hair short of the whole pixel it was (at 1.5, 204 as 203.99999999999997): this much is added
// before its pixel is taken, far less than any pointer's step.
constexpr double DeviceRounding = 1.0 / 1024.0;

}  // namespace

FaceMap::FaceMap(Picture& resting)
    : width_(resting.Width()),
      height_(resting.Height()),
      ratio_(resting.Ratio()),
      faces_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), TracedBackground)
{
    resting.KeepTrace(faces_);
    DrawRestingCubeOn(resting);
    resting.KeepTrace({});
}

std::optional<int> FaceMap::FaceAtPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const std::uint8_t face = faces_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                     static_cast<std::size_t>(x)];
    if (face == TracedBackground) return std::nullopt;
    return face;
}

std::optional<int> FaceMap::FaceAt(double x, double y, double originX, double originY) const
{
    const double deviceX = std::floor(x * ratio_ - originX + DeviceRounding);
    const double deviceY = std::floor(y * ratio_ - originY + DeviceRounding);
    // Beyond the picture, and so beyond any int, is no face.
    if (!(deviceX >= 0 && deviceY >= 0 && deviceX < width_ && deviceY < height_)) return std::nullopt;
    return FaceAtPixel(static_cast<int>(deviceX), static_cast<int>(deviceY));
}

std::vector<PixelRun> FaceMap::Edge(int face, int thickness) const
{
    // A pixel lies inside the band's inner edge when every pixel within thickness of it is the
    // face's: first along its row, then down its column of such row results, of which only the
    // rows within thickness are kept, round and round.
    const auto of = [&](int x, int y) { return FaceAtPixel(x, y) == face; };
    const int window = 2 * thickness + 1;
    std::vector<std::vector<std::uint8_t>> alongRows(static_cast<std::size_t>(window),
                                                     std::vector<std::uint8_t>(static_cast<std::size_t>(width_)));
    const auto alongRow = [&](int y) -> std::vector<std::uint8_t>& {
        return alongRows[static_cast<std::size_t>(y % window)];
    };
    const auto findAlongRow = [&](int y) {
        std::vector<std::uint8_t>& row = alongRow(y);
        std::ranges::fill(row, 0);
        int run = 0;  // pixels of the face ending at x
        for (int x = 0; x < width_; ++x) {
            run = of(x, y) ? run + 1 : 0;
            if (run >= window) row[static_cast<std::size_t>(x - thickness)] = 1;
        }
    };
    for (int y = 0; y < std::min(thickness, height_); ++y) findAlongRow(y);
    std::vector<PixelRun> runs;
    for (int y = 0; y < height_; ++y) {
        if (y + thickness < height_) findAlongRow(y + thickness);
        const bool rowsInside = y - thickness >= 0 && y + thickness < height_;
        int start = -1;
        for (int x = 0; x <= width_; ++x) {
            bool edge = false;
            if (x < width_ && of(x, y)) {
                bool inside = rowsInside;
                for (int down = y - thickness; inside && down <= y + thickness; ++down)
                    inside = alongRow(down)[static_cast<std::size_t>(x)] != 0;
                edge = !inside;
            }
            if (edge && start < 0) start = x;
            if (!edge && start >= 0) {
                runs.push_back({y, start, x});
                start = -1;
            }
        }
    }
    return runs;
}

}  // namespace tesmar
