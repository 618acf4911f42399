#pragma once

#include <cstdint>
#include <functional>

#include "model/Cube.h"

namespace tesmar {

inline constexpr std::uint8_t NormalFrameCount = 18;
inline constexpr std::uint8_t ScrambleFrameCount = 3;

// Frames per animated quarter turn; 0 only commits the turn.
extern std::uint8_t FrameCount;

// Called after every frame is drawn, so the window can show it before the next; with no
// hook the frames are still drawn.
void SetFrameHook(std::function<void()> hook);

// Animates the quarter turn, then commits its table and draws the cube at rest.
void PlayTurn(Turn turn);

inline void TurnXm() { PlayTurn(Turn::L); }
inline void TurnXp() { PlayTurn(Turn::R); }
inline void TurnXpm() { PlayTurn(Turn::X); }
inline void TurnYm() { PlayTurn(Turn::O); }
inline void TurnYp() { PlayTurn(Turn::T); }
inline void TurnYpm() { PlayTurn(Turn::Y); }
inline void TurnZm() { PlayTurn(Turn::B); }
inline void TurnZp() { PlayTurn(Turn::F); }
inline void TurnZpm() { PlayTurn(Turn::Z); }

}  // namespace tesmar
