// When a sender of saves may send the next: the game and the load generator both follow this rule, so that
// what the generator offers a server past capacity is what players would send.
#pragma once

#include <optional>

namespace wire {

/// Told "busy", a sender sends no save for this long.
constexpr double BUSY_HOLD_SECONDS = 5;

/// One sender's saves, on a steady clock in seconds. A save is a whole document, so one made while another
/// is on its way, or while the sender is held, replaces whatever waits: only the latest goes, once the one
/// before is answered and the hold is over. A server past capacity so has at most one save of each sender
/// to refuse, and then none for a few seconds, however many saves the sender makes.
class SaveHold {
public:
    /// Whether a save may go at `now`.
    bool MaySend(double now) const { return !isOnItsWay && !Holds(now); }
    void Sent() { isOnItsWay = true; }
    /// Its answer came, or the connection that carried it is gone: `isBusy` when it was refused as "busy".
    void Answered(bool isBusy, double now) {
        isOnItsWay = false;
        if (isBusy) until = now + BUSY_HOLD_SECONDS;
    }
    /// Whether saves made at `now` wait for a refusal's hold, whatever is on its way.
    bool Holds(double now) const { return until && now < *until; }
    /// True once, the first time that it is asked after a hold has run out.
    bool RunsOut(double now) {
        if (!until || now < *until) return false;
        until.reset();
        return true;
    }
    /// When the hold runs out, if there is one.
    std::optional<double> Until() const { return until; }

private:
    bool isOnItsWay = false;
    std::optional<double> until;
};

}  // namespace wire
