#include <gtest/gtest.h>

#include "render/Describe.h"
#include "tests/SolvedTurned.h"
#include "turns/GameWords.h"

namespace tesmar {
namespace {

constexpr Score NoProblem{.stage = Stage::Free, .turns = 2, .justSolved = false};
constexpr Score Playing{.stage = Stage::Playing, .turns = 12, .justSolved = false};
constexpr Score JustSolved{.stage = Stage::Solved, .turns = 14, .justSolved = true};
constexpr Score StillSolved{.stage = Stage::Solved, .turns = 14, .justSolved = false};
const std::optional<Hint> SixLeft = Hint{.turnsLeft = 6, .firstTurn = Turn::T};
const std::optional<Hint> NoneLeft = Hint{.turnsLeft = 0, .firstTurn = std::nullopt};

// The task bar counts only during a problem; a hint says how many turns are left, until the
// next operation.
TEST(GameWords, TheStatusTellsTheCountTheSolvedCubeAndTheHint)
{
    const struct {
        const char* what;
        Score score;
        std::optional<Hint> hint;
        std::string status;
        std::string title;
    } rows[] = {
        {"no problem", NoProblem, std::nullopt, "", "TesmarP"},
        {"playing", Playing, std::nullopt, "12 手", "TesmarP — 12 手"},
        {"solved", StillSolved, std::nullopt, "完成 14 手", "TesmarP — 完成 14 手"},
        {"hint", Playing, SixLeft, "あと 6 手", "TesmarP — あと 6 手"},
        {"hint without a problem", NoProblem, SixLeft, "あと 6 手", "TesmarP — あと 6 手"},
        {"hint on a solved cube", StillSolved, NoneLeft, "完成", "TesmarP — 完成"},
    };
    for (const auto& row : rows) {
        const std::string status = StatusWords(row.score, row.hint);
        EXPECT_EQ(status, row.status) << row.what;
        EXPECT_EQ(TitleOf("TesmarP", status), row.title) << row.what;
    }
}

// A turn tells the facelets it moved, a reset or a problem the whole cube, a hint its turns
// left; the turn that solves a problem says so first; an undo with nothing to take back says
// nothing.
TEST(GameWords, EachOperationIsAnnouncedInItsOwnWords)
{
    const Facelets turned = testing::SolvedTurned(Turn::R);
    const struct {
        const char* what;
        Played played;
        Score score;
        std::optional<Hint> hint;
        std::string announced;
    } rows[] = {
        {"turn", {.change = Change::QuarterTurn, .turn = Turn::R}, Playing, std::nullopt, DescribeTurn(Turn::R, turned)},
        {"solving turn", {.change = Change::QuarterTurn, .turn = Turn::R}, JustSolved, std::nullopt,
         "完成 14 手。" + DescribeTurn(Turn::R, turned)},
        {"problem", {.change = Change::WholeCube, .turn = Turn::L}, Playing, std::nullopt, DescribeCube(turned)},
        {"hint", {.change = Change::Hinted, .turn = Turn::L}, Playing, SixLeft, "あと 6 手"},
        {"hint on a solved cube", {.change = Change::Hinted, .turn = Turn::L}, StillSolved, NoneLeft, "完成"},
        {"nothing", {.change = Change::Nothing, .turn = Turn::L}, Playing, std::nullopt, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(Announcement(row.played, row.score, row.hint, turned), row.announced) << row.what;
}

}  // namespace
}  // namespace tesmar
