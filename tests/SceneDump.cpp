// What the end-to-end tests compare the window with, from the engine itself:
//   tesmar_scene TURNS                   the resting picture, as a binary PPM on standard output,
//                                        after the turns named by the letters (L R X O T Y B F Z)
//                                        from solved;
//   tesmar_scene [--english] --describe TURNS
//                                        the cube's description for screen readers, in Japanese
//                                        or in English;
//   tesmar_scene --announce TURNS [FACT...]
//                                        what is announced when the last of the turns ends;
//   tesmar_scene --status FACT...        the game's state in words;
//   tesmar_scene --title FACT...         the window's title.
// The facts say what the game is like, as KEY=VALUE: stage=free|playing|solved, count=N (face
// turns counted), solved=1 (the turn just made solved the problem), left=N (a hint's turns left,
// beginning with face=R|T|F; 0 on a solved cube).
#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "PictureSize.h"
#include "render/Describe.h"
#include "render/Painters.h"
#include "tests/Ppm.h"
#include "turns/Engine.h"
#include "turns/GameWords.h"

namespace {

using namespace tesmar;

constexpr std::string_view TurnLetters = "LRXOTYBFZ";

struct Game {
    Score score{.stage = Stage::Free, .turns = 0, .justSolved = false};
    std::optional<Hint> hint;
};

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Turn> TurnOf(std::string_view letter)
{
    const auto index = letter.size() == 1 ? TurnLetters.find(letter[0]) : std::string_view::npos;
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<Turn>(index);
}

// Every fact read into the game; false, having said why, at the first that is not one.
bool ReadFacts(std::span<char*> facts, Game& game)
{
    Turn face = Turn::R;
    std::optional<int> left;
    for (const std::string_view fact : facts) {
        const auto equals = fact.find('=');
        const std::string_view key = fact.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : fact.substr(equals + 1);
        const std::optional<int> number = Number(value);
        if (key == "stage" && value == "free") {
            game.score.stage = Stage::Free;
        } else if (key == "stage" && value == "playing") {
            game.score.stage = Stage::Playing;
        } else if (key == "stage" && value == "solved") {
            game.score.stage = Stage::Solved;
        } else if (key == "count" && number) {
            game.score.turns = *number;
        } else if (key == "solved" && number) {
            game.score.justSolved = *number != 0;
        } else if (key == "left" && number) {
            left = number;
        } else if (const std::optional<Turn> turn = TurnOf(value); key == "face" && turn) {
            face = *turn;
        } else {
            std::fprintf(stderr, "not a fact of the game: '%.*s'\n", static_cast<int>(fact.size()), fact.data());
            return false;
        }
    }
    if (left) game.hint = Hint{.turnsLeft = *left, .firstTurn = *left > 0 ? std::optional<Turn>(face) : std::nullopt};
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    const bool english = !arguments.empty() && std::string_view(arguments[0]) == "--english";
    if (english) arguments = arguments.subspan(1);
    const std::string_view option = !arguments.empty() && arguments[0][0] == '-' ? arguments[0] : "";
    const std::span<char*> operands = arguments.subspan(option.empty() ? 0 : 1);
    if (english && option != "--describe") {
        std::fputs("--english goes with --describe alone\n", stderr);
        return 2;
    }

    if (option == "--status" || option == "--title") {
        Game game;
        if (!ReadFacts(operands, game)) return 2;
        const std::string status = StatusWords(game.score, game.hint);
        std::printf("%s\n", (option == "--status" ? status : TitleOf("TesmarP", status)).c_str());
        return 0;
    }
    if (!option.empty() && option != "--describe" && option != "--announce") {
        std::fprintf(stderr, "unknown option %.*s\n", static_cast<int>(option.size()), option.data());
        return 2;
    }

    Picture picture(PictureWidth, PictureHeight);
    StartEngine(picture);
    std::optional<Turn> last;
    for (const char letter : std::string_view(operands.empty() ? "" : operands[0])) {
        last = TurnOf(std::string_view(&letter, 1));
        if (!last) {
            std::fprintf(stderr, "unknown turn '%c'\n", letter);
            return 2;
        }
        CommitTurn(TableOf(*last));
    }
    if (option == "--describe") {
        std::printf("%s\n", DescribeCube(CubeState, english ? Language::English : Language::Japanese).c_str());
        return 0;
    }
    if (option == "--announce") {
        Game game;
        if (!last) {
            std::fputs("--announce needs a turn\n", stderr);
            return 2;
        }
        if (!ReadFacts(operands.subspan(1), game)) return 2;
        const Played played{.change = Change::QuarterTurn, .turn = *last};
        std::printf("%s\n", Announcement(played, game.score, game.hint, CubeState).c_str());
        return 0;
    }
    return testing::WritePpm(stdout, picture.Width(), picture.Height(), picture.Pixels()) ? 0 : 1;
}
