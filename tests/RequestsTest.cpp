/*
 * Drives a Game through Play with request values and checks the Outcome that comes back. The first
 * test takes one game through a chain of requests, each starting from what the one before left,
 * and compares what was done and how the game stands. The second sets up a problem with a turn and
 * a hint, then asks questions and checks that the answers fit while nothing moves. Motions are
 * played out before the standing is read, except for questions, which must have none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Solver.h"
#include "render/Painters.h"
#include "tests/EngineFixture.h"
#include "tests/PlayOut.h"
#include "tests/SolvedTurned.h"
#include "turns/Game.h"
#include "turns/Requests.h"
#include "turns/Scrambles.h"

namespace tesmar {
namespace {

class Requests : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // With the time fixed at 0, two standings read at different moments can be compared whole,
        // timing included.
        game.SetClock([] { return std::int64_t{0}; });
        // The problems at a distance and at the hard level are drawn at random; a fixed seed draws
        // the same ones in each run.
        game.SeedRandom(2026);
    }

    // One row turns the letters on, and that setting is not held by the game object, so it is put
    // back here lest it carry over into a later test.
    void TearDown() override
    {
        ShowLetters(false, FaceLetters::Program);
        EngineTest::TearDown();
    }

    // The standing in the result is the one read after the motions have ended, not the one the
    // game gave when it took the request.
    Outcome Play(const Request& request) { return testing::PlayedOut(game, request); }

    Game game;
};

// Every kind of request, one after another through a run, says what it did and how the game then
// stands, all in the value it returns: the window reads nothing else after it.
TEST_F(Requests, EachRequestReturnsWhatItDidAndTheGameAsItThenStands)
{
    // Positions count from 1 and spaces count too: in "R M" the R is 1, the space 2 and the M 3.
    const NotationError slice{.kind = NotationError::Kind::Slice, .position = 3, .character = "M"};
    // The order of the rows matters: moving or dropping one changes what the rows after it should
    // expect.
    const struct {
        const char* what;
        Request request;
        // A default value means the request did nothing. Taking back R is told as a quarter turn
        // of R, just as making it is.
        Played played;
        Stage stage;
        bool canUndo;
        bool canRedo;
        // Not the same as canUndo: just after a problem is given its setting can be taken back,
        // yet no turns have been made in it to copy.
        bool turnsToCopy;
        // Stays true from the letters row to the end, since neither the solve, the reset nor the
        // undo touches the letters.
        bool lettersShown;
        // A problem to look back on.
        bool history;
        // The default is checked too: a hint is gone after the next request, as the turn after the
        // first hint and the letters after the second show.
        std::optional<Hint> hint = std::nullopt;
        // Likewise a refusal lasts only until the scramble that follows it is accepted.
        std::optional<NotationError> refusal = std::nullopt;
        // The notation on the clipboard, where the request copied.
        std::string copied = "";
    } rows[] = {
        {"a hint on the solved cube", HintRequest{}, {.change = Change::Hinted}, Stage::Free, false, false, false, false,
         false, Hint{.turnsLeft = 0, .firstTurn = std::nullopt}},
        {"a turn", TurnRequest{Turn::R}, {.change = Change::QuarterTurn, .turn = Turn::R}, Stage::Free, true, false, true,
         false, false},
        {"the turn taken back", UndoRequest{}, {.change = Change::QuarterTurn, .turn = Turn::R}, Stage::Free, false, true,
         false, false, false},
        {"nothing more to take back", UndoRequest{}, {}, Stage::Free, false, true, false, false, false},
        {"the turn made again", RedoRequest{}, {.change = Change::QuarterTurn, .turn = Turn::R}, Stage::Free, true, false,
         true, false, false},
        {"the turns copied", CopyRequest{.problem = false}, {.change = Change::Copied}, Stage::Free, true, false, true,
         false, false, std::nullopt, std::nullopt, "R"},
        {"no problem to copy", CopyRequest{.problem = true}, {}, Stage::Free, true, false, true, false, false},
        {"a scramble refused", PasteRequest{"R M"}, {.change = Change::Refused}, Stage::Free, true, false, true, false,
         false, std::nullopt, slice},
        {"a scramble given", PasteRequest{"R U"}, {.change = Change::WholeCube}, Stage::Playing, true, false, false, false,
         true},
        {"the problem copied", CopyRequest{.problem = true}, {.change = Change::Copied}, Stage::Playing, true, false,
         false, false, true, std::nullopt, std::nullopt, "R U"},
        {"a hint in the problem", HintRequest{}, {.change = Change::Hinted}, Stage::Playing, true, false, false, false,
         true, FindHint(testing::SolvedAfter({Turn::R, Turn::T}))},
        {"the letters on", LettersRequest{FaceLetters::Standard}, {.change = Change::Lettered}, Stage::Playing, true,
         false, false, true, true},
        {"the program's solve", SolveRequest{}, {.change = Change::WholeCube}, Stage::Solved, true, false, true, true,
         true},
        {"a problem at a distance", ProblemRequest{.level = Level::Distance, .distance = 5}, {.change = Change::WholeCube},
         Stage::Playing, true, false, false, true, true},
        {"a hard problem", ProblemRequest{.level = Level::Hard}, {.change = Change::WholeCube}, Stage::Playing, true,
         false, false, true, true},
        {"a reset", ResetRequest{}, {.change = Change::WholeCube}, Stage::Free, true, false, false, true, false},
        {"the reset taken back", UndoRequest{}, {.change = Change::WholeCube}, Stage::Playing, true, true, false, true,
         true},
        {"a question", QueryRequest{.question = Question::Game}, {}, Stage::Playing, true, true, false, true, true},
        {"a close, left to the window", CloseRequest{}, {}, Stage::Playing, true, true, false, true, true},
    };
    for (const auto& row : rows) {
        const Outcome outcome = Play(row.request);
        const Standing& standing = outcome.standing;
        EXPECT_EQ(outcome.played, row.played) << row.what;
        EXPECT_EQ(standing.cube, CubeState) << row.what;
        EXPECT_EQ(standing.game.score.stage, row.stage) << row.what;
        EXPECT_EQ(standing.canUndo, row.canUndo) << row.what;
        EXPECT_EQ(standing.canRedo, row.canRedo) << row.what;
        EXPECT_EQ(standing.turnsToCopy, row.turnsToCopy) << row.what;
        EXPECT_EQ(standing.lettersShown, row.lettersShown) << row.what;
        // Only whether there is a history is compared, not what it holds.
        EXPECT_EQ(standing.history.has_value(), row.history) << row.what;
        EXPECT_EQ(standing.game.hint, row.hint) << row.what;
        EXPECT_EQ(standing.game.refusal, row.refusal) << row.what;
        // Other rows leave copied empty without claiming that the game's notation is, so it is
        // compared only after a copy.
        if (row.played.change == Change::Copied) {
            EXPECT_EQ(standing.game.copy.notation, row.copied) << row.what;
        }
    }
}

// A question is answered from the cube as it stands, or from the cube the picture shows instead,
// with the game as it stands, and leaves everything as it was: the cube, the picture, the count,
// the clock, the steps and the hint; it plays nothing and sets nothing in motion.
TEST_F(Requests, AQuestionIsAnsweredAndChangesNothing)
{
    Play(PasteRequest{"R U"});
    Play(TurnRequest{Turn::F});
    // Asked last, because a turn made after the hint would clear it and leave nothing to show that
    // questions keep it.
    Play(HintRequest{});
    const Standing standing = game.CurrentStanding();
    ASSERT_TRUE(standing.game.hint.has_value());
    // Refers to the standing taken before any question, so the expected answers do not depend on
    // what the questions may do to the cube.
    const Facelets& cube = standing.cube;
    const auto shown = testing::Snapshot(picture);
    // A cube other than the one in play, which has had R, U and F, so an answer read from the
    // wrong one shows in the whole-cube row.
    const Facelets reviewed = testing::SolvedTurned(Turn::R);
    const struct {
        QueryRequest query;
        Answer answer;
    } rows[] = {
        {{.question = Question::Face, .face = 5}, {.question = Question::Face, .faces = ReadFace(5, cube)}},
        {{.question = Question::Face, .face = 2}, {.question = Question::Face, .faces = ReadFace(2, cube)}},
        {{.question = Question::Face, .face = 0, .shown = reviewed},
         {.question = Question::Face, .faces = ReadFace(0, reviewed)}},
        {{.question = Question::Cube}, {.question = Question::Cube, .faces = ReadCube(cube)}},
        {{.question = Question::Cube, .shown = reviewed}, {.question = Question::Cube, .faces = ReadCube(reviewed)}},
        {{.question = Question::Game}, {.question = Question::Game}},
        {{.question = Question::Again}, {.question = Question::Again}},
    };
    for (const auto& row : rows) {
        // Calls the game itself, not the fixture's Play, which would play out motions and read the
        // standing again. Comparing the whole Outcome also requires its motions to be empty.
        EXPECT_EQ(game.Play(row.query), (Outcome{.played = {}, .standing = standing, .answer = row.answer}))
            << static_cast<int>(row.query.question) << " " << row.query.face;
        // The outcome carries a standing of its own; this reads the game again to see that it was
        // left that way.
        EXPECT_EQ(game.CurrentStanding(), standing);
    }
    // One comparison after the loop is enough, as a picture altered by an earlier question would
    // not be drawn back by a later one that draws nothing.
    EXPECT_EQ(testing::Snapshot(picture), shown);
    // An operation gives no answer.
    EXPECT_EQ(Play(TurnRequest{Turn::R}).answer, std::nullopt);
}

}  // namespace
}  // namespace tesmar
