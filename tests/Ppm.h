#pragma once

#include <cstdint>
#include <cstdio>

namespace tesmar::testing {

// Writes a binary PPM of height rows of width pixels, each 0xRRGGBB in its low three bytes
// (the top byte is ignored): the layout of the engine's picture and of a 24-bit X screen.
// False when the file could not be written.
bool WritePpm(std::FILE* file, int width, int height, const std::uint32_t* pixels);

}  // namespace tesmar::testing
