// What reaches the game unasked: pushes from the server, and the link that it was opened by.

#include "base/strings.h"
#include "game/backend/chain.h"
#include "game/data/game_data.h"

namespace game {

using namespace chain;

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
}

void BackendManager2::StopListeningToMessaging() {
    TheBackend().pushReceived.Remove(this);
}

void BackendManager2::OnMessageReceived(const services::PushMessage& message) {
    const auto type = message.find("msgType");
    if (type == message.end()) return;
    if (type->second == "facebook-logout" && message.contains("fbId")) LogoutFromMessage(message.at("fbId"));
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
    const std::string link =
        GameData::DEEPLINKING_ROOMID_SHARE_PART1 + roomId + GameData::DEEPLINKING_ROOMID_SHARE_PART2;
    LogInfo("Deep linking >>>>{}", link);
    return link;
}

}  // namespace game
