/*
 * Spreads drawn frames over the display's refreshes and gives each shown frame a due time in
 * nanoseconds. FrameBeat carries the beat from one run to the next, so Due needs to see frame 1 of
 * each.
 */
#include "turns/Pacing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tesmar {

int RefreshesFor(const FrameProgress& progress, double refreshesPerSecond)
{
    if (!progress.quick) return progress.frames;
    return std::max(1, static_cast<int>(std::lround(QuickRunSeconds * refreshesPerSecond)));
}

int RefreshOf(int frame, int frames, int refreshes)
{
    // The last refresh a frame may take: frame × refreshes / frames, rounded up, in 64 bits.
    const std::int64_t scaled = std::int64_t{frame} * refreshes;
    return static_cast<int>((scaled + frames - 1) / frames);
}

bool IsShown(int frame, int frames, int refreshes)
{
    // With 180 frames over 90 refreshes, frames 1 and 2 share refresh 1 and only frame 2 is shown.
    return frame >= frames || RefreshOf(frame + 1, frames, refreshes) != RefreshOf(frame, frames, refreshes);
}

std::optional<std::int64_t> FrameBeat::Due(const FrameProgress& progress, double refreshesPerSecond, std::int64_t now)
{
    const auto period = static_cast<std::int64_t>(1e9 / refreshesPerSecond);
    if (progress.frame == 1) start_ = now < lastDue_ + period ? lastDue_ : now;
    const int refreshes = RefreshesFor(progress, refreshesPerSecond);
    if (!IsShown(progress.frame, progress.frames, refreshes)) return std::nullopt;
    std::int64_t due = start_ + RefreshOf(progress.frame, progress.frames, refreshes) * period;
    if (due <= now) {
        // Moves the start by as much as this frame's due time moves, so later frames shift with
        // it.
        start_ += now + period - due;
        due = now + period;
    }
    lastDue_ = due;
    return due;
}

}  // namespace tesmar
