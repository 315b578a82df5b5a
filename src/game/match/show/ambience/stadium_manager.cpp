#include "game/match/show/ambience/stadium_manager.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr std::string_view HUMBLE_GROUNDS[] = {"3", "12", "13"};
constexpr float CROWD_DELAY = 0.6f;

std::string StoredStadiumName() {
    const auto name =
        GameData::intl_stadiumsdata.Find(Preferences::GetString(GameData::PREFS_SELECTED_STADIUM, "1"));
    return name ? GameData::StadiumTitle(*name) : std::string();
}

}  // namespace

void StadiumManager::LoadStadium() {
    isHumbleGround =
        std::ranges::count(HUMBLE_GROUNDS, Preferences::GetString(GameData::PREFS_SELECTED_STADIUM, "1")) > 0;
    for (const char* part : {"CommentaryBox", "OldScoreBoard"})
        scenery->Find(part)->SetActive(!isHumbleGround);
    Utility::InvokeLater(this, [this] { EnableAudienceAnim(true); }, CROWD_DELAY);
}

std::string VenueOfThisMatch() {
    const Ref<StadiumManager> stadium = FindOfType<StadiumManager>();
    return stadium ? stadium->VenueName() : StoredStadiumName();
}

std::string StadiumManager::VenueName() const {
    if (!isHumbleGround) return groundTitle;
    const std::string stored = StoredStadiumName();
    return stored.empty() ? groundTitle : stored;
}

void StadiumManager::EnableAudienceAnim(bool enable) {
    if (!isHumbleGround) isAudienceAnimEnabled = enable;
}

void StadiumManager::StartRain(float intensity) {
    if (!rain) rain = LoadLayout("match/rain")->Find<Image>("streaks");
    rain->SetActive(true);
    rain->color.a = intensity;
}

void StadiumManager::StopRain() {
    if (rain) rain->SetActive(false);
}

}  // namespace game
