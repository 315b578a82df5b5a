// What reaches the game unasked: pushes from the server, and the link that it was opened by.

#include "base/strings.h"
#include "game/player/backend/chain.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "services/notifications.h"
#include "wire/friends.h"

namespace game {

using namespace chain;

namespace {

constexpr const char* ROUND_START = "tournament-round-start";
/// News of a round waits for the menu no longer than a round can be entered.
constexpr int ROUND_NEWS_SECONDS = 300;

std::string ValueOf(const services::PushMessage& message, const std::string& key) {
    return message.contains(key) ? message.at(key) : "";
}

/// As a phone shows a push that is meant for the player and not for the game.
void ShowAsNotification(const services::PushMessage& message) {
    services::TheNotifications().Schedule({.title = ValueOf(message, "title"),
                                           .text = ValueOf(message, "body"),
                                           .fireTime = WallClock().LocalNow()});
}

}  // namespace

std::string RoomIdInLink(std::string_view link) {
    // A shared invitation carries the real address as its "link" parameter, with others after it.
    for (const std::string& parameter : Split(link.substr(link.find('?') + 1), "&")) {
        constexpr std::string_view INNER = "link=";
        if (parameter.starts_with(INNER)) return RoomIdInLink(parameter.substr(INNER.size()));
    }
    const std::string address = PercentDecode(link);
    return std::string(Trim(Split(Split(address, "=").back(), "/").front()));
}

void BackendManager2::StartListeningToMessaging() {
    StopListeningToMessaging();
    TheBackend().pushReceived.Add(this, &BackendManager2::OnMessageReceived);
    // The server tells of an open round on signing in, long before the game has loaded.
    const auto unheard = std::exchange(TheBackend().unheardPushes, {});
    if (unheard.contains(ROUND_START)) OnMessageReceived(unheard.at(ROUND_START));
}

void BackendManager2::StopListeningToMessaging() {
    TheBackend().pushReceived.Remove(this);
}

void BackendManager2::OnMessageReceived(const services::PushMessage& message) {
    const std::string type = ValueOf(message, "msgType");
    if (type.empty()) return ShowAsNotification(message);
    if (type == "facebook-logout" && message.contains("fbId")) LogoutFromMessage(message.at("fbId"));
    if (type == ROUND_START && message.contains("tournamentId"))
        StartRoutine(AnnounceTournamentRound(message));

    FacebookController& social = *FacebookController::Instance;
    for (const wire::ChallengeChannel* channel : wire::CHALLENGE_CHANNELS) {
        if (type == channel->invitePush) {
            challengePushed(ValueOf(message, "challengerFbId"), ValueOf(message, "roomId"),
                            channel->isGameFriend);
        }
        if (type == channel->cancelPush) social.IncomingChallengeCancelled();
        if (type == channel->replyPush) OnInviteReply(message, channel->isGameFriend);
    }
}

Routine BackendManager2::AnnounceTournamentRound(PushMessage message) {
    for (int waited = 0; !tournamentRoundOpened.HasListeners(); ++waited) {
        if (waited == ROUND_NEWS_SECONDS) co_return;
        co_await RealSeconds(1);
    }
    if (ValueOf(message, "userId") != GetUserID()) co_return;
    tournamentRoundOpened(message.at("tournamentId"));
}

void BackendManager2::OnDynamicLinkReceived(const std::string& link) {
    const std::string roomId = RoomIdInLink(link);
    LogInfo("Received dynamic link {}", link);
    LogInfo("Final Room Id in deeplinking call back >>  = :  {}", roomId);
    // The same link twice withdraws it.
    if (roomId == tempRoomId) return ResetDeepLinking();
    DeepLinkRoomId = tempRoomId = roomId;
    isFromDeepLink = true;
}

void BackendManager2::ResetDeepLinking() {
    isFromDeepLink = false;
    DeepLinkRoomId.clear();
}

std::string BackendManager2::GetDynamicLink(const std::string& roomId) {
    return RoomInvitationLink(roomId);
}

}  // namespace game
