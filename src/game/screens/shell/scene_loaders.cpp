/*
 * Drives two loading screens that share a bar and the busy status. AsyncSceneLoader enters a
 * match: it updates the deck's counts for a live one, picks the stadium, and follows the real
 * progress of the load while tips change. SceneLoader fills its bar by the clock alone and starts
 * the load only near the end. Relay messages held before a stadium loads are released when the
 * loader is destroyed.
 */
#include "game/screens/shell/scene_loaders.h"

#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/tips_manager.h"
#include "services/relay.h"

namespace game {
namespace {

using namespace menu;
using enum E_EVENT_NAME;

constexpr float PAUSE_BEFORE_STADIUM = 1;
constexpr float TIP_TIME = 0.75f;
constexpr float FULL_ENOUGH = 0.9f;

constexpr Band FRIEND_MATCH_BANDS[] = {
    {10, FriendsMatchesCount_GreaterThan10},   {25, FriendsMatchesCount_GreaterThan25},
    {50, FriendsMatchesCount_GreaterThan50},   {100, FriendsMatchesCount_GreaterThan100},
    {200, FriendsMatchesCount_GreaterThan200}, {500, FriendsMatchesCount_GreaterThan500},
};

void PlayMenuMusic(bool play) {
    // The music call is skipped when no audio manager exists yet.
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->BGMSound(play);
}

}  // namespace

REGISTER_CONTROLLER(AsyncSceneLoader);
REGISTER_CONTROLLER(SceneLoader);

std::string_view StadiumFor(int roomIndex, int totalMatches) {
    // A total of zero wins over the room index, so the last stadium in the list is used whatever
    // room was entered.
    if (totalMatches == 0) return scenes::STADIUMS.back();
    return scenes::STADIUMS[roomIndex >= 0 && roomIndex < std::ssize(scenes::STADIUMS) ? roomIndex : 0];
}

void LoadingScreen::OnApplicationPause(bool paused) {
    // Quitting arrives here too, as a pause, so it clears the busy status in the same way.
    Deck().UserBusyStatusChange(!paused);
}

// Defined here because the header only forward-declares TipsManager, whose full type is known in
// this source.
AsyncSceneLoader::AsyncSceneLoader() = default;

void AsyncSceneLoader::OnStart() {
    PlayMenuMusic(false);

    UserDeckManager& deck = Deck();
    // The offline road's matches load here too. They belong to its own record: counted here, or left
    // unfinished as a live match would be, a two-innings match would be a live loss on the way home.
    if (deck.isInGame) {
        const int room = deck.CurrentPlayRoomIndex;
        if (room >= 0 && room < std::ssize(deck.userStadiumDatas))
            ++deck.userStadiumDatas[room].matchesPlayed;
        // Only a match in a friends' room raises this total, and the bands see the raised value:
        // going from 25 to 26 reports both the 10 and the 25 event.
        if (!GameData::friendsRoomName.empty())
            ReportBands(FRIEND_MATCH_BANDS, "FriendsMatchCount_", ++deck.TotalFriendsMatch);
        deck.BeginGamePlay();
    }

    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    const int lastRoom = Preferences::GetInt(GameData::str_KVRLive_LastRoomPlayed);
    StartRoutine(LoadYourAsyncScene(std::string(StadiumFor(lastRoom, deck.TotalMatches))));
}

// The name is taken by value so that the coroutine owns it across its waits; a view or reference
// could outlive its source.
Routine AsyncSceneLoader::LoadYourAsyncScene(std::string levelName) {
    co_await Seconds(PAUSE_BEFORE_STADIUM);
    LogInfo("<color=green> stadium name: </color>{}", levelName);
    // The hold must be in place before the load begins, and only this format takes it, whereas
    // OnDestroy releases for every format.
    if (Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH) ==
        GameData::MULTIPLAYER_SCORE) {
        services::TheRelay().HoldMessages();
    }
    Scenes::LoadWithProgress(levelName);
    for (float timer = 0; Scenes::IsLoading(); timer += Time::Delta()) {
        pbLoadingBar->SetValue(Scenes::Progress());
        // The timer restarts with each tip, so a new one comes each time a little more than 0.75
        // seconds have passed.
        if (timer > TIP_TIME) {
            timer = 0;
            tips->ShowRandomTip();
        }
        co_await NextFrame();
    }
}

void AsyncSceneLoader::OnDestroy() {
    // A frame later the match has started, and can hear what the opponent sent meanwhile.
    InvokeLater(0, [] { services::TheRelay().ReleaseMessages(); });
}

void SceneLoader::OnStart() {
    // Only the main menu is redirected; a loader aimed at any other scene keeps its target.
    if (levelName == scenes::MAIN_MENU && GameData::isOnOlderRoad) levelName = scenes::HOME;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    PlayMenuMusic(true);
}

void SceneLoader::OnUpdate() {
    pbLoadingBar->SetValue(pbLoadingBar->Value() + Time::Delta() / loadingTime);
    // With the default loadingTime of 2, an empty bar gets to 0.9 after about 1.8 seconds.
    if (pbLoadingBar->Value() >= FULL_ENOUGH) Scenes::Load(levelName);
}

}  // namespace game
