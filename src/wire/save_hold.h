// How a sender of saves answers a server that has refused one as "busy": the game and the load generator both
// follow this rule, so that what the generator offers a server past capacity is what players would send.
#pragma once

#include <optional>

namespace wire {

/// Told "busy", a sender sends no save for this long. It keeps only the latest that it made meanwhile, and
/// sends that when the time is up. A refusal so costs the server one save of each sender every few seconds,
/// however many saves that sender makes.
constexpr double BUSY_HOLD_SECONDS = 5;

/// One sender's hold, on a steady clock in seconds.
class SaveHold {
public:
    /// Told "busy" at `now`: a later refusal holds it on from then.
    void Refused(double now) { until = now + BUSY_HOLD_SECONDS; }
    /// Whether a save made at `now` must wait.
    bool Holds(double now) const { return until && now < *until; }
    /// True once, the first time that it is asked after the hold has run out.
    bool RunsOut(double now) {
        if (!until || now < *until) return false;
        until.reset();
        return true;
    }
    /// When the hold runs out, if there is one.
    std::optional<double> Until() const { return until; }

private:
    std::optional<double> until;
};

}  // namespace wire
