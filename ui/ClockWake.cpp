/*
 * Keeps a one-shot timer aimed at the next whole second of a running clock, set anew by each
 * Follow.
 */
#include "ui/ClockWake.h"

#include <cstdint>

namespace {

constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;
constexpr std::int64_t MillisecondsPerSecond = 1'000;

}  // namespace

TClockWake::TClockWake(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TClockWake::SecondBegins);
}

void TClockWake::Follow(const tesmar::Timing& timing)
{
    if (!timing.running) {
        timer_.stop();
        return;
    }
    const std::int64_t milliseconds = timing.elapsed / NanosecondsPerMillisecond;
    // At 2,300 ms elapsed the wait is 700 ms; on a whole second it is 1,000, not 0.
    timer_.start(static_cast<int>(MillisecondsPerSecond - milliseconds % MillisecondsPerSecond));
}
