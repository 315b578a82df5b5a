// One client's connection, and what it has proved about itself so far.
// Every rule takes the caller's identity from here and never from what the caller says.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "wire/listener.h"

namespace server {

/// Thrown by a handler to turn the caller down. The text goes back to the caller.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* otherwise) {
    if (!condition) throw Refusal(otherwise);
}

/// Allows a burst, and then a steady rate.
class RateLimit {
public:
    RateLimit(double burst, double perSecond) : burst(burst), perSecond(perSecond), credit(burst) {}

    bool Take(double now, double cost = 1) {
        credit = std::min(burst, credit + (now - lastTaken) * perSecond);
        lastTaken = now;
        if (credit < cost) return false;
        credit -= cost;
        return true;
    }

private:
    double burst;
    double perSecond;
    double credit;
    double lastTaken = 0;
};

struct Session {
    bool IsSignedIn() const { return !uid.empty(); }

    wire::ConnectionId id = 0;
    std::string deviceId;
    std::string deviceProof;
    std::string pushToken;

    /// Empty until sign-in.
    std::string uid;
    /// The social account that this user signs in with; empty for a guest.
    std::string userSocialId;
    /// The social account whose token this connection holds, whoever is signed in.
    std::string heldSocialId;

    /// What the connection may send, in small messages, before it is closed as a flood. A duel sends about 15
    /// a second and a save costs about 5.
    RateLimit allowance{3000, 300};
};

}  // namespace server
