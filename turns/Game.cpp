#include "turns/Game.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <variant>
#include <vector>

#include "render/Painters.h"
#include "turns/Turns.h"

namespace tesmar {

namespace {

// The clock of a problem: when its first face turn was made, and the time it showed when it
// stopped (at the solving turn) or was put aside (by a reset or another problem).
struct Clock {
    std::optional<std::int64_t> startedAt;
    bool running;
    std::int64_t stoppedAt;
};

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
using Step = std::variant<Turn, Restart>;

constexpr Score NoProblem{};

std::vector<Step> made;
std::vector<Step> takenBack;
Score score = NoProblem;
constexpr Clock StoppedClock{.startedAt = std::nullopt, .running = false, .stoppedAt = 0};
Clock problemClock = StoppedClock;
std::array<Best, LevelCount> bests;
Played played{};
std::optional<Hint> shownHint;
std::int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
std::function<std::int64_t()> now = SteadyNow;

bool IsFaceTurn(Turn turn) { return std::ranges::find(FaceTurns, turn) != FaceTurns.end(); }

std::int64_t Elapsed()
{
    if (!problemClock.startedAt) return 0;
    return problemClock.running ? now() - *problemClock.startedAt : problemClock.stoppedAt;
}

GameAt Now() { return {.cube = CubeState, .score = score, .elapsed = Elapsed(), .started = problemClock.startedAt.has_value()}; }

void PutBack(const GameAt& game)
{
    CubeState = game.cube;
    ClearPicture();
    DrawRestingCube();
    score = game.score;
    score.justSolved = false;
    score.solvedFreely = false;
    problemClock = {.startedAt = std::nullopt, .running = false, .stoppedAt = game.elapsed};
    if (game.started) {
        problemClock.running = score.stage == Stage::Playing;
        problemClock.startedAt = now() - game.elapsed;
    }
}

void NoteResult()
{
    Best& best = bests[static_cast<std::size_t>(score.level)];
    const std::int64_t time = problemClock.stoppedAt;
    score.bestTurns = !best.turns || score.turns <= *best.turns;
    score.bestTime = !best.time || time <= *best.time;
    if (score.bestTurns) best.turns = score.turns;
    if (score.bestTime) best.time = time;
}

// After a turn made, taken back or made again: the count, the clock and the solved cube.
void Scored(int turnsMade, bool mayJustSolve, bool wasSolved)
{
    const bool solved = IsSolvedUpToOrientation(CubeState);
    score.turns += turnsMade;
    score.justSolved = mayJustSolve && score.stage == Stage::Playing && solved;
    score.solvedFreely = score.stage == Stage::Free && solved && !wasSolved;
    if (score.stage == Stage::Free) return;
    if (solved && problemClock.running) {
        problemClock.stoppedAt = now() - *problemClock.startedAt;
        problemClock.running = false;
    } else if (!solved && score.stage == Stage::Solved && problemClock.startedAt) {
        problemClock.startedAt = now() - problemClock.stoppedAt;
        problemClock.running = true;
    }
    score.stage = solved ? Stage::Solved : Stage::Playing;
    if (score.justSolved) NoteResult();
    if (!solved) score.bestTurns = score.bestTime = false;
}

void StartClockAtFirstFaceTurn(Turn turn)
{
    const bool problem = score.stage == Stage::Playing || score.stage == Stage::Solved;
    if (!problem || problemClock.startedAt || !IsFaceTurn(turn)) return;
    problemClock.startedAt = now();
    problemClock.running = true;
}

// Plays a turn forwards or backwards, counted as the game counts it.
void PlayCounted(Turn turn, Direction direction)
{
    const bool wasSolved = IsSolvedUpToOrientation(CubeState);
    const bool forward = direction == Direction::Forward;
    if (forward) StartClockAtFirstFaceTurn(turn);
    PlayTurn(turn, direction);
    played = {.change = Change::QuarterTurn, .turn = turn};
    Scored(IsFaceTurn(turn) ? (forward ? 1 : -1) : 0, forward, wasSolved);
}

// Takes the last step of one history and moves it to the other: undo plays it backwards, a
// redo forwards again.
bool Replay(std::vector<Step>& from, std::vector<Step>& to, Direction direction)
{
    shownHint.reset();
    played = {};
    score.justSolved = score.solvedFreely = false;
    if (from.empty()) return false;
    const Step step = from.back();
    from.pop_back();
    to.push_back(step);
    if (const Turn* turn = std::get_if<Turn>(&step)) {
        PlayCounted(*turn, direction);
    } else {
        const Restart& restart = std::get<Restart>(step);
        PutBack(direction == Direction::Forward ? restart.after : restart.before);
        played = {.change = Change::WholeCube};
    }
    return true;
}

// A reset or a problem: the steps after it start from what it leaves, the count and the clock
// afresh.
void Restarted(const GameAt& before, Stage stage, Level level)
{
    score = NoProblem;
    score.stage = stage;
    score.level = level;
    if (stage != Stage::Free) {
        const std::optional<Hint> hint = FindHint(CubeState);
        score.shortest = hint ? hint->turnsLeft : 0;
        if (IsSolvedUpToOrientation(CubeState)) score.stage = Stage::Solved;
    }
    problemClock = StoppedClock;
    made.emplace_back(Restart{.before = before, .after = Now()});
    takenBack.clear();
    played = {.change = Change::WholeCube};
}

}  // namespace

const Score& CurrentScore() { return score; }

Timing CurrentTiming()
{
    return {.started = problemClock.startedAt.has_value(), .running = problemClock.running, .elapsed = Elapsed()};
}

const Best& BestOf(Level level) { return bests[static_cast<std::size_t>(level)]; }

const Played& LastPlayed() { return played; }

const std::optional<Hint>& ShownHint() { return shownHint; }

bool CanUndo() { return !made.empty(); }

bool CanRedo() { return !takenBack.empty(); }

void PlayerTurn(Turn turn)
{
    shownHint.reset();
    PlayCounted(turn, Direction::Forward);
    made.emplace_back(turn);
    takenBack.clear();
}

bool UndoTurn() { return Replay(made, takenBack, Direction::Backward); }

bool RedoTurn() { return Replay(takenBack, made, Direction::Forward); }

void AskForHint()
{
    shownHint = FindHint(CubeState);
    played = {.change = Change::Hinted};
    score.justSolved = score.solvedFreely = false;
}

void NewGame()
{
    shownHint.reset();
    const GameAt before = Now();
    ResetCube();
    Restarted(before, Stage::Free, Level::Easy);
}

void NewProblem(Level level, void (*scramble)())
{
    shownHint.reset();
    const GameAt before = Now();
    // Seen while the scramble plays, so that nothing tells of the game it replaces.
    score = NoProblem;
    score.stage = Stage::Setting;
    score.level = level;
    problemClock = StoppedClock;
    scramble();
    Restarted(before, Stage::Playing, level);
}

void StartGame()
{
    made.clear();
    takenBack.clear();
    bests = {};
    shownHint.reset();
    ResetCube();
    score = NoProblem;
    problemClock = StoppedClock;
    played = {.change = Change::WholeCube};
}

void SetGameClock(std::function<std::int64_t()> clock) { now = clock ? std::move(clock) : SteadyNow; }

}  // namespace tesmar
