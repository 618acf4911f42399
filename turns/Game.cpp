#include "turns/Game.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "render/Painters.h"

namespace tesmar {

namespace {

constexpr Score NoProblem{};

// Where the bests of a level are kept: the scrambles' levels, then each distance from 1, then the
// problems given in notation.
std::size_t BestsOf(Level level, int distance)
{
    switch (level) {
    case Level::Easy:
    case Level::Medium:
    case Level::Hard:
        return static_cast<std::size_t>(level);
    case Level::Distance:
        return static_cast<std::size_t>(ScrambledLevels + distance - 1);
    case Level::Given:
        break;
    }
    return ScrambledLevels + FarthestDistance;
}

std::int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Game::Game()
    : score_(NoProblem), clock_(StoppedClock), now_(SteadyNow)
{
    ResetState();
}

const Best& Game::BestOf(Level level, int distance) const { return bests_.at(BestsOf(level, distance)); }

// Every operation starts here: whatever the last one set in motion and no one told ended has
// ended by now; what the last one said is said no more, unless it is refused, when it says why.
void Game::Begin(std::optional<NotationError> why)
{
    while (!settling_.empty()) MotionEnded();
    motions_.clear();
    shownHint_.reset();
    refusal_ = std::move(why);
    score_.justSolved = score_.solvedFreely = false;
    if (score_.stage == Stage::Free) score_.solvedForPlayer = false;
}

std::int64_t Game::Elapsed() const
{
    if (!clock_.startedAt) return 0;
    return clock_.running ? now_() - *clock_.startedAt : clock_.stoppedAt;
}

// The problem's clock as it reads now; none before it has started.
std::optional<std::int64_t> Game::ClockReading() const
{
    if (!clock_.startedAt) return std::nullopt;
    return Elapsed();
}

Game::GameAt Game::Now() const
{
    return {.cube = CubeState, .score = score_, .elapsed = Elapsed(), .started = clock_.startedAt.has_value()};
}

void Game::PutBack(const GameAt& game)
{
    CubeState = game.cube;
    ClearPicture();
    DrawRestingCube();
    score_ = game.score;
    score_.justSolved = false;
    score_.solvedFreely = false;
    clock_ = {.startedAt = std::nullopt, .running = false, .stoppedAt = game.elapsed};
    if (game.started) {
        clock_.running = score_.stage == Stage::Playing;
        clock_.startedAt = now_() - game.elapsed;
    }
}

void Game::NoteResult()
{
    Best& best = bests_.at(BestsOf(score_.level, score_.distance));
    const std::int64_t time = clock_.stoppedAt;
    score_.bestTurns = !best.turns || score_.turns <= *best.turns;
    score_.bestTime = !best.time || time <= *best.time;
    if (score_.bestTurns) best.turns = score_.turns;
    if (score_.bestTime) best.time = time;
}

void Game::StartClockAtFirstFaceTurn()
{
    if (clock_.startedAt) return;
    clock_.startedAt = now_();
    clock_.running = true;
}

void Game::SetGoing(Motion motion, const GameView& during, const Settling& settling)
{
    motions_.push_back({.motion = std::move(motion), .during = during});
    settling_.push_back(settling);
}

// A motion that follows another begins as that one ends.
void Game::Began(const Settling& settling)
{
    if (settling.mayStartClock) StartClockAtFirstFaceTurn();
    if (settling.kept) std::get<MadeTurn>(made_.at(*settling.kept)).begun = ClockReading();
}

void Game::Ended(const Settling& settling)
{
    if (settling.stopsClock && clock_.running) {
        clock_.stoppedAt = now_() - *clock_.startedAt;
        clock_.running = false;
    } else if (settling.restartsClock && clock_.startedAt && !clock_.running) {
        clock_.startedAt = now_() - clock_.stoppedAt;
        clock_.running = true;
    }
    if (settling.kept) std::get<MadeTurn>(made_.at(*settling.kept)).ended = ClockReading();
    if (settling.result) NoteResult();
}

void Game::MotionEnded()
{
    if (settling_.empty()) return;
    Ended(settling_.front());
    settling_.pop_front();
    if (!settling_.empty()) Began(settling_.front());
}

// Makes a turn forwards or backwards, counted as the game counts it, and sets it in motion; one
// the player makes forwards may solve the problem as theirs. Gives the turn as made; a turn kept,
// the next step of the history, is timed as its motion begins and ends.
MadeTurn Game::PlayCounted(Turn turn, Direction direction, Maker maker, bool kept)
{
    const bool wasSolved = IsSolvedUpToOrientation(CubeState);
    const bool forward = direction == Direction::Forward;
    const Stage stage = score_.stage;
    const bool problem = stage == Stage::Playing || stage == Stage::Solved;
    const GameView during = CurrentView();
    const Facelets from = CubeState;
    const Move move{.turn = turn, .backward = !forward};
    ApplyTurnTable(TableOf(move));

    const bool solved = IsSolvedUpToOrientation(CubeState);
    score_.turns += IsFaceTurn(turn) ? (forward ? 1 : -1) : 0;
    score_.justSolved =
        forward && maker == Maker::Player && stage == Stage::Playing && solved && !score_.solvedForPlayer;
    score_.solvedFreely = stage == Stage::Free && solved && !wasSolved;
    const Settling settling{.kept = kept ? std::optional(made_.size()) : std::nullopt,
                            .mayStartClock = problem && forward && IsFaceTurn(turn),
                            .stopsClock = stage != Stage::Free && solved,
                            .restartsClock = stage == Stage::Solved && !solved,
                            .result = score_.justSolved};
    if (stage != Stage::Free) {
        score_.stage = solved ? Stage::Solved : Stage::Playing;
        if (!solved) score_.bestTurns = score_.bestTime = false;
    }
    MadeTurn made{.turn = turn, .maker = maker};
    // The first motion of a request begins at once; the next, as the one before it ends.
    if (settling_.empty()) {
        if (settling.mayStartClock) StartClockAtFirstFaceTurn();
        made.begun = ClockReading();
    }
    SetGoing({.from = from, .moves = {move}, .frames = FrameCount, .quick = false}, during, settling);
    return made;
}

// The turns made since the last reset or problem, oldest first.
std::vector<MadeTurn> Game::TurnsSinceRestart() const
{
    std::vector<MadeTurn> turns;
    for (auto step = made_.rbegin(); step != made_.rend() && std::holds_alternative<MadeTurn>(*step); ++step)
        turns.push_back(std::get<MadeTurn>(*step));
    std::ranges::reverse(turns);
    return turns;
}

// A turn of the program's made again makes the problem the program's again, even where taking
// back the problem itself had forgotten whose it was. Outside a problem there is only the cube,
// solved by the program once its last turn stands made again.
void Game::SolvedForPlayerAgain()
{
    if (score_.stage == Stage::Free && !IsSolvedUpToOrientation(CubeState)) return;
    const std::vector<MadeTurn> turns = TurnsSinceRestart();
    const auto programs = std::ranges::count_if(
        turns, [](const MadeTurn& turn) { return turn.maker == Maker::Program && IsFaceTurn(turn.turn); });
    score_.solvedForPlayer = true;
    score_.solutionTurns = std::max(score_.solutionTurns, static_cast<int>(programs));
}

// Takes the last step of one history and moves it to the other: undo plays it backwards, a
// redo forwards again.
Played Game::Replay(std::vector<Step>& from, std::vector<Step>& to, Direction direction)
{
    Begin();
    if (from.empty()) return {};
    Step step = from.back();
    from.pop_back();
    const MadeTurn* turn = std::get_if<MadeTurn>(&step);
    const bool forward = direction == Direction::Forward;
    const bool programsAgain = turn != nullptr && turn->maker == Maker::Program && forward;
    Played played{.change = Change::WholeCube};
    if (turn != nullptr) {
        played = {.change = Change::QuarterTurn, .turn = turn->turn};
        // Made again, a turn is timed afresh.
        const MadeTurn again = PlayCounted(turn->turn, direction, turn->maker, forward);
        if (forward) step = again;
    } else {
        const Restart& restart = std::get<Restart>(step);
        PutBack(forward ? restart.after : restart.before);
    }
    to.push_back(std::move(step));
    if (programsAgain) SolvedForPlayerAgain();
    return played;
}

// A reset or a problem: the steps after it start from what it leaves, the count and the clock
// afresh.
Played Game::Restarted(const GameAt& before, Stage stage, Level level, int distance)
{
    score_ = NoProblem;
    score_.stage = stage;
    score_.level = level;
    score_.distance = distance;
    if (stage != Stage::Free) {
        const std::optional<Hint> hint = FindHint(CubeState);
        score_.shortest = hint ? hint->turnsLeft : 0;
        if (IsSolvedUpToOrientation(CubeState)) score_.stage = Stage::Solved;
    }
    clock_ = StoppedClock;
    made_.emplace_back(Restart{.before = before, .after = Now()});
    takenBack_.clear();
    return {.change = Change::WholeCube};
}

// The last reset or problem not taken back: what the game since started from.
const Game::Restart* Game::LastRestart() const
{
    const auto found = std::ranges::find_if(made_.rbegin(), made_.rend(),
                                            [](const Step& step) { return std::holds_alternative<Restart>(step); });
    return found == made_.rend() ? nullptr : &std::get<Restart>(*found);
}

Timing Game::CurrentTiming() const
{
    return {.started = clock_.startedAt.has_value(), .running = clock_.running, .elapsed = Elapsed()};
}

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

Played Game::PlayerTurn(Turn turn)
{
    Begin();
    made_.emplace_back(PlayCounted(turn, Direction::Forward, Maker::Player, true));
    takenBack_.clear();
    return {.change = Change::QuarterTurn, .turn = turn};
}

Played Game::UndoTurn() { return Replay(made_, takenBack_, Direction::Backward); }

Played Game::RedoTurn() { return Replay(takenBack_, made_, Direction::Forward); }

Played Game::AskForHint()
{
    Begin();
    shownHint_ = FindHint(CubeState);
    return {.change = Change::Hinted};
}

Played Game::SolveForPlayer()
{
    Begin();
    const std::optional<std::vector<Turn>> solution = ShortestSolution(CubeState);
    if (!solution || solution->empty()) return {};
    for (const Turn turn : *solution) made_.emplace_back(PlayCounted(turn, Direction::Forward, Maker::Program, true));
    takenBack_.clear();
    score_.solvedForPlayer = true;
    score_.solutionTurns = static_cast<int>(solution->size());
    return {.change = Change::WholeCube};
}

Played Game::SwitchLetters(FaceLetters letters)
{
    Begin();
    ShowLetters(!LettersShown(), letters);
    ClearPicture();
    DrawRestingCube();
    return {.change = Change::Lettered};
}

Played Game::NewGame()
{
    Begin();
    const GameAt before = Now();
    ResetCube();
    return Restarted(before, Stage::Free, Level::Easy, 0);
}

Played Game::NewProblem(Level level, Motion scramble, int distance)
{
    Begin();
    // Made while the scramble plays, for the problem to be looked back on at once.
    PrepareDistances();
    const GameAt before = Now();
    // Told while the scramble plays, so that nothing tells of the game it replaces.
    score_ = NoProblem;
    score_.stage = Stage::Setting;
    score_.level = level;
    score_.distance = distance;
    clock_ = StoppedClock;
    CubeState = EndOf(scramble);
    SetGoing(std::move(scramble), CurrentView(), {});
    return Restarted(before, Stage::Playing, level, distance);
}

Played Game::NewProblemOfLevel(Level level)
{
    switch (level) {
    case Level::Easy:
        return NewProblem(level, ScrambleEasy(random_));
    case Level::Medium:
        return NewProblem(level, ScrambleMedium(random_));
    case Level::Hard:
        return NewProblem(level, ScrambleHard(random_, CubeState));
    case Level::Distance:
    case Level::Given:
        break;
    }
    return {};
}

Played Game::NewProblemAtDistance(int distance)
{
    const Facelets position = PositionAtDistance(distance, [this](int n) { return random_(n); });
    const std::optional<std::vector<Move>> moves = ScrambleFor(position);
    return NewProblem(Level::Distance, QuickRunFromSolved(*moves), distance);
}

Played Game::NewProblemFrom(std::string_view notation)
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
    return NewProblem(Level::Given, QuickRunFromSolved(moves));
}

std::optional<ProblemHistory> Game::CurrentHistory() const
{
    const Restart* restart = LastRestart();
    const Stage stage = score_.stage;
    if (restart == nullptr || stage == Stage::Free || stage == Stage::Setting) return std::nullopt;
    return ProblemHistory{.problem = restart->after.cube, .turns = TurnsSinceRestart()};
}

std::string Game::TurnsMade() const
{
    std::vector<Turn> turns;
    std::ranges::transform(TurnsSinceRestart(), std::back_inserter(turns), &MadeTurn::turn);
    return FormatNotation(turns);
}

std::optional<std::string> Game::ProblemScramble() const
{
    const Restart* restart = LastRestart();
    if (restart == nullptr || restart->after.score.stage == Stage::Free) return std::nullopt;
    const std::optional<std::vector<Move>> moves = ScrambleFor(restart->after.cube);
    if (!moves) return std::nullopt;
    return FormatNotation(*moves);
}

Played Game::CopyTurns()
{
    Begin();
    lastCopy_ = {.notation = TurnsMade(), .problem = false};
    return {.change = Change::Copied};
}

Played Game::CopyProblem()
{
    Begin();
    const std::optional<std::string> scramble = ProblemScramble();
    if (!scramble) return {};
    lastCopy_ = {.notation = *scramble, .problem = true};
    return {.change = Change::Copied};
}

std::vector<GameMotion> Game::TakeMotions() { return std::exchange(motions_, {}); }

void Game::SetClock(Clock clock) { now_ = clock ? std::move(clock) : SteadyNow; }

void Game::SeedRandom(std::uint32_t seed) { random_ = Random(seed); }

GameView Game::CurrentView() const
{
    return {.score = score_,
            .timing = CurrentTiming(),
            .best = BestOf(score_.level, score_.distance),
            .hint = shownHint_,
            .refusal = refusal_,
            .copy = lastCopy_};
}

}  // namespace tesmar
