#pragma once

#include <optional>
#include <string>
#include <variant>

#include "model/Cube.h"
#include "turns/Game.h"

namespace tesmar {

// What the player can ask for, as values: the window queues them while an operation runs and
// hands each to Play in its turn.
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

using Request = std::variant<TurnRequest, UndoRequest, RedoRequest, HintRequest, ResetRequest, ProblemRequest,
                             SolveRequest, PasteRequest, CopyRequest, LettersRequest, CloseRequest>;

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
Standing CurrentStanding();

// What a request did, and the game as it then stands, in one value: the window shows it, and
// reads nothing back after the request.
struct Outcome {
    Played played = {};
    Standing standing = {};
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Carries the request out to its end, animation included; a close is left to the window, and
// does nothing here.
Outcome Play(const Request& request);

}  // namespace tesmar
