/*
 * Checks the text form of cube moves in both directions: text read into a list of moves or into an
 * error with a kind and a place, and a list of moves written back with its turns joined. Tables of
 * cases pin exact results. A random round trip then compares moves by what they do to a solved
 * cube, because writing merges and cancels turns and the lists themselves need not match. The last
 * test ties the letters to the faces. U and D in the text are Turn::T and Turn::O in the code.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "model/Notation.h"

namespace tesmar {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in tesmar itself;
// lookup would miss it in the unnamed namespace below, and failures would show raw bytes or
// nothing useful.
void PrintTo(const NotationError& error, std::ostream* out)
{
    *out << "kind " << static_cast<int>(error.kind) << " at " << error.position << " '" << error.character << "'";
}

namespace {

using Kind = NotationError::Kind;

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// Each move is built from its turn alone, which leaves its second field at the default, a forward
// turn. Backward moves are spelled out with true instead.
std::vector<Move> Forward(std::initializer_list<Turn> turns)
{
    std::vector<Move> moves;
    for (const Turn turn : turns) moves.push_back({turn});
    return moves;
}

TEST(ParseNotation, ReadsMovesWithOrWithoutSpaces)
{
    struct Case {
        std::string text;
        std::vector<Move> moves;
    };
    const Move backR{Turn::R, true};
    // A 2 becomes two separate moves rather than a count, so "R2'" gives two backward moves.
    // No-break and ideographic spaces separate like plain ones, and the typographic marks ’ and ′
    // read as an apostrophe. The last two cases sit exactly on the limits, which are therefore
    // inclusive.
    const Case cases[] = {
        {"R", Forward({Turn::R})},
        {"R'", {backR}},
        {"R2", Forward({Turn::R, Turn::R})},
        {"R2'", {backR, backR}},
        {"L R U D F B", Forward({Turn::L, Turn::R, Turn::T, Turn::O, Turn::F, Turn::B})},
        {"x y' z2", {{Turn::X}, {Turn::Y, true}, {Turn::Z}, {Turn::Z}}},
        {"RUR'U'", {{Turn::R}, {Turn::T}, backR, {Turn::T, true}}},
        {"R2U", Forward({Turn::R, Turn::R, Turn::T})},
        {" \tR\r\nU \u00a0F\u3000", Forward({Turn::R, Turn::T, Turn::F})},
        {"R’ U′", {backR, {Turn::T, true}}},
        {Repeated("R ", MostNotationMoves), std::vector<Move>(MostNotationMoves, Move{Turn::R})},
        {Repeated(" ", MostNotationCharacters - 1) + "B", Forward({Turn::B})},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseNotation(c.text);
        // std::get throws when the variant holds the other alternative, so the check has to stop
        // the test before the next line.
        ASSERT_TRUE(std::holds_alternative<std::vector<Move>>(parsed)) << c.text;
        EXPECT_EQ(std::get<std::vector<Move>>(parsed), c.moves) << c.text;
    }
}

// Positions count characters, not bytes: ’ and ′ take three each.
TEST(ParseNotation, SaysWhatIsWrongAndWhere)
{
    const std::string farthest = Repeated("R ", MostNotationMoves);
    // Spaces count towards the character limit although they give no move: this text is exactly as
    // long as allowed and still parses, so one more character must tip it over.
    const std::string longest = Repeated(" ", MostNotationCharacters - 1) + "R";
    // Positions start at 1, and 0 goes with Empty. A suffix has to touch its letter, so "R 2"
    // fails at the 2, third character. The w marks a wide turn after R but is unknown after x, and
    // case matters: X is not x. Malformed UTF-8, be it a stray byte, a cut-off or overlong
    // sequence, a surrogate or a value past U+10FFFF, is reported as one U+FFFD at the place where
    // it starts.
    const std::pair<std::string, NotationError> cases[] = {
        {"", {Kind::Empty, 0, ""}},
        {" \n\u3000", {Kind::Empty, 0, ""}},
        {"R U M", {Kind::Slice, 5, "M"}},
        {"E", {Kind::Slice, 1, "E"}},
        {"Rs", {Kind::Slice, 2, "s"}},
        {"Rw", {Kind::Wide, 2, "w"}},
        {"U r", {Kind::Wide, 3, "r"}},
        {"xw", {Kind::Unknown, 2, "w"}},
        {"R Q", {Kind::Unknown, 3, "Q"}},
        {"X", {Kind::Unknown, 1, "X"}},
        {"R 2", {Kind::Unknown, 3, "2"}},
        {"R''", {Kind::Unknown, 3, "'"}},
        {"R2'2", {Kind::Unknown, 4, "2"}},
        {"' R", {Kind::Unknown, 1, "'"}},
        {"(R U)", {Kind::Unknown, 1, "("}},
        {"R’U′ M", {Kind::Slice, 6, "M"}},
        {"Rあ", {Kind::Unknown, 2, "あ"}},
        {"R\xff U", {Kind::Unknown, 2, "\uFFFD"}},
        {"R \xe3\x81", {Kind::Unknown, 3, "\uFFFD"}},
        {"\xc0\xafR", {Kind::Unknown, 1, "\uFFFD"}},
        {"\xe0\x80\xafR", {Kind::Unknown, 1, "\uFFFD"}},
        {"\xed\xa0\x80", {Kind::Unknown, 1, "\uFFFD"}},
        {"R\xf4\x90\x80\x80", {Kind::Unknown, 2, "\uFFFD"}},
        {farthest + "F", {Kind::TooManyMoves, 2 * MostNotationMoves + 1, "F"}},
        {longest + "F", {Kind::TooLong, MostNotationCharacters + 1, "F"}},
        // What lies past the limit is not read.
        {longest + " M" + std::string(1'000'000, 'R'), {Kind::TooLong, MostNotationCharacters + 1, " "}},
    };
    for (const auto& [text, error] : cases) {
        const auto parsed = ParseNotation(text);
        // One of the texts is over a million characters long, so the message keeps just its first
        // 80 bytes.
        ASSERT_TRUE(std::holds_alternative<NotationError>(parsed)) << text.substr(0, 80);
        EXPECT_EQ(std::get<NotationError>(parsed), error) << text.substr(0, 80);
    }
}

TEST(FormatNotation, JoinsTheTurnsOfOneLayer)
{
    struct Case {
        std::vector<Move> moves;
        std::string text;
    };
    // Adjacent quarter turns of one layer add up modulo 4, backward ones counting as minus one: 0
    // writes nothing, 1 the letter, 2 a 2 and 3 an apostrophe. In the last case T and T' cancel,
    // three backward F turns meet, and -3 is 1 modulo 4, hence "F". Turns of different layers keep
    // their order.
    const Case cases[] = {
        {{}, ""},
        {Forward({Turn::R}), "R"},
        {Forward({Turn::R, Turn::R}), "R2"},
        {Forward({Turn::R, Turn::R, Turn::R}), "R'"},
        {Forward({Turn::R, Turn::R, Turn::R, Turn::R}), ""},
        {Forward({Turn::R, Turn::R, Turn::R, Turn::R, Turn::R}), "R"},
        {Forward({Turn::L, Turn::R, Turn::O, Turn::T, Turn::B, Turn::F}), "L R D U B F"},
        {Forward({Turn::X, Turn::Y, Turn::Y, Turn::Z, Turn::Z, Turn::Z}), "x y2 z'"},
        {Forward({Turn::R, Turn::T, Turn::T, Turn::R}), "R U2 R"},
        // Once the top's turns come to nothing, the right's on either side meet.
        {Forward({Turn::R, Turn::T, Turn::T, Turn::T, Turn::T, Turn::R}), "R2"},
        {{{Turn::F, true}}, "F'"},
        {{{Turn::F, true}, {Turn::F, true}}, "F2"},
        {{{Turn::F}, {Turn::F, true}}, ""},
        {{{Turn::F, true}, {Turn::T}, {Turn::T, true}, {Turn::F, true}, {Turn::F, true}}, "F"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNotation(c.moves), c.text) << c.text;
    EXPECT_EQ(FormatNotation(std::vector<Turn>{Turn::T, Turn::T, Turn::Z}), "U2 z");
}

// Random moves either way, many of the same layer in a row: written and read back, they leave
// the cube as the moves themselves do.
TEST(FormatNotation, ReadsBackAsTheSameTurns)
{
    // The fixed seed makes each run try the same moves, so a failure can be repeated.
    std::mt19937 random(20);
    for (int round = 0; round < 2000; ++round) {
        std::vector<Move> moves;
        const int count = 1 + static_cast<int>(random() % 60);
        // A round draws from one group of three turns, indices 0 to 2, 3 to 5 or 6 to 8, so that
        // repeats and cancellations are frequent. Braces evaluate left to right, which fixes that
        // the turn is drawn before the direction.
        for (int i = 0; i < count; ++i)
            moves.push_back({AllTurns[random() % 3 + (round % 3) * 3], random() % 2 == 0});
        const std::string text = FormatNotation(moves);
        const Facelets expected = Moved(SolvedState, moves);
        const auto parsed = ParseNotation(text);
        // Moves that cancel out entirely are written as an empty text, which ParseNotation answers
        // with an error, so the check here is that they leave the cube solved.
        if (text.empty()) {
            EXPECT_EQ(expected, SolvedState);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::vector<Move>>(parsed)) << text;
        EXPECT_EQ(Moved(SolvedState, std::get<std::vector<Move>>(parsed)), expected) << text;
        // Text that has been joined once must come out unchanged when read and written again.
        EXPECT_EQ(FormatNotation(std::get<std::vector<Move>>(parsed)), text);
    }
}

// What each letter does in standard notation, on the faces as the turn tables number them (left,
// right, bottom, top, back, front): R takes the front's right-hand facelets up to the top, and
// so on; x, y and z take a whole face where R, U and F take half.
TEST(ParseNotation, TurnsAsTheStandardLettersDo)
{
    enum Face { Left, Right, Bottom, Top, Back, Front };
    struct Case {
        const char* text;
        Face from;
        Face to;
        int facelets;
    };
    const Case cases[] = {
        {"R", Front, Top, 2},  {"L", Top, Front, 2},    {"U", Front, Left, 2}, {"D", Front, Right, 2},
        {"F", Top, Right, 2},  {"B", Top, Left, 2},     {"x", Front, Top, 4},  {"y", Front, Left, 4},
        {"z", Top, Right, 4},  {"R'", Top, Front, 2},   {"x'", Top, Front, 4}, {"U2", Front, Back, 2},
    };
    for (const Case& c : cases) {
        const Facelets state = Moved(SolvedState, std::get<std::vector<Move>>(ParseNotation(c.text)));
        int moved = 0;
        // Position p belongs to face p / 4, and state[p] is the facelet now lying there, so
        // state[p] / 4 is the face it came from. For R, two of the top's positions 12 to 15 must
        // hold facelets from 20 to 23, the front's. The order of the Face enum has to match this
        // numbering.
        for (int p = 4 * c.to; p < 4 * c.to + 4; ++p) moved += state[p] / 4 == c.from;
        EXPECT_EQ(moved, c.facelets) << c.text;
    }
}

}  // namespace
}  // namespace tesmar
