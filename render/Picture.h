#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tesmar {

// Colours are written 0xBBGGRR (red in the lowest byte), the form the colour tables use.
using Colour = std::uint32_t;

// The raster keeps its pixels as 0xFFRRGGBB, the layout a 32-bit RGB screen image expects,
// so a window can show them as they are. Drawing turns colours into pixels here and nowhere
// else; nothing in the program reads a colour back from a pixel.
using Pixel = std::uint32_t;

constexpr Pixel PixelOf(Colour colour)
{
    return 0xFF000000u | (colour & 0x0000FFu) << 16 | (colour & 0x00FF00u) | (colour & 0xFF0000u) >> 16;
}

// A 1-bit image: its rows from the top, all of one length, '#' for each pixel that is set.
using Bitmap = std::span<const std::string_view>;

// A raster with a pen and a brush that persist between calls, and the few operations the
// painters need: a filled rectangle, one-pixel lines, a border-bounded flood fill and a bitmap
// stamped in the pen colour. What is drawn replaces what was there; drawing outside the raster
// is clipped.
//
// It is made for a control of width × height logical pixels on a screen with ratio device
// pixels to each (1 or more), and has every device pixel the control covers: Width() ×
// Height() of them, each length the logical one times the ratio, rounded up. Everything is
// drawn in those device pixels; the ratio only tells the View how large to draw.
class Picture {
public:
    Picture(int width, int height, double ratio = 1.0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int LogicalWidth() const { return logicalWidth_; }
    int LogicalHeight() const { return logicalHeight_; }
    double Ratio() const { return ratio_; }

    Colour PenColour() const { return penColour_; }
    void SetPenColour(Colour colour) { penColour_ = colour; }
    Colour BrushColour() const { return brushColour_; }
    void SetBrushColour(Colour colour) { brushColour_ = colour; }

    // Covers x1 … x2−1 by y1 … y2−1: the interior in the brush colour, the border in the pen's.
    void Rectangle(int x1, int y1, int x2, int y2);

    // A line in the pen colour from the current point up to, not including, (x, y), which
    // becomes the current point; a closed outline therefore has every corner drawn once.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Fills with the brush colour every pixel 4-connected to (x, y) that does not have the
    // border colour. Lines step diagonally, so a 4-connected fill cannot slip through one.
    // Nothing happens when (x, y) is outside the raster or already has the border colour.
    void FloodFill(int x, int y, Colour border);

    // Whether every pixel of x1 … x2−1 by y1 … y2−1 lies in the region the last flood fill
    // painted, whatever has been drawn since; a fill that painted nothing leaves no region.
    bool FillCovers(int x1, int y1, int x2, int y2) const;

    // Draws each set pixel of the bitmap as a scale × scale square in the pen colour, the
    // bitmap's top-left corner at (x, y); its clear pixels leave the picture as it was.
    void Stamp(Bitmap bitmap, int x, int y, int scale);

    // Height() rows of Width() pixels each.
    const Pixel* Pixels() const { return pixels_.data(); }

    // While a trace is kept, every pixel drawn also takes the current mark in the trace, a byte
    // a pixel in the pixels' order, so that what drew each pixel last can be told afterwards.
    // An empty trace keeps none; one of another size is refused.
    void KeepTrace(std::span<std::uint8_t> trace);
    void SetTraceMark(std::uint8_t mark) { traceMark_ = mark; }

private:
    struct Seed {
        int y;
        int left;
        int right;
        int from;
    };
    // One row's spans are a list through next, newest first, headed from rowSpans_.
    struct Span {
        int y;
        int left;
        int right;
        int next;
    };

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void Plot(int x, int y, Pixel pixel);
    void FillClipped(int x1, int y1, int x2, int y2, Pixel pixel);
    // The flood fill's two halves: the region's spans found, then painted. The spans stay
    // until the next fill forgets them, so that FillCovers can ask about them.
    void ForgetRegion();
    void FindRegion(int x, int y, Pixel stop);
    void PaintRegion(Pixel fill);
    // Whether the pixel lies on a span found so far.
    bool InRegion(int y, int x) const;
    // Seeds every run of open pixels of row y between from and to, seen from row seenFrom.
    void SeedRuns(int y, int from, int to, int seenFrom, Pixel stop);

    int logicalWidth_;
    int logicalHeight_;
    double ratio_;
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    std::span<std::uint8_t> trace_;
    std::uint8_t traceMark_ = 0;
    Colour penColour_ = 0x000000;
    Colour brushColour_ = 0xFFFFFF;
    int currentX_ = 0;
    int currentY_ = 0;

    // Kept between fills so that a fill allocates nothing once the picture has been used;
    // the rows' lists hold the last fill's spans alone.
    std::vector<Seed> seeds_;
    std::vector<Span> spans_;
    std::vector<int> rowSpans_;
};

}  // namespace tesmar
