#pragma once

#include "render/Picture.h"

namespace tesmar {

// The engine as the program starts it: the picture attached and cleared, the default View
// centred on it and scaled to its device pixels, the solved cube drawn, and turns animated in
// full. The game is a value of its own (turns/Game.h).
void StartEngine(Picture& picture);

}  // namespace tesmar
