// Writes, as a binary PPM on standard output, the resting picture of the cube after the turns
// named by the letters of the last argument (L R X O T Y B F Z), starting from solved; with
// --describe first, the cube's description for screen readers instead, and with --announce,
// what is announced when the last of the turns ends. The end-to-end tests compare what the
// window shows and what a screen reader says with these.
#include <cstdio>
#include <string_view>

#include "PictureSize.h"
#include "render/Describe.h"
#include "render/Painters.h"
#include "tests/Ppm.h"

int main(int argc, char* argv[])
{
    using namespace tesmar;
    const std::string_view option = argc > 1 ? argv[1] : "";
    const bool describe = option == "--describe";
    const bool announce = option == "--announce";
    if (describe || announce) {
        --argc;
        ++argv;
    }
    constexpr std::string_view letters = "LRXOTYBFZ";
    Picture picture(PictureWidth, PictureHeight);
    AttachPicture(picture);
    ClearPicture();
    InitView(picture.Width(), picture.Height());
    ResetCube();
    std::size_t last = std::string_view::npos;
    for (const char letter : std::string_view(argc > 1 ? argv[1] : "")) {
        const auto index = letters.find(letter);
        if (index == std::string_view::npos) {
            std::fprintf(stderr, "unknown turn '%c'\n", letter);
            return 2;
        }
        CommitTurn(TurnTables[index]);
        last = index;
    }
    if (describe) {
        std::printf("%s\n", DescribeCube(CubeState).c_str());
        return 0;
    }
    if (announce) {
        if (last == std::string_view::npos) {
            std::fputs("--announce needs a turn\n", stderr);
            return 2;
        }
        std::printf("%s\n", DescribeTurn(static_cast<Turn>(last), CubeState).c_str());
        return 0;
    }
    return testing::WritePpm(stdout, picture.Width(), picture.Height(), picture.Pixels()) ? 0 : 1;
}
