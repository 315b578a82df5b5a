#include "game/player/data/shown_user_name.h"

#include "engine/host/preferences.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr const char* GUEST_MARK = "GUEST$";
constexpr const char* GUEST_LABEL = "GUEST";

}  // namespace

std::string ShownUserName(const std::string& stored, const std::string& nickName, bool olderRoad) {
    if (!stored.empty() && stored != GUEST_MARK) return stored;
    // The older road's home calls a guest a guest, whatever the live game has named him; its matches
    // must call him what his home does.
    if (olderRoad) return GUEST_LABEL;
    return nickName.empty() ? GUEST_LABEL : nickName;
}

std::string ShownUserName() {
    const Ref<UserDeckManager> deck = UserDeckManager::Instance;
    return ShownUserName(engine::Preferences::GetString(GameData::S_CUR_USERNAME), deck ? deck->NickName : "",
                         GameData::isOnOlderRoad);
}

}  // namespace game
