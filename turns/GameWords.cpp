#include "turns/GameWords.h"

#include <array>
#include <cstdio>

namespace tesmar {

namespace {

// A pattern's %1, %2 … stand for the values, in their order.
struct Words {
    std::array<std::string_view, LevelCount> levels;
    std::string_view setting;
    std::string_view count;
    std::string_view countOfOne;
    std::string_view turnsLeft;
    std::string_view hint;
    // Indexed by Turn; only the faces are named.
    std::array<std::string_view, 9> faces;
    std::string_view result;
    std::string_view best;
    std::string_view bests;
    std::string_view solved;
    std::string_view lineBreak;
    std::string_view sentenceEnd;
};

// Indexed by Language.
constexpr std::array<Words, 2> AllWords{{
    {
        .levels = {"問題（易）", "問題（中）", "問題（難）"},
        .setting = "出題中",
        .count = "%1 手",
        .countOfOne = "%1 手",
        .turnsLeft = "あと %1 手",
        .hint = "ヒント %1",
        .faces = {"左面 L", "右面 R", "", "下面 O", "上面 T", "", "後面 B", "前面 F", ""},
        .result = "完成 %1（最短 %2） %3",
        .best = " 最高",
        .bests = "最高 %1 %2",
        .solved = "完成",
        .lineBreak = "　",
        .sentenceEnd = "。",
    },
    {
        .levels = {"Easy problem", "Medium problem", "Hard problem"},
        .setting = "Setting the problem",
        .count = "%1 turns",
        .countOfOne = "%1 turn",
        .turnsLeft = "%1 to go",
        .hint = "Hint: %1",
        .faces = {"Left L", "Right R", "", "Down D", "Up U", "", "Back B", "Front F", ""},
        .result = "Solved in %1 (shortest %2) %3",
        .best = ", best",
        .bests = "Best %1 %2",
        .solved = "Solved",
        .lineBreak = ", ",
        .sentenceEnd = ". ",
    },
}};

std::string Fill(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t index = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (pattern[i] == '%' && index < values.size()) {
            text += values.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Count(const Words& words, int turns)
{
    return Fill(turns == 1 ? words.countOfOne : words.count, {std::to_string(turns)});
}

// Minutes and seconds; to the hundredth once the clock has stopped.
std::string Time(const Timing& timing)
{
    const std::int64_t hundredths = timing.elapsed / 10'000'000;
    const std::int64_t seconds = hundredths / 100;
    char text[32];
    if (timing.started && !timing.running)
        std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60), static_cast<long long>(hundredths % 100));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

std::string BestTime(std::int64_t elapsed) { return Time({.started = true, .running = false, .elapsed = elapsed}); }

std::string LevelOf(const Words& words, const Score& score)
{
    return std::string(words.levels[static_cast<std::size_t>(score.level)]);
}

std::string TurnsLeft(const Words& words, const Hint& hint) { return Fill(words.turnsLeft, {std::to_string(hint.turnsLeft)}); }

std::string HintFace(const Words& words, const Hint& hint)
{
    return Fill(words.hint, {std::string(words.faces[static_cast<std::size_t>(*hint.firstTurn)])});
}

std::string Result(const Words& words, const GameView& game)
{
    const Score& score = game.score;
    std::string result = Fill(words.result, {Count(words, score.turns), Count(words, score.shortest), Time(game.timing)});
    if (score.bestTurns || score.bestTime) result += words.best;
    return result;
}

}  // namespace

GameView CurrentGame()
{
    return {.score = CurrentScore(), .timing = CurrentTiming(), .best = BestOf(CurrentScore().level), .hint = ShownHint()};
}

std::vector<std::string> StatusLines(const GameView& game, Language language)
{
    const Words& words = AllWords[static_cast<std::size_t>(language)];
    const Score& score = game.score;
    const bool hinted = game.hint && game.hint->firstTurn;
    switch (score.stage) {
    case Stage::Free:
        if (hinted) return {TurnsLeft(words, *game.hint), HintFace(words, *game.hint)};
        if (score.solvedFreely || game.hint) return {std::string(words.solved)};
        return {};
    case Stage::Setting:
        return {LevelOf(words, score), std::string(words.setting)};
    case Stage::Playing: {
        std::string progress = Count(words, score.turns);
        if (hinted) progress.append(" ").append(TurnsLeft(words, *game.hint));
        progress.append(" ").append(Time(game.timing));
        std::vector<std::string> lines{LevelOf(words, score), progress};
        if (hinted) lines.push_back(HintFace(words, *game.hint));
        return lines;
    }
    case Stage::Solved: {
        std::vector<std::string> lines{LevelOf(words, score), Result(words, game)};
        if (game.best.turns && game.best.time)
            lines.push_back(Fill(words.bests, {Count(words, *game.best.turns), BestTime(*game.best.time)}));
        return lines;
    }
    }
    return {};
}

std::string TitleOf(std::string_view program, const std::vector<std::string>& status, Language language)
{
    std::string title(program);
    for (std::size_t i = 0; i < status.size(); ++i) {
        title += i == 0 ? " — " : AllWords[static_cast<std::size_t>(language)].lineBreak;
        title += status[i];
    }
    return title;
}

std::string Announcement(const Played& played, const GameView& game, const Facelets& state, Language language)
{
    const Words& words = AllWords[static_cast<std::size_t>(language)];
    switch (played.change) {
    case Change::Nothing:
        return {};
    case Change::Hinted:
        if (!game.hint) return {};
        return game.hint->firstTurn ? TurnsLeft(words, *game.hint) : std::string(words.solved);
    case Change::QuarterTurn:
    case Change::WholeCube:
        break;
    }
    const Score& score = game.score;
    std::string news;
    if (score.justSolved)
        news = Result(words, game);
    else if (score.solvedFreely)
        news = words.solved;
    else if (played.change == Change::WholeCube && score.stage == Stage::Playing)
        news = LevelOf(words, score);
    if (!news.empty()) news += words.sentenceEnd;
    const std::string cube = played.change == Change::QuarterTurn ? DescribeTurn(played.turn, state) : DescribeCube(state);
    return news + cube;
}

}  // namespace tesmar
