// The real-time relay: lobbies, rooms of two, player properties, events and remote calls, all in order.
// Events fire on later frames. After LeaveRoom or Disconnect nothing that was on its way is delivered.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "wire/relay_messages.h"

namespace services {

using RelayValue = wire::relay::Value;
using RelayProperties = wire::relay::Properties;
using RelayPlayer = wire::relay::Player;
using RelayEvent = wire::relay::Event;
using RemoteCall = wire::relay::RemoteCall;

class Relay {
public:
    virtual ~Relay() = default;

    /// Set these before Connect. Properties are merged, read back at once, and reach the room later.
    virtual void SetPlayerName(const std::string& name) = 0;
    virtual void SetPlayerProperties(const RelayProperties& changes) = 0;

    /// Needs a signed-in user. Only players of the same version meet. Leaves any room first.
    virtual void Connect(const std::string& version) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    virtual void JoinLobby(const std::string& name) = 0;
    /// `C0 BETWEEN a AND b AND C1 BETWEEN c AND d AND C2 = 'v'`, against the rooms of the lobby joined.
    virtual void JoinRandomRoom(const std::string& filter) = 0;
    /// An open room for two in the lobby joined, which random joins can find by these properties.
    virtual void CreateRoom(const RelayProperties& properties) = 0;
    /// A room for two that only its name finds. Nothing happens when it is full.
    virtual void JoinOrCreateRoom(const std::string& name) = 0;
    /// Leaves the lobby too.
    virtual void LeaveRoom() = 0;

    /// Empty outside a room.
    virtual const std::string& RoomName() const = 0;
    /// Oldest first, this player included; the first is the master. Empty outside a room.
    virtual std::span<const RelayPlayer> Players() const = 0;
    virtual const RelayPlayer& LocalPlayer() const = 0;

    bool InRoom() const { return !Players().empty(); }
    bool IsMaster() const { return InRoom() && Players().front().id == LocalPlayer().id; }
    /// Null when there is none. Good until the next frame.
    const RelayPlayer* Master() const { return InRoom() ? &Players().front() : nullptr; }
    const RelayPlayer* OtherPlayer() const;

    /// To the other player only. Outside a room this and CallAll do nothing.
    virtual void RaiseEvent(uint8_t code, RelayValue content = {}) = 0;
    /// Fires `remoteCalled` here at once, and then at the other player's.
    virtual void CallAll(const std::string& name, std::vector<RelayValue> arguments = {}) = 0;

    /// Call as a scene load starts: what arrives is kept back until the next scene runs.
    virtual void HoldMessages() = 0;
    virtual void ReleaseMessages() = 0;

    /// The round trip, in milliseconds.
    virtual int Ping() const = 0;
    /// How long the game may stay minimised before the connection counts as lost.
    virtual void SetBackgroundTimeout(float seconds) = 0;

    base::Event<> connectedToMaster;
    base::Event<> lobbyJoined;
    base::Event<> randomJoinFailed;
    base::Event<> roomCreated;
    /// For the creator too. Everyone's properties can be read by now.
    base::Event<> roomJoined;
    base::Event<const RelayPlayer&> playerEntered;
    base::Event<const RelayPlayer&> playerLeft;
    /// Not fired by Disconnect.
    base::Event<> connectionLost;
    base::Event<const RelayEvent&> eventReceived;
    /// A listener answers the names that it accepts and ignores the rest.
    base::Event<const RemoteCall&> remoteCalled;
};

Relay& TheRelay();

}  // namespace services
