// Writes, as a binary PPM on standard output, the resting picture of the cube after the turns
// named by the letters of the first argument (L R X O T Y B F Z), starting from solved. The
// end-to-end tests compare the window's screenshots with it.
#include <cstdio>
#include <string_view>

#include "PictureSize.h"
#include "render/Painters.h"

int main(int argc, char* argv[])
{
    using namespace tesmar;
    constexpr std::string_view letters = "LRXOTYBFZ";
    Picture picture(PictureWidth, PictureHeight);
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
    std::printf("P6\n%d %d\n255\n", picture.Width(), picture.Height());
    // Pixels are 0xFFRRGGBB.
    const Pixel* const pixels = picture.Pixels();
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixels[i] >> 16),
                                      static_cast<unsigned char>(pixels[i] >> 8), static_cast<unsigned char>(pixels[i])};
        std::fwrite(rgb, 1, 3, stdout);
    }
    return 0;
}
