#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "PictureSize.h"
#include "render/Painters.h"
#include "tests/ViewPrinter.h"
#include "turns/Engine.h"
#include "turns/Turns.h"

namespace tesmar::testing {

// PixelOf backwards: the 0xBBGGRR form of the colour tables.
constexpr Colour ColourOfPixel(Pixel pixel)
{
    return (pixel & 0xFF0000u) >> 16 | (pixel & 0x00FF00u) | (pixel & 0x0000FFu) << 16;
}

// Every colour the painters use comes back as it went in.
static_assert([] {
    for (const Colour colour : FaceletColours)
        if (ColourOfPixel(PixelOf(colour)) != colour) return false;
    for (const Colour colour : {BackgroundColour, MarkerColour, OutlineColour, CutColour})
        if (ColourOfPixel(PixelOf(colour)) != colour) return false;
    return true;
}());

// The colour of one pixel, in the 0xBBGGRR form of the colour tables.
inline Colour ColourAt(const Picture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        throw std::out_of_range("pixel outside the picture");
    return ColourOfPixel(picture.Pixels()[y * picture.Width() + x]);
}

inline std::vector<Pixel> Snapshot(const Picture& picture)
{
    return {picture.Pixels(), picture.Pixels() + picture.Width() * picture.Height()};
}

inline int CountPixels(const Picture& picture, Colour colour)
{
    const Pixel* begin = picture.Pixels();
    return static_cast<int>(std::count(begin, begin + picture.Width() * picture.Height(), PixelOf(colour)));
}

// The state the program starts in: a cleared picture, the default View, the solved cube
// drawn, 18 frames per turn.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartEngine(picture);
        defaultView = View;
    }

    // The picture a fresh clear and resting draw of the current state gives.
    std::vector<Pixel> RestingPicture()
    {
        Picture fresh(picture.Width(), picture.Height());
        AttachPicture(fresh);
        ClearPicture();
        DrawRestingCube();
        AttachPicture(picture);
        return Snapshot(fresh);
    }

    Picture picture{PictureWidth, PictureHeight};
    // What InitView set, which every operation must leave the View as.
    ViewState defaultView{};
};

}  // namespace tesmar::testing
