#include "render/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace tesmar {

namespace {

constexpr int NoSpan = -1;

// Every device pixel that a length of logical pixels reaches into.
int DeviceLength(int length, double ratio)
{
    if (length <= 0) throw std::invalid_argument("a picture needs a positive size");
    if (!(ratio >= 1.0)) throw std::invalid_argument("a picture needs a device pixel ratio of at least 1");
    const double device = std::ceil(length * ratio);
    if (!(device <= std::numeric_limits<int>::max())) throw std::invalid_argument("a picture too large for its ratio");
    return static_cast<int>(device);
}

}  // namespace

Picture::Picture(int width, int height, double ratio)
    : logicalWidth_(width),
      logicalHeight_(height),
      ratio_(ratio),
      width_(DeviceLength(width, ratio)),
      height_(DeviceLength(height, ratio))
{
    const auto size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    pixels_.assign(size, PixelOf(0xFFFFFF));
    rowSpans_.assign(static_cast<std::size_t>(height_), NoSpan);
}

void Picture::KeepTrace(std::span<std::uint8_t> trace)
{
    if (!trace.empty() && trace.size() != pixels_.size()) throw std::invalid_argument("a trace needs a byte a pixel");
    trace_ = trace;
}

void Picture::Plot(int x, int y, Pixel pixel)
{
    if (!Contains(x, y)) return;
    pixels_[IndexOf(x, y)] = pixel;
    if (!trace_.empty()) trace_[IndexOf(x, y)] = traceMark_;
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
        if (!trace_.empty()) std::fill(trace_.begin() + IndexOf(x1, y), trace_.begin() + IndexOf(x2, y), traceMark_);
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

// Whether a block of pixels holds no border pixel, tested with no branch inside the block:
// runs are long, and one well-predicted branch per block costs far less than one per pixel.
// Kept out of line, the test compiles to vector compares, which it does not once inlined
// into the fill.
constexpr int OpenBlock = 16;

[[gnu::noinline]] bool AllOpen(const Pixel* block, Pixel stop)
{
    Pixel closed = 0;
    for (int i = 0; i < OpenBlock; ++i) closed |= static_cast<Pixel>(block[i] == stop);
    return closed == 0;
}

// Where the run of open pixels from row[at] stops: at the first border pixel, or at end.
int RunEnd(const Pixel* row, int at, int end, Pixel stop)
{
    while (at + OpenBlock <= end && AllOpen(row + at, stop)) at += OpenBlock;
    while (at < end && row[at] != stop) ++at;
    return at;
}

}  // namespace

void Picture::FloodFill(int x, int y, Colour border)
{
    ForgetRegion();
    const Pixel stop = PixelOf(border);
    if (!Contains(x, y) || pixels_[IndexOf(x, y)] == stop) return;
    FindRegion(x, y, stop);
    PaintRegion(PixelOf(brushColour_));
}

// The fill's two helpers are asked to be inlined: GCC otherwise calls them for every run,
// which costs the fill a quarter more instructions.
inline bool Picture::InRegion(int y, int x) const
{
    for (int i = rowSpans_[y]; i != NoSpan; i = spans_[i].next)
        if (spans_[i].left <= x && x < spans_[i].right) return true;
    return false;
}

inline void Picture::SeedRuns(int y, int from, int to, int seenFrom, Pixel stop)
{
    const Pixel* const row = pixels_.data() + IndexOf(0, y);
    for (int i = from; i < to; ++i) {
        if (row[i] == stop) continue;
        const int start = i;
        i = RunEnd(row, i, to, stop);
        seeds_.push_back({y, start, i, seenFrom});
    }
}

void Picture::ForgetRegion()
{
    for (const Span& span : spans_) rowSpans_[span.y] = NoSpan;
    spans_.clear();
}

// A scanline fill with an explicit stack of seeds, so memory stays bounded by the picture and
// nothing recurses. A seed is a run of open pixels seen next to a span found; the row it was
// seen from needs looking at again only where the new span reaches beyond that run, which
// spares reading most pixels twice.
//
// The region is found first and painted last. Every span reaches from border to border, so a
// run is either wholly in the region found so far or not at all, and the spans kept per row
// tell which; the pixels need no mark of their own, not even those that already have the
// brush colour, and each is written once.
void Picture::FindRegion(int x, int y, Pixel stop)
{
    seeds_.clear();
    seeds_.push_back({y, x, x + 1, y});
    while (!seeds_.empty()) {
        const Seed seed = seeds_.back();
        seeds_.pop_back();
        if (InRegion(seed.y, seed.left)) continue;
        const Pixel* const row = pixels_.data() + IndexOf(0, seed.y);
        int left = seed.left;
        while (left > 0 && row[left - 1] != stop) --left;
        const int right = RunEnd(row, seed.right, width_, stop);
        int& rowSpans = rowSpans_[seed.y];
        spans_.push_back({seed.y, left, right, rowSpans});
        rowSpans = static_cast<int>(spans_.size()) - 1;

        for (const int next : {seed.y - 1, seed.y + 1}) {
            if (next < 0 || next >= height_) continue;
            if (next == seed.from) {
                SeedRuns(next, left, seed.left, seed.y, stop);
                SeedRuns(next, seed.right, right, seed.y, stop);
            } else {
                SeedRuns(next, left, right, seed.y, stop);
            }
        }
    }
}

void Picture::PaintRegion(Pixel fill)
{
    Pixel* const pixels = pixels_.data();
    for (const Span& span : spans_) {
        std::fill(pixels + IndexOf(span.left, span.y), pixels + IndexOf(span.right, span.y), fill);
        if (!trace_.empty()) {
            const auto row = trace_.begin() + static_cast<std::ptrdiff_t>(IndexOf(0, span.y));
            std::fill(row + span.left, row + span.right, traceMark_);
        }
    }
}

bool Picture::FillCovers(int x1, int y1, int x2, int y2) const
{
    if (y1 < 0 || y2 > height_) return false;
    // A row's spans reach from border to border, so a run of the box lies in one of them or
    // is not covered.
    const auto covers = [&](int y) {
        for (int i = rowSpans_[y]; i != NoSpan; i = spans_[i].next)
            if (spans_[i].left <= x1 && x2 <= spans_[i].right) return true;
        return false;
    };
    for (int y = y1; y < y2; ++y)
        if (!covers(y)) return false;
    return true;
}

void Picture::Stamp(Bitmap bitmap, int x, int y, int scale)
{
    const Pixel pen = PixelOf(penColour_);
    for (std::size_t row = 0; row < bitmap.size(); ++row) {
        const std::string_view cells = bitmap[row];
        const int top = y + static_cast<int>(row) * scale;
        for (std::size_t start = cells.find('#'); start != std::string_view::npos; start = cells.find('#', start)) {
            const std::size_t end = std::min(cells.find_first_not_of('#', start), cells.size());
            FillClipped(x + static_cast<int>(start) * scale, top, x + static_cast<int>(end) * scale, top + scale, pen);
            start = end;
        }
    }
}

}  // namespace tesmar
