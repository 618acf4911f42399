#include "render/FaceMap.h"

#include <cmath>
#include <span>

#include "render/Painters.h"
#include "render/Picture.h"

namespace tesmar {

namespace {

// A device position that Qt has divided by the ratio comes back from the multiplication a
// hair short of the whole pixel it was (at 1.5, 204 as 203.99999999999997): this much is added
// before its pixel is taken, far less than any pointer's step.
constexpr double DeviceRounding = 1.0 / 1024.0;

}  // namespace

FaceMap::FaceMap(int width, int height, double ratio)
    : ratio_(ratio)
{
    Picture picture(width, height, ratio);
    width_ = picture.Width();
    height_ = picture.Height();
    faces_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), TracedBackground);
    picture.KeepTrace(faces_);
    DrawRestingCubeOn(picture);
}

std::optional<int> FaceMap::FaceAtPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const std::uint8_t face = faces_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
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
    // face's: first along its row, then down the column of such row results.
    const auto of = [&](int x, int y) { return FaceAtPixel(x, y) == face; };
    const std::size_t size = faces_.size();
    std::vector<std::uint8_t> alongRow(size, 0);
    for (int y = 0; y < height_; ++y) {
        int run = 0;  // pixels of the face ending at x
        for (int x = 0; x < width_; ++x) {
            run = of(x, y) ? run + 1 : 0;
            if (run > 2 * thickness) alongRow[static_cast<std::size_t>(y) * width_ + x - thickness] = 1;
        }
    }
    std::vector<PixelRun> runs;
    for (int y = 0; y < height_; ++y) {
        int start = -1;
        for (int x = 0; x <= width_; ++x) {
            bool edge = false;
            if (x < width_ && of(x, y)) {
                bool inside = y - thickness >= 0 && y + thickness < height_;
                for (int down = y - thickness; inside && down <= y + thickness; ++down)
                    inside = alongRow[static_cast<std::size_t>(down) * width_ + x] != 0;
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
