#include "turns/Requests.h"

#include <array>
#include <optional>

#include "render/Painters.h"
#include "turns/Game.h"
#include "turns/Scrambles.h"

namespace tesmar {

namespace {

// Indexed by Level, for the levels that are scrambles.
constexpr std::array<void (*)(), ScrambledLevels> LevelScrambles{ScrambleEasy, ScrambleMedium, ScrambleHard};

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

Answer Answered(const QueryRequest& query)
{
    const Facelets& cube = query.shown.value_or(CubeState);
    switch (query.question) {
    case Question::Face:
        return {.question = query.question, .faces = ReadFace(query.face, cube)};
    case Question::Cube:
        return {.question = query.question, .faces = ReadCube(cube)};
    case Question::Game:
    case Question::Again:
        break;
    }
    return {.question = query.question};
}

}  // namespace

Standing CurrentStanding()
{
    return {.game = CurrentGame(),
            .cube = CubeState,
            .canUndo = CanUndo(),
            .canRedo = CanRedo(),
            .turnsToCopy = !TurnsMade().empty(),
            .lettersShown = LettersShown(),
            .history = CurrentHistory()};
}

Outcome Play(const Request& request)
{
    std::optional<Answer> answer;
    const Played played = std::visit(
        Overloaded{
            [](const TurnRequest& turn) { return PlayerTurn(turn.turn); },
            [](UndoRequest) { return UndoTurn(); },
            [](RedoRequest) { return RedoTurn(); },
            [](HintRequest) { return AskForHint(); },
            [](ResetRequest) { return NewGame(); },
            [](const ProblemRequest& problem) {
                if (problem.level == Level::Distance) return NewProblemAtDistance(problem.distance);
                return NewProblem(problem.level, LevelScrambles.at(static_cast<std::size_t>(problem.level)));
            },
            [](SolveRequest) { return SolveForPlayer(); },
            [](const PasteRequest& paste) { return NewProblemFrom(paste.notation); },
            [](CopyRequest copy) { return copy.problem ? CopyProblem() : CopyTurns(); },
            [](LettersRequest letters) { return SwitchLetters(letters.letters); },
            [&answer](const QueryRequest& query) {
                answer = Answered(query);
                return Played{};
            },
            [](CloseRequest) { return Played{}; },
        },
        request);
    return {.played = played, .standing = CurrentStanding(), .answer = std::move(answer)};
}

}  // namespace tesmar
