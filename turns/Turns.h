#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "model/Cube.h"

namespace tesmar {

inline constexpr std::uint8_t NormalFrameCount = 18;
inline constexpr std::uint8_t ScrambleFrameCount = 3;

// Frames per animated quarter turn; 0 only commits the turn.
extern std::uint8_t FrameCount;

// Where a frame stands in what draws it: a lone turn's frames, or every frame of a quick run's
// turns counted together.
struct FrameProgress {
    int frame;
    int frames;
    bool quick;
    friend bool operator==(const FrameProgress&, const FrameProgress&) = default;
};

// Told of each frame as soon as it is drawn, before the next.
using FrameShown = std::function<void(const FrameProgress&)>;

// What an operation sets in motion, to be shown frame by frame: quarter turns one after another
// from the facelets the first starts from, each in this many frames. A quick run (a problem's
// scramble) has few frames a turn, counted across the whole run, so that the window can spread
// them over a short time.
struct Motion {
    Facelets from = SolvedState;
    std::vector<Move> moves = {};
    std::uint8_t frames = NormalFrameCount;
    bool quick = false;
    friend bool operator==(const Motion&, const Motion&) = default;
};

// The facelets the motion leaves.
Facelets EndOf(const Motion& motion);

// Draws the frames of moves one at a time, each as PlayTurn draws it, from the facelets each turn
// starts from, the cube's own left as they stand. The moves are read where they lie, and must
// outlive this.
class MotionFrames {
public:
    MotionFrames(const Facelets& from, std::span<const Move> moves, int frames, bool quick);
    explicit MotionFrames(const Motion& motion);

    // Draws the next frame and says where it stands; once every frame is drawn, draws the facelets
    // the moves leave at rest, and says nothing.
    std::optional<FrameProgress> DrawNext();

private:
    // As the turn being drawn finds them.
    Facelets facelets_;
    std::span<const Move> moves_;
    int frames_;
    bool quick_;
    std::size_t move_ = 0;
    // Of the turn being drawn, and of all the moves.
    int frame_ = 0;
    int drawn_ = 0;
    bool rested_ = false;
};

enum class Direction : std::uint8_t { Forward, Backward };

// Animates the quarter turn, each frame told to `shown`, then commits its table and draws the cube
// at rest. Backward, the same layer turns the other way and the state goes back to what the turn
// came from.
void PlayTurn(Turn turn, Direction direction = Direction::Forward, const FrameShown& shown = {});

inline void TurnXm(const FrameShown& shown = {}) { PlayTurn(Turn::L, Direction::Forward, shown); }
inline void TurnXp(const FrameShown& shown = {}) { PlayTurn(Turn::R, Direction::Forward, shown); }
inline void TurnXpm(const FrameShown& shown = {}) { PlayTurn(Turn::X, Direction::Forward, shown); }
inline void TurnYm(const FrameShown& shown = {}) { PlayTurn(Turn::O, Direction::Forward, shown); }
inline void TurnYp(const FrameShown& shown = {}) { PlayTurn(Turn::T, Direction::Forward, shown); }
inline void TurnYpm(const FrameShown& shown = {}) { PlayTurn(Turn::Y, Direction::Forward, shown); }
inline void TurnZm(const FrameShown& shown = {}) { PlayTurn(Turn::B, Direction::Forward, shown); }
inline void TurnZp(const FrameShown& shown = {}) { PlayTurn(Turn::F, Direction::Forward, shown); }
inline void TurnZpm(const FrameShown& shown = {}) { PlayTurn(Turn::Z, Direction::Forward, shown); }

}  // namespace tesmar
