// The Relay over our own server, on the connection that the backend has signed in.
// The room's state changes as each notice is delivered, so a listener sees the room as it was just then.
#pragma once

#include <deque>

#include "services/online/server_link.h"
#include "services/relay.h"

namespace services {

class RelayClient final : public Relay, public base::Tracked {
public:
    RelayClient(ServerLink& link, const base::Clock& clock);

    void SetPlayerName(const std::string& name) override { local.name = name; }
    void SetPlayerProperties(const RelayProperties& changes) override;

    void Connect(const std::string& version) override;
    void Disconnect() override;
    bool IsConnected() const override { return state == State::Connected; }

    void JoinLobby(const std::string& name) override;
    void JoinRandomRoom(const std::string& filter) override;
    void CreateRoom(const RelayProperties& properties) override;
    void JoinOrCreateRoom(const std::string& name) override;
    void LeaveRoom() override;

    const std::string& RoomName() const override { return roomName; }
    std::span<const RelayPlayer> Players() const override { return players; }
    const RelayPlayer& LocalPlayer() const override { return local; }

    void RaiseEvent(uint8_t code, RelayValue content) override;
    void CallAll(const std::string& name, std::vector<RelayValue> arguments) override;
    void HoldMessages() override { holding = true; }
    void ReleaseMessages() override { holding = false; }

    int Ping() const override;
    void SetBackgroundTimeout(float seconds) override { backgroundTimeout = seconds; }

    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return inBackgroundSince.has_value(); }
    void CheckBackgroundTimeout();
    void Update();

private:
    using Notice = wire::relay::Notice;
    enum class State { Disconnected, Connecting, Connected };

    /// Forgets the room, and whatever is still on its way from it.
    void StartNewStay();
    void Lose();
    void MeasurePing();
    int MillisecondsSince(double steadySeconds) const;
    void Deliver(const Notice& notice);
    void DeliverPlayerNews(Notice::Kind kind, const RelayPlayer& player);
    RelayPlayer* FindPlayer(int id);

    ServerLink& link;
    const base::Clock& clock;
    State state = State::Disconnected;
    int stay = 0;
    RelayPlayer local;
    std::string roomName;
    std::vector<RelayPlayer> players;

    std::deque<Notice> notices;
    bool holding = false;
    /// Past the most notices that are kept while held; logged once.
    bool isDroppingNotices = false;

    int pingMilliseconds = 0;
    double nextPing = 0;
    bool isPingOut = false;
    /// Since when the server has owed an answer: to a ping, or on a connection that has gone.
    std::optional<double> unansweredSince;
    float backgroundTimeout = 10;
    std::optional<base::DateTime> inBackgroundSince;
};

}  // namespace services
