#include "turns/GameWords.h"

#include "render/Describe.h"

namespace tesmar {

namespace {

std::string Turns(int turns) { return std::to_string(turns) + " 手"; }

std::string HintWords(const Hint& hint) { return hint.firstTurn ? "あと " + Turns(hint.turnsLeft) : "完成"; }

}  // namespace

std::string StatusWords(const Score& score, const std::optional<Hint>& hint)
{
    if (hint) return HintWords(*hint);
    switch (score.stage) {
    case Stage::Free:
        return {};
    case Stage::Playing:
        return Turns(score.turns);
    case Stage::Solved:
        return "完成 " + Turns(score.turns);
    }
    return {};
}

std::string TitleOf(std::string_view program, const std::string& status)
{
    std::string title(program);
    if (!status.empty()) title += " — " + status;
    return title;
}

std::string Announcement(const Played& played, const Score& score, const std::optional<Hint>& hint,
                         const Facelets& state)
{
    switch (played.change) {
    case Change::Nothing:
        return {};
    case Change::Hinted:
        return hint ? HintWords(*hint) : std::string();
    case Change::QuarterTurn:
    case Change::WholeCube:
        break;
    }
    const std::string cube = played.change == Change::QuarterTurn ? DescribeTurn(played.turn, state) : DescribeCube(state);
    return score.justSolved ? "完成 " + Turns(score.turns) + "。" + cube : cube;
}

}  // namespace tesmar
