#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/Cube.h"
#include "render/Painters.h"
#include "tests/SolvedTurned.h"
#include "tests/words/Speaking.h"
#include "turns/Game.h"
#include "turns/Requests.h"
#include "ui/words/Describe.h"
#include "ui/words/GameWords.h"

namespace tesmar {
namespace {

using testing::Speaking;
using testing::U8;

// "前面：左上 赤紫、右上 …。右面：…。" read back as face → corner → colour.
using Reading = std::map<std::string, std::map<std::string, std::string>>;

// How a language writes a face's sentence: "前面：左上 赤紫、…。" or "Front: top left magenta, ….".
struct Marks {
    std::string afterFace;
    std::string betweenFacelets;
    std::string endOfFace;
    std::string betweenFaces;
};
const Marks Japanese{"：", "、", "。", ""};
const Marks English{": ", ", ", ".", " "};

Reading Read(const QString& words, const Marks& marks = Japanese)
{
    const std::string text = U8(words);
    Reading reading;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t colon = text.find(marks.afterFace, at);
        const std::size_t end = text.find(marks.endOfFace, at);
        EXPECT_NE(colon, std::string::npos);
        EXPECT_NE(end, std::string::npos);
        auto& face = reading[text.substr(at, colon - at)];
        std::size_t item = colon + marks.afterFace.size();
        while (item < end) {
            std::size_t next = text.find(marks.betweenFacelets, item);
            if (next == std::string::npos || next > end) next = end;
            // The corner may be two words, the colour is one.
            const std::string entry = text.substr(item, next - item);
            const std::size_t space = entry.rfind(' ');
            face[entry.substr(0, space)] = entry.substr(space + 1);
            item = next == end ? end : next + marks.betweenFacelets.size();
        }
        at = end + marks.endOfFace.size();
        if (at < text.size()) {
            EXPECT_EQ(text.substr(at, marks.betweenFaces.size()), marks.betweenFaces);
            at += marks.betweenFaces.size();
        }
    }
    return reading;
}

// The Japanese words and their English, as a player who reads both would pair them.
const std::map<std::string, std::string> InEnglish{
    {"前面", "Front"},    {"右面", "Right"},     {"上面", "Up"},          {"後面", "Back"},
    {"左面", "Left"},     {"下面", "Down"},      {"左上", "top left"},    {"右上", "top right"},
    {"左下", "bottom left"}, {"右下", "bottom right"}, {"緑", "green"},   {"赤", "red"},
    {"オリーブ", "olive"}, {"青緑", "teal"},     {"青", "blue"},          {"赤紫", "magenta"},
};

Reading Translated(const Reading& japanese)
{
    Reading english;
    for (const auto& [face, corners] : japanese)
        for (const auto& [corner, colour] : corners)
            english[InEnglish.at(face)][InEnglish.at(corner)] = InEnglish.at(colour);
    return english;
}

TEST(DescribeCube, TheSolvedCubeNamesEveryFaceOnceInItsOwnColour)
{
    const Reading reading = Read(DescribeCube(SolvedState));
    const std::map<std::string, std::string> colours{{"前面", "赤紫"}, {"右面", "赤"}, {"上面", "青緑"},
                                                     {"後面", "青"},   {"左面", "緑"}, {"下面", "オリーブ"}};
    ASSERT_EQ(reading.size(), colours.size());
    for (const auto& [face, colour] : colours) {
        ASSERT_EQ(reading.count(face), 1u) << face;
        ASSERT_EQ(reading.at(face).size(), 4u) << face;
        for (const char* corner : {"左上", "右上", "左下", "右下"}) EXPECT_EQ(reading.at(face).at(corner), colour) << face << corner;
    }
}

// Each face is read as a person facing it from outside sees it: a quarter turn moves a row or
// a column to a neighbour, and the words must say which corners changed.
TEST(DescribeCube, AQuarterTurnShowsWhereTheMovedFaceletsNowLie)
{
    const struct {
        Turn turn;
        const char* face;
        const char* corner;
        const char* colour;
    } cases[] = {
        // The right face turned: the front's right column comes from the bottom, the top's
        // from the front, the back's (its left, seen from behind) from the top.
        {Turn::R, "前面", "右上", "オリーブ"}, {Turn::R, "前面", "右下", "オリーブ"}, {Turn::R, "前面", "左上", "赤紫"},
        {Turn::R, "上面", "右下", "赤紫"},     {Turn::R, "後面", "左上", "青緑"},     {Turn::R, "下面", "右上", "青"},
        // The top face turned: the front's top row comes from the right.
        {Turn::T, "前面", "左上", "赤"}, {Turn::T, "前面", "左下", "赤紫"}, {Turn::T, "左面", "右上", "赤紫"},
        {Turn::T, "後面", "右上", "緑"},
        // The front face turned: the top's front row (its lower row, seen from above) comes from
        // the left, the right face's front column (its left) from the top.
        {Turn::F, "上面", "左下", "緑"}, {Turn::F, "上面", "左上", "青緑"}, {Turn::F, "右面", "左上", "青緑"},
        {Turn::F, "下面", "右上", "赤"}, {Turn::F, "左面", "右下", "オリーブ"},
        // The whole cube about y: the front now shows what the right face showed.
        {Turn::Y, "前面", "左下", "赤"}, {Turn::Y, "上面", "右上", "青緑"},
    };
    for (const auto& row : cases) {
        const Reading reading = Read(DescribeCube(testing::SolvedTurned(row.turn)));
        EXPECT_EQ(reading.at(row.face).at(row.corner), row.colour)
            << "turn " << static_cast<int>(row.turn) << ", " << row.face << row.corner;
    }
}

// After a turn only the facelets it moved are told, each face in the whole description's words
// and order: the turned face whole, a row or a column of each neighbour, the opposite face not
// at all; a whole-cube turn tells everything.
TEST(DescribeTurn, TellsTheFaceletsTheTurnMovedAsTheWholeDescriptionDoes)
{
    using Corners = std::set<std::string>;
    const Corners all{"左上", "右上", "左下", "右下"};
    const Corners top{"左上", "右上"}, bottom{"左下", "右下"}, left{"左上", "左下"}, right{"右上", "右下"};
    const struct {
        Turn turn;
        std::map<std::string, Corners> moved;
    } cases[] = {
        {Turn::R, {{"前面", right}, {"右面", all}, {"上面", right}, {"後面", left}, {"下面", right}}},
        {Turn::T, {{"前面", top}, {"右面", top}, {"上面", all}, {"後面", top}, {"左面", top}}},
        {Turn::F, {{"前面", all}, {"右面", left}, {"上面", bottom}, {"左面", right}, {"下面", top}}},
        {Turn::X, {{"前面", all}, {"右面", all}, {"上面", all}, {"後面", all}, {"左面", all}, {"下面", all}}},
    };
    // From the solved cube, and from a mixed one, so that the colours told are the state's own.
    const Facelets mixed = testing::Turned(SolvedState, {Turn::T, Turn::F, Turn::L, Turn::B});
    for (const auto& row : cases) {
        for (const Facelets& before : {SolvedState, mixed}) {
            const Facelets after = testing::Turned(before, {row.turn});
            const Reading told = Read(DescribeTurn(row.turn, after));
            const Reading whole = Read(DescribeCube(after));
            std::map<std::string, Corners> toldCorners;
            for (const auto& [face, corners] : told) {
                for (const auto& [corner, colour] : corners) {
                    toldCorners[face].insert(corner);
                    EXPECT_EQ(colour, whole.at(face).at(corner)) << "turn " << static_cast<int>(row.turn) << ", " << face << corner;
                }
            }
            EXPECT_EQ(toldCorners, row.moved) << "turn " << static_cast<int>(row.turn);
        }
    }
    EXPECT_EQ(DescribeTurn(Turn::X, testing::SolvedTurned(Turn::X)), DescribeCube(testing::SolvedTurned(Turn::X)));
    EXPECT_EQ(U8(DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R))),
              "前面：右上 オリーブ、右下 オリーブ。右面：左上 赤、右上 赤、左下 赤、右下 赤。上面：右上 赤紫、右下 赤紫。"
              "後面：左上 青緑、左下 青緑。下面：右上 青、右下 青。");
}

// The English words tell the same facelets in the same order as the Japanese: every face,
// corner and colour in its English word, the faces one sentence each.
TEST(DescribeCube, EnglishTellsTheSameFaceletsInEnglishWords)
{
    const Facelets mixed = testing::Turned(SolvedState, {Turn::T, Turn::F, Turn::L, Turn::B, Turn::Y});
    for (const Facelets& state : {SolvedState, testing::SolvedTurned(Turn::R), mixed}) {
        const QString japanese = DescribeCube(state);
        const Speaking speaking("en");
        const QString english = DescribeCube(state);
        EXPECT_EQ(Read(english, English), Translated(Read(japanese))) << U8(english);
    }
    for (const Turn turn : {Turn::R, Turn::T, Turn::F, Turn::Z}) {
        const Facelets after = testing::Turned(mixed, {turn});
        const QString japanese = DescribeTurn(turn, after);
        const Speaking speaking("en");
        EXPECT_EQ(Read(DescribeTurn(turn, after), English), Translated(Read(japanese))) << "turn " << static_cast<int>(turn);
    }
    const Speaking speaking("en");
    EXPECT_EQ(U8(DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R))),
              "Front: top right olive, bottom right olive. Right: top left red, top right red, bottom left red, "
              "bottom right red. Up: top right magenta, bottom right magenta. Back: top left teal, bottom left teal. "
              "Down: top right blue, bottom right blue.");
}

// A question's answer, as the window puts it into words.
QString AnswerTo(Game& game, const QueryRequest& query)
{
    const Outcome outcome = game.Play(query);
    return AnswerWords(*outcome.answer, outcome.standing.game, {});
}

// Asked for a face, the player hears that face's own sentence of the cube's description, word for
// word; asked for the six in the description's order, the whole of it, which is also what asking
// for the cube tells; in every language, of the cube as it stands or of the one shown instead.
TEST(AnswerWords, AFaceAndTheCubeAreToldInTheWordsOfTheDescription)
{
    // The faces as the description reads them: front, right, top, back, left, bottom.
    constexpr std::array DescriptionOrder{5, 1, 3, 4, 0, 2};
    Game game;
    const Facelets mixed = testing::Turned(SolvedState, {Turn::T, Turn::F, Turn::L, Turn::B, Turn::Y});
    for (const char* language : {"ja", "en", "de", "ru"}) {
        const Speaking speaking(language);
        // Japanese runs the sentences together.
        const QString between = std::string_view(language) == "ja" ? QString() : QStringLiteral(" ");
        for (const Facelets& cube : {SolvedState, testing::SolvedTurned(Turn::R), mixed, testing::Scrambled}) {
            const QString description = DescribeCube(cube);
            EXPECT_EQ(AnswerTo(game, {.question = Question::Cube, .shown = cube}), description) << language;
            QStringList faces;
            for (const int face : DescriptionOrder) faces << AnswerTo(game, {.question = Question::Face, .face = face, .shown = cube});
            EXPECT_EQ(faces.join(between), description) << language;
        }
        CubeState = mixed;
        EXPECT_EQ(AnswerTo(game, {.question = Question::Cube}), DescribeCube(mixed)) << language;
        EXPECT_EQ(AnswerTo(game, {.question = Question::Face, .face = 5}),
                  AnswerTo(game, {.question = Question::Face, .face = 5, .shown = mixed})) << language;
        CubeState = SolvedState;
    }
    const Facelets turned = testing::SolvedTurned(Turn::R);
    EXPECT_EQ(U8(AnswerTo(game, {.question = Question::Face, .face = 5, .shown = turned})),
              "前面：左上 赤紫、右上 オリーブ、左下 赤紫、右下 オリーブ。");
    const Speaking speaking("en");
    EXPECT_EQ(U8(AnswerTo(game, {.question = Question::Face, .face = 1, .shown = turned})),
              "Right: top left red, top right red, bottom left red, bottom right red.");
}

// Every colour a facelet shows has its name.
TEST(DescribeCube, EveryFaceletColourHasItsName)
{
    for (const Colour colour : FaceletColours) EXPECT_FALSE(ColourName(colour).isEmpty()) << std::hex << colour;
}

}  // namespace
}  // namespace tesmar
