// The callables and pushes between friends. Social friends and game friends challenge each other in the same
// way, but each kind on a channel with names of its own.
#pragma once

#include <string_view>

namespace wire {

struct ChallengeChannel {
    bool isGameFriend;
    /// The callables, and the members in which they name the addressee's push token and the caller.
    const char* send;
    const char* cancel;
    const char* respond;
    const char* tokenField;
    const char* callerField;
    /// The `msgType` of the push that each callable causes.
    const char* invitePush;
    const char* cancelPush;
    const char* replyPush;
};

inline constexpr ChallengeChannel SOCIAL_CHALLENGES{
    .isGameFriend = false,
    .send = "sendInvite",
    .cancel = "cancelInvite",
    .respond = "inviteResponse",
    .tokenField = "text",
    .callerField = "fbId",
    .invitePush = "invite",
    .cancelPush = "invite-cancel",
    .replyPush = "invite-reply",
};

inline constexpr ChallengeChannel GAME_FRIEND_CHALLENGES{
    .isGameFriend = true,
    .send = "friends-sendInvite",
    .cancel = "friends-cancelInvite",
    .respond = "friends-inviteResponse",
    .tokenField = "token",
    .callerField = "userId",
    .invitePush = "gamefriend-invite",
    .cancelPush = "gamefriend-invite-cancel",
    .replyPush = "gamefriend-invite-reply",
};

inline constexpr const ChallengeChannel* CHALLENGE_CHANNELS[] = {&SOCIAL_CHALLENGES, &GAME_FRIEND_CHALLENGES};

/// How the name of an accepted challenge's room begins.
constexpr std::string_view CHALLENGE_ROOM_PREFIX = "KVRLPVTROOM";

namespace op {
/// {myUserId, friendUserId} -> {response}
constexpr std::string_view ACCEPT_FRIEND = "friends-acceptFriendRequest";
constexpr std::string_view REJECT_FRIEND = "friends-rejectFriendRequest";
constexpr std::string_view REMOVE_FRIEND = "friends-removeFriendFromUser";
/// {tokens}, {tokens, tourneyName} and {friendToken}. Each pushes a {title, body} that has no `msgType`.
constexpr std::string_view ONLINE_NOTICE = "sendOnlineNotification";
constexpr std::string_view TOURNAMENT_NOTICE = "sendTournamentNotification";
constexpr std::string_view POKE = "sendPokeToFriend";
}  // namespace op

}  // namespace wire
