#include "render/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tesmar {

Picture::Picture(int width, int height)
    : width_(width), height_(height)
{
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive size");
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pixels_.assign(size, PixelOf(0xFFFFFF));
}

void Picture::Plot(int x, int y, Pixel pixel)
{
    if (Contains(x, y)) pixels_[IndexOf(x, y)] = pixel;
}

void Picture::FillClipped(int x1, int y1, int x2, int y2, Pixel pixel)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    if (x1 >= x2) return;
    for (int y = y1; y < y2; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(IndexOf(0, y));
        std::fill(row + x1, row + x2, pixel);
    }
}

void Picture::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    FillClipped(x1, y1, x2, y2, PixelOf(brushColour_));
    const Pixel pen = PixelOf(penColour_);
    FillClipped(x1, y1, x2, y1 + 1, pen);
    FillClipped(x1, y2 - 1, x2, y2, pen);
    FillClipped(x1, y1, x1 + 1, y2, pen);
    FillClipped(x2 - 1, y1, x2, y2, pen);
}

void Picture::MoveTo(int x, int y)
{
    currentX_ = x;
    currentY_ = y;
}

void Picture::LineTo(int x, int y)
{
    // Bresenham in 64 bits, so no coordinate pair can overflow the error term.
    const Pixel pen = PixelOf(penColour_);
    std::int64_t px = currentX_;
    std::int64_t py = currentY_;
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(x) - px);
    const std::int64_t dy = -std::llabs(static_cast<std::int64_t>(y) - py);
    const int stepX = px < x ? 1 : -1;
    const int stepY = py < y ? 1 : -1;
    std::int64_t error = dx + dy;
    while (px != x || py != y) {
        Plot(static_cast<int>(px), static_cast<int>(py), pen);
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            py += stepY;
        }
    }
    MoveTo(x, y);
}

namespace {

// Every pixel of the picture has its top byte set. A pixel a fill has reached gets the fill
// colour with that byte clear, which marks it as done without a second array; the byte is set
// again over the filled spans when the fill ends.
constexpr Pixel TopByte = 0xFF000000u;

// Whether eight pixels in a row are all open, tested without a branch between them: runs are
// long, and one well-predicted branch per eight pixels costs far less than one per pixel.
bool AllOpen(const Pixel* eight, Pixel stop)
{
    Pixel closed = 0;
    for (int i = 0; i < 8; ++i) closed |= static_cast<Pixel>(eight[i] == stop) | static_cast<Pixel>((eight[i] & TopByte) == 0);
    return closed == 0;
}

}  // namespace

void Picture::FloodFill(int x, int y, Colour border)
{
    const Pixel stop = PixelOf(border);
    auto open = [stop](Pixel pixel) { return pixel != stop && (pixel & TopByte) != 0; };
    if (!Contains(x, y) || !open(pixels_[IndexOf(x, y)])) return;
    const Pixel done = PixelOf(brushColour_) & ~TopByte;
    Pixel* const pixels = pixels_.data();

    // Scanline fill with an explicit stack of seeds, so memory stays bounded by the picture
    // and nothing recurses. A seed is a run of open pixels seen next to a filled span; the
    // row it was seen from needs looking at again only where the new span reaches beyond
    // that run, which spares reading most pixels twice.
    seeds_.clear();
    spans_.clear();
    seeds_.push_back({y, x, x + 1, y});
    while (!seeds_.empty()) {
        const Seed seed = seeds_.back();
        seeds_.pop_back();
        Pixel* const row = pixels + IndexOf(0, seed.y);
        // A fill takes whole runs, so a run that is no longer open has been filled already.
        if (!open(row[seed.left])) continue;
        int left = seed.left;
        while (left > 0 && open(row[left - 1])) --left;
        int right = seed.right;
        while (right < width_ && open(row[right])) ++right;
        std::fill(row + left, row + right, done);
        spans_.push_back({seed.y, left, right});

        auto look = [&](int next, int from, int to) {
            const Pixel* const nextRow = pixels + IndexOf(0, next);
            for (int i = from; i < to; ++i) {
                if (!open(nextRow[i])) continue;
                const int start = i;
                while (i + 8 <= to && AllOpen(nextRow + i, stop)) i += 8;
                while (i < to && open(nextRow[i])) ++i;
                seeds_.push_back({next, start, i, seed.y});
            }
        };
        for (const int next : {seed.y - 1, seed.y + 1}) {
            if (next < 0 || next >= height_) continue;
            if (next == seed.from) {
                look(next, left, seed.left);
                look(next, seed.right, right);
            } else {
                look(next, left, right);
            }
        }
    }
    const Pixel fill = PixelOf(brushColour_);
    for (const Span& span : spans_) {
        Pixel* const row = pixels + IndexOf(0, span.y);
        std::fill(row + span.left, row + span.right, fill);
    }
}

Colour Picture::PixelAt(int x, int y) const
{
    if (!Contains(x, y)) throw std::out_of_range("pixel outside the picture");
    return ColourOf(pixels_[IndexOf(x, y)]);
}

}  // namespace tesmar
