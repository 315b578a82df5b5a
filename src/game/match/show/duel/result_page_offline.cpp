// The way from a duel's end back to the offline set-up screens.
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/match/show/duel/result_page.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "services/relay.h"

namespace game {

void ResultPage::LoadMPHome() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // The quick match was played on this device alone, with no room to leave.
    if (Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH) != GameData::QUICK_MATCH) {
        services::TheRelay().LeaveRoom();
        services::TheRelay().Disconnect();
    }
    Scenes::Load(scenes::LOADING_TEAMS);
}

}  // namespace game
