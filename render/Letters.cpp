/*
 * Picks the letter for a face, its shape, its colour and its size in device pixels, and draws
 * nothing itself. One constant table gives each face a letter in either set, the other gives each
 * letter its grid of cells. A static_assert ties the two together, so that a letter from
 * FaceLetter has a grid in GlyphOf. The functions keep no state and can be called in any order.
 */
#include "render/Letters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "render/Checked.h"

namespace tesmar {

namespace {

// Indexed by face, as the facelet identities are: face f holds identities 4f … 4f+3.
struct LettersOfFace {
    std::string_view program;
    std::string_view standard;
};
// The row order is the face number, so moving a row renames a face.
constexpr std::array<LettersOfFace, 6> LetterSets{{
    {"L", "L"},
    {"R", "R"},
    {"O", "D"},
    {"T", "U"},
    {"B", "B"},
    {"F", "F"},
}};

struct Glyph {
    char letter;
    std::array<std::string_view, GlyphRows> rows;
};

// Strokes two cells wide, so that a letter reads at a glance on any colour.
constexpr std::array<Glyph, 8> Glyphs{{
    {'R',
     {
         "########..",
         "#########.",
         "##.....###",
         "##......##",
         "##.....###",
         "#########.",
         "########..",
         "##...###..",
         "##....###.",
         "##.....###",
         "##......##",
         "##......##",
     }},
    {'L',
     {
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
         "#########.",
         "#########.",
     }},
    {'T',
     {
         "##########",
         "##########",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
         "....##....",
     }},
    {'O',
     {
         "..######..",
         ".########.",
         "###....###",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "###....###",
         ".########.",
         "..######..",
     }},
    {'F',
     {
         "#########.",
         "#########.",
         "##........",
         "##........",
         "##........",
         "########..",
         "########..",
         "##........",
         "##........",
         "##........",
         "##........",
         "##........",
     }},
    {'B',
     {
         "########..",
         "#########.",
         "##.....###",
         "##......##",
         "##.....###",
         "########..",
         "#########.",
         "##.....###",
         "##......##",
         "##.....###",
         "#########.",
         "########..",
     }},
    {'U',
     {
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "###....###",
         ".########.",
         "..######..",
     }},
    {'D',
     {
         "#######...",
         "########..",
         "##....###.",
         "##.....###",
         "##......##",
         "##......##",
         "##......##",
         "##......##",
         "##.....###",
         "##....###.",
         "########..",
         "#######...",
     }},
}};

// A plain search that is constexpr, so that the static_assert below can run it as well as GlyphOf.
// The pointer leads into the constant table and stays valid for the whole run; a letter without a
// glyph gives null, which the caller must test.
constexpr const Glyph* FindGlyph(char letter)
{
    for (const Glyph& glyph : Glyphs)
        if (glyph.letter == letter) return &glyph;
    return nullptr;
}

// Checked while compiling: a row of the wrong length or with a stray character, or a face letter
// without a glyph, stops the build. A new letter in LetterSets therefore needs its grid in Glyphs
// too.
static_assert(
    [] {
        for (const Glyph& glyph : Glyphs)
            for (const std::string_view row : glyph.rows)
                if (row.size() != GlyphColumns || row.find_first_not_of("#.") != std::string_view::npos) return false;
        for (const LettersOfFace& letters : LetterSets)
            for (const std::string_view letter : {letters.program, letters.standard})
                if (letter.size() != 1 || FindGlyph(letter[0]) == nullptr) return false;
        return true;
    }(),
    "every face needs a letter in each set, and every letter its full grid of cells");

constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;

// The relative luminance of a colour: its channels made linear from sRGB and weighed as the
// eye weighs them.
double Luminance(Colour colour)
{
    // Takes the low byte of what it is given, so the shifts below need no mask of their own.
    const auto linear = [](Colour channel) {
        const double value = static_cast<double>(channel & 0xFFu) / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // Red is the lowest byte of a Colour, then green, then blue: 0x0000FF is red and weighs
    // 0.2126. Swapping the shifts would weigh red as blue.
    return 0.2126 * linear(colour) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour >> 16);
}

// Cells of a letter's grid per logical pixel.
constexpr double CellsPerPixel = 2.0;

}  // namespace

char FaceLetter(int face, FaceLetters letters)
{
    // at() throws std::out_of_range for a face outside 0 … 5.
    const LettersOfFace& named = LetterSets.at(static_cast<std::size_t>(face));
    return (letters == FaceLetters::Standard ? named.standard : named.program)[0];
}

Bitmap GlyphOf(char letter)
{
    const Glyph* glyph = FindGlyph(letter);
    if (glyph == nullptr) throw std::out_of_range("no glyph for the letter");
    return glyph->rows;
}

Colour LetterColour(Colour fill)
{
    // The contrast of two colours is (lighter + 0.05) / (darker + 0.05) of their luminances.
    const double luminance = Luminance(fill);
    const double againstBlack = (luminance + 0.05) / 0.05;
    const double againstWhite = 1.05 / (luminance + 0.05);
    // Red, 0x0000FF, has luminance 0.2126: 5.25 against black and 4.0 against white, so its letter
    // is black. Blue, 0xFF0000, has 0.0722: 2.4 against 8.6, so white. A tie goes to black.
    return againstBlack >= againstWhite ? Black : White;
}

// Ties round to even: ratio 1.25 gives 2.5 and so 2, ratio 1.5 gives 3. The lower bound keeps a
// very small ratio from making cells of no size.
int LetterScale(double ratio) { return std::max(1, CheckedRound(CellsPerPixel * ratio)); }

}  // namespace tesmar
