#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Cube.h"
#include "model/Solver.h"
#include "render/Letters.h"
#include "turns/GameFacts.h"
#include "turns/Requests.h"
#include "turns/Scrambles.h"
#include "turns/Turns.h"

namespace tesmar {

// The player's game. Every turn, reset and problem is a step of one history, which can be
// taken back and made again without limit; after a problem its face turns are counted and
// timed, and the solved cube is noticed. Whole-cube turns are kept too, but count for nothing.
//
// A request changes the game at once, and gives the motions it sets going for the window to
// show. A turn is timed as the screen shows it: it begins as its motion begins and ends as its
// motion ends, when the clock stops at the solving turn and goes on again at one that undoes it;
// so the window tells the game as each motion ends. Whatever is left untold when the next
// request comes is ended then.
class Game {
public:
    // Nanoseconds on a steady clock.
    using Clock = std::function<std::int64_t()>;

    // A fresh game: no history and no bests, its clock stopped, the cube solved; on the steady
    // clock, its random numbers seeded from the clock.
    Game();

    // Carries the request out; a close is left to the window, and does nothing here. A question
    // is answered, leaving the game, the cube and the hint as they were.
    Outcome Play(const Request& request);
    // The first motion given and not yet told ended has ended on the screen.
    void MotionEnded();

    // The game as it stands: all that the window shows of it.
    Standing CurrentStanding() const;
    GameView CurrentView() const;
    const Score& CurrentScore() const { return score_; }
    Timing CurrentTiming() const;
    // A problem at a distance keeps the best of that distance.
    const Best& BestOf(Level level, int distance = 0) const;
    // Whether there is a step to take back, or one taken back to make again.
    bool CanUndo() const { return !made_.empty(); }
    bool CanRedo() const { return !takenBack_.empty(); }
    std::optional<ProblemHistory> CurrentHistory() const;
    // Standard notation of the turns made since the last problem or reset, and of a scramble
    // that sets the problem as it was set: the whole-cube turns to how it faces and its shortest
    // solution backwards. The problem's is none outside a problem.
    std::string TurnsMade() const;
    std::optional<std::string> ProblemScramble() const;

    // The requests, as Play carries them out. Each hands what it sets in motion to TakeMotions.

    // Plays the turn and keeps it; what could be made again is forgotten.
    Played PlayerTurn(Turn turn);
    // Takes back the last step, or makes again the last taken back: a turn plays backwards or
    // forwards; a reset or a problem puts the cube, the count and the time back as they were
    // after it or before it, without playing its scramble. Does nothing when there is none.
    Played UndoTurn();
    Played RedoTurn();
    // Looks for the fewest face turns left and the turn that begins them, without changing the
    // cube.
    Played AskForHint();
    // Plays a shortest solution to the end, each turn in full; a problem solved so is the
    // program's, not the player's. Does nothing on a solved cube.
    Played SolveForPlayer();
    // Letters on the facelets, from the set given, switched on if they were off and off if on;
    // the cube is drawn again with them or without.
    Played SwitchLetters(FaceLetters letters);
    // Back to the solved cube, drawn, with nothing counted.
    Played NewGame();
    // Sets the problem the scramble's quick run leaves, of the level, with the count at 0 and the
    // clock not yet started.
    Played NewProblem(Level level, Motion scramble, int distance = 0);
    // One of the scrambles' levels: the hard one goes on from the cube as it stands.
    Played NewProblemOfLevel(Level level);
    // Sets a problem drawn at random among all the positions so far from solved.
    Played NewProblemAtDistance(int distance);
    // Sets the problem the scramble, in standard notation, makes from the solved cube; refuses,
    // changing nothing, a text that is not such a scramble.
    Played NewProblemFrom(std::string_view notation);
    // The problem's is nothing outside a problem.
    Played CopyTurns();
    Played CopyProblem();

    // What the last request set in motion, in order, handed over once.
    std::vector<GameMotion> TakeMotions();

    // Tests keep their own time, or give none for the steady clock again, and fix the seed.
    void SetClock(Clock clock);
    void SeedRandom(std::uint32_t seed);

private:
    // The clock of a problem: when its first face turn was made, and the time it showed when it
    // stopped (at the solving turn) or was put aside (by a reset or another problem).
    struct ProblemClock {
        std::optional<std::int64_t> startedAt;
        bool running;
        std::int64_t stoppedAt;
    };
    static constexpr ProblemClock StoppedClock{.startedAt = std::nullopt, .running = false, .stoppedAt = 0};
    // What a reset or a problem found and what it left, so that either can be put back.
    struct GameAt {
        Facelets cube;
        Score score;
        std::int64_t elapsed;
        bool started;
    };
    struct Restart {
        GameAt before;
        GameAt after;
    };
    using Step = std::variant<MadeTurn, Restart>;
    // What a motion's beginning and end do to the game: the turn it shows kept in the history
    // to be timed, and the problem's clock started by its first face turn, stopped by the turn
    // that solves it or set going again by one that unsolves it, with a result noted.
    struct Settling {
        std::optional<std::size_t> kept = std::nullopt;
        bool mayStartClock = false;
        bool stopsClock = false;
        bool restartsClock = false;
        bool result = false;
    };

    void Begin(std::optional<NotationError> why = std::nullopt);
    std::int64_t Elapsed() const;
    std::optional<std::int64_t> ClockReading() const;
    GameAt Now() const;
    void PutBack(const GameAt& game);
    void NoteResult();
    void StartClockAtFirstFaceTurn();
    void SetGoing(Motion motion, const GameView& during, const Settling& settling);
    void Began(const Settling& settling);
    void Ended(const Settling& settling);
    MadeTurn PlayCounted(Turn turn, Direction direction, Maker maker, bool kept);
    std::vector<MadeTurn> TurnsSinceRestart() const;
    void SolvedForPlayerAgain();
    Played Replay(std::vector<Step>& from, std::vector<Step>& to, Direction direction);
    Played Restarted(const GameAt& before, Stage stage, Level level, int distance);
    const Restart* LastRestart() const;

    std::vector<Step> made_;
    std::vector<Step> takenBack_;
    Score score_;
    ProblemClock clock_;
    Clock now_;
    // Each scramble's level, each distance and the problems given in notation.
    std::array<Best, ScrambledLevels + FarthestDistance + 1> bests_;
    std::optional<Hint> shownHint_;
    std::optional<NotationError> refusal_;
    Copy lastCopy_;
    Random random_;
    // What the last request set in motion, and what each motion that has not yet ended still has
    // to do, the first's beginning done.
    std::vector<GameMotion> motions_;
    std::deque<Settling> settling_;
};

}  // namespace tesmar
