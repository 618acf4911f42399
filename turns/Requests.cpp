/*
 * Carries out requests on the game and reports what came of them. Game::Play sends each kind of
 * request to its operation, then returns what was played with the standing after it, an answer if
 * a question was asked, and the motions to show.
 */
#include "turns/Requests.h"

#include <optional>

#include "render/Painters.h"
#include "turns/Game.h"

namespace tesmar {

namespace {

// Joins several lambdas into one callable, so that std::visit picks the one matching the request's
// type.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

Answer Answered(const QueryRequest& query)
{
    // A query may bring the cube it shows; otherwise the answer is read from the current one.
    const Facelets& cube = query.shown.value_or(CubeState);
    switch (query.question) {
    case Question::Face:
        return {.question = query.question, .faces = ReadFace(query.face, cube)};
    case Question::Cube:
        return {.question = query.question, .faces = ReadCube(cube)};
    case Question::Game:
    // These two carry no faces, only the question itself.
    case Question::Again:
        break;
    }
    return {.question = query.question};
}

}  // namespace

Standing Game::CurrentStanding() const
{
    return {.game = CurrentView(),
            .cube = CubeState,
            .canUndo = CanUndo(),
            .canRedo = CanRedo(),
            .turnsToCopy = !TurnsMade().empty(),
            .lettersShown = LettersShown(),
            .history = CurrentHistory()};
}

Outcome Game::Play(const Request& request)
{
    std::optional<Answer> answer;
    const Played played = std::visit(
        Overloaded{
            [this](const TurnRequest& turn) { return PlayerTurn(turn.turn); },
            [this](UndoRequest) { return UndoTurn(); },
            [this](RedoRequest) { return RedoTurn(); },
            [this](HintRequest) { return AskForHint(); },
            [this](ResetRequest) { return NewGame(); },
            [this](const ProblemRequest& problem) {
                if (problem.level == Level::Distance) return NewProblemAtDistance(problem.distance);
                return NewProblemOfLevel(problem.level);
            },
            [this](SolveRequest) { return SolveForPlayer(); },
            [this](const PasteRequest& paste) { return NewProblemFrom(paste.notation); },
            [this](CopyRequest copy) { return copy.problem ? CopyProblem() : CopyTurns(); },
            [this](LettersRequest letters) { return SwitchLetters(letters.letters); },
            [&answer](const QueryRequest& query) {
                answer = Answered(query);
                // A question plays nothing, so its result is Change::Nothing and the answer
                // travels separately.
                return Played{};
            },
            [](CloseRequest) { return Played{}; },
        },
        request);
    // The standing is read only now, after the operation has run, so it describes the new state.
    return {.played = played, .standing = CurrentStanding(), .answer = std::move(answer), .motions = TakeMotions()};
}

}  // namespace tesmar
