// What happens each time the player arrives in the menu: after loading, after a match, or after signing in
// again.
#include "base/random.h"
#include "engine/host/preferences.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/player/economy/squad_figures.h"
#include "game/player/platform/gpgs_manager.h"
#include "game/player/platform/quality_settings_for_game.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"
#include "game/records/presentation/audio/sound_switch.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/shell/kit_bag_tutorial.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/menu_reminders.h"
#include "game/screens/shell/menu_rules.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/daily_watch_video_reward_handler.h"
#include "services/device.h"

namespace game {
namespace {

using namespace menu;

constexpr float LEAGUE_NEWS_DELAY = 0.5f;
/// For players from before the install version was recorded.
constexpr const char* OLDEST_VERSION = "0.2.3";

/// A new player starts with an empty store, but for what describes the device and its platform account, and
/// what the player earned on the single-player road, which is this device's and no account's. The
/// attribution network counts an installation's first sign-ins, which have happened.
void WipePreferences(bool isAppleUser) {
    constexpr std::array INSTALLATION_KEYS = {"MacFix", GameData::TRIGGRED_GUEST_LOGIN,
                                              GameData::TRIGGRED_APPLE_LOGIN};
    using Quality = QualitySettingsForGame;
    const int quality = Preferences::GetInt(Quality::QUALITY_KEY, Quality::LOW);
    const int maxOptions = Preferences::GetInt(Quality::MAX_OPTIONS_KEY, Quality::LOW);
    std::vector<const char*> kept;
    std::ranges::copy_if(INSTALLATION_KEYS, std::back_inserter(kept), &Preferences::HasKey);
    const std::string appleName = Preferences::GetString(MyPluginManager::AppleIdName);
    const std::string appleId = isAppleUser ? Preferences::GetString(MyPluginManager::AppleId) : "";
    const int loggedInAfterFtue = Preferences::GetInt(GameData::LOGGEDIN_AFTER_FTUE);

    Preferences::DeleteAllBut(GameData::SINGLE_PLAYER_PROGRESS);

    for (const char* key : kept) Preferences::SetInt(key, 1);
    if (!appleName.empty()) Preferences::SetString(MyPluginManager::AppleIdName, appleName);
    if (!appleId.empty()) Preferences::SetString(MyPluginManager::AppleId, appleId);
    if (isAppleUser) Preferences::SetInt(MyPluginManager::isAppleUser, 1);
    Preferences::SetInt(GameData::LOGGEDIN_AFTER_FTUE, loggedInAfterFtue);
    Preferences::SetInt(SOUND_SWITCH_KEY, 1);
    Preferences::SetInt(Quality::MAX_OPTIONS_KEY, std::max(maxOptions, quality));
    Preferences::SetInt(Quality::QUALITY_KEY, quality);
}

void CloseLoader() {
    if (MainLoaderUIManager::Instance) MainLoaderUIManager::Instance->CloseLoaderUi();
}

}  // namespace

void UiManager::OnStart() {
    GameData::isOnOlderRoad = false;
    CloseLoader();
    if (!Deck().startWithFtue) SetBasicNotifications();
    SetDefaultNotification();
    if (!Deck().noBackend || Deck().isInGame) InitialStart();
    EnableWhatsapp();
    if (!BackendManager2::Instance->isFromDeepLink) Invoke(&UiManager::CheckLeagueNews, LEAGUE_NEWS_DELAY);
    if (LeaderBoardManager::Instance) LeaderBoardManager::Instance->SetLatestBotApiStatus();
}

void UiManager::CheckLeagueNews() {
    node->GetInChildren<LeaderBooardUiManager>()->CheckForPromotionAndRelegation();
}

void UiManager::InitialStart() {
    Deck().DataUpdatesForUi();
    CloseLoader();
    SetUpRewardKitBags();
    SetUpWatachVideoCoins();
    // A link would take a newcomer out of the first run.
    if (Deck().startWithFtue || Deck().startWithFtue2) BackendManager2::Instance->ResetDeepLinking();
    Deck().startWithFtue ? StartNewUser() : StartReturningUser();
    RefreshHomeOffers();
    CountPlayDay();
}

void UiManager::StartNewUser() {
    // The free bag's clock started a moment ago on this same home page, which goes on counting it down: the
    // reset must not leave it to be started again, later, when the first match brings the player back.
    const std::string freeBagTime = Deck().freeKitBagOpeningTimeString;
    Deck().ResetAllMyData(/*keepStarterItems=*/true);
    Deck().freeKitBagOpeningTimeString = freeBagTime;
    WipePreferences(Deck().isAppleUser);
    ResetUiState();
    userProfilePicManager->ResetPic();
    QualitySettingsForGame::SetInitialQualityValue();
    isInFtueFlow = true;
    FtueSetUp();

    const services::DeviceInfo device = services::TheDevice().Info();
    Plugins().SendEventData(E_EVENT_NAME::Device_Data,
                            {QualitySettingsForGame::getRAMSize(), device.operatingSystem, device.model});
}

void UiManager::StartReturningUser() {
    UserDeckManager& deck = Deck();

    // A match that began and never reached its result page still holds its provisional loss.
    const bool wasFirstMatch = deck.TotalMatches < 1 && !deck.isFtue1_Complete;
    const bool wasInterrupted = deck.IsGamePlayInterrupted() && !wasFirstMatch;
    deck.isGamePlayStarted = false;
    deck.isInGame = false;
    if (wasInterrupted) {
        // Its result never reached the save, so neither does what it would have earned in the league.
        if (LeaderBoardManager::Instance) LeaderBoardManager::Instance->ForgetGainsAfter(deck.TotalMatches);
        MatchCompletedFromRoomId(deck.isWin, deck.matchScore);
    }

    userProfilePicManager->SetUpPicture();
    ResetUiState();
    if (deck.startWithFtue2) {
        isInFtueFlow = true;
        node->GetInChildren<KitBagTutorial>()->Begin();
    } else {
        deck.UserOnlineStatusChange();
        if (deck.firstInstallVersion.empty()) deck.firstInstallVersion = OLDEST_VERSION;
        if (!deck.isInTourneyGame) RunDailyChecks();
    }
    deck.isInTourneyGame ? OpenTournmentDetails(deck.TournamentId) : OpenMainScreen();
}

void UiManager::RunDailyChecks() {
    RunDailyOffers();
    if (!popUps->dailyWatchVideoRewardHandler->IsActiveSelf() && FacebookController::isFBLoggedIn() &&
        IsInviteDue(Deck().TotalMatches, Deck().facebookFriendsRewardsClaimedCount)) {
        ShowInviteMessagePopUp(true);
    }
    CheckForAchievements();
}

void UiManager::CountPlayDay() {
    UserDeckManager& deck = Deck();
    const DateTime now = BackendManager2::getServerDateTime().ToLocalTime();
    if (!IsNewPlayDay(deck.lastOnlineDate, now)) return;
    deck.lastOnlineDate = now.ToString();
    Report(E_EVENT_NAME::TotalPlayedDays, fmt::format("Total Days:{}", ++deck.totalPlayDays));
}

void UiManager::MatchCompletedFromRoomId(bool isWin, int score) {
    Deck().MatchCompletedFromRoomId(isWin, score);
    pages->playRoomsPanel->SetActive(false);
}

void UiManager::CheckForAchievements() {
    if (!GpgsManager::Instance || isInFtueFlow) return;
    using enum GpgsManager::E_LEADERBOARD_ID;
    for (const auto board : {TotalWins, TotalMatches, TotalSixes, TotalFours, TournamentWins,
                             TotalFriendsmatch, TotalTrophies}) {
        GpgsManager::Instance->SubmitScoreToLeaderboard(board);
    }
    GpgsManager::Instance->SubmitScoreToLeaderboard(TeamStrength, Utility::getTeamStrength());
}

}  // namespace game
