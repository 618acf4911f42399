#include "turns/Requests.h"

#include <array>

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

void Play(const Request& request)
{
    std::visit(Overloaded{
                   [](const TurnRequest& turn) { PlayerTurn(turn.turn); },
                   [](UndoRequest) { UndoTurn(); },
                   [](RedoRequest) { RedoTurn(); },
                   [](HintRequest) { AskForHint(); },
                   [](ResetRequest) { NewGame(); },
                   [](const ProblemRequest& problem) {
                       if (problem.level == Level::Distance)
                           NewProblemAtDistance(problem.distance);
                       else
                           NewProblem(problem.level, LevelScrambles.at(static_cast<std::size_t>(problem.level)));
                   },
                   [](SolveRequest) { SolveForPlayer(); },
                   [](const PasteRequest& paste) { NewProblemFrom(paste.notation); },
                   [](CopyRequest copy) {
                       if (copy.problem)
                           CopyProblem();
                       else
                           CopyTurns();
                   },
                   [](LettersRequest letters) { SwitchLetters(letters.letters); },
                   [](CloseRequest) {},
               },
               request);
}

}  // namespace tesmar
