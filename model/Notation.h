#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Cube.h"

namespace tesmar {

// Standard notation: R L U D F B are our R L T O F B, each a clockwise quarter turn of that face
// as seen from outside, and x y z turn the whole cube as R, U and F do. After a letter, ' turns
// it counter-clockwise and 2 half way round (2' the other way); ’ and ′, which editors put for
// ', count as '. Spaces between moves may be left out.
inline constexpr int MostNotationMoves = 300;
inline constexpr int MostNotationCharacters = 2000;

struct NotationError {
    enum class Kind : std::uint8_t {
        // No move at all, or spaces alone.
        Empty,
        // More than MostNotationCharacters characters.
        TooLong,
        // More than MostNotationMoves moves.
        TooManyMoves,
        // A character that begins no move where it stands, such as a ' or 2 after a space.
        Unknown,
        // Two layers at once, such as Rw or r, which turn the whole cube on a 2×2×2.
        Wide,
        // A middle layer, M E or S, which a 2×2×2 has not.
        Slice,
        // Moves that leave the cube solved, whichever way it faces, such as x or R R': they
        // read well but set no problem. The game refuses them; the parser never does.
        LeavesSolved,
    };
    Kind kind;
    // Where the text first goes wrong, counted in characters from 1; 0 for an empty text and
    // for moves that leave the cube solved.
    int position;
    // The character there, in UTF-8; U+FFFD for bytes that are not UTF-8, nothing for an
    // empty text or moves that leave the cube solved.
    std::string character;

    bool operator==(const NotationError&) const = default;
};

// The quarter turns the text stands for, in order: R' one backward, R2 two forward, R2' two
// backward; or where it first goes wrong. Nothing past the first MostNotationCharacters + 1
// characters is read.
std::variant<std::vector<Move>, NotationError> ParseNotation(std::string_view utf8);

// The moves in standard notation, one space between: the turns of one layer that follow one
// another are joined into one move (R R → R2, R R R → R', a turn and its undoing → nothing),
// and so are the runs that then meet. Nothing at all for moves that come to nothing.
std::string FormatNotation(std::span<const Move> moves);
// Turns made forward, as the game keeps them.
std::string FormatNotation(std::span<const Turn> turns);

}  // namespace tesmar
