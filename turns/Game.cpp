#include "turns/Game.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <variant>
#include <vector>

#include "render/Painters.h"
#include "turns/Scrambles.h"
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
using Step = std::variant<MadeTurn, Restart>;

constexpr Score NoProblem{};

std::vector<Step> made;
std::vector<Step> takenBack;
Score score = NoProblem;
constexpr Clock StoppedClock{.startedAt = std::nullopt, .running = false, .stoppedAt = 0};
Clock problemClock = StoppedClock;
// The scrambles' levels, then each distance from 1, then the problems given in notation.
std::array<Best, ScrambledLevels + FarthestDistance + 1> bests;
std::optional<Hint> shownHint;
std::optional<NotationError> refusal;
Copy lastCopy;
std::int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
std::function<std::int64_t()> now = SteadyNow;

Best& BestFor(Level level, int distance)
{
    switch (level) {
    case Level::Easy:
    case Level::Medium:
    case Level::Hard:
        return bests[static_cast<std::size_t>(level)];
    case Level::Distance:
        return bests.at(static_cast<std::size_t>(ScrambledLevels + distance - 1));
    case Level::Given:
        break;
    }
    return bests.back();
}

// Every operation starts here: what the last one said is said no more, unless it is refused,
// when it says why.
void Begin(std::optional<NotationError> why = std::nullopt)
{
    shownHint.reset();
    refusal = std::move(why);
    score.justSolved = score.solvedFreely = false;
    if (score.stage == Stage::Free) score.solvedForPlayer = false;
}

std::int64_t Elapsed()
{
    if (!problemClock.startedAt) return 0;
    return problemClock.running ? now() - *problemClock.startedAt : problemClock.stoppedAt;
}

// The problem's clock as it reads now; none before it has started.
std::optional<std::int64_t> ClockReading()
{
    if (!problemClock.startedAt) return std::nullopt;
    return Elapsed();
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
    Best& best = BestFor(score.level, score.distance);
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
    score.justSolved = mayJustSolve && score.stage == Stage::Playing && solved && !score.solvedForPlayer;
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

// Plays a turn forwards or backwards, counted as the game counts it; one the player makes
// forwards may solve the problem as theirs. Gives the turn as made, with its times.
MadeTurn PlayCounted(Turn turn, Direction direction, Maker maker = Maker::Player)
{
    const bool wasSolved = IsSolvedUpToOrientation(CubeState);
    const bool forward = direction == Direction::Forward;
    if (forward) StartClockAtFirstFaceTurn(turn);
    const std::optional<std::int64_t> begun = ClockReading();
    PlayTurn(turn, direction);
    Scored(IsFaceTurn(turn) ? (forward ? 1 : -1) : 0, forward && maker == Maker::Player, wasSolved);
    return {.turn = turn, .maker = maker, .begun = begun, .ended = ClockReading()};
}

// The turns made since the last reset or problem, oldest first.
std::vector<MadeTurn> TurnsSinceRestart()
{
    std::vector<MadeTurn> turns;
    for (auto step = made.rbegin(); step != made.rend() && std::holds_alternative<MadeTurn>(*step); ++step)
        turns.push_back(std::get<MadeTurn>(*step));
    std::ranges::reverse(turns);
    return turns;
}

// A turn of the program's made again makes the problem the program's again, even where taking
// back the problem itself had forgotten whose it was. Outside a problem there is only the cube,
// solved by the program once its last turn stands made again.
void SolvedForPlayerAgain()
{
    if (score.stage == Stage::Free && !IsSolvedUpToOrientation(CubeState)) return;
    const std::vector<MadeTurn> turns = TurnsSinceRestart();
    const auto programs = std::ranges::count_if(
        turns, [](const MadeTurn& turn) { return turn.maker == Maker::Program && IsFaceTurn(turn.turn); });
    score.solvedForPlayer = true;
    score.solutionTurns = std::max(score.solutionTurns, static_cast<int>(programs));
}

// Takes the last step of one history and moves it to the other: undo plays it backwards, a
// redo forwards again.
Played Replay(std::vector<Step>& from, std::vector<Step>& to, Direction direction)
{
    Begin();
    if (from.empty()) return {};
    Step step = from.back();
    from.pop_back();
    const MadeTurn* turn = std::get_if<MadeTurn>(&step);
    const bool programsAgain = turn != nullptr && turn->maker == Maker::Program && direction == Direction::Forward;
    Played played{.change = Change::WholeCube};
    if (turn != nullptr) {
        played = {.change = Change::QuarterTurn, .turn = turn->turn};
        const MadeTurn again = PlayCounted(turn->turn, direction, turn->maker);
        // Made again, a turn is timed afresh.
        if (direction == Direction::Forward) step = again;
    } else {
        const Restart& restart = std::get<Restart>(step);
        PutBack(direction == Direction::Forward ? restart.after : restart.before);
    }
    to.push_back(std::move(step));
    if (programsAgain) SolvedForPlayerAgain();
    return played;
}

// A reset or a problem: the steps after it start from what it leaves, the count and the clock
// afresh.
Played Restarted(const GameAt& before, Stage stage, Level level, int distance)
{
    score = NoProblem;
    score.stage = stage;
    score.level = level;
    score.distance = distance;
    if (stage != Stage::Free) {
        const std::optional<Hint> hint = FindHint(CubeState);
        score.shortest = hint ? hint->turnsLeft : 0;
        if (IsSolvedUpToOrientation(CubeState)) score.stage = Stage::Solved;
    }
    problemClock = StoppedClock;
    made.emplace_back(Restart{.before = before, .after = Now()});
    takenBack.clear();
    return {.change = Change::WholeCube};
}

// The last reset or problem not taken back: what the game since started from.
const Restart* LastRestart()
{
    const auto found = std::ranges::find_if(made.rbegin(), made.rend(),
                                            [](const Step& step) { return std::holds_alternative<Restart>(step); });
    return found == made.rend() ? nullptr : &std::get<Restart>(*found);
}

}  // namespace

const Score& CurrentScore() { return score; }

Timing CurrentTiming()
{
    return {.started = problemClock.startedAt.has_value(), .running = problemClock.running, .elapsed = Elapsed()};
}

const Best& BestOf(Level level, int distance) { return BestFor(level, distance); }

News NewsOf(const Played& played, const Score& score)
{
    switch (played.change) {
    case Change::Refused:
        return News::Refused;
    case Change::QuarterTurn:
    case Change::WholeCube:
        break;
    case Change::Nothing:
    case Change::Hinted:
    case Change::Copied:
    case Change::Lettered:
        return News::None;
    }
    // A problem the program solved stays the program's when its turns are taken back, but it is
    // solved only while it stands solved.
    const bool solvedByProgram =
        score.solvedForPlayer && played.change == Change::WholeCube && score.stage != Stage::Playing;
    if (score.justSolved || solvedByProgram) return News::Solved;
    if (score.solvedFreely) return News::SolvedAgain;
    if (played.change == Change::WholeCube && score.stage == Stage::Playing) return News::ProblemSet;
    return News::None;
}

bool CanUndo() { return !made.empty(); }

bool CanRedo() { return !takenBack.empty(); }

Played PlayerTurn(Turn turn)
{
    Begin();
    made.emplace_back(PlayCounted(turn, Direction::Forward));
    takenBack.clear();
    return {.change = Change::QuarterTurn, .turn = turn};
}

Played UndoTurn() { return Replay(made, takenBack, Direction::Backward); }

Played RedoTurn() { return Replay(takenBack, made, Direction::Forward); }

Played AskForHint()
{
    Begin();
    shownHint = FindHint(CubeState);
    return {.change = Change::Hinted};
}

Played SolveForPlayer()
{
    Begin();
    const std::optional<std::vector<Turn>> solution = ShortestSolution(CubeState);
    if (!solution || solution->empty()) return {};
    for (const Turn turn : *solution) made.emplace_back(PlayCounted(turn, Direction::Forward, Maker::Program));
    takenBack.clear();
    score.solvedForPlayer = true;
    score.solutionTurns = static_cast<int>(solution->size());
    return {.change = Change::WholeCube};
}

Played SwitchLetters(FaceLetters letters)
{
    Begin();
    ShowLetters(!LettersShown(), letters);
    ClearPicture();
    DrawRestingCube();
    return {.change = Change::Lettered};
}

Played NewGame()
{
    Begin();
    const GameAt before = Now();
    ResetCube();
    return Restarted(before, Stage::Free, Level::Easy, 0);
}

Played NewProblem(Level level, const std::function<void()>& scramble, int distance)
{
    Begin();
    // Made while the scramble plays, for the problem to be looked back on at once.
    PrepareDistances();
    const GameAt before = Now();
    // Seen while the scramble plays, so that nothing tells of the game it replaces.
    score = NoProblem;
    score.stage = Stage::Setting;
    score.level = level;
    score.distance = distance;
    problemClock = StoppedClock;
    scramble();
    return Restarted(before, Stage::Playing, level, distance);
}

Played NewProblemAtDistance(int distance)
{
    const Facelets position = PositionAtDistance(distance, Random);
    const std::optional<std::vector<Move>> moves = ScrambleFor(position);
    return NewProblem(Level::Distance, [&] { PlayFromSolved(*moves); }, distance);
}

Played NewProblemFrom(std::string_view notation)
{
    auto parsed = ParseNotation(notation);
    if (const NotationError* error = std::get_if<NotationError>(&parsed)) {
        Begin(*error);
        return {.change = Change::Refused};
    }
    const std::vector<Move> moves = std::move(std::get<std::vector<Move>>(parsed));
    // A problem is never the solved cube, whatever sets it.
    if (IsSolvedUpToOrientation(Moved(SolvedState, moves))) {
        Begin(NotationError{.kind = NotationError::Kind::LeavesSolved, .position = 0, .character = ""});
        return {.change = Change::Refused};
    }
    return NewProblem(Level::Given, [&] { PlayFromSolved(moves); });
}

std::optional<ProblemHistory> CurrentHistory()
{
    const Restart* restart = LastRestart();
    const Stage stage = score.stage;
    if (restart == nullptr || stage == Stage::Free || stage == Stage::Setting) return std::nullopt;
    return ProblemHistory{.problem = restart->after.cube, .turns = TurnsSinceRestart()};
}

std::string TurnsMade()
{
    std::vector<Turn> turns;
    std::ranges::transform(TurnsSinceRestart(), std::back_inserter(turns), &MadeTurn::turn);
    return FormatNotation(turns);
}

std::optional<std::string> ProblemScramble()
{
    const Restart* restart = LastRestart();
    if (restart == nullptr || restart->after.score.stage == Stage::Free) return std::nullopt;
    const std::optional<std::vector<Move>> moves = ScrambleFor(restart->after.cube);
    if (!moves) return std::nullopt;
    return FormatNotation(*moves);
}

Played CopyTurns()
{
    Begin();
    lastCopy = {.notation = TurnsMade(), .problem = false};
    return {.change = Change::Copied};
}

Played CopyProblem()
{
    Begin();
    const std::optional<std::string> scramble = ProblemScramble();
    if (!scramble) return {};
    lastCopy = {.notation = *scramble, .problem = true};
    return {.change = Change::Copied};
}

void StartGame()
{
    made.clear();
    takenBack.clear();
    bests = {};
    shownHint.reset();
    refusal.reset();
    lastCopy = {};
    ResetCube();
    score = NoProblem;
    problemClock = StoppedClock;
}

void SetGameClock(std::function<std::int64_t()> clock) { now = clock ? std::move(clock) : SteadyNow; }

GameView CurrentGame()
{
    return {.score = score,
            .timing = CurrentTiming(),
            .best = BestFor(score.level, score.distance),
            .hint = shownHint,
            .refusal = refusal,
            .copy = lastCopy};
}

}  // namespace tesmar
