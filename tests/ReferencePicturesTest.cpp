// Holds the picture to what it is known to be: the resting picture of a few states pixel for
// pixel against the images in tests/reference/, and every frame of every turn against the
// table of digests in FrameDigests.h. A change in line drawing, rounding, filling or the
// painter's order shows here even where every colour the other tests look at stays put.
//
// After a deliberate change to the picture, run these tests with TESMAR_WRITE_REFERENCES=1:
// they write the images afresh into tests/reference/ and print a fresh digest table, both to
// be reviewed and committed, and they fail, so that such a run is never taken for a pass.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/EngineFixture.h"
#include "tests/FrameDigests.h"
#include "tests/PlayOut.h"
#include "tests/SolvedTurned.h"

namespace tesmar {
namespace {

using testing::Snapshot;

const std::filesystem::path ReferenceDir = TESMAR_REFERENCE_DIR;
const std::filesystem::path FailureDir = TESMAR_FAILURE_DIR;

bool WritingReferences()
{
    const char* value = std::getenv("TESMAR_WRITE_REFERENCES");
    return value != nullptr && std::string_view(value) == "1";
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // 0xFFRRGGBB, as the picture keeps them
};

Image ImageOf(const Picture& picture) { return {picture.Width(), picture.Height(), Snapshot(picture)}; }

bool WritePng(const std::filesystem::path& path, const Image& image)
{
    std::vector<png_byte> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const Pixel pixel : image.pixels)
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<png_byte>(pixel >> shift));
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

std::optional<Image> ReadPng(const std::filesystem::path& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.reserve(rgb.size() / 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        image.pixels.push_back(0xFF000000u | Pixel{rgb[i]} << 16 | Pixel{rgb[i + 1]} << 8 | rgb[i + 2]);
    return image;
}

// Keeps what a failing comparison got, beside a copy of what it expected, and says where.
std::string KeepFailure(const std::string& name, const Image& got, const Image* expected)
{
    std::filesystem::create_directories(FailureDir);
    const std::filesystem::path gotPath = FailureDir / (name + ".got.png");
    std::ostringstream report;
    report << "\n  got:      " << (WritePng(gotPath, got) ? gotPath.string() : "(could not be written)");
    if (expected != nullptr) {
        const std::filesystem::path expectedPath = FailureDir / (name + ".expected.png");
        report << "\n  expected: " << (WritePng(expectedPath, *expected) ? expectedPath.string() : "(could not be written)");
    }
    return report.str();
}

std::string Hex(Pixel pixel)
{
    std::ostringstream text;
    text << "#" << std::hex << std::setfill('0') << std::setw(6) << (pixel & 0xFFFFFFu);
    return text.str();
}

std::string Hex64(std::uint64_t value)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setfill('0') << std::setw(16) << value;
    return text.str();
}

// Where two pictures of one size differ: how many pixels, the first in reading order, and the
// smallest rectangle holding them all.
std::string Differences(const Image& expected, const Image& got)
{
    int count = 0;
    int left = got.width, top = got.height, right = -1, bottom = -1;
    std::ostringstream first;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * got.width + x;
            if (got.pixels[i] == expected.pixels[i]) continue;
            if (count++ == 0)
                first << "(" << x << ", " << y << ") is " << Hex(got.pixels[i]) << ", expected " << Hex(expected.pixels[i]);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (count == 0) return {};
    std::ostringstream report;
    report << count << " pixels differ, first " << first.str() << "; all within x " << left << " … " << right
           << ", y " << top << " … " << bottom;
    return report.str();
}

void ExpectMatchesReference(const Picture& picture, const std::string& name)
{
    const Image got = ImageOf(picture);
    const std::filesystem::path path = ReferenceDir / (name + ".png");
    if (WritingReferences()) {
        ASSERT_TRUE(WritePng(path, got)) << path;
        ADD_FAILURE() << "wrote " << path << " for review; unset TESMAR_WRITE_REFERENCES to compare with it";
        return;
    }
    const std::optional<Image> expected = ReadPng(path);
    if (!expected) {
        ADD_FAILURE() << "no readable reference image " << path << KeepFailure(name, got, nullptr);
        return;
    }
    if (expected->width != got.width || expected->height != got.height) {
        ADD_FAILURE() << name << ": the picture is " << got.width << " × " << got.height << ", the reference "
                      << expected->width << " × " << expected->height << KeepFailure(name, got, &*expected);
        return;
    }
    const std::string differences = Differences(*expected, got);
    if (!differences.empty()) ADD_FAILURE() << name << ": " << differences << KeepFailure(name, got, &*expected);
}

// 64-bit FNV-1a over the picture's rows from the top, each pixel as its red, green and blue
// bytes: the bytes of a raw RGB image (a binary PPM after its header), so any tool can check it.
std::uint64_t Digest(const Picture& picture)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    const Pixel* const pixels = picture.Pixels();
    for (int i = 0; i < picture.Width() * picture.Height(); ++i)
        for (const int shift : {16, 8, 0}) {
            hash ^= (pixels[i] >> shift) & 0xFFu;
            hash *= 0x100000001b3u;
        }
    return hash;
}

// Indexed by Turn.
constexpr std::string_view TurnLetters = "LRXOTYBFZ";
constexpr std::array<void (*)(const FrameShown&), 9> TurnOperations{TurnXm, TurnXp, TurnXpm, TurnYm, TurnYp, TurnYpm, TurnZm, TurnZp, TurnZpm};

class ReferencePictures : public testing::EngineTest {};

TEST_F(ReferencePictures, RestingPicturesMatchTheirImagesPixelForPixel)
{
    ExpectMatchesReference(picture, "resting-solved");
    for (std::size_t t = 0; t < TurnTables.size(); ++t) {
        ResetCube();
        CommitTurn(TurnTables[t]);
        ExpectMatchesReference(picture, std::string("resting-") + TurnLetters[t]);
    }
    CubeState = testing::Scrambled;
    ClearPicture();
    DrawRestingCube();
    ExpectMatchesReference(picture, "resting-scrambled");
}

const FrameDigest* Expected(Turn turn, std::uint8_t frames, std::uint8_t frame)
{
    const auto row = std::find_if(FrameDigests.begin(), FrameDigests.end(), [&](const FrameDigest& r) {
        return r.turn == turn && r.frames == frames && r.frame == frame;
    });
    return row == FrameDigests.end() ? nullptr : &*row;
}

// Every frame of every turn from the scrambled cube, at both frame counts the program uses.
TEST_F(ReferencePictures, EveryFrameOfEveryTurnMatchesItsDigest)
{
    std::vector<FrameDigest> got;
    for (const std::uint8_t frames : {NormalFrameCount, ScrambleFrameCount})
        for (std::size_t t = 0; t < TurnOperations.size(); ++t) {
            const auto turn = static_cast<Turn>(t);
            std::ostringstream wrong;
            std::optional<Image> firstWrong;
            std::uint8_t frame = 0;
            const FrameShown shown = [&](const FrameProgress&) {
                ++frame;
                got.push_back({turn, frames, frame, Digest(picture)});
                const FrameDigest* expected = Expected(turn, frames, frame);
                if (expected != nullptr && expected->digest == got.back().digest) return;
                wrong << "\n  frame " << int{frame} << ": " << Hex64(got.back().digest) << ", the table has "
                      << (expected == nullptr ? std::string("none") : Hex64(expected->digest));
                if (!firstWrong) firstWrong = ImageOf(picture);
            };
            CubeState = testing::Scrambled;
            FrameCount = frames;
            TurnOperations[t](shown);
            if (firstWrong && !WritingReferences())
                ADD_FAILURE() << "turn " << TurnLetters[t] << " in " << int{frames} << " frames:" << wrong.str()
                              << "\nthe first of these frames:"
                              << KeepFailure(std::string("frame-") + TurnLetters[t] + "-" + std::to_string(frames), *firstWrong,
                                             nullptr);
        }
    EXPECT_EQ(got.size(), FrameDigests.size());
    if (WritingReferences()) {
        std::ostringstream table;
        for (const FrameDigest& row : got)
            table << "    {Turn::" << TurnLetters[static_cast<std::size_t>(row.turn)] << ", " << int{row.frames} << ", "
                  << int{row.frame} << ", " << Hex64(row.digest) << "},\n";
        ADD_FAILURE() << "the frame digests, for review, to replace the table in tests/FrameDigests.h:\n" << table.str();
    }
}

// A turn shown as a motion, of a cube the game does not hold (a game's request's, or a replay's),
// draws the very frames the game draws for that cube, then that cube turned at rest; the game's
// cube stays as it stands.
TEST_F(ReferencePictures, ATurnShownAgainDrawsTheGamesFrames)
{
    for (const Turn turn : AllTurns) {
        std::vector<std::uint64_t> shown;
        testing::PlayOut({.from = testing::Scrambled, .moves = {{.turn = turn}}},
                         [&](const FrameProgress&) { shown.push_back(Digest(picture)); });
        std::vector<std::uint64_t> expected;
        for (std::uint8_t frame = 1; frame <= NormalFrameCount; ++frame)
            expected.push_back(Expected(turn, NormalFrameCount, frame)->digest);
        EXPECT_EQ(shown, expected) << TurnLetters[static_cast<std::size_t>(turn)];
        EXPECT_EQ(CubeState, SolvedState);
        const std::vector<Pixel> atRest = testing::Snapshot(picture);
        CubeState = Moved(testing::Scrambled, TableOf(turn));
        EXPECT_EQ(atRest, RestingPicture());
        ResetState();
    }
}

}  // namespace
}  // namespace tesmar
