/*
 * Puts the game's facts into Japanese or English words for the window's corner, its title, a
 * screen reader and the look back over a problem. CurrentGame takes a snapshot of the running game
 * as a GameView, and the wording functions work from that view, a Review or a single step. They
 * pick a pattern from Phrases and pass it through Fill with values already turned into text.
 * StatusLines gives lines that TitleOf can join, while Announcement chooses one message by the
 * kind of change and may add a description of the cube.
 */
#include "turns/GameWords.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "render/Painters.h"

namespace tesmar {

namespace {

// The game's words in every language; a pattern's %1, %2 … stand for the values, in their order.
struct GamePhrases {
    // Indexed by Level; a problem at a distance gives it.
    std::array<Words, 5> levels;
    Words setting;
    Words count;
    // Chosen by Count for exactly one turn; Japanese has the same words for both, so only English
    // differs.
    Words countOfOne;
    Words turnsLeft;
    Words hint;
    // %1 arrives from Count with its unit, as in "12 turns", while %2 is a bare number; hence the
    // Japanese pattern adds a unit only after %2.
    Words result;
    // Appended straight after the result, so it carries its own leading space or comma.
    Words best;
    Words bests;
    Words solved;
    Words solvedForPlayer;
    Words refused;
    Words empty;
    Words tooLong;
    Words tooManyMoves;
    Words leavesSolved;
    Words copiedTurns;
    Words copiedProblem;
    Words nothing;
    Words lettersOn;
    Words lettersOff;
    // Stands between status lines when TitleOf puts them on one line; the lines in the corner do
    // not use it.
    Words lineBreak;
    Words sentenceEnd;
    Words problemAsSet;
    Words lostMark;
    Words reviewCorner;
    Words reviewSummary;
    Words lostTurns;
    Words noneLost;
    Words reviewPlot;
    Words listSeparator;
};

// The initialisers have to keep the order in which GamePhrases declares its fields. A translation
// may place %1 and %2 in any order, because Fill goes by the number and not by the position.
constexpr GamePhrases Phrases{
    .levels = {{{"問題（易）", "Easy problem"},
                {"問題（中）", "Medium problem"},
                {"問題（難）", "Hard problem"},
                {"距離 %1 の問題", "Problem %1 turns away"},
                {"貼り付けた問題", "Pasted problem"}}},
    .setting = {"出題中", "Setting the problem"},
    .count = {"%1 手", "%1 turns"},
    .countOfOne = {"%1 手", "%1 turn"},
    .turnsLeft = {"あと %1 手", "%1 to go"},
    .hint = {"ヒント %1", "Hint: %1"},
    .result = {"完成 %1（最短 %2 手） %3", "Solved in %1 (shortest %2) %3"},
    .best = {" 最高", ", best"},
    .bests = {"最高 %1 %2", "Best %1 %2"},
    .solved = {"完成", "Solved"},
    .solvedForPlayer = {"解いた %1", "Solved by the program in %1"},
    .refused = {"記法エラー: %1 文字目 '%2'", "Notation error: character %1 '%2'"},
    .empty = {"記法エラー: 手順がありません", "Notation error: no moves"},
    .tooLong = {"記法エラー: %1 文字目から先は長すぎます", "Notation error: too long from character %1"},
    .tooManyMoves = {"記法エラー: %1 文字目から先は手数が多すぎます", "Notation error: too many moves from character %1"},
    .leavesSolved = {"問題になりません: 完成した形のままです", "Not a problem: the cube stays solved"},
    .copiedTurns = {"手順をコピー: %1", "Copied the turns: %1"},
    .copiedProblem = {"問題をコピー: %1", "Copied the problem: %1"},
    .nothing = {"（なし）", "(none)"},
    .lettersOn = {"面の文字を表示", "Letters on the facelets"},
    .lettersOff = {"面の文字を消す", "No letters on the facelets"},
    .lineBreak = {"　", ", "},
    .sentenceEnd = {"。", ". "},
    .problemAsSet = {"出題", "Problem as set"},
    .lostMark = {"遠回り", "away"},
    .reviewCorner = {"振り返り %1/%2 手 距離 %3", "Review %1/%2 turns distance %3"},
    .reviewSummary = {"%1（最短 %2 手） %3", "%1 (shortest %2), %3"},
    .lostTurns = {"ロス %1 手（最初は %2 手目）", "%1 lost (first at step %2)"},
    .noneLost = {"ロスなし", "none lost"},
    .reviewPlot = {"手ごとの距離: %1。最短なら %2 手で 0", "Distance after each step: %1. Shortest: 0 after %2 turns"},
    .listSeparator = {"、", ", "},
};

// The turns, named as the buttons name them: a hint's face, a move looked back on.
struct TurnName {
    Turn turn;
    Words name;
};
// The English names use U and D where the enumerators are T and O; the Japanese names keep T and
// O. MoveWords searches this table without a fallback, so a Turn that can reach it needs an entry
// here.
constexpr std::array<TurnName, 9> TurnNames{{
    {Turn::R, {"右面 R", "Right R"}},
    {Turn::T, {"上面 T", "Up U"}},
    {Turn::F, {"前面 F", "Front F"}},
    {Turn::L, {"左面 L", "Left L"}},
    {Turn::O, {"下面 O", "Down D"}},
    {Turn::B, {"後面 B", "Back B"}},
    {Turn::X, {"右左一緒に", "Right and Left"}},
    {Turn::Y, {"上下一緒に", "Up and Down"}},
    {Turn::Z, {"前後一緒に", "Front and Back"}},
}};

// The lambda runs while compiling, so a missing translation stops the build instead of showing as
// a blank. This needs Phrases and TurnNames to stay constexpr.
static_assert(
    [] {
        const GamePhrases& p = Phrases;
        for (const Words& words : {p.setting, p.count, p.countOfOne, p.turnsLeft, p.hint, p.result, p.best, p.bests,
                                   p.solved, p.solvedForPlayer, p.refused, p.empty, p.tooLong, p.tooManyMoves,
                                   p.copiedTurns, p.copiedProblem, p.nothing, p.lettersOn, p.lettersOff,
                                   p.lineBreak, p.sentenceEnd, p.problemAsSet, p.lostMark, p.reviewCorner,
                                   p.reviewSummary, p.lostTurns, p.noneLost, p.reviewPlot, p.listSeparator})
            if (!words.Complete()) return false;
        for (const Words& words : p.levels)
            if (!words.Complete()) return false;
        for (const TurnName& turn : TurnNames)
            if (!turn.name.Complete()) return false;
        return true;
    }(),
    "every word of the game needs every language");

// Replaces %1 to %9 in one pass over the pattern. Inserted values are not scanned again, so a '%'
// in pasted notation comes out as it is. Values the pattern does not mention are ignored.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A character below '1' wraps round to a huge index and one beyond the values given is too
        // large, so both fail the test below and the '%' is kept as text. A '%' that ends the
        // pattern gets values.size() for the same result.
        const std::size_t index = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (pattern[i] == '%' && index < values.size()) {
            text += values.begin()[index];
            // Skips the digit as well as the '%'.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Count(Language language, int turns)
{
    return Fill((turns == 1 ? Phrases.countOfOne : Phrases.count).In(language), {std::to_string(turns)});
}

// Minutes and seconds; to the hundredth once the clock has stopped.
std::string Time(const Timing& timing)
{
    // Nanoseconds to hundredths of a second, cut off and not rounded: 83,456,789,012 becomes 8345,
    // shown as 1:23.45 when stopped and 1:23 while running. Minutes are not carried into hours, so
    // an hour reads 60:00.
    const std::int64_t hundredths = timing.elapsed / 10'000'000;
    const std::int64_t seconds = hundredths / 100;
    char text[32];
    // A clock that has not started takes the other branch and reads 0:00 while elapsed is zero.
    if (timing.started && !timing.running)
        std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60), static_cast<long long>(hundredths % 100));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

// Builds a stopped clock around the bare time so that Time prints the hundredths.
std::string BestTime(std::int64_t elapsed) { return Time({.started = true, .running = false, .elapsed = elapsed}); }

std::string Said(const Words& words, Language language) { return std::string(words.In(language)); }

std::string LevelOf(Language language, const Score& score)
{
    // The distance is passed for every level, but only the pattern for Level::Distance has a %1 to
    // take it.
    return Fill(Phrases.levels[static_cast<std::size_t>(score.level)].In(language), {std::to_string(score.distance)});
}

std::string TurnsLeft(Language language, const Hint& hint)
{
    return Fill(Phrases.turnsLeft.In(language), {std::to_string(hint.turnsLeft)});
}

// Needs hint.firstTurn to hold a turn; GameLines checks that before calling. TurnsLeft has no such
// condition.
std::string HintFace(Language language, const Hint& hint)
{
    return Fill(Phrases.hint.In(language), {MoveWords(*hint.firstTurn, language)});
}

std::string Result(Language language, const GameView& game)
{
    const Score& score = game.score;
    // Comes first because a solution by the program is no result of the player's: it shows neither
    // the time, the shortest count nor the mark for a best.
    if (score.solvedForPlayer) return Fill(Phrases.solvedForPlayer.In(language), {Count(language, score.solutionTurns)});
    std::string result = Fill(Phrases.result.In(language),
                              {Count(language, score.turns), std::to_string(score.shortest), Time(game.timing)});
    // One mark serves for both records, so beating the count and the time together still adds it
    // once.
    if (score.bestTurns || score.bestTime) result += Phrases.best.In(language);
    return result;
}

// Words a refusal by its kind. Empty and LeavesSolved concern the scramble as a whole and give no
// position; the two length errors give the position only.
std::string RefusalOf(Language language, const NotationError& error)
{
    const std::string position = std::to_string(error.position);
    switch (error.kind) {
    case NotationError::Kind::Empty:
        return Said(Phrases.empty, language);
    case NotationError::Kind::TooLong:
        return Fill(Phrases.tooLong.In(language), {position});
    case NotationError::Kind::TooManyMoves:
        return Fill(Phrases.tooManyMoves.In(language), {position});
    case NotationError::Kind::LeavesSolved:
        return Said(Phrases.leavesSolved, language);
    // These three share the general message, which quotes the character along with its position.
    case NotationError::Kind::Unknown:
    case NotationError::Kind::Wide:
    case NotationError::Kind::Slice:
        break;
    }
    return Fill(Phrases.refused.In(language), {position, error.character});
}

std::string CopyOf(Language language, const Copy& copy)
{
    const Words& what = copy.problem ? Phrases.copiedProblem : Phrases.copiedTurns;
    // Empty notation is worded as "(none)", so the message does not end at its colon.
    return Fill(what.In(language), {copy.notation.empty() ? Said(Phrases.nothing, language) : copy.notation});
}

std::string Joined(const std::vector<std::string>& items, Language language)
{
    std::string text;
    for (const std::string& item : items) {
        // Tests the text built so far, not the item's index, so empty items at the front would
        // leave no stray separator.
        if (!text.empty()) text += Phrases.listSeparator.In(language);
        text += item;
    }
    return text;
}

// The game's own lines, before any refusal.
std::vector<std::string> GameLines(const GameView& game, Language language);

}  // namespace

GameView CurrentGame()
{
    const Score& score = CurrentScore();
    // The best is looked up by level and distance together, as the distance is part of what a
    // problem at a distance is.
    return {.score = score,
            .timing = CurrentTiming(),
            .best = BestOf(score.level, score.distance),
            .hint = ShownHint(),
            .refusal = Refusal(),
            .copy = LastCopy()};
}

std::vector<std::string> StatusLines(const GameView& game, Language language)
{
    std::vector<std::string> lines = GameLines(game, language);
    // The refusal goes last at every stage, and stands alone when the game itself has no line to
    // show.
    if (game.refusal) lines.push_back(RefusalOf(language, *game.refusal));
    return lines;
}

namespace {

std::vector<std::string> GameLines(const GameView& game, Language language)
{
    const Score& score = game.score;
    // A hint may exist without a first turn, which means the cube is already solved. Only a hint
    // with a turn may be passed to HintFace.
    const bool hinted = game.hint && game.hint->firstTurn;
    switch (score.stage) {
    case Stage::Free:
        // Outside a problem the order matters: a usable hint comes before the program's solution,
        // and that before the plain word for solved. A hint without a turn falls through to the
        // last of these.
        if (hinted) return {TurnsLeft(language, *game.hint), HintFace(language, *game.hint)};
        if (score.solvedForPlayer) return {Result(language, game)};
        if (score.solvedFreely || game.hint) return {Said(Phrases.solved, language)};
        return {};
    case Stage::Setting:
        return {LevelOf(language, score), Said(Phrases.setting, language)};
    case Stage::Playing: {
        // Builds one line such as "12 turns 5 to go 0:42"; the middle part appears only with a
        // hint, whose face then gets a line of its own.
        std::string progress = Count(language, score.turns);
        if (hinted) progress.append(" ").append(TurnsLeft(language, *game.hint));
        progress.append(" ").append(Time(game.timing));
        std::vector<std::string> lines{LevelOf(language, score), progress};
        if (hinted) lines.push_back(HintFace(language, *game.hint));
        return lines;
    }
    case Stage::Solved: {
        std::vector<std::string> lines{LevelOf(language, score), Result(language, game)};
        // Both records must exist, as the pattern has a place for each. The line is left out after
        // a solution by the program.
        if (game.best.turns && game.best.time && !score.solvedForPlayer)
            lines.push_back(Fill(Phrases.bests.In(language), {Count(language, *game.best.turns), BestTime(*game.best.time)}));
        return lines;
    }
    }
    // Reached only if the stage holds none of the enumerators.
    return {};
}

}  // namespace

std::string TitleOf(std::string_view program, const std::vector<std::string>& status, Language language)
{
    std::string title(program);
    for (std::size_t i = 0; i < status.size(); ++i) {
        // The first line follows a dash and later ones the language's own separator, giving "Name
        // — Easy problem, 3 turns 0:05".
        title += i == 0 ? std::string_view(" — ") : Phrases.lineBreak.In(language);
        title += status[i];
    }
    return title;
}

// Works in two steps: changes that leave the cube alone return their message from the first
// switch, and turns and whole-cube changes go on to news followed by a description of the cube.
// The state passed must be the cube after the operation, since that is what gets described.
std::string Announcement(const Played& played, const GameView& game, const Facelets& state, Language language)
{
    switch (played.change) {
    case Change::Nothing:
        return {};
    case Change::Hinted:
        if (!game.hint) return {};
        return game.hint->firstTurn ? TurnsLeft(language, *game.hint) : Said(Phrases.solved, language);
    case Change::Refused:
        return game.refusal ? RefusalOf(language, *game.refusal) : std::string();
    case Change::Copied:
        return CopyOf(language, game.copy);
    case Change::Lettered:
        // Asks for the current setting, which is not part of GameView, so this has to run after
        // the letters were switched.
        return Said(LettersShown() ? Phrases.lettersOn : Phrases.lettersOff, language);
    case Change::QuarterTurn:
    case Change::WholeCube:
        break;
    }
    std::string news;
    switch (NewsOf(played, game.score)) {
    case News::Solved:
        news = Result(language, game);
        break;
    case News::SolvedAgain:
        news = Said(Phrases.solved, language);
        break;
    case News::ProblemSet:
        news = LevelOf(language, game.score);
        break;
    case News::None:
    case News::Refused:
        break;
    }
    // The sentence end is added only after news, so that an ordinary turn does not begin with a
    // stray full stop.
    if (!news.empty()) news += Phrases.sentenceEnd.In(language);
    const std::string cube = played.change == Change::QuarterTurn ? DescribeTurn(played.turn, state, language)
                                                                  : DescribeCube(state, language);
    return news + cube;
}


std::string MoveWords(Turn turn, Language language)
{
    return Said(std::ranges::find(TurnNames, turn, &TurnName::turn)->name, language);
}

// A step without a turn stands for the problem as it was set, before any move.
std::string StepWords(const ReviewStep& step, Language language)
{
    return step.turn ? MoveWords(*step.turn, language) : Said(Phrases.problemAsSet, language);
}

std::string LostMark(const ReviewStep& step, Language language)
{
    return step.lost ? Said(Phrases.lostMark, language) : std::string();
}

std::vector<std::string> ReviewCornerLines(const Review& review, int step, Language language)
{
    // The first step is the position as set, so there is one turn fewer than steps: 13 steps give
    // "Review 0/12 turns" up to "Review 12/12 turns".
    const int last = static_cast<int>(review.steps.size()) - 1;
    // at() throws for a step outside the review, negative ones and an empty review included.
    return {Fill(Phrases.reviewCorner.In(language), {std::to_string(step), std::to_string(last),
                                                      std::to_string(review.steps.at(step).distance)})};
}

std::string ReviewedCubeWords(const Review& review, int step, Language language)
{
    return ReviewCornerLines(review, step, language).front() + std::string(Phrases.sentenceEnd.In(language)) +
           DescribeCube(review.steps.at(step).cube, language);
}

std::string ReviewSummary(const Review& review, const GameView& game, Language language)
{
    // The first lost step decides the wording: with a value, the text names the number lost and
    // that step, for example "4 lost (first at step 3)".
    const std::string lost = review.firstLost ? Fill(Phrases.lostTurns.In(language), {std::to_string(review.turnsLost),
                                                                                      std::to_string(*review.firstLost)})
                                              : Said(Phrases.noneLost, language);
    std::string summary =
        Fill(Phrases.reviewSummary.In(language), {Count(language, review.turnsMade), std::to_string(review.shortest), lost});
    // The time is added only for a solved problem whose clock has started; a review of an
    // unfinished one ends with the turns lost.
    if (game.score.stage == Stage::Solved && game.timing.started) summary.append(" ").append(Time(game.timing));
    return summary;
}

// Gives the plot as text, with distances in step order from the position as set: "Distance after
// each step: 3, 2, 1, 0. Shortest: 0 after 3 turns".
std::string ReviewPlotWords(const Review& review, Language language)
{
    std::vector<std::string> distances;
    for (const ReviewStep& step : review.steps) distances.push_back(std::to_string(step.distance));
    return Fill(Phrases.reviewPlot.In(language), {Joined(distances, language), std::to_string(review.shortest)});
}

}  // namespace tesmar
