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

// Where the frame just drawn stands in what draws it: a lone turn's frames, or every frame of
// a quick run's turns counted together.
struct FrameProgress {
    int frame;
    int frames;
    bool quick;
    friend bool operator==(const FrameProgress&, const FrameProgress&) = default;
};
const FrameProgress& CurrentFrame();

// The turns played while one of these lives are a quick run of that many turns: few frames a
// turn, counted across the run, so that the window can spread them over a short time.
// Whatever ends the run, a throw included, the turns after it animate in full again.
class QuickRun {
public:
    explicit QuickRun(int turns);
    ~QuickRun();
    QuickRun(const QuickRun&) = delete;
    QuickRun& operator=(const QuickRun&) = delete;
};

enum class Direction : std::uint8_t { Forward, Backward };

// Animates the quarter turn, then commits its table and draws the cube at rest. Backward, the
// same layer turns the other way and the state goes back to what the turn came from.
void PlayTurn(Turn turn, Direction direction = Direction::Forward);

// Animates the turn of these facelets, with the very frames PlayTurn draws for a cube of them,
// and leaves them drawn at rest after it: a turn shown again, the cube left as it stands.
void ShowTurnOf(const Facelets& state, Turn turn);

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
