// The wall clock. It follows the machine's until it is told to simulate; then only Advance moves it.
// The game and its embedded server share WallClock(); a test may hand a server a clock of its own.
#pragma once

#include "base/date_time.h"

namespace base {

class Clock {
public:
    DateTime UtcNow() const;
    DateTime LocalNow() const { return UtcNow().ToLocalTime(); }

    /// Seconds from an arbitrary start that never run backwards, for time-outs and rates.
    double SteadySeconds() const;

    void Simulate(DateTime utcStart);
    bool IsSimulated() const { return simulatedStart.has_value(); }

    /// Time passes: both readings move.
    void Advance(double seconds);

    /// The date is set forward, but no time passes: nothing times out.
    void Skip(TimeSpan span) { skipped = skipped + span; }

private:
    std::optional<DateTime> simulatedStart;
    double advanced = 0;
    TimeSpan skipped;
};

Clock& WallClock();

}  // namespace base
