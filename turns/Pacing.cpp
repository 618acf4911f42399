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
    return frame >= frames || RefreshOf(frame + 1, frames, refreshes) != RefreshOf(frame, frames, refreshes);
}

}  // namespace tesmar
