#include "model/Notation.h"

#include <algorithm>
#include <array>

namespace tesmar {
namespace {

// The letter of each quarter turn, in the order of the turn tables.
constexpr std::string_view Letters = "LRxDUyBFz";
static_assert(Letters.size() == AllTurns.size());

constexpr std::string_view WideLetters = "rludfb";
constexpr std::string_view SliceLetters = "MESmes";

struct Character {
    char32_t code;
    // What it takes of the text, and what stands for it in a message.
    std::size_t bytes;
    std::string_view text;
};

// A byte that begins no well-formed UTF-8 character is a character of its own, U+FFFD.
constexpr Character Malformed{U'\uFFFD', 1, "\uFFFD"};

// The first character of a text that is not empty.
Character FirstCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, text.substr(0, 1)};
    // C0 and C1 could only begin a longer form of an ASCII character, F5 and above a code past
    // U+10FFFF.
    const std::size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || length > text.size()) return Malformed;
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return Malformed;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    // The least code each length may carry, which rules out longer forms of shorter characters.
    constexpr std::array<char32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Malformed;
    return {code, length, text.substr(0, length)};
}

// Unicode's white space: besides the ASCII ones, the no-break and ideographic spaces that a
// Japanese input method or a web page may put between moves.
bool IsSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsPrime(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'\u2032'; }

bool IsAmong(std::string_view letters, char32_t c)
{
    return c < 0x80 && letters.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::variant<std::vector<Move>, NotationError> ParseNotation(std::string_view utf8)
{
    using Kind = NotationError::Kind;
    std::vector<Character> characters;
    const auto error = [&](Kind kind, std::size_t at) {
        return NotationError{kind, static_cast<int>(at + 1), std::string(characters[at].text)};
    };
    for (; !utf8.empty(); utf8.remove_prefix(characters.back().bytes)) {
        characters.push_back(FirstCharacter(utf8));
        if (characters.size() > MostNotationCharacters) return error(Kind::TooLong, characters.size() - 1);
    }

    const auto codeAt = [&](std::size_t at) { return at < characters.size() ? characters[at].code : U'\0'; };
    std::vector<Move> moves;
    int moveCount = 0;
    for (std::size_t at = 0; at < characters.size();) {
        const char32_t code = characters[at].code;
        if (IsSpace(code)) {
            ++at;
            continue;
        }
        if (IsAmong(WideLetters, code)) return error(Kind::Wide, at);
        if (IsAmong(SliceLetters, code)) return error(Kind::Slice, at);
        if (!IsAmong(Letters, code)) return error(Kind::Unknown, at);
        if (++moveCount > MostNotationMoves) return error(Kind::TooManyMoves, at);
        const Turn turn = AllTurns[Letters.find(static_cast<char>(code))];
        ++at;
        if (codeAt(at) == U'w' && std::ranges::count(FaceTurns, turn) == 1) return error(Kind::Wide, at);
        const bool half = codeAt(at) == U'2';
        if (half) ++at;
        const bool backward = IsPrime(codeAt(at));
        if (backward) ++at;
        moves.insert(moves.end(), half ? 2 : 1, Move{turn, backward});
    }
    if (moves.empty()) return NotationError{Kind::Empty, 0, {}};
    return moves;
}

std::string FormatNotation(std::span<const Move> moves)
{
    // Forward quarter turns of one layer, 1 … 3.
    struct Run {
        Turn turn;
        int quarters;
    };
    std::vector<Run> runs;
    for (const Move move : moves) {
        const int quarters = move.backward ? 3 : 1;
        if (runs.empty() || runs.back().turn != move.turn)
            runs.push_back({move.turn, quarters});
        else if ((runs.back().quarters = (runs.back().quarters + quarters) % 4) == 0)
            runs.pop_back();
    }
    std::string text;
    for (const Run& run : runs) {
        if (!text.empty()) text += ' ';
        text += Letters[static_cast<std::size_t>(run.turn)];
        if (run.quarters == 2) text += '2';
        if (run.quarters == 3) text += '\'';
    }
    return text;
}

std::string FormatNotation(std::span<const Turn> turns)
{
    std::vector<Move> moves;
    for (const Turn turn : turns) moves.push_back({turn});
    return FormatNotation(moves);
}

}  // namespace tesmar
