#pragma once

#include <array>

#include "model/Cube.h"
#include "render/Letters.h"
#include "render/Geometry.h"
#include "render/Picture.h"

namespace tesmar {

inline constexpr Colour BackgroundColour = 0xEEEEEE;
inline constexpr Colour MarkerColour = 0xC0C0C0;
inline constexpr Colour OutlineColour = 0x000000;
inline constexpr Colour CutColour = 0x808080;

// Indexed by facelet identity: left, right, bottom, top, back, front, four of each.
inline constexpr std::array<Colour, FaceletCount> FaceletColours{
    0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00,
    0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF,
    0x008080, 0x008080, 0x008080, 0x008080,
    0x808000, 0x808000, 0x808000, 0x808000,
    0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
    0xFF00FF, 0xFF00FF, 0xFF00FF, 0xFF00FF,
};

// The picture's top-left corner, which neither the cube at rest nor any frame of any turn ever
// paints: the window writes the game's state there.
struct PictureArea {
    int x;
    int y;
    int width;
    int height;
};
inline constexpr PictureArea StatusCorner{0, 0, 340, 92};

// The painters draw on the picture the window owns; it must be attached before any drawing.
void AttachPicture(Picture& picture);

// What the painters mark in a picture's trace (Picture::KeepTrace): the face, 0 … 5, of each
// facelet they paint, and this where they clear to the background.
inline constexpr std::uint8_t TracedBackground = 0xFF;

// Fills the picture with the background colour, leaving pen and brush as they were.
void ClearPicture();

// Outlines the quad in the colour, from corner 4 round to corner 4, and returns the average
// of its four corners.
ScreenPoint OutlineQuad(const Quad& quad, Colour colour);

// Fills a quad by outlining it in the marker colour, flood filling from its centroid up to
// that outline and outlining it again in black, so no marker pixel ever stays behind; returns
// the centroid.
ScreenPoint PaintQuad(const Quad& quad, Colour fill);

// Paints positions first … last (none when last < first) in the colours the state puts there.
void PaintFacelets(int first, int last);
void PaintFaceletPair(int a, int b);

// With letters shown, every facelet painted from then on carries at its centre the letter of
// the face its colour belongs to on the solved cube, in the letters given, in black or
// white, whichever stands out more. A letter goes only where its facelet's fill went and keeps
// a cell of it all round; a facelet too small or too slanted for that shows none, as a letter
// cut short could read as another. Off, as at the start, the picture is as it always was.
void ShowLetters(bool on, FaceLetters letters = FaceLetters::Program);
bool LettersShown();

// The cube at rest: the three faces turned away, pushed outwards, then the three turned
// towards the viewer. Does not clear first; leaves the View as it found it.
void DrawRestingCube();

// While one of these lives the painters draw these facelets instead of the cube's, which are
// left as they stand: pictures of a cube the game does not hold, at rest or turning.
class PaintedFacelets {
public:
    explicit PaintedFacelets(const Facelets& state);
    ~PaintedFacelets();
    PaintedFacelets(const PaintedFacelets&) = delete;
    PaintedFacelets& operator=(const PaintedFacelets&) = delete;

private:
    const Facelets* before_;
};

// The picture cleared and these facelets drawn at rest as DrawRestingCube draws the cube's,
// which are left as they stand: a picture of a cube the game does not hold.
void DrawRestingState(const Facelets& state);

// The cube at rest on the picture, cleared first, with the default View centred on it, whichever
// picture is attached; the picture attached and the View are left as they were.
void DrawRestingCubeOn(Picture& picture);

void ResetCube();
void CommitTurn(const TurnTable& table);

}  // namespace tesmar
