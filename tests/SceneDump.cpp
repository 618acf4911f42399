// What the end-to-end tests compare the window with, from the engine itself:
//   tesmar_scene TURNS                   the resting picture, as a binary PPM on standard output,
//                                        after the turns named by the letters (L R X O T Y B F Z)
//                                        from solved;
//   tesmar_scene --ratio RATIO TURNS     the same in device pixels, on a screen with RATIO of them
//                                        to a logical pixel (1 to 4, such as 2 or 1.5);
//   tesmar_scene --faces RATIO           points a click is tried at, in device pixels of the
//                                        picture at RATIO, a line "FACE KIND X Y" each: FACE the
//                                        face the point shows (0 … 5, turned by L R O T B F) or
//                                        none, KIND inner, top, bottom, left, right or beside;
//   tesmar_scene --state P0,P1,...,P23   the resting picture of the cube whose facelet positions
//                                        hold these identities;
//   tesmar_scene --describe TURNS        the cube's description for screen readers;
//   tesmar_scene --announce TURNS [FACT...]
//                                        what is announced when the last of the turns ends;
//   tesmar_scene --answer TURNS QUESTION [FACT...]
//                                        what a question is answered after the turns: QUESTION a
//                                        face, by the letter of its turn (L R O T B F), cube, or
//                                        game, the game being what the facts say;
//   tesmar_scene --hint FACT...          what is announced after a hint;
//   tesmar_scene --status FACT...        the game's state in words, a line each;
//   tesmar_scene --title FACT...         the window's title;
//   tesmar_scene [--letters] --switched  what is announced when the letters are switched on, or
//                                        with no --letters, off;
//   tesmar_scene --review PROBLEM TURNS [FACT...]
//                                        the review of the turns made on the problem the first
//                                        turns set from solved, the last helped=N of them the
//                                        program's: a line a step, its row number, count of face
//                                        turns, notation, words, distance, best turns in notation
//                                        and mark separated by tabs; then "summary", "plot",
//                                        "solution" and "scramble", each with a tab and its words;
//                                        then "step", a tab, the step's number, a tab and the
//                                        picture's words while it shows that step.
// Words are in Japanese, or in the language of the catalogue named by --language LANGUAGE first
// (de, en, ru: from the catalogues the build made; --english for --language en). --letters, first
// or after the language, puts the faces' letters on the pictures' facelets, as that language's
// catalogue says: T and O for the top and bottom in Japanese, U and D in the others.
// With no turns, --announce tells what a reset or a problem says. The facts say what the game is
// like, as KEY=VALUE: stage=free|setting|playing|solved, level=easy|medium|hard|distance|given,
// distance=N (of a problem at a distance), count=N (face turns counted), shortest=N, time=MS (the
// problem's clock, started; stopped once solved), helped=N (the program solved the cube in N),
// refused=N:C (a scramble refused at its Nth character, C), empty=1 (one refused as empty),
// long=N (one refused as too long from its Nth character), stays=1 (one refused as it leaves the
// cube solved),
// solved=1 (the turn just made solved the problem), again=1 (it solved the cube outside a
// problem), record=1 (the result is the best of its level), best=N and besttime=MS (the level's
// best), left=N (a hint's turns left, beginning with face=R|T|F; 0 on a solved cube).
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PictureSize.h"
#include "render/FaceMap.h"
#include "render/Painters.h"
#include "tests/FacePoints.h"
#include "tests/Ppm.h"
#include "turns/Engine.h"
#include "turns/Game.h"
#include "turns/Requests.h"
#include "turns/Review.h"
#include "ui/words/Describe.h"
#include "ui/words/GameWords.h"
#include "ui/words/Language.h"

namespace {

using namespace tesmar;

constexpr std::string_view TurnLetters = "LRXOTYBFZ";
// The device pixel ratios of screens: enough for any, and a picture of bounded size.
constexpr double LargestRatio = 4.0;

template <typename T = int>
std::optional<T> Number(std::string_view text)
{
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> RatioOf(std::string_view text)
{
    const std::optional<double> ratio = Number<double>(text);
    if (!ratio || !(*ratio >= 1.0 && *ratio <= LargestRatio)) return std::nullopt;
    return ratio;
}

std::optional<Turn> TurnOf(std::string_view letter)
{
    const auto index = letter.size() == 1 ? TurnLetters.find(letter[0]) : std::string_view::npos;
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<Turn>(index);
}

template <typename Value, std::size_t N>
std::optional<Value> Named(std::string_view name, const std::array<std::pair<std::string_view, Value>, N>& names)
{
    for (const auto& [candidate, value] : names)
        if (candidate == name) return value;
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, Stage>, 4> Stages{
    {{"free", Stage::Free}, {"setting", Stage::Setting}, {"playing", Stage::Playing}, {"solved", Stage::Solved}}};
constexpr std::array<std::pair<std::string_view, Level>, 5> Levels{{{"easy", Level::Easy},
                                                                    {"medium", Level::Medium},
                                                                    {"hard", Level::Hard},
                                                                    {"distance", Level::Distance},
                                                                    {"given", Level::Given}}};

constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;

// A permutation of the facelet identities, written as numbers separated by commas.
std::optional<Facelets> StateOf(std::string_view text)
{
    Facelets state{};
    std::array<bool, FaceletCount> seen{};
    for (int position = 0; position < FaceletCount; ++position) {
        const auto comma = text.find(',');
        const std::optional<int> identity = Number(text.substr(0, comma));
        if (!identity || *identity < 0 || *identity >= FaceletCount || seen[static_cast<std::size_t>(*identity)])
            return std::nullopt;
        seen[static_cast<std::size_t>(*identity)] = true;
        state[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(*identity);
        if ((comma == std::string_view::npos) != (position == FaceletCount - 1)) return std::nullopt;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return state;
}

bool Refuse(std::string_view fact)
{
    std::fprintf(stderr, "not a fact of the game: '%.*s'\n", static_cast<int>(fact.size()), fact.data());
    return false;
}

// Every fact read into the game; false, having said why, at the first that is not one.
bool ReadFacts(std::span<char*> facts, GameView& game)
{
    Turn face = Turn::R;
    std::optional<int> left;
    Score& score = game.score;
    for (const std::string_view fact : facts) {
        const auto equals = fact.find('=');
        const std::string_view key = fact.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : fact.substr(equals + 1);
        const std::optional<int> number = Number(value);
        if (const auto stage = Named(value, Stages); key == "stage" && stage) {
            score.stage = *stage;
        } else if (const auto level = Named(value, Levels); key == "level" && level) {
            score.level = *level;
        } else if (key == "distance" && number) {
            score.distance = *number;
        } else if (key == "helped" && number) {
            score.solvedForPlayer = true;
            score.solutionTurns = *number;
        } else if (const auto colon = value.find(':'); key == "refused" && colon != std::string_view::npos) {
            const std::optional<int> position = Number(value.substr(0, colon));
            if (!position) return Refuse(fact);
            game.refusal = NotationError{.kind = NotationError::Kind::Unknown,
                                         .position = *position,
                                         .character = std::string(value.substr(colon + 1))};
        } else if (key == "empty" && number) {
            game.refusal = NotationError{.kind = NotationError::Kind::Empty, .position = 0, .character = ""};
        } else if (key == "long" && number) {
            game.refusal = NotationError{.kind = NotationError::Kind::TooLong, .position = *number, .character = ""};
        } else if (key == "stays" && number) {
            game.refusal = NotationError{.kind = NotationError::Kind::LeavesSolved, .position = 0, .character = ""};
        } else if (key == "count" && number) {
            score.turns = *number;
        } else if (key == "shortest" && number) {
            score.shortest = *number;
        } else if (key == "time" && number) {
            game.timing.started = true;
            game.timing.elapsed = *number * NanosecondsPerMillisecond;
        } else if (key == "solved" && number) {
            score.justSolved = *number != 0;
        } else if (key == "again" && number) {
            score.solvedFreely = *number != 0;
        } else if (key == "record" && number) {
            score.bestTurns = score.bestTime = *number != 0;
        } else if (key == "best" && number) {
            game.best.turns = *number;
        } else if (key == "besttime" && number) {
            game.best.time = *number * NanosecondsPerMillisecond;
        } else if (key == "left" && number) {
            left = number;
        } else if (const std::optional<Turn> turn = TurnOf(value); key == "face" && turn) {
            face = *turn;
        } else {
            return Refuse(fact);
        }
    }
    game.timing.running = game.timing.started && score.stage != Stage::Solved;
    if (left) game.hint = Hint{.turnsLeft = *left, .firstTurn = *left > 0 ? std::optional<Turn>(face) : std::nullopt};
    return true;
}

// The cube after the turns named by the letters, from the one given; none at an unknown letter.
std::optional<Facelets> TurnedBy(Facelets state, std::string_view letters, std::vector<Turn>* turns = nullptr)
{
    for (const char letter : letters) {
        const std::optional<Turn> turn = TurnOf(std::string_view(&letter, 1));
        if (!turn) {
            std::fprintf(stderr, "unknown turn '%c'\n", letter);
            return std::nullopt;
        }
        state = Moved(state, TableOf(*turn));
        if (turns != nullptr) turns->push_back(*turn);
    }
    return state;
}

// Qt's words as UTF-8.
std::string Said(const QString& words) { return words.toStdString(); }

// What the window tells after the operation, of the game, the cube and the letters as they then
// stand.
Told Telling(const Played& played, const GameView& game)
{
    return Tell({.played = played, .standing = {.game = game, .cube = CubeState, .lettersShown = LettersShown()}},
                QStringLiteral("TesmarP"));
}

int PrintReview(std::span<char*> operands)
{
    if (operands.size() < 2) {
        std::fputs("--review needs the problem's turns from solved and the turns made\n", stderr);
        return 2;
    }
    std::vector<Turn> turns;
    const std::optional<Facelets> problem = TurnedBy(SolvedState, operands[0]);
    if (!problem || !TurnedBy(*problem, operands[1], &turns)) return 2;
    GameView game;
    game.score.stage = Stage::Playing;
    if (!ReadFacts(operands.subspan(2), game)) return 2;
    // The program's solve is the last of the turns.
    const std::size_t players = game.score.solvedForPlayer
                                    ? turns.size() - std::min(turns.size(), std::size_t(game.score.solutionTurns))
                                    : turns.size();
    ProblemHistory history{.problem = *problem, .turns = {}};
    for (const Turn turn : turns)
        history.turns.push_back({.turn = turn, .maker = history.turns.size() < players ? Maker::Player : Maker::Program});
    const std::optional<Review> review = ReviewOf(history);
    if (!review) {
        std::fputs("the problem is no cube's\n", stderr);
        return 2;
    }
    for (const ReviewStep& step : review->steps)
        std::printf("%d\t%d\t%s\t%s\t%d\t%s\t%s\n", step.number, step.count, NotationOf(step).c_str(),
                    Said(StepWords(step)).c_str(), step.distance, FormatNotation(step.bestTurns).c_str(),
                    Said(StepMark(step)).c_str());
    std::printf("summary\t%s\n", Said(ReviewSummary(*review, game)).c_str());
    std::printf("plot\t%s\n", Said(ReviewPlotWords(*review)).c_str());
    std::printf("solution\t%s\n", FormatNotation(review->solution).c_str());
    std::printf("scramble\t%s\n", FormatNotation(review->scramble).c_str());
    for (const ReviewStep& step : review->steps)
        std::printf("step\t%d\t%s\n", step.number, Said(ReviewedCubeWords(*review, step.number)).c_str());
    return 0;
}

int PrintAnswer(std::span<char*> operands)
{
    const std::string_view question = operands.size() < 2 ? "" : operands[1];
    const std::optional<Turn> face = TurnOf(question);
    QueryRequest query{.question = question == "game" ? Question::Game : Question::Cube};
    if (face && IsFaceTurn(*face)) {
        query = {.question = Question::Face, .face = static_cast<int>(std::ranges::find(FaceTurns, *face) - FaceTurns.begin())};
    } else if (question != "cube" && question != "game") {
        std::fputs("--answer needs the turns and a question: a face's turn (L R O T B F), cube or game\n", stderr);
        return 2;
    }
    const std::optional<Facelets> cube = TurnedBy(SolvedState, operands[0]);
    if (!cube) return 2;
    query.shown = cube;
    const std::optional<Answer> answer = Game().Play(query).answer;
    GameView game;
    if (!ReadFacts(operands.subspan(2), game)) return 2;
    std::printf("%s\n", Said(AnswerWords(*answer, game, {})).c_str());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Qt's own options are none of ours: it is given the program's name alone.
    int qtArguments = 1;
    QCoreApplication application(qtArguments, argv);
    std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    const auto flag = [&arguments](std::string_view name) {
        const bool given = !arguments.empty() && std::string_view(arguments[0]) == name;
        if (given) arguments = arguments.subspan(1);
        return given;
    };
    QString language = QString::fromLatin1(SourceLanguage);
    if (flag("--english")) {
        language = QStringLiteral("en");
    } else if (flag("--language")) {
        if (arguments.empty()) {
            std::fputs("--language needs a catalogue's language, such as de\n", stderr);
            return 2;
        }
        language = QString::fromUtf8(arguments[0]);
        arguments = arguments.subspan(1);
    }
    const bool translated = language != QLatin1String(SourceLanguage);
    if (!SpeakLanguage(language, {QStringLiteral(TESMAR_BUILT_TRANSLATIONS)})) return 2;
    const bool letters = flag("--letters");
    const std::string_view option = !arguments.empty() && arguments[0][0] == '-' ? arguments[0] : "";
    std::span<char*> operands = arguments.subspan(option.empty() ? 0 : 1);
    const bool givesPicture = option.empty() || option == "--ratio" || option == "--state" || option == "--faces";
    if (translated && givesPicture && !letters) {
        std::fputs("a language goes with the options that give words, or with --letters\n", stderr);
        return 2;
    }
    if (letters && !givesPicture && option != "--switched") {
        std::fputs("--letters goes with the options that give pictures, or with --switched\n", stderr);
        return 2;
    }
    ShowLetters(letters, WindowLetters());
    if (option == "--switched") {
        std::printf("%s\n", Said(Telling({.change = Change::Lettered}, GameView{}).announcement).c_str());
        return 0;
    }

    if (option == "--status" || option == "--title" || option == "--hint") {
        GameView game;
        if (!ReadFacts(operands, game)) return 2;
        if (option == "--hint") {
            std::printf("%s\n", Said(Telling({.change = Change::Hinted}, game).announcement).c_str());
            return 0;
        }
        const Told told = Telling({}, game);
        if (option == "--title") std::printf("%s\n", Said(told.title).c_str());
        for (const QString& line : option == "--status" ? told.status : QStringList())
            std::printf("%s\n", Said(line).c_str());
        return 0;
    }
    if (option == "--review") return PrintReview(operands);
    if (option == "--answer") return PrintAnswer(operands);
    if (option == "--state") {
        Picture picture(PictureWidth, PictureHeight);
        StartEngine(picture);
        const std::optional<Facelets> state = operands.size() == 1 ? StateOf(operands[0]) : std::nullopt;
        if (!state) {
            std::fputs("--state needs the 24 facelet identities, each once, separated by commas\n", stderr);
            return 2;
        }
        CubeState = *state;
        ClearPicture();
        DrawRestingCube();
        return testing::WritePpm(stdout, picture.Width(), picture.Height(), picture.Pixels()) ? 0 : 1;
    }
    double ratio = 1.0;
    if (option == "--ratio" || option == "--faces") {
        const std::optional<double> given = operands.empty() ? std::nullopt : RatioOf(operands[0]);
        if (!given) {
            std::fprintf(stderr, "%.*s needs a device pixel ratio from 1 to %g\n", static_cast<int>(option.size()),
                         option.data(), LargestRatio);
            return 2;
        }
        ratio = *given;
        operands = operands.subspan(1);
        if (option == "--faces") {
            Picture picture(PictureWidth, PictureHeight, ratio);
            StartEngine(picture);
            const FaceMap faces(picture);
            for (int face = 0; face < 6; ++face) {
                for (const testing::FacePoint& point : testing::PointsOf(faces, face)) {
                    const std::string shown = point.face ? std::to_string(*point.face) : "none";
                    std::printf("%s %.*s %d %d\n", shown.c_str(), static_cast<int>(point.kind.size()),
                                point.kind.data(), point.x, point.y);
                }
            }
            return 0;
        }
    } else if (!option.empty() && option != "--describe" && option != "--announce") {
        std::fprintf(stderr, "unknown option %.*s\n", static_cast<int>(option.size()), option.data());
        return 2;
    }

    Picture picture(PictureWidth, PictureHeight, ratio);
    StartEngine(picture);
    std::vector<Turn> turns;
    const std::optional<Facelets> turned = TurnedBy(SolvedState, operands.empty() ? "" : operands[0], &turns);
    if (!turned) return 2;
    CubeState = *turned;
    ClearPicture();
    DrawRestingCube();
    const std::optional<Turn> last = turns.empty() ? std::nullopt : std::optional(turns.back());
    if (option == "--describe") {
        std::printf("%s\n", Said(DescribeCube(CubeState)).c_str());
        return 0;
    }
    if (option == "--announce") {
        GameView game;
        if (!ReadFacts(operands.subspan(operands.empty() ? 0 : 1), game)) return 2;
        const Played played = last ? Played{.change = Change::QuarterTurn, .turn = *last} : Played{.change = Change::WholeCube};
        std::printf("%s\n", Said(Telling(played, game).announcement).c_str());
        return 0;
    }
    return testing::WritePpm(stdout, picture.Width(), picture.Height(), picture.Pixels()) ? 0 : 1;
}
