/*
 * Packs 32-bit pixels into a binary PPM, header first, then the rows from the top, each gathered
 * in one reused buffer.
 */
#include "tests/Ppm.h"

#include <cstddef>
#include <vector>

namespace tesmar::testing {

bool WritePpm(std::FILE* file, int width, int height, const std::uint32_t* pixels)
{
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const std::uint32_t pixel = *pixels++;
            row[3 * x] = static_cast<unsigned char>(pixel >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(pixel >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(pixel);
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    // The stream's error flag stays set once a write fails, so this one check after the flush
    // covers the header and the rows.
    return std::fflush(file) == 0 && std::ferror(file) == 0;
}

}  // namespace tesmar::testing
