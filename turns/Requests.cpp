#include "turns/Requests.h"

#include <array>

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
            [](CloseRequest) { return Played{}; },
        },
        request);
    return {.played = played, .standing = CurrentStanding()};
}

}  // namespace tesmar
