/*
 * Reads the time from the machine or from a simulated start, and adds what Advance has gathered.
 */
#include "base/clock.h"

#include <chrono>

namespace base {

using namespace std::chrono;

DateTime Clock::UtcNow() const {
    const DateTime start = simulatedStart.value_or(DateTime::FromUnixMilliseconds(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
    return start.AddSeconds(advanced) + skipped;
}

double Clock::SteadySeconds() const {
    // Skip is left out of both readings here, so setting the date forward does not move time-outs.
    if (IsSimulated()) return advanced;
    return duration<double>(steady_clock::now().time_since_epoch()).count() + advanced;
}

void Clock::Simulate(DateTime utcStart) {
    simulatedStart = utcStart;
    // Earlier shifts are dropped, so UtcNow starts at exactly utcStart.
    advanced = 0;
    skipped = {};
}

void Clock::Advance(double seconds) {
    advanced += seconds;
}

Clock& WallClock() {
    static Clock clock;
    return clock;
}

}  // namespace base
