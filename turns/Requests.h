#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Cube.h"
#include "render/Letters.h"
#include "render/Reading.h"
#include "turns/GameFacts.h"
#include "turns/Turns.h"

namespace tesmar {

// What the player can ask for, as values: the window queues them while an operation runs and
// hands each to the game's Play in its turn.
struct TurnRequest {
    Turn turn;
    friend bool operator==(const TurnRequest&, const TurnRequest&) = default;
};
struct UndoRequest {
    friend bool operator==(const UndoRequest&, const UndoRequest&) = default;
};
struct RedoRequest {
    friend bool operator==(const RedoRequest&, const RedoRequest&) = default;
};
struct HintRequest {
    friend bool operator==(const HintRequest&, const HintRequest&) = default;
};
struct ResetRequest {
    friend bool operator==(const ResetRequest&, const ResetRequest&) = default;
};
// One of the scrambles' levels, or a position at a distance.
struct ProblemRequest {
    Level level;
    int distance = 0;
    friend bool operator==(const ProblemRequest&, const ProblemRequest&) = default;
};
struct SolveRequest {
    friend bool operator==(const SolveRequest&, const SolveRequest&) = default;
};
// A scramble in standard notation, as the player gave it.
struct PasteRequest {
    std::string notation;
    friend bool operator==(const PasteRequest&, const PasteRequest&) = default;
};
// The turns made, or else the problem, in standard notation for the clipboard.
struct CopyRequest {
    bool problem = false;
    friend bool operator==(const CopyRequest&, const CopyRequest&) = default;
};
// The letters on the facelets switched, in the set of the language the window speaks.
struct LettersRequest {
    FaceLetters letters = FaceLetters::Program;
    friend bool operator==(const LettersRequest&, const LettersRequest&) = default;
};
// Ends the program; the window carries it out, after whatever came before it.
struct CloseRequest {
    friend bool operator==(const CloseRequest&, const CloseRequest&) = default;
};

// What the player asks to be told, for a player who cannot see the picture: one face's colours,
// the whole cube's, the game as it stands, or the last thing told said again.
enum class Question : std::uint8_t { Face, Cube, Game, Again };
// A question is no operation: it is answered in its turn, and changes nothing.
struct QueryRequest {
    Question question = Question::Cube;
    // The face asked about (0 … 5, as the facelets number them: left, right, bottom, top, back,
    // front).
    int face = 0;
    // The cube the picture shows instead of the one as it stands (a step looked back on), which
    // the faces are then read from.
    std::optional<Facelets> shown = std::nullopt;
    friend bool operator==(const QueryRequest&, const QueryRequest&) = default;
};

// What a question found, as facts for the window to put into words with the game as it stands;
// the last thing told is the window's own, as the engine keeps no words.
struct Answer {
    Question question = Question::Cube;
    // The face asked about, or the whole cube, as a screen reader reads it.
    std::vector<FaceRead> faces = {};
    friend bool operator==(const Answer&, const Answer&) = default;
};

using Request = std::variant<TurnRequest, UndoRequest, RedoRequest, HintRequest, ResetRequest, ProblemRequest,
                             SolveRequest, PasteRequest, CopyRequest, LettersRequest, QueryRequest, CloseRequest>;

// The game as it stands: all that the window shows of it, what it tells and what there is to do.
struct Standing {
    GameView game = {};
    Facelets cube = SolvedState;
    // A step to take back, or one taken back to make again; turns made since the problem or the
    // reset, to copy.
    bool canUndo = false;
    bool canRedo = false;
    bool turnsToCopy = false;
    bool lettersShown = false;
    // The problem being played or just solved, to be looked back on; none outside a problem.
    std::optional<ProblemHistory> history = std::nullopt;
    friend bool operator==(const Standing&, const Standing&) = default;
};

// A motion a request sets going, and what the game tells while it plays: the count before its
// turn, a problem being set; the clock, read as each frame is shown, goes on meanwhile.
struct GameMotion {
    Motion motion;
    GameView during;
    friend bool operator==(const GameMotion&, const GameMotion&) = default;
};

// What a request did, the game as it then stands and what it set in motion, in one value: the
// window plays the motions and then shows the rest. A turn's times are those of its motion's
// end, which the window tells the game: until the motions have ended, the standing's times are
// those of the request, and the game as it stands once they have is the game's to give. A
// question does nothing, and has its answer.
struct Outcome {
    Played played = {};
    Standing standing = {};
    // What a question found; none for an operation.
    std::optional<Answer> answer = std::nullopt;
    // One after another, in order.
    std::vector<GameMotion> motions = {};
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

}  // namespace tesmar
