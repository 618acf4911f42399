#pragma once

#include <cstdint>

#include "render/Picture.h"

namespace tesmar {

// The letters on the facelets are drawn from a grid of cells, each cell a square of
// LetterScale(ratio) device pixels: at ratio 1 a letter is 20 × 24 pixels, big enough to read
// on a facelet seen face on and small enough to fit between the outlines of one seen at a
// slant, and at any ratio it keeps its size in logical pixels as nearly as whole squares allow.
inline constexpr int GlyphColumns = 10;
inline constexpr int GlyphRows = 12;

// The letters that name the faces: the program's own, R L T O F B, or the standard letters that
// cubers use, R L U D F B, with U and D for the top and bottom. Which one a language uses is for
// its catalogue to say; the engine knows no language.
enum class FaceLetters : std::uint8_t { Program, Standard };

// The letter naming the face (0 … 5, in the order of the facelet identities: left, right,
// bottom, top, back, front) in the letters given.
char FaceLetter(int face, FaceLetters letters);

// The letter's shape on the grid, GlyphRows rows of GlyphColumns cells; for the letters
// FaceLetter names alone.
Bitmap GlyphOf(char letter);

// Black or white, whichever contrasts more with the colour (relative luminance, as WCAG
// measures contrast), so that a letter stands out on any facelet without a third colour.
Colour LetterColour(Colour fill);

// Device pixels to a cell at the ratio: a whole number, so a letter stays crisp.
int LetterScale(double ratio);

}  // namespace tesmar
