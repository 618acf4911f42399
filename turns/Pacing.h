#pragma once

#include <cstdint>
#include <optional>

#include "turns/Turns.h"

namespace tesmar {

// How long a quick run lasts on the screen, whatever its length and the display's rate: long
// enough to be seen as a flurry of turns, short enough not to keep the player waiting.
inline constexpr double QuickRunSeconds = 1.5;

// The display refreshes that the frames of a lone turn or of a quick run are shown over: one a
// frame for a lone turn, and for a quick run as many as QuickRunSeconds hold.
int RefreshesFor(const FrameProgress& progress, double refreshesPerSecond);

// The refresh, 1 … refreshes, that a frame belongs to: the frames spread evenly over them, so
// that a refresh may hold several frames or a frame several refreshes.
int RefreshOf(int frame, int frames, int refreshes);

// Whether the frame is the one its refresh shows: the last drawn of those that share it.
bool IsShown(int frame, int frames, int refreshes);

// The beat frames are shown to, on a steady clock counting nanoseconds. Each frame is due at its
// refresh, counted from the start of what draws it; an operation that follows another at once
// keeps the beat, one that starts afresh waits a whole refresh for its first frame, and a frame
// that comes late is due at the next refresh, the rest keeping the beat from there.
class FrameBeat {
public:
    // For the frame just drawn, at the time given: when to have shown it, or nothing when the
    // next frame replaces it before a refresh.
    std::optional<std::int64_t> Due(const FrameProgress& progress, double refreshesPerSecond, std::int64_t now);

private:
    std::int64_t start_ = 0;
    std::int64_t lastDue_ = 0;
};

}  // namespace tesmar
