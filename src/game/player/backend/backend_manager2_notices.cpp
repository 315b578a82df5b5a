// Lines of news for the player's social friends. Nothing waits for them, and a failure goes unremarked.

#include "game/player/backend/chain.h"
#include "wire/friends.h"

namespace game {

using namespace chain;

namespace {

constexpr const char* LAST_ONLINE_NOTICE = "Backend_Online_Notification";
constexpr TimeSpan BETWEEN_ONLINE_NOTICES = TimeSpan::FromMinutes(90);

// Empty when nobody is signed in.
std::string OwnName() {
    return TheBackend().CurrentUser() ? TheBackend().CurrentUser()->displayName : "";
}

// Friends without a token cannot be addressed and are left out, so the list may be empty.
Json FriendsTokens() {
    Json tokens = Json::array();
    for (const auto& [socialId, known] : FacebookController::Instance->facebookFriendDataDict) {
        if (!known.onlineData.myUserTokenId.empty()) tokens.push_back(known.onlineData.myUserTokenId);
    }
    return tokens;
}

/// Saying yes starts the next wait.
bool isValidTimeForNotification() {
    const DateTime now = WallClock().LocalNow();
    const std::optional<DateTime> last = DateTime::Parse(Preferences::GetString(LAST_ONLINE_NOTICE));
    // With no stored time, or one that cannot be read, there is no wait. After a notice at 12:00,
    // 13:29 is too early and 13:30 is not.
    if (last && now - *last < BETWEEN_ONLINE_NOTICES) return false;
    Preferences::SetString(LAST_ONLINE_NOTICE, now.ToString());
    return true;
}

}  // namespace

void BackendManager2::SendOnlineNotificationsToFacebookFriends() {
    // The login is tested first because isValidTimeForNotification stores the time when it says
    // yes. The other way round, a logged-out player would use up the wait without sending
    // anything.
    if (!TheSocialLogin().IsLoggedIn() || !isValidTimeForNotification()) return;
    TheBackend().Call(wire::op::ONLINE_NOTICE,
                      {{"nickname", OwnName()}, {"tokens", FriendsTokens()}, {"push", true}});
}

// Has no waiting time of its own: each call sends a notice, whatever the online notice did.
void BackendManager2::SendTournamentNotificationsToFacebookFriends(const std::string& tourneyName) {
    TheBackend().Call(
        wire::op::TOURNAMENT_NOTICE,
        {{"nickname", OwnName()}, {"tourneyName", tourneyName}, {"tokens", FriendsTokens()}, {"push", true}});
}

void BackendManager2::PokeFriendToComeOnline(const std::string& friendName, const std::string& friendToken) {
    if (!isValidFriendToPoke(friendToken)) return;
    TheBackend().Call(
        wire::op::POKE,
        {{"userName", OwnName()}, {"friendName", friendName}, {"friendToken", friendToken}, {"push", true}});
}

// More than a question: saying yes also enters the token in _pokeFriend, so asking twice gives
// true and then false. It is entered before the call goes out, so a poke that fails is not tried
// again either.
bool BackendManager2::isValidFriendToPoke(const std::string& friendToken) {
    if (CheckIsFriendAlreadyPoked(friendToken)) return false;
    _pokeFriend.push_back(friendToken);
    return true;
}

bool BackendManager2::CheckIsFriendAlreadyPoked(const std::string& friendToken) const {
    return std::ranges::count(_pokeFriend, friendToken) > 0;
}

}  // namespace game
