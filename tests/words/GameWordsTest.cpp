#include <gtest/gtest.h>

#include <span>

#include "tests/SolvedTurned.h"
#include "tests/words/Speaking.h"
#include "ui/words/Describe.h"
#include "ui/words/GameWords.h"

namespace tesmar {
namespace {

using testing::Speaking;
using testing::U8;

constexpr std::int64_t Millisecond = 1'000'000;
constexpr std::int64_t Second = 1'000 * Millisecond;

constexpr Score Medium{.stage = Stage::Playing, .level = Level::Medium, .turns = 12, .shortest = 14};
constexpr Timing Running{.started = true, .running = true, .elapsed = 42 * Second + 987 * Millisecond};
constexpr Timing Stopped{.started = true, .running = false, .elapsed = 62 * Second + 175 * Millisecond};
const std::optional<Hint> EightLeft = Hint{.turnsLeft = 8, .firstTurn = Turn::T};
const std::optional<Hint> NoneLeft = Hint{.turnsLeft = 0, .firstTurn = std::nullopt};

// What the window tells of the game as it stands, after an operation that left it so with this cube.
Told TellOf(const GameView& game, const Played& played = {}, const Facelets& cube = SolvedState)
{
    return Tell({.played = played, .standing = {.game = game, .cube = cube}}, "TesmarP");
}

Score SolvedIn(int turns, bool bestTurns, bool bestTime)
{
    Score score = Medium;
    score.stage = Stage::Solved;
    score.turns = turns;
    score.bestTurns = bestTurns;
    score.bestTime = bestTime;
    return score;
}

// The corner and the title tell the same: nothing outside a problem but a hint or the cube
// solved again; during a problem its level, count, time and hint; once solved the result, with
// the shortest solution and the level's best.
TEST(GameWords, TheStatusTellsTheGameAsItStands)
{
    const struct {
        const char* what;
        GameView game;
        std::vector<std::string> lines;
        std::string title;
    } rows[] = {
        {"no problem", {}, {}, "TesmarP"},
        {"solved again outside a problem", {.score = {.turns = 4, .solvedFreely = true}}, {"完成"}, "TesmarP — 完成"},
        {"hint outside a problem", {.hint = EightLeft}, {"あと 8 手", "ヒント 上面 T"}, "TesmarP — あと 8 手　ヒント 上面 T"},
        {"hint on the solved cube", {.hint = NoneLeft}, {"完成"}, "TesmarP — 完成"},
        {"being set", {.score = {.stage = Stage::Setting, .level = Level::Hard}}, {"問題（難）", "出題中"},
         "TesmarP — 問題（難）　出題中"},
        {"set, the clock not started", {.score = {.stage = Stage::Playing, .level = Level::Easy, .shortest = 9}},
         {"問題（易）", "0 手 0:00"}, "TesmarP — 問題（易）　0 手 0:00"},
        {"playing", {.score = Medium, .timing = Running}, {"問題（中）", "12 手 0:42"}, "TesmarP — 問題（中）　12 手 0:42"},
        {"playing after a hint", {.score = Medium, .timing = Running, .hint = EightLeft},
         {"問題（中）", "12 手 あと 8 手 0:42", "ヒント 上面 T"}, "TesmarP — 問題（中）　12 手 あと 8 手 0:42　ヒント 上面 T"},
        {"solved, the best", {.score = SolvedIn(16, true, true), .timing = Stopped, .best = {.turns = 16, .time = Stopped.elapsed}},
         {"問題（中）", "完成 16 手（最短 14 手） 1:02.17 最高", "最高 16 手 1:02.17"},
         "TesmarP — 問題（中）　完成 16 手（最短 14 手） 1:02.17 最高　最高 16 手 1:02.17"},
        // Either best earns the mark, as the best line shows both.
        {"solved in the fewest turns, not the best time",
         {.score = SolvedIn(15, true, false), .timing = Stopped, .best = {.turns = 15, .time = 31 * Second}},
         {"問題（中）", "完成 15 手（最短 14 手） 1:02.17 最高", "最高 15 手 0:31.00"},
         "TesmarP — 問題（中）　完成 15 手（最短 14 手） 1:02.17 最高　最高 15 手 0:31.00"},
        {"solved in the best time, not the fewest turns",
         {.score = SolvedIn(18, false, true), .timing = Stopped, .best = {.turns = 15, .time = Stopped.elapsed}},
         {"問題（中）", "完成 18 手（最短 14 手） 1:02.17 最高", "最高 15 手 1:02.17"},
         "TesmarP — 問題（中）　完成 18 手（最短 14 手） 1:02.17 最高　最高 15 手 1:02.17"},
        {"solved, not the best", {.score = SolvedIn(18, false, false), .timing = Stopped, .best = {.turns = 15, .time = 31 * Second}},
         {"問題（中）", "完成 18 手（最短 14 手） 1:02.17", "最高 15 手 0:31.00"},
         "TesmarP — 問題（中）　完成 18 手（最短 14 手） 1:02.17　最高 15 手 0:31.00"},
        {"hint on a solved problem", {.score = SolvedIn(18, false, false), .timing = Stopped, .best = {.turns = 15, .time = 31 * Second},
          .hint = NoneLeft},
         {"問題（中）", "完成 18 手（最短 14 手） 1:02.17", "最高 15 手 0:31.00"},
         "TesmarP — 問題（中）　完成 18 手（最短 14 手） 1:02.17　最高 15 手 0:31.00"},
    };
    for (const auto& row : rows) {
        const Told told = TellOf(row.game);
        EXPECT_EQ(U8(told.status), row.lines) << row.what;
        EXPECT_EQ(U8(told.title), row.title) << row.what;
    }
}

// A turn tells the facelets it moved, a reset or a problem the whole cube, a hint its turns
// left; the news of the game comes first; an undo with nothing to take back says nothing.
TEST(GameWords, EachOperationIsAnnouncedInItsOwnWords)
{
    const Facelets turned = testing::SolvedTurned(Turn::R);
    const std::string moved = U8(DescribeTurn(Turn::R, turned));
    Score solving = SolvedIn(16, true, true);
    solving.justSolved = true;
    // A problem the program solved, its last turn taken back, a reset, and the reset taken back.
    Score putBack = Medium;
    putBack.solvedForPlayer = true;
    putBack.solutionTurns = 14;
    const struct {
        const char* what;
        Played played;
        GameView game;
        std::string announced;
    } rows[] = {
        {"turn", {.change = Change::QuarterTurn, .turn = Turn::R}, {.score = Medium, .timing = Running}, moved},
        {"solving turn", {.change = Change::QuarterTurn, .turn = Turn::R}, {.score = solving, .timing = Stopped},
         "完成 16 手（最短 14 手） 1:02.17 最高。" + moved},
        {"solved again outside a problem", {.change = Change::QuarterTurn, .turn = Turn::R},
         {.score = {.turns = 3, .solvedFreely = true}}, "完成。" + moved},
        {"reset", {.change = Change::WholeCube}, {}, U8(DescribeCube(turned))},
        {"problem", {.change = Change::WholeCube}, {.score = Medium}, "問題（中）。" + U8(DescribeCube(turned))},
        {"problem put back unsolved", {.change = Change::WholeCube}, {.score = putBack},
         "問題（中）。" + U8(DescribeCube(turned))},
        {"hint", {.change = Change::Hinted}, {.score = Medium, .hint = EightLeft}, "あと 8 手"},
        {"hint on a solved cube", {.change = Change::Hinted}, {.hint = NoneLeft}, "完成"},
        {"nothing", {.change = Change::Nothing}, {.score = Medium}, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(U8(TellOf(row.game, row.played, turned).announcement), row.announced) << row.what;
}

// The problems at a distance and the given ones are named so; a cube the program solved says
// so, with no best; a refused scramble says what was wrong and where, after the game's lines; a
// copy says what went to the clipboard.
TEST(GameWords, TheNewProblemsTheSolveTheRefusalAndTheCopyAreTold)
{
    Score helped = SolvedIn(9, false, false);
    helped.level = Level::Distance;
    helped.distance = 7;
    helped.solvedForPlayer = true;
    helped.solutionTurns = 7;
    const NotationError slice{.kind = NotationError::Kind::Slice, .position = 3, .character = "M"};
    const NotationError leavesSolved{.kind = NotationError::Kind::LeavesSolved, .position = 0, .character = ""};
    const struct {
        const char* what;
        GameView game;
        std::vector<std::string> lines;
    } rows[] = {
        {"at a distance", {.score = {.stage = Stage::Playing, .level = Level::Distance, .distance = 7}},
         {"距離 7 の問題", "0 手 0:00"}},
        {"given", {.score = {.stage = Stage::Setting, .level = Level::Given}}, {"貼り付けた問題", "出題中"}},
        {"solved by the program", {.score = helped, .timing = Stopped, .best = {.turns = 7, .time = Second}},
         {"距離 7 の問題", "解いた 7 手"}},
        {"solved by the program outside a problem", {.score = {.solvedForPlayer = true, .solutionTurns = 6}},
         {"解いた 6 手"}},
        {"refused outside a problem", {.refusal = slice}, {"記法エラー: 3 文字目 'M'"}},
        {"refused during one", {.score = Medium, .timing = Running, .refusal = slice},
         {"問題（中）", "12 手 0:42", "記法エラー: 3 文字目 'M'"}},
        {"refused, too long",
         {.refusal = NotationError{.kind = NotationError::Kind::TooLong, .position = 2001, .character = "R"}},
         {"記法エラー: 2001 文字目から先は長すぎます"}},
        {"refused, empty", {.refusal = NotationError{.kind = NotationError::Kind::Empty, .position = 0, .character = ""}},
         {"記法エラー: 手順がありません"}},
        {"refused, leaves the cube solved", {.refusal = leavesSolved}, {"問題になりません: 完成した形のままです"}},
    };
    for (const auto& row : rows) EXPECT_EQ(U8(TellOf(row.game).status), row.lines) << row.what;
    {
        const Speaking english("en");
        EXPECT_EQ(U8(TellOf({.refusal = leavesSolved}).status), std::vector<std::string>{"Not a problem: the cube stays solved"});
    }

    const Facelets solved = SolvedState;
    EXPECT_EQ(U8(TellOf({.refusal = slice}, {.change = Change::Refused}, solved).announcement), "記法エラー: 3 文字目 'M'");
    EXPECT_EQ(U8(TellOf({.copy = {.notation = "R2 U'", .problem = false}}, {.change = Change::Copied}, solved).announcement),
              "手順をコピー: R2 U'");
    EXPECT_EQ(U8(TellOf({.copy = {.notation = "", .problem = true}}, {.change = Change::Copied}, solved).announcement),
              "問題をコピー: （なし）");
    EXPECT_EQ(U8(TellOf({.score = helped, .timing = Stopped}, {.change = Change::WholeCube}, solved).announcement),
              "解いた 7 手。" + U8(DescribeCube(solved)));
    // A character refused is shown as it is, even one that reads as a placeholder.
    const NotationError percent{.kind = NotationError::Kind::Unknown, .position = 1, .character = "%1"};
    EXPECT_EQ(U8(TellOf({.refusal = percent}).title), "TesmarP — 記法エラー: 1 文字目 '%1'");
}

// In English the same facts, the faces named as cubers name them.
TEST(GameWords, EnglishTellsTheSame)
{
    const Speaking english("en");
    Score solving = SolvedIn(1, false, false);
    solving.justSolved = true;
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> expected;
    } rows[] = {
        {"playing after a hint", U8(TellOf({.score = Medium, .timing = Running, .hint = EightLeft}).status),
         {"Medium", "12 turns 8 to go 0:42", "Hint: Up U"}},
        {"solved", U8(TellOf({.score = solving, .timing = Stopped, .best = {.turns = 1, .time = Second}}).status),
         {"Medium", "Solved in 1 turn (shortest 14) 1:02.17", "Best 1 turn 0:01.00"}},
        {"hint outside a problem", U8(TellOf({.hint = NoneLeft}).status), {"Solved"}},
    };
    for (const auto& row : rows) EXPECT_EQ(row.lines, row.expected) << row.what;
    EXPECT_EQ(U8(TellOf({.score = Medium, .timing = Running, .hint = EightLeft}).title),
              "TesmarP — Medium, 12 turns 8 to go 0:42, Hint: Up U");
    const Facelets turned = testing::SolvedTurned(Turn::R);
    EXPECT_EQ(U8(TellOf({.score = Medium}, {.change = Change::WholeCube}, turned).announcement),
              "Medium. " + U8(DescribeCube(turned)));
}

// In Russian a count takes the form of its number: 1 ход, 2 хода, 5 ходов, 11 ходов, 21 ход; in
// the corner, the title, the announcement of the solving turn and the review alike.
TEST(GameWords, RussianCountsTakeRussianPlurals)
{
    const Speaking russian("ru");
    const struct {
        int turns;
        std::string counted;
    } rows[] = {{1, "1 ход"}, {2, "2 хода"}, {5, "5 ходов"}, {11, "11 ходов"}, {21, "21 ход"}, {22, "22 хода"}, {111, "111 ходов"}};
    const Facelets turned = testing::SolvedTurned(Turn::R);
    for (const auto& row : rows) {
        Score playing = Medium;
        playing.turns = row.turns;
        const Told told = TellOf({.score = playing, .timing = Running});
        EXPECT_EQ(U8(told.status), (std::vector<std::string>{"Средняя", row.counted + ", 0:42"}));
        EXPECT_EQ(U8(told.title), "TesmarP — Средняя, " + row.counted + ", 0:42");
        Score solving = SolvedIn(row.turns, false, false);
        solving.justSolved = true;
        EXPECT_EQ(U8(TellOf({.score = solving, .timing = Stopped}, {.change = Change::QuarterTurn, .turn = Turn::R}, turned)
                         .announcement),
                  "Собран: " + row.counted + " (мин. 14) 1:02.17. " + U8(DescribeTurn(Turn::R, turned)));
        const Review review{.steps = {{.number = 0, .turn = std::nullopt, .distance = 1, .lost = false}},
                            .turnsMade = row.turns, .playersTurns = row.turns, .shortest = 1, .turnsLost = 0};
        EXPECT_EQ(U8(ReviewSummary(review, {.score = Medium, .timing = Running})), row.counted + " (мин. 1), без потерь");
    }
    // A record is told where the result says solved, the best line under another word.
    EXPECT_EQ(U8(TellOf({.score = SolvedIn(2, false, true), .timing = Stopped, .best = {.turns = 1, .time = Second}}).status),
              (std::vector<std::string>{"Средняя", "Рекорд: 2 хода (мин. 14) 1:02.17", "Лучшее: 1 ход, 0:01.00"}));
    EXPECT_EQ(U8(TellOf({.hint = Hint{.turnsLeft = 1, .firstTurn = Turn::T}}).status),
              (std::vector<std::string>{"остался 1 ход", "Подсказка: Верхняя U"}));
    EXPECT_EQ(U8(TellOf({.hint = Hint{.turnsLeft = 5, .firstTurn = Turn::O}}).status),
              (std::vector<std::string>{"осталось 5 ходов", "Подсказка: Нижняя D"}));
}

// German counts Zug and Züge, and names the faces as German cubers do.
TEST(GameWords, GermanTellsTheSame)
{
    const Speaking german("de");
    EXPECT_EQ(U8(TellOf({.score = Medium, .timing = Running, .hint = EightLeft}).status),
              (std::vector<std::string>{"Mittel", "12 Züge, noch 8 Züge, 0:42", "Tipp: Oben U"}));
    EXPECT_EQ(U8(TellOf({.score = SolvedIn(1, true, false), .timing = Stopped, .best = {.turns = 1, .time = Second}}).status),
              (std::vector<std::string>{"Mittel", "Rekord: 1 Zug (optimal 14) 1:02.17", "Bestwert 1 Zug, 0:01.00"}));
    EXPECT_EQ(U8(TellOf({.hint = Hint{.turnsLeft = 1, .firstTurn = Turn::F}}, {.change = Change::Hinted}).announcement),
              "noch 1 Zug");
    EXPECT_EQ(U8(DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R))),
              "Vorne: oben rechts oliv, unten rechts oliv. Rechts: oben links rot, oben rechts rot, unten links rot, "
              "unten rechts rot. Oben: oben rechts magenta, unten rechts magenta. Hinten: oben links blaugrün, unten "
              "links blaugrün. Unten: oben rechts blau, unten rechts blau.");
}

// Each language tells a problem in its own words: its level, the turns made, the hint's turns
// left and face, the time; once solved the result with the shortest, and the level's best; a
// turn announced by the faces and colours it moved.
TEST(GameWords, EachLanguageTellsAProblemInItsOwnWords)
{
    const struct {
        const char* language;
        std::vector<std::string> playing;
        std::vector<std::string> solved;
        std::string turned;
    } rows[] = {
        {"fr", {"Moyen", "12 coups, encore 8 coups, 0:42", "Indice\u00a0: Haut U"},
         {"Moyen", "Record\u00a0: 1 coup (minimum 14) 1:02.17", "Meilleur\u00a0: 1 coup, 0:01.00"},
         "Avant\u00a0: en haut à droite olive, en bas à droite olive."},
        {"es", {"Medio", "12 giros, quedan 8 giros, 0:42", "Pista: Arriba U"},
         {"Medio", "Récord: 1 giro (mínimo 14) 1:02.17", "Mejor: 1 giro, 0:01.00"},
         "Frente: arriba a la derecha oliva, abajo a la derecha oliva."},
        {"pt_BR", {"Médio", "12 giros, faltam 8 giros, 0:42", "Dica: Cima U"},
         {"Médio", "Recorde: 1 giro (mínimo 14) 1:02.17", "Melhor: 1 giro, 0:01.00"},
         "Frente: em cima à direita oliva, embaixo à direita oliva."},
        {"it", {"Medio", "12 mosse, ancora 8 mosse, 0:42", "Suggerimento: Sopra U"},
         {"Medio", "Record: 1 mossa (minimo 14) 1:02.17", "Migliore: 1 mossa, 0:01.00"},
         "Fronte: in alto a destra oliva, in basso a destra oliva."},
        {"pl", {"Średnie", "12 ruchów, zostało 8 ruchów, 0:42", "Podpowiedź: Górna U"},
         {"Średnie", "Rekord: 1 ruch (minimum 14) 1:02.17", "Najlepiej: 1 ruch, 0:01.00"},
         "Przednia: u góry po prawej oliwkowy, na dole po prawej oliwkowy."},
        {"uk", {"Середня", "12 ходів, залишилося 8 ходів, 0:42", "Підказка: Верхня U"},
         {"Середня", "Рекорд: 1 хід (мін. 14) 1:02.17", "Найкраще: 1 хід, 0:01.00"},
         "Передня: справа вгорі оливковий, справа внизу оливковий."},
    };
    for (const auto& row : rows) {
        const Speaking speaking(row.language);
        EXPECT_EQ(U8(TellOf({.score = Medium, .timing = Running, .hint = EightLeft}).status), row.playing) << row.language;
        EXPECT_EQ(U8(TellOf({.score = SolvedIn(1, true, false), .timing = Stopped, .best = {.turns = 1, .time = Second}}).status),
                  row.solved)
            << row.language;
        const std::string moved = U8(DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R)));
        EXPECT_EQ(moved.substr(0, row.turned.size()), row.turned) << row.language;
    }
}

// In Polish and Ukrainian, as in Russian, a count takes the form of its number (1 ruch, 2 ruchy,
// 5 ruchów, 12 ruchów, 22 ruchy; 1 хід, 2 ходи, 5 ходів, 11 ходів, 21 хід), in the corner, the
// title, the hint's turns left and the review alike.
TEST(GameWords, PolishAndUkrainianCountsTakeTheirPlurals)
{
    const struct {
        const char* language;
        int turns;
        std::string counted;
        std::string left;
        std::string lost;
    } rows[] = {
        {"pl", 1, "1 ruch", "został 1 ruch", "1 ruch stracony"},
        {"pl", 2, "2 ruchy", "zostały 2 ruchy", "2 ruchy stracone"},
        {"pl", 5, "5 ruchów", "zostało 5 ruchów", "5 ruchów straconych"},
        {"pl", 12, "12 ruchów", "zostało 12 ruchów", "12 ruchów straconych"},
        {"pl", 21, "21 ruchów", "zostało 21 ruchów", "21 ruchów straconych"},
        {"pl", 22, "22 ruchy", "zostały 22 ruchy", "22 ruchy stracone"},
        {"uk", 1, "1 хід", "залишився 1 хід", "втрачено 1 хід"},
        {"uk", 2, "2 ходи", "залишилося 2 ходи", "втрачено 2 ходи"},
        {"uk", 5, "5 ходів", "залишилося 5 ходів", "втрачено 5 ходів"},
        {"uk", 11, "11 ходів", "залишилося 11 ходів", "втрачено 11 ходів"},
        {"uk", 21, "21 хід", "залишився 21 хід", "втрачено 21 хід"},
        {"uk", 22, "22 ходи", "залишилося 22 ходи", "втрачено 22 ходи"},
    };
    for (const auto& row : rows) {
        const Speaking speaking(row.language);
        Score playing = Medium;
        playing.turns = row.turns;
        const Told told = TellOf({.score = playing, .timing = Running});
        ASSERT_EQ(told.status.size(), 2u) << row.language;
        EXPECT_EQ(U8(told.status[1]), row.counted + ", 0:42") << row.language;
        EXPECT_EQ(U8(told.title), "TesmarP — " + U8(told.status[0]) + ", " + row.counted + ", 0:42") << row.language;
        EXPECT_EQ(U8(TellOf({.hint = Hint{.turnsLeft = row.turns, .firstTurn = Turn::T}}).status[0]), row.left) << row.language;
        const Review review{.steps = {{.number = 0, .turn = std::nullopt, .distance = 1, .lost = false}},
                            .turnsMade = row.turns, .playersTurns = row.turns, .shortest = 1, .turnsLost = row.turns,
                            .firstLost = 1};
        EXPECT_EQ(U8(ReviewSummary(review, {.score = Medium, .timing = Running})).rfind(row.counted + " (", 0), 0u) << row.language;
        EXPECT_NE(U8(ReviewSummary(review, {.score = Medium, .timing = Running})).find(row.lost + " ("), std::string::npos)
            << U8(ReviewSummary(review, {.score = Medium, .timing = Running}));
    }
}

// A step's row names its turn as the button does, the problem as set at step 0, and marks a face
// turn that lost ground, one that was among the best, and one the program made; the corner says how many face turns the step shown comes after, of how
// many, and its distance; the summary the player's turns, the shortest, those lost and the face
// turn that first lost any, and once solved the time, or that the program solved it; the plot the
// distance after each face turn in words. A whole-cube turn counts for nothing anywhere.
TEST(GameWords, AReviewTellsItsStepsItsSummaryAndItsPlot)
{
    const auto step = [](int number, int count, std::optional<Turn> turn, int distance, bool lost = false,
                         Maker maker = Maker::Player) {
        return ReviewStep{.number = number, .count = count, .turn = turn, .maker = maker, .distance = distance, .lost = lost};
    };
    const Review detour{.steps = {step(0, 0, std::nullopt, 3), step(1, 1, Turn::R, 4, true), step(2, 1, Turn::X, 4),
                                  step(3, 2, Turn::F, 3), step(4, 3, Turn::T, 2), step(5, 4, Turn::B, 1),
                                  step(6, 5, Turn::L, 0)},
                        .turnsMade = 5, .playersTurns = 5, .shortest = 3, .turnsLost = 2, .firstLost = 1};
    const Review straight{.steps = {step(0, 0, std::nullopt, 2), step(1, 0, Turn::Y, 2), step(2, 1, Turn::O, 1)},
                          .turnsMade = 1, .playersTurns = 1, .shortest = 2, .turnsLost = 0};
    // One turn of the player's away, then the program's four back to solved.
    const Review helped{.steps = {step(0, 0, std::nullopt, 3), step(1, 1, Turn::R, 4, true), step(2, 2, Turn::F, 3, false, Maker::Program),
                                  step(3, 3, Turn::T, 2, false, Maker::Program), step(4, 4, Turn::R, 1, false, Maker::Program),
                                  step(5, 5, Turn::F, 0, false, Maker::Program)},
                        .turnsMade = 5, .playersTurns = 1, .shortest = 3, .turnsLost = 2, .firstLost = 1};
    const GameView solved{.score = SolvedIn(5, false, false), .timing = Stopped};
    Score solvedByProgram = SolvedIn(5, false, false);
    solvedByProgram.solvedForPlayer = true;
    solvedByProgram.solutionTurns = 4;
    const GameView programs{.score = solvedByProgram, .timing = Stopped};
    const GameView playing{.score = Medium, .timing = Running};
    const struct {
        const char* language;
        std::vector<std::string> words;
        // Of a best turn the player made, and of the program's.
        std::vector<std::string> marks;
        std::string corner;
        std::string solvedSummary;
        std::string playingSummary;
        std::string helpedSummary;
        std::string plot;
    } rows[] = {
        {"ja", {"出題", "", "右面 R", "遠回り", "右左一緒に", ""}, {"最善", "プログラム"}, "振り返り 1/5 手 距離 4",
         "5 手（最短 3 手） ロス 2 手（最初は 1 手目） 1:02.17", "1 手（最短 2 手） ロスなし",
         "1 手（最短 3 手） ロス 2 手（最初は 1 手目） 解いた 4 手", "手ごとの距離: 3、4、3、2、1、0。最短なら 3 手で 0"},
        {"en", {"Problem as set", "", "Right R", "away", "Right and Left", ""}, {"best", "program"},
         "Review 1/5 turns distance 4", "5 turns (shortest 3), 2 lost (first at step 1) 1:02.17",
         "1 turn (shortest 2), none lost", "1 turn (shortest 3), 2 lost (first at step 1) Solved by the program in 4 turns",
         "Distance after each step: 3, 4, 3, 2, 1, 0. Shortest: 0 after 3 turns"},
        {"zh_CN", {"原题", "", "右面 R", "绕远", "右左一起转", ""}, {"最优", "程序"}, "复盘 1/5 步 距离 4",
         "5 步（最少 3 步） 多走 2 步（首次在第 1 步） 1:02.17", "1 步（最少 2 步） 没有多走",
         "1 步（最少 3 步） 多走 2 步（首次在第 1 步） 程序用 4 步还原", "每步后的距离：3，4，3，2，1，0。最少 3 步到 0"},
        {"ko", {"출제 상태", "", "오른쪽 R", "우회", "오른쪽과 왼쪽", ""}, {"최선", "프로그램"}, "복기 1/5수, 거리 4",
         "5수 (최단 3수), 2수 손해 (처음은 1번째 수), 1:02.17", "1수 (최단 2수), 손해 없음",
         "1수 (최단 3수), 2수 손해 (처음은 1번째 수), 프로그램이 4수 만에 완성", "수마다 거리: 3, 4, 3, 2, 1, 0. 최단이면 3수 만에 0"},
    };
    for (const auto& row : rows) {
        const Speaking speaking(row.language);
        std::vector<std::string> words;
        for (const ReviewStep& shown : std::span(detour.steps).first(3))
            words.insert(words.end(), {U8(StepWords(shown)), U8(StepMark(shown))});
        EXPECT_EQ(words, row.words);
        EXPECT_EQ((std::vector{U8(StepMark(detour.steps[3])), U8(StepMark(helped.steps[2]))}), row.marks);
        // Step 2 is a whole-cube turn after step 1: the same count, the same distance.
        EXPECT_EQ(U8(ReviewCornerLines(detour, 1)), std::vector{row.corner});
        EXPECT_EQ(U8(ReviewCornerLines(detour, 2)), std::vector{row.corner});
        EXPECT_EQ(U8(ReviewedCubeWords(detour, 1)).rfind(row.corner, 0), 0u);
        EXPECT_EQ(U8(ReviewSummary(detour, solved)), row.solvedSummary);
        EXPECT_EQ(U8(ReviewSummary(straight, playing)), row.playingSummary);
        EXPECT_EQ(U8(ReviewSummary(helped, programs)), row.helpedSummary);
        EXPECT_EQ(U8(ReviewPlotWords(detour)), row.plot);
    }
}

// The solve copied as text: the scramble, then a line a step, its move in notation and after "//"
// its time to the hundredth (none before the clock started), its distance and the program's mark.
TEST(GameWords, TheSolveIsCopiedAsText)
{
    const Review solve{.steps = {{.distance = 3},
                                 {.number = 1, .turn = Turn::X, .distance = 3},
                                 {.number = 2, .count = 1, .turn = Turn::T, .begun = 0, .ended = 300 * Millisecond, .distance = 4, .lost = true},
                                 {.number = 3, .count = 2, .turn = Turn::O, .maker = Maker::Program, .begun = 61 * Second,
                                  .ended = 61 * Second + 250 * Millisecond, .distance = 3}},
                       .scramble = {Move{.turn = Turn::R, .backward = true}, Move{.turn = Turn::Y}}};
    const struct {
        const char* language;
        const char* copied;
    } rows[] = {
        {"ja", "R' y\nx // 距離 3\nU // 0:00.30 距離 4\nD // 1:01.25 距離 3 プログラム"},
        {"en", "R' y\nx // distance 3\nU // 0:00.30 distance 4\nD // 1:01.25 distance 3 program"},
        {"zh_TW", "R' y\nx // 距離 3\nU // 0:00.30 距離 4\nD // 1:01.25 距離 3 程式"},
    };
    for (const auto& row : rows) {
        const Speaking speaking(row.language);
        EXPECT_EQ(U8(SolveCopied(solve)), row.copied);
    }
}

// Asked about the game, the player hears the corner's lines as one sentence: the problem's level,
// the turns made and the time, a hint's turns left and face, the result and the level's bests; and
// outside a problem that none is set, then whatever the corner shows. Asked for the last words
// again, the words given, word for word, or that nothing has been told yet.
TEST(GameWords, TheGameAndTheLastWordsAreToldWhenAskedFor)
{
    const Answer game{.question = Question::Game};
    const Answer again{.question = Question::Again};
    const GameView solved{.score = SolvedIn(16, true, true), .timing = Stopped, .best = {.turns = 16, .time = Stopped.elapsed}};
    const GameView refused{.refusal = NotationError{.kind = NotationError::Kind::Slice, .position = 3, .character = "M"}};
    const struct {
        const char* language;
        Answer answer;
        GameView game;
        QString lastTold;
        std::string told;
    } rows[] = {
        {"ja", game, {}, {}, "問題は出ていません"},
        {"ja", game, {.hint = EightLeft}, {}, "問題は出ていません、あと 8 手、ヒント 上面 T"},
        {"ja", game, refused, {}, "問題は出ていません、記法エラー: 3 文字目 'M'"},
        {"ja", game, {.score = {.stage = Stage::Setting, .level = Level::Hard}}, {}, "問題（難）、出題中"},
        {"ja", game, {.score = Medium, .timing = Running}, {}, "問題（中）、12 手 0:42"},
        {"ja", game, {.score = Medium, .timing = Running, .hint = EightLeft}, {}, "問題（中）、12 手 あと 8 手 0:42、ヒント 上面 T"},
        {"ja", game, solved, {}, "問題（中）、完成 16 手（最短 14 手） 1:02.17 最高、最高 16 手 1:02.17"},
        {"en", game, {}, {}, "No problem set"},
        {"en", game, {.hint = EightLeft}, {}, "No problem set, 8 to go, Hint: Up U"},
        {"en", game, {.score = Medium, .timing = Running, .hint = EightLeft}, {}, "Medium, 12 turns 8 to go 0:42, Hint: Up U"},
        {"en", game, solved, {}, "Medium, Record in 16 turns (shortest 14) 1:02.17, Best 16 turns 1:02.17"},
        {"de", game, {}, {}, "Keine Aufgabe gestellt"},
        {"ru", game, {}, {}, "Задача не задана"},
        {"zh_CN", game, {.score = Medium, .timing = Running, .hint = EightLeft}, {}, "中等题目，12 步 还剩 8 步 0:42，提示：上面 U"},
        {"zh_TW", game, {}, {}, "目前沒有題目"},
        {"ko", game, {.hint = EightLeft}, {}, "출제된 문제가 없습니다, 8수 남음, 힌트: 위 U"},
        {"ja", again, {}, QStringLiteral("あと 8 手"), "あと 8 手"},
        {"ja", again, {}, {}, "まだ何も読み上げていません"},
        {"en", again, {}, QStringLiteral("Sounds off"), "Sounds off"},
        {"en", again, {}, {}, "Nothing announced yet"},
        {"de", again, {}, {}, "Noch nichts angesagt"},
        {"ru", again, {}, {}, "Пока ничего не объявлено"},
        {"zh_CN", again, {}, {}, "还没有朗读过任何内容"},
        {"ko", again, {}, {}, "아직 읽어 준 내용이 없습니다"},
    };
    for (const auto& row : rows) {
        const Speaking speaking(row.language);
        EXPECT_EQ(U8(AnswerWords(row.answer, row.game, row.lastTold)), row.told) << row.language;
    }
}

// The time is shown to the second while it runs and to the hundredth once stopped, in minutes
// past the hour too.
TEST(GameWords, TheTimeIsInMinutesAndSeconds)
{
    const struct {
        Timing timing;
        std::string shown;
    } rows[] = {
        {{.started = true, .running = true, .elapsed = 999 * Millisecond}, "0 手 0:00"},
        {{.started = true, .running = true, .elapsed = 61 * Second}, "0 手 1:01"},
        {{.started = true, .running = true, .elapsed = 3725 * Second}, "0 手 62:05"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(U8(TellOf({.score = {.stage = Stage::Playing}, .timing = row.timing}).status[1]), row.shown);
}

// Chinese, simplified and traditional, and Korean tell the same facts, the faces named as the
// buttons name them and each count in its one form: 1 步, 2 步; 1수, 2수.
TEST(GameWords, ChineseAndKoreanTellTheSame)
{
    const struct {
        const char* language;
        std::vector<std::string> playing;
        std::string title;
        std::vector<std::string> solved;
        std::string oneLeft;
        std::vector<std::string> counts;
        std::string turnDescribed;
    } rows[] = {
        {"zh_CN", {"中等题目", "12 步 还剩 8 步 0:42", "提示：上面 U"},
         "TesmarP — 中等题目　12 步 还剩 8 步 0:42　提示：上面 U",
         {"中等题目", "用 1 步还原（最少 14 步） 1:02.17 纪录", "最佳 1 步 0:01.00"}, "还剩 1 步",
         {"1 步 0:42", "2 步 0:42", "21 步 0:42"},
         "前面：右上橄榄色、右下橄榄色。右面：左上红色、右上红色、左下红色、右下红色。上面：右上品红色、右下品红色。"
         "后面：左上蓝绿色、左下蓝绿色。下面：右上蓝色、右下蓝色。"},
        {"zh_TW", {"中等題目", "12 步 還剩 8 步 0:42", "提示：上面 U"},
         "TesmarP — 中等題目　12 步 還剩 8 步 0:42　提示：上面 U",
         {"中等題目", "用 1 步還原（最少 14 步） 1:02.17 紀錄", "最佳 1 步 0:01.00"}, "還剩 1 步",
         {"1 步 0:42", "2 步 0:42", "21 步 0:42"},
         "前面：右上橄欖色、右下橄欖色。右面：左上紅色、右上紅色、左下紅色、右下紅色。上面：右上洋紅色、右下洋紅色。"
         "後面：左上藍綠色、左下藍綠色。下面：右上藍色、右下藍色。"},
        {"ko", {"보통 문제", "12수, 8수 남음, 0:42", "힌트: 위 U"}, "TesmarP — 보통 문제, 12수, 8수 남음, 0:42, 힌트: 위 U",
         {"보통 문제", "1수 만에 완성 (최단 14수) 1:02.17 신기록", "최고 기록 1수, 0:01.00"}, "1수 남음",
         {"1수, 0:42", "2수, 0:42", "21수, 0:42"},
         "앞: 오른쪽 위 올리브색, 오른쪽 아래 올리브색. 오른쪽: 왼쪽 위 빨간색, 오른쪽 위 빨간색, 왼쪽 아래 빨간색, "
         "오른쪽 아래 빨간색. 위: 오른쪽 위 자홍색, 오른쪽 아래 자홍색. 뒤: 왼쪽 위 청록색, 왼쪽 아래 청록색. 아래: "
         "오른쪽 위 파란색, 오른쪽 아래 파란색."},
    };
    for (const auto& row : rows) {
        const Speaking speaking(row.language);
        const Told playing = TellOf({.score = Medium, .timing = Running, .hint = EightLeft});
        EXPECT_EQ(U8(playing.status), row.playing) << row.language;
        EXPECT_EQ(U8(playing.title), row.title) << row.language;
        EXPECT_EQ(U8(TellOf({.score = SolvedIn(1, true, false), .timing = Stopped, .best = {.turns = 1, .time = Second}})
                         .status),
                  row.solved)
            << row.language;
        EXPECT_EQ(U8(TellOf({.hint = Hint{.turnsLeft = 1, .firstTurn = Turn::F}}, {.change = Change::Hinted}).announcement),
                  row.oneLeft)
            << row.language;
        std::vector<std::string> counts;
        for (const int turns : {1, 2, 21}) {
            Score score = Medium;
            score.turns = turns;
            counts.push_back(U8(TellOf({.score = score, .timing = Running}).status[1]));
        }
        EXPECT_EQ(counts, row.counts) << row.language;
        EXPECT_EQ(U8(DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R))), row.turnDescribed) << row.language;
    }
}

}  // namespace
}  // namespace tesmar
