// The matchmaking scene's door to the relay: publishes the user's profile, then finds, makes or joins a room.
// Connection errors have no handler: the scene's countdown bounds every wait.
#pragma once

#include "engine/scene/component.h"
#include "game/live/online/lobby/search_rules.h"
#include "game/records/fwd.h"

namespace game {

class NetworkManager final : public Component {
public:
    /// Only players of the same version meet.
    static constexpr const char* MP_VERSION = "1.3.8";

    void StartRandomConnection(const RoomStanding& user);
    void StartPrivateConnection(const std::string& roomId);

    /// On the master, once both players are in.
    Event<> opponentArrived;
    /// The user cannot play in the private room that he joined; with the reason to show him.
    Event<const std::string&> roomRefused;

private:
    void OnCreate() override;

    void Connect();
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnRandomJoinFailed();
    void OnRoomChanged();
    void AdoptRoom(int roomIndex);
    void LoadGame(int newRoomID);
    void LeaveRoomDueToLockedStadiumOrLessCoins(bool isCoin);

    RoomStanding standing;
    /// Empty in a random search.
    std::string privateRoomName;
};

}  // namespace game
