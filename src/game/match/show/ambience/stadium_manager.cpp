/*
 * Fits the scenery to the stored ground, works out the venue's name, and shows or hides the rain.
 * The name is found in two steps: VenueOfThisMatch gathers the facts from preferences, the room
 * list and the built stadium, and ChooseVenue ranks them without reading anything else. A fact
 * that cannot be had stays empty, and the choice passes on to the next.
 */
#include "game/match/show/ambience/stadium_manager.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr std::string_view HUMBLE_GROUNDS[] = {"3", "12", "13"};
constexpr float CROWD_DELAY = 0.6f;

}  // namespace

void StadiumManager::LoadStadium() {
    isHumbleGround =
        std::ranges::count(HUMBLE_GROUNDS, Preferences::GetString(GameData::PREFS_SELECTED_STADIUM, "1")) > 0;
    for (const char* part : {"CommentaryBox", "OldScoreBoard"})
        scenery->Find(part)->SetActive(!isHumbleGround);
    // The delayed call goes through EnableAudienceAnim, so on a humble ground it does nothing.
    Utility::InvokeLater(this, [this] { EnableAudienceAnim(true); }, CROWD_DELAY);
}

// A duel takes its rented stadium first, then its room in capitals: a room "Mumbai" gives
// "MUMBAI". A duel with neither falls through to the stored title, as any other match does, and
// last to the ground's own.
std::string ChooseVenue(const VenueFacts& facts) {
    if (facts.isDuel) {
        if (!facts.duelStadium.empty()) return facts.duelStadium;
        if (!facts.roomName.empty()) return ToUpper(facts.roomName);
    }
    return facts.storedStadium.empty() ? facts.groundTitle : facts.storedStadium;
}

std::string VenueOfThisMatch() {
    using namespace GameData;
    const int format = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    VenueFacts facts{.isDuel = format == QUICK_MATCH || format == MULTIPLAYER_SCORE,
                     .duelStadium = Preferences::GetString(PREFS_DUEL_STADIUM),
                     .storedStadium = StadiumTitle(Preferences::GetString(PREFS_SELECTED_STADIUM, "1"))};
    if (CardBankManager::Instance && UserDeckManager::Instance) {
        const std::vector<RoomInfo>& rooms = CardBankManager::Instance->allRoomsData.roomInfos;
        const int room = UserDeckManager::Instance->CurrentPlayRoomIndex;
        // An index outside the list leaves the room's name empty rather than reading past the end.
        if (room >= 0 && room < std::ssize(rooms)) facts.roomName = rooms[size_t(room)].roomName;
    }
    if (const Ref<StadiumManager> stadium = FindOfType<StadiumManager>())
        facts.groundTitle = stadium->GroundTitle();
    return ChooseVenue(facts);
}

void StadiumManager::EnableAudienceAnim(bool enable) {
    if (!isHumbleGround) isAudienceAnimEnabled = enable;
}

// The layout is loaded at the first rain and kept, so a later call only shows it again and sets
// its strength, used directly as the streaks' opacity.
void StadiumManager::StartRain(float intensity) {
    if (!rain) rain = LoadLayout("match/rain")->Find<Image>("streaks");
    rain->SetActive(true);
    rain->color.a = intensity;
}

void StadiumManager::StopRain() {
    if (rain) rain->SetActive(false);
}

}  // namespace game
