/*
 * Words the facts of a game and of its review for the corner, the title, a screen reader and a
 * copied solve. Tell builds the status lines first, makes the title from those same lines and then
 * adds the announcement, while AnswerWords builds its answer about the game from the status lines
 * too. The review's functions share the time, the result and the sentence joining with the game's.
 * Nothing is kept between calls: a text depends on the arguments and on the catalogue installed.
 */
#include "ui/words/GameWords.h"

#include <QCoreApplication>
#include <cstdio>

#include "model/Notation.h"
#include "ui/words/Describe.h"

// The catalogues' context of the game's words. A pattern's %1, %2 … stand for the values, in
// their order, and %n for the count its numerus forms agree with; every pattern is filled in one
// pass, so that a value (a refused character such as '%') is never read as a placeholder.
class GameWords {
    // Gives the class its static tr, with the class's name as the context; under another name the
    // catalogue's messages would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(GameWords)
};

namespace tesmar {

namespace {

// Minutes and seconds; to the hundredth once the clock has stopped.
QString Time(const Timing& timing)
{
    // Elapsed is in nanoseconds, ten million to a hundredth, and the division cuts off rather than
    // rounds: 42,179,000,000 gives 4217 hundredths, so 42 seconds and 17, shown as 0:42.17.
    // Minutes are not carried into hours, so an hour reads 60:00.
    const std::int64_t hundredths = timing.elapsed / 10'000'000;
    const std::int64_t seconds = hundredths / 100;
    char text[32];
    // A clock that has not started has not stopped either, so it takes the short form and reads
    // 0:00.
    if (timing.started && !timing.running)
        std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60), static_cast<long long>(hundredths % 100));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return QString::fromLatin1(text);
}

// Plain digits without grouping, for the numbers that fill %1 and %2; a message has one %n at
// most, so a second count must come in this way.
QString Number(int value) { return QString::number(value); }

QString LevelOf(const Score& score)
{
    // No default case, so that a compiler that checks switches can point out a level added later
    // without words.
    switch (score.level) {
    case Level::Easy:
    case Level::Medium:
    case Level::Hard:
        return LevelName(score.level);
    case Level::Distance:
        return GameWords::tr("距離 %n の問題", "a problem this many turns from solved", score.distance);
    case Level::Given:
        return GameWords::tr("貼り付けた問題", "a problem pasted in standard notation");
    }
    return {};
}

QString TurnsLeft(const Hint& hint) { return GameWords::tr("あと %n 手", "a hint's turns left", hint.turnsLeft); }

// The hint must have a first turn, since it is dereferenced unchecked; GameLines makes sure of
// that before calling.
QString HintFace(const Hint& hint) { return GameWords::tr("ヒント %1", "a hint: the move that begins it").arg(MoveWords(*hint.firstTurn)); }

QString Result(const GameView& game)
{
    const Score& score = game.score;
    // Comes first, because a solve by the program is told by its own turns, without the player's
    // count, the shortest or a time.
    if (score.solvedForPlayer)
        return GameWords::tr("解いた %1", "the program solved the cube in these turns").arg(TurnCount(score.solutionTurns));
    const QString turns = TurnCount(score.turns);
    const QString shortest = Number(score.shortest);
    // One best is enough for the word 最高, be it the turns or the time; the sentence does not say
    // which.
    const QString time = Time(game.timing);
    // A best result is a sentence of its own, so that a language may say so where it says solved
    // and keep to one line of the corner.
    if (score.bestTurns || score.bestTime)
        return GameWords::tr("完成 %1（最短 %2 手） %3 最高",
                             "a result that is the best of its level: the turns made, the shortest, the time")
            .arg(turns, shortest, time);
    return GameWords::tr("完成 %1（最短 %2 手） %3", "the turns made, the shortest, the time").arg(turns, shortest, time);
}

QString RefusalOf(const NotationError& error)
{
    // The position goes into the sentence as it comes, with nothing added to it.
    const QString position = Number(error.position);
    switch (error.kind) {
    case NotationError::Kind::Empty:
        return GameWords::tr("記法エラー: 手順がありません", "a scramble refused");
    case NotationError::Kind::TooLong:
        return GameWords::tr("記法エラー: %1 文字目から先は長すぎます", "a scramble refused at this character").arg(position);
    case NotationError::Kind::TooManyMoves:
        return GameWords::tr("記法エラー: %1 文字目から先は手数が多すぎます", "a scramble refused at this character")
            .arg(position);
    case NotationError::Kind::LeavesSolved:
        return GameWords::tr("問題になりません: 完成した形のままです", "a scramble refused");
    // These three kinds share the general sentence below, which shows the refused character beside
    // its position.
    case NotationError::Kind::Unknown:
    case NotationError::Kind::Wide:
    case NotationError::Kind::Slice:
        break;
    }
    return GameWords::tr("記法エラー: %1 文字目 '%2'", "a scramble refused at this character, which is shown")
        .arg(position, QString::fromStdString(error.character));
}

QString CopyOf(const Copy& copy)
{
    const QString notation =
        copy.notation.empty() ? GameWords::tr("（なし）", "nothing was copied") : QString::fromStdString(copy.notation);
    return copy.problem ? GameWords::tr("問題をコピー: %1", "what went to the clipboard").arg(notation)
                        : GameWords::tr("手順をコピー: %1", "what went to the clipboard").arg(notation);
}

QString Joined(const QStringList& items)
{
    // The list grows through a message, so that a language can choose its own separator: a, b and
    // c become a, then a、b, then a、b、c. An empty list gives an empty text.
    QString text;
    for (const QString& item : items)
        text = text.isEmpty() ? item : GameWords::tr("%1、%2", "a list, one item more").arg(text, item);
    return text;
}

// The news of the game, then the cube: two sentences.
QString Then(const QString& news, const QString& cube)
{
    return GameWords::tr("%1。%2", "a sentence, then the cube in words").arg(news, cube);
}

QStringList GameLines(const GameView& game)
{
    const Score& score = game.score;
    // A hint can be there without a first turn, which means that no turns are left; both parts are
    // needed before TurnsLeft and HintFace may be used.
    const bool hinted = game.hint && game.hint->firstTurn;
    switch (score.stage) {
    case Stage::Free:
        if (hinted) return {TurnsLeft(*game.hint), HintFace(*game.hint)};
        if (score.solvedForPlayer) return {Result(game)};
        // A hint that gets this far has no first turn, so the cube is told as solved.
        if (score.solvedFreely || game.hint) return {SolvedWords()};
        return {};
    case Stage::Setting:
        return {LevelOf(score), GameWords::tr("出題中", "a problem's scramble being played")};
    case Stage::Playing: {
        // While playing, the turns left join the progress line and the hint's move takes a third
        // line; outside a problem the two make up the whole status.
        const QString progress =
            hinted ? GameWords::tr("%1 %2 %3", "the turns made, the hint's turns left, the time")
                         .arg(TurnCount(score.turns), TurnsLeft(*game.hint), Time(game.timing))
                   : GameWords::tr("%1 %2", "the turns made, the time").arg(TurnCount(score.turns), Time(game.timing));
        QStringList lines{LevelOf(score), progress};
        if (hinted) lines << HintFace(*game.hint);
        return lines;
    }
    case Stage::Solved: {
        QStringList lines{LevelOf(score), Result(game)};
        // Both bests must be known for this line, and it is left out when the program solved the
        // cube. The stored time goes through ResultTime, as it has no clock state of its own.
        if (game.best.turns && game.best.time && !score.solvedForPlayer)
            lines << GameWords::tr("最高 %1 %2", "the best turns and time of the level")
                         .arg(TurnCount(*game.best.turns), ResultTime(*game.best.time));
        return lines;
    }
    }
    return {};
}

QStringList StatusLines(const GameView& game)
{
    QStringList lines = GameLines(game);
    // Added after the stage's lines whatever the stage, so a refusal can be the one line shown.
    if (game.refusal) lines << RefusalOf(*game.refusal);
    return lines;
}

QString TitleOf(const QString& program, const QStringList& status)
{
    if (status.isEmpty()) return program;
    QString line;
    // Lines a and b give the program's name, a dash, then a and b with a full-width space between
    // them.
    for (const QString& part : status)
        line = line.isEmpty() ? part : GameWords::tr("%1　%2", "two lines of the status on one line of the title").arg(line, part);
    return program + QStringLiteral(" — ") + line;
}

QString Announcement(const Played& played, const Standing& standing)
{
    const GameView& game = standing.game;
    switch (played.change) {
    case Change::Nothing:
        return {};
    case Change::Hinted:
        if (!game.hint) return {};
        // Without a first turn there is nothing left to turn, so the answer is that the cube is
        // solved.
        return game.hint->firstTurn ? TurnsLeft(*game.hint) : SolvedWords();
    case Change::Refused:
        return game.refusal ? RefusalOf(*game.refusal) : QString();
    case Change::Copied:
        return CopyOf(game.copy);
    case Change::Lettered:
        return standing.lettersShown ? GameWords::tr("面の文字を表示", "the letters on the facelets switched on")
                                     : GameWords::tr("面の文字を消す", "the letters on the facelets switched off");
    // Just these two changes go on to the news and the cube; the cases above have returned their
    // own sentence.
    case Change::QuarterTurn:
    case Change::WholeCube:
        break;
    }
    QString news;
    switch (NewsOf(played, game.score)) {
    case News::Solved:
        news = Result(game);
        break;
    case News::SolvedAgain:
        news = SolvedWords();
        break;
    case News::ProblemSet:
        news = LevelOf(game.score);
        break;
    case News::None:
    case News::Refused:
        break;
    }
    // The played turn is read for a quarter turn alone; the cube is the one standing after the
    // change, so the colours told are the new ones.
    const QString cube =
        played.change == Change::QuarterTurn ? DescribeTurn(played.turn, standing.cube) : DescribeCube(standing.cube);
    return news.isEmpty() ? cube : Then(news, cube);
}

}  // namespace

// Started but not running is the state for which Time adds the hundredths.
QString ResultTime(std::int64_t elapsed) { return Time({.started = true, .running = false, .elapsed = elapsed}); }

Told Tell(const Outcome& outcome, const QString& program)
{
    const QStringList status = StatusLines(outcome.standing.game);
    return {.status = status, .title = TitleOf(program, status), .announcement = Announcement(outcome.played, outcome.standing)};
}

QString AnswerWords(const Answer& answer, const GameView& game, const QString& lastTold)
{
    switch (answer.question) {
    case Question::Face:
    case Question::Cube:
        return DescribeFaces(answer.faces);
    case Question::Game: {
        QStringList lines = StatusLines(game);
        // Outside a problem the status may be empty, so this line also keeps the answer from being
        // silent.
        if (game.score.stage == Stage::Free)
            lines.prepend(GameWords::tr("問題は出ていません", "asked about the game: no problem is set"));
        return Joined(lines);
    }
    case Question::Again:
        break;
    }
    return lastTold.isEmpty() ? GameWords::tr("まだ何も読み上げていません", "asked for the last words again before any")
                              : lastTold;
}

QString StepWords(const ReviewStep& step)
{
    return step.turn ? MoveWords(*step.turn) : GameWords::tr("出題", "step 0 of a review: the problem as it was set");
}

QString StepMark(const ReviewStep& step)
{
    if (!step.turn || !IsFaceTurn(*step.turn)) return {};
    // Tested before the loss, so a turn of the program's gets the program's mark whatever it did
    // to the distance.
    if (step.maker == Maker::Program)
        return GameWords::tr("プログラム", "a review's mark of a turn the program made, solving the cube");
    return step.lost ? GameWords::tr("遠回り", "a review's mark of a turn that brought the cube no nearer")
                     : GameWords::tr("最善", "a review's mark of a turn that was one of the best there were");
}

QStringList ReviewCornerLines(const Review& review, int step)
{
    // The index must lie within the steps, or at throws. The line shows the step's own count of
    // face turns rather than this index, as whole-cube turns are steps too: count 3 of 12 at
    // distance 5 reads 振り返り 3/12 手 距離 5.
    const ReviewStep& shown = review.steps.at(static_cast<std::size_t>(step));
    return {GameWords::tr("振り返り %1/%n 手 距離 %2", "the step of the review shown, of how many, and its distance",
                          review.turnsMade)
                .arg(Number(shown.count), Number(shown.distance))};
}

QString ReviewedCubeWords(const Review& review, int step)
{
    // The corner's list has exactly one line, so front is there to take.
    return Then(ReviewCornerLines(review, step).front(), DescribeCube(review.steps.at(static_cast<std::size_t>(step)).cube));
}

QString ReviewSummary(const Review& review, const GameView& game)
{
    // Two turns lost, the first at face turn 4, read ロス 2 手（最初は 4 手目）; without a first lost turn
    // the count is not looked at.
    const QString lost =
        review.firstLost
            ? GameWords::tr("ロス %n 手（最初は %1 手目）", "the turns lost, and the step that lost the first", review.turnsLost)
                  .arg(Number(*review.firstLost))
            : GameWords::tr("ロスなし", "no turn lost");
    const QString summary = GameWords::tr("%1（最短 %2 手） %3", "the turns made, the shortest, the turns lost")
                                .arg(TurnCount(review.playersTurns), Number(review.shortest), lost);
    if (game.score.stage != Stage::Solved) return summary;
    // Solved by the program, the problem has no time of the player's: the summary says so, as the
    // corner does.
    if (game.score.solvedForPlayer)
        return GameWords::tr("%1 %2", "a review's summary, then that the program solved the cube").arg(summary, Result(game));
    // A clock that never started has no time worth telling, so the summary then stands alone.
    if (game.timing.started)
        return GameWords::tr("%1 %2", "a review's summary, then the time").arg(summary, Time(game.timing));
    return summary;
}

QString ReviewPlotWords(const Review& review)
{
    // One for each face turn, as the plot's axis has them: a whole-cube turn moves nothing nearer.
    QStringList distances;
    // Step 0 has no turn but is kept as the starting distance: a problem 3 turns away with one
    // turn lost may read 3、2、2、1、0, beside a shortest path of 3.
    for (const ReviewStep& step : review.steps)
        if (!step.turn || IsFaceTurn(*step.turn)) distances << Number(step.distance);
    return GameWords::tr("手ごとの距離: %1。最短なら %n 手で 0", "the distances after every step, and the shortest path's turns",
                         review.shortest)
        .arg(Joined(distances));
}

QString SolveCopied(const Review& review)
{
    QStringList lines{QString::fromStdString(FormatNotation(review.scramble))};
    for (const ReviewStep& step : review.steps) {
        // Step 0 is the problem itself, which the scramble on the first line already gives.
        if (!step.turn) continue;
        QStringList facts;
        // A step without an end time simply starts its facts with the distance.
        if (step.ended) facts << ResultTime(*step.ended);
        facts << GameWords::tr("距離 %1", "a step of the solve copied as text: the distance after it").arg(Number(step.distance));
        // The player's turns get no mark here, although StepMark has words for them.
        if (step.maker == Maker::Program) facts << StepMark(step);
        lines << QString::fromStdString(NotationOf(step)) + QStringLiteral(" // ") + facts.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tesmar
