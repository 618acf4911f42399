// Writes, as a binary PPM on standard output, the resting picture of the cube after the turns
// named by the letters of the first argument (L R X O T Y B F Z), starting from solved. The
// end-to-end tests compare the window's screenshots with it.
#include <cstdio>
#include <string_view>

#include "render/Painters.h"
#include "tests/Ppm.h"

int main(int argc, char* argv[])
{
    using namespace tesmar;
    constexpr std::string_view letters = "LRXOTYBFZ";
    Picture picture(616, 531);
    AttachPicture(picture);
    ClearPicture();
    InitView(picture.Width(), picture.Height());
    ResetCube();
    for (const char letter : std::string_view(argc > 1 ? argv[1] : "")) {
        const auto index = letters.find(letter);
        if (index == std::string_view::npos) {
            std::fprintf(stderr, "unknown turn '%c'\n", letter);
            return 2;
        }
        CommitTurn(TurnTables[index]);
    }
    return testing::WritePpm(stdout, picture.Width(), picture.Height(), picture.Pixels()) ? 0 : 1;
}
