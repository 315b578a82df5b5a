// A player on the relay with no game behind him: he says exactly what the test tells him to.
// Two of them, passing on what they hear, make a slow line between two real games.
#pragma once

#include <deque>

#include "base/task.h"
#include "journeys/game.h"
#include "services/relay.h"
#include "services/services.h"

namespace journeys {

class ScriptedPlayer : public base::Tracked {
public:
    /// Signs in as a new guest, and joins or makes that private room.
    ScriptedPlayer(const Server& server, const std::string& room, const services::RelayProperties& profile);

    services::Relay& Relay() { return online.GetRelay(); }
    /// What he has said reaches the server, and what it holds for him is delivered.
    void Pump();

private:
    template <class T>
    T Await(const base::Task<T>& task);

    base::TempFolder folder;
    services::Services online;
};

/// Plays the host to the guest in a room of its own, and the guest to the host in his.
class SlowLine : public base::Tracked {
public:
    static constexpr const char* GUESTS_ROOM = "999999";

    SlowLine(const Server& server, double delaySeconds);

    /// Once the guest is in his room.
    void Reach(const std::string& hostsRoom);
    /// Passes on whatever was said long enough before this moment of the games' time.
    void Carry(double now);

private:
    struct Parcel {
        double due;
        ScriptedPlayer* through;
        services::RelayEvent event;
    };

    void Forward(ScriptedPlayer& from, ScriptedPlayer& to);

    const Server& server;
    const double delay;
    ScriptedPlayer toGuest;
    std::optional<ScriptedPlayer> toHost;
    std::deque<Parcel> onTheWay;
    double time = 0;
};

}  // namespace journeys
