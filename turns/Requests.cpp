#include "turns/Requests.h"

#include <array>

#include "turns/Game.h"
#include "turns/Scrambles.h"

namespace tesmar {

namespace {

// Indexed by Level.
constexpr std::array<void (*)(), 3> LevelScrambles{ScrambleEasy, ScrambleMedium, ScrambleHard};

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
                       NewProblem(problem.level, LevelScrambles[static_cast<std::size_t>(problem.level)]);
                   },
                   [](CloseRequest) {},
               },
               request);
}

}  // namespace tesmar
