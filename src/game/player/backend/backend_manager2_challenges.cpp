// The calls that send, withdraw and answer a challenge, and the reply that comes back as a push.
// None is retried: the challenger's wait and the server's own expiry clean up after any that is lost.

#include "game/player/backend/chain.h"
#include "game/player/backend/friends.h"
#include "wire/friends.h"

namespace game {

using namespace chain;
using wire::GAME_FRIEND_CHALLENGES;
using wire::SOCIAL_CHALLENGES;

namespace {

// Details are merged over the two token fields and "push" is set last, so details cannot switch it
// off. The task is both logged on failure and returned: SendInvite and CancelInvite wait for its
// outcome, while SendInviteResponse drops it and leaves a failure to the log.
Task<Json> CallFriend(const wire::ChallengeChannel& channel, const char* name, const std::string& friendToken,
                      const Json& details = Json::object()) {
    Json payload = {{channel.tokenField, friendToken},
                    {channel.callerField, OwnFriendId(channel.isGameFriend)}};
    payload.update(details);
    payload["push"] = true;
    const Task<Json> call = TheBackend().Call(name, payload);
    call.Then(LogIfFailed);
    return call;
}

void SendInviteResponse(const wire::ChallengeChannel& channel, const std::string& friendToken, bool accepted,
                        const std::string& roomName) {
    CallFriend(channel, channel.respond, friendToken,
               {{"response", accepted ? "yes" : "no"}, {"gameRoomName", roomName}});
}

}  // namespace

// The friend's id and the room are kept before the routine starts, because SendInvite reads the
// room from the member and OnInviteReply needs both to open the match. Both channels share
// challengedRoomId and isChallengeSent, so one challenge at a time is tracked.
void BackendManager2::FacebookFriendSendInvite(const std::string& friendTokenId,
                                               const std::string& friendFacebookUserId, int room) {
    challengedFacebookUsedId = friendFacebookUserId;
    challengedRoomId = room;
    // A mark left from an earlier withdrawal would make OnInviteReply ignore a "yes" to this
    // challenge.
    isChallengeCancelled = false;
    StartRoutine(SendInvite(SOCIAL_CHALLENGES, friendTokenId));
}

void BackendManager2::GameFriendSendInvite(const std::string& friendTokenId,
                                           const std::string& gameFriendUserId, int room) {
    challengedGameFriendUserId = gameFriendUserId;
    challengedRoomId = room;
    StartRoutine(SendInvite(GAME_FRIEND_CHALLENGES, friendTokenId));
}

// The token is taken by value, since the routine goes on after the caller's string may be gone.
Routine BackendManager2::SendInvite(const wire::ChallengeChannel& channel, std::string friendToken) {
    const auto sent = co_await CallFriend(channel, channel.send, friendToken,
                                          {{"roomId", std::to_string(challengedRoomId)}});
    if (!sent.Succeeded()) co_return FacebookController::Instance->FriendChallengeRequestSentFailure();
    // From here on OnInviteReply listens to a reply; until the call has succeeded it drops one.
    isChallengeSent = true;
    FacebookController::Instance->FriendChallengeRequestSentSuccess();
}

void BackendManager2::CancelTheChallengeInvite(const std::string& friendTokenId) {
    // Set before the server has answered, so a "yes" that crosses the withdrawal starts no match,
    // even if the cancel call fails.
    isChallengeCancelled = true;
    StartRoutine(CancelInvite(SOCIAL_CHALLENGES, friendTokenId));
}

void BackendManager2::CancelTheChallengeGameFriendInvite(const std::string& friendTokenId) {
    StartRoutine(CancelInvite(GAME_FRIEND_CHALLENGES, friendTokenId));
}

Routine BackendManager2::CancelInvite(const wire::ChallengeChannel& channel, std::string friendToken) {
    // After a failed call the challenge still counts as sent, so a later "no" is still shown to
    // the player.
    if ((co_await CallFriend(channel, channel.cancel, friendToken)).Succeeded()) isChallengeSent = false;
}

void BackendManager2::FacebookInviteResponse(bool accepted, const std::string& roomName,
                                             const std::string& friendTokenId) {
    SendInviteResponse(SOCIAL_CHALLENGES, friendTokenId, accepted, roomName);
}

void BackendManager2::GameFriendInviteResponse(bool accepted, const std::string& roomName,
                                               const std::string& friendTokenId) {
    SendInviteResponse(GAME_FRIEND_CHALLENGES, friendTokenId, accepted, roomName);
}

// An answer counts only while a challenge is out, and taking one clears isChallengeSent. Of two
// "yes" pushes, the first starts the match and the second stops at the first line.
void BackendManager2::OnInviteReply(const PushMessage& message, bool isGameFriend) {
    if (!isChallengeSent || !message.contains("response")) return;
    if (message.at("response") == "no") {
        isChallengeSent = false;
        return FacebookController::Instance->FriendGameReplyNo();
    }
    // Only the social calls set and clear the cancelled mark. For a game friend it may be left
    // over from a social challenge, so it is not consulted.
    const bool isWithdrawn = isChallengeCancelled && !isGameFriend;
    if (message.at("response") != "yes" || isWithdrawn || !message.contains("gameRoomName")) return;
    isChallengeSent = false;
    StartFriendMatch(isGameFriend ? challengedGameFriendUserId : challengedFacebookUsedId, challengedRoomId,
                     message.at("gameRoomName"));
}

}  // namespace game
