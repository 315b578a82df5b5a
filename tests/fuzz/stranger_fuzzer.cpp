// Another player's records as this game shows them: his online record, which friends' lists and leagues
// read, and his public record, which his page shows. Both are his to write, so they may hold anything the
// server lets a save hold. An input is {"player": online record, "record": changes to a sound public record},
// the changes laid over this player's own, so that a small input still reaches deep.
#include "base/json.h"
#include "fuzz/fuzzer.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/screens/social/facebook_friend_detail_page_manager.h"
#include "support/menu_test.h"

namespace fuzz {
namespace {

using namespace game;

struct Rig : support::MenuTest {
    Rig() { ReachHome(); }
    void TestBody() override {}

    void Show(const std::string_view input) {
        const std::optional<Json> json = base::ParseJson(input);
        if (!json || !json->is_object()) return;
        Json sound = base::ToJson(UserSaveLoadManager::Instance->ConvertSaveDataToObject().publicData);
        if (base::Member(*json, "record").is_object()) sound.merge_patch(base::Member(*json, "record"));
        const std::optional<UserPublicData> record = base::FromJson<UserPublicData>(sound);
        const std::optional<CurrentOnlineData> player = OnlineDataOf(base::Member(*json, "player"));
        if (!record || !player) return;
        FacebookFriendDetailPageManager::Find()->OpenUserDetails(*player, *record);
        RunFor(0.5f);
        PressBack();
        RunFor(0.2f);
    }
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    rig.Show(input);
}

}  // namespace fuzz
