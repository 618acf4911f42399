#include "turns/Requests.h"

#include <array>
#include <optional>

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
        return {.question = query.question, .game = CurrentGame()};
    case Question::Again:
        break;
    }
    return {.question = query.question};
}

}  // namespace

std::optional<Answer> Play(const Request& request)
{
    std::optional<Answer> answer;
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
                   [&answer](const QueryRequest& query) { answer = Answered(query); },
                   [](CloseRequest) {},
               },
               request);
    return answer;
}

}  // namespace tesmar
