#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Cube.h"
#include "render/Language.h"

namespace tesmar {

// The cube in words, for a screen reader: face by face, the colour of each facelet, in the
// language of the window's captions (UTF-8).
std::string DescribeCube(const Facelets& state, Language language = Language::Japanese);

// What a quarter turn just did, in the same words and order, short enough to be heard after
// every turn: only the facelets the turn moved, face by face, with the colours they now show.
// A whole-cube turn moves every facelet, so it reads the whole cube.
std::string DescribeTurn(Turn turn, const Facelets& state, Language language = Language::Japanese);

}  // namespace tesmar
