#pragma once

#include <string>

#include "model/Cube.h"

namespace tesmar {

// The cube in words, for a screen reader: face by face, the colour of each facelet, in the
// language of the window's captions (UTF-8).
std::string DescribeCube(const Facelets& state);

}  // namespace tesmar
