// The two ends of a challenge: the one that the user sends from the friends pop-up, and the one that arrives.

#include "base/strings.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/friends.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/social/friend_rules.h"

namespace game {

namespace {

/// Whoever accepts gets a head start into the room, so that the two do not both try to open it.
constexpr float ACCEPTANCE_DELAY = 3;
// Fills the place of the room name in a refusal, where there is no room to meet in.
constexpr const char* NO_ROOM = "NoRoom";

BackendManager2& Backend() {
    return *BackendManager2::Instance;
}

UserDeckManager& Deck() {
    return *UserDeckManager::Instance;
}

CardBankManager& Bank() {
    return *CardBankManager::Instance;
}

// Sends the answer by the road for that kind of friend. It is a free function that gets all it
// needs as arguments, so InviteReplyYes can bind it to a delayed call.
void Answer(bool isGameFriend, bool accepted, const std::string& roomName, const std::string& friendToken) {
    isGameFriend ? Backend().GameFriendInviteResponse(accepted, roomName, friendToken)
                 : Backend().FacebookInviteResponse(accepted, roomName, friendToken);
}

}  // namespace

// Keeps the kind of friend and his token, since FriendChallengeCancelled is given neither and must
// reach the same friend by the same road. A second challenge replaces them. The id has to come
// from the friends list.
void FacebookController::SendInviteForFriendIndex(const std::string& friendId, int room, bool isGameFriend) {
    isChallengerGameFriend = isGameFriend;
    challengeSentFriendTokenId = FriendWithId(friendId, isGameFriend).onlineData.myUserTokenId;
    isGameFriend ? Backend().GameFriendSendInvite(challengeSentFriendTokenId, friendId, room)
                 : Backend().FacebookFriendSendInvite(challengeSentFriendTokenId, friendId, room);
}

void FacebookController::FriendChallengeRequestSentSuccess() {
    challengeDelivered();
}

// To the menu, a challenge that could not be sent is the same as one that was refused: it will not
// be played.
void FacebookController::FriendChallengeRequestSentFailure() {
    FriendGameReplyNo();
}

void FacebookController::FriendGameReplyNo() {
    challengeTurnedDown();
}

void FacebookController::FriendChallengeCancelled() {
    isChallengerGameFriend ? Backend().CancelTheChallengeGameFriendInvite(challengeSentFriendTokenId)
                           : Backend().CancelTheChallengeInvite(challengeSentFriendTokenId);
}

// Checks the challenger and the room before it stores anything, so a rejected challenge leaves an
// earlier one untouched. An accepted one replaces what was held and marks the user as busy until
// he refuses or the challenge is withdrawn.
std::optional<FacebookController::IncomingChallengeNews> FacebookController::IncomingChallenge(
    const std::string& challengerId, const std::string& roomId, bool isGameFriend) {
    const FriendData* challenger = FindFriend(challengerId, isGameFriend);
    if (!challenger) {
        LogError("challenge from id:{} - not a friend of user!", challengerId);
        return std::nullopt;
    }
    const std::vector<RoomInfo>& rooms = Bank().allRoomsData.roomInfos;
    // Text that is no number becomes -1 and is caught by the range check. With three rooms, "0" to
    // "2" pass, while "3", "-1" and "abc" give no challenge.
    const int room = ParseInt(roomId).value_or(-1);
    if (room < 0 || room >= std::ssize(rooms)) return std::nullopt;

    inviteReceivedFbId = challengerId;
    isInviteReceivedGameFriend = isGameFriend;
    invitedRoomIndex = room;
    inviteReceivedFrom = challenger->onlineData;
    Deck().UserBusyStatusChange(true);
    return IncomingChallengeNews{challenger->onlineData, rooms[room]};
}

void FacebookController::IncomingChallengeCancelled() {
    // Has to come before the status change: without a listening menu the user may be in a match,
    // and clearing the busy mark would show him as free.
    if (!challengeWithdrawn.HasListeners()) return;
    Deck().UserBusyStatusChange(false);
    challengeWithdrawn();
}

// A balance equal to the fee is enough: 500 coins pay for a room of 500. The index was checked
// when the challenge came in; `at` throws if the list of rooms has since become too short for it.
bool FacebookController::CanAcceptInvite() const {
    return Deck().Coins >= Bank().allRoomsData.roomInfos.at(invitedRoomIndex).entryFee;
}

const CurrentOnlineData& FacebookController::InviteReceivedFrom() const {
    // The friends' lists are fetched again while a banner stands; the latest record is the one to answer.
    const FriendData* challenger = FindFriend(inviteReceivedFbId, isInviteReceivedGameFriend);
    // The held copy steps in when the challenger has dropped out of the list, so there is still a
    // token to answer to.
    return challenger ? challenger->onlineData : inviteReceivedFrom;
}

// Does not look at the coins itself, so CanAcceptInvite has to be asked first. The room name is
// worked out once and used for both the answer and the user's own match, because the two players
// meet by it.
void FacebookController::InviteReplyYes() {
    const CurrentOnlineData& challenger = InviteReceivedFrom();
    const std::string gameRoomName = PrivateRoomName(Deck().myUserDeviceId, challenger.myUserSaveId);
    // `bind_front` stores copies of the room name and the token, so the delayed answer does not
    // depend on the challenger's record, which may change or go in the meantime. The match below
    // is started at once, three seconds ahead of the answer.
    Invoke("accept", ACCEPTANCE_DELAY,
           std::bind_front(Answer, isInviteReceivedGameFriend, true, gameRoomName, challenger.myUserTokenId));
    StartFriendMatch(inviteReceivedFbId, invitedRoomIndex, gameRoomName);
}

// Frees the user for other challenges, then refuses by the road on which this one came.
void FacebookController::InviteReplyNo() {
    Deck().UserBusyStatusChange(false);
    Answer(isInviteReceivedGameFriend, false, NO_ROOM, InviteReceivedFrom().myUserTokenId);
}

}  // namespace game
