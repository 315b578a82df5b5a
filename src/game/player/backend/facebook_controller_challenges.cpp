// The two ends of a challenge: the one that the user sends from the friends pop-up, and the one that arrives.

#include "base/strings.h"
#include "game/live/social/friend_rules.h"
#include "game/live/social/friends.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"

namespace game {

using namespace menu;

namespace {

/// Whoever accepts gets a head start into the room, so that the two do not both try to open it.
constexpr float ACCEPTANCE_DELAY = 3;
constexpr const char* NO_ROOM = "NoRoom";

BackendManager2& Backend() {
    return *BackendManager2::Instance;
}

void Answer(bool isGameFriend, bool accepted, const std::string& roomName, const std::string& friendToken) {
    isGameFriend ? Backend().GameFriendInviteResponse(accepted, roomName, friendToken)
                 : Backend().FacebookInviteResponse(accepted, roomName, friendToken);
}

}  // namespace

void FacebookController::SendInviteForFriendIndex(const std::string& friendId, int room, bool isGameFriend) {
    isChallengerGameFriend = isGameFriend;
    challengeSentFriendTokenId = FriendWithId(friendId, isGameFriend).onlineData.myUserTokenId;
    isGameFriend ? Backend().GameFriendSendInvite(challengeSentFriendTokenId, friendId, room)
                 : Backend().FacebookFriendSendInvite(challengeSentFriendTokenId, friendId, room);
}

void FacebookController::FriendChallengeRequestSentSuccess() {
    if (const auto popUp = FindOfType<FacebookPopUpUiManager>()) popUp->ChallengeSentSuccess();
}

void FacebookController::FriendChallengeRequestSentFailure() {
    FriendGameReplyNo();
}

void FacebookController::FriendGameReplyNo() {
    if (const auto popUp = FindOfType<FacebookPopUpUiManager>()) popUp->CancelChallengeSent();
}

void FacebookController::FriendChallengeCancelled() {
    isChallengerGameFriend ? Backend().CancelTheChallengeGameFriendInvite(challengeSentFriendTokenId)
                           : Backend().CancelTheChallengeInvite(challengeSentFriendTokenId);
}

void FacebookController::IncomingChallenge(const std::string& challengerId, const std::string& roomId,
                                           bool isGameFriend) {
    const Ref<UiManager> menu = UiManager::Find();
    if (!menu) return;
    const FriendData* challenger = FindFriend(challengerId, isGameFriend);
    if (!challenger) return LogError("challenge from id:{} - not a friend of user!", challengerId);
    const std::vector<RoomInfo>& rooms = Bank().allRoomsData.roomInfos;
    const int room = ParseInt(roomId).value_or(-1);
    if (room < 0 || room >= std::ssize(rooms)) return;

    inviteReceivedFbId = challengerId;
    isInviteReceivedGameFriend = isGameFriend;
    invitedRoomIndex = room;
    Deck().UserBusyStatusChange(true);
    menu->OpenFacebookInvitePanel(challenger->onlineData, rooms[room]);
}

void FacebookController::IncomingChallengeCancelled() {
    const Ref<UiManager> menu = UiManager::Find();
    if (!menu) return;
    Deck().UserBusyStatusChange(false);
    menu->facebookChallengeInvitePanel->SetActive(false);
}

void FacebookController::InviteReplyYes() {
    const Ref<UiManager> menu = UiManager::Find();
    if (Deck().Coins < Bank().allRoomsData.roomInfos.at(invitedRoomIndex).entryFee)
        return menu->OpenNotEnoughCoins();

    const CurrentOnlineData& challenger =
        FriendWithId(inviteReceivedFbId, isInviteReceivedGameFriend).onlineData;
    const std::string gameRoomName = PrivateRoomName(Deck().myUserDeviceId, challenger.myUserSaveId);
    Invoke("accept", ACCEPTANCE_DELAY,
           std::bind_front(Answer, isInviteReceivedGameFriend, true, gameRoomName, challenger.myUserTokenId));
    // Left standing, a challenge of the user's own could still be accepted, and pull him out of this match.
    menu->facebookPopUpUiManager->Close();
    StartFriendMatch(inviteReceivedFbId, invitedRoomIndex, gameRoomName);
}

void FacebookController::InviteReplyNo() {
    Deck().UserBusyStatusChange(false);
    Answer(isInviteReceivedGameFriend, false, NO_ROOM,
           FriendWithId(inviteReceivedFbId, isInviteReceivedGameFriend).onlineData.myUserTokenId);
}

}  // namespace game
