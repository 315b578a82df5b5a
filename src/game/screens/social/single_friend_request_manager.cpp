/*
 * Fills a request row from the controller's stored requests and sends either answer back to that
 * controller under the stored id, so SetUp must run before a button is pressed.
 */
#include "game/screens/social/single_friend_request_manager.h"

#include "engine/ui/layout.h"
#include "game/player/social/game_friends_controller.h"
#include "game/screens/social/player_plate.h"

namespace game {

REGISTER_CONTROLLER(SingleFriendRequestManager);

void SingleFriendRequestManager::OnBind() {
    OnClick("accept", [this] { AcceptFriendRequest(true); });
    OnClick("reject", [this] { AcceptFriendRequest(false); });
}

void SingleFriendRequestManager::SetUp(const std::string& userId) {
    friendUserId = userId;
    // The request must still be in the dictionary here, since at() never adds a missing entry.
    node->Find<PlayerPlate>("plate")->Show(
        GameFriendsController::Instance->friendRequestDataDict.at(userId).onlineData);
}

void SingleFriendRequestManager::AcceptFriendRequest(bool accepted) {
    GameFriendsController::Instance->AnswerRequest(friendUserId, accepted);
}

}  // namespace game
