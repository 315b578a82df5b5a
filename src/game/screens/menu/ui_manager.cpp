// The menu's life in its scene, the home page and the top panel.
#include "game/screens/shell/ui_manager.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"

#include "base/random.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/data/game_data.h"
#include "game/screens/economy/kit_bag_drop_panel_manager.h"
#include "game/screens/economy/kit_bag_pop_up_manager.h"
#include "game/screens/economy/kit_bag_slot_ui_manager.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/economy/squad_page.h"
#include "game/screens/economy/swapping_player_panel_manager.h"
#include "game/screens/setup/flag_picker.h"
#include "game/screens/setup/starting_xi_ui_manager.h"
#include "game/screens/setup/starting_xi_ui_manager_ipl.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/social/facebook_pop_up_ui_manager.h"
#include "game/screens/social/tournaments/tournament_ready_slider_handler.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"
#include "game/screens/store/daily_objectives_manager.h"
#include "game/screens/store/daily_rewards_handler.h"
#include "game/screens/store/daily_watch_video_reward_handler.h"
#include "game/screens/store/iap_message_ui_manager.h"
#include "game/screens/store/offer_panel_manager.h"
#include "game/screens/store/starter_pack_handler.h"
#include "game/screens/store/store_panel_manager.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(UiManager);

// Both holders are made before any binding, since OnBind and the methods it calls already reach
// through them.
UiManager::UiManager() : pages(std::make_unique<MenuPages>()), popUps(std::make_unique<MenuPopUps>()) {}

// Defined in this file because destroying the two holders needs their complete types, which the
// includes above provide.
UiManager::~UiManager() = default;

Ref<UiManager> UiManager::Find() {
    return FindOfType<UiManager>();
}

void UiManager::OnBind() {
    BindHomePanels();
    BindRoomEntry();
    BindTournaments();
    BindStore();
    AnswerBackKey("Home", node, [this] { popUps->quitPanel->SetActive(true); });
}

void UiManager::OnCreate() {
    ResetUiState();
}

// Each subscription here has its removal in OnDisable, keyed by `this`. Add to both or neither: a
// leftover listener would be called on a menu that is hidden or gone.
void UiManager::OnEnable() {
    currentUserLocation = UILoc::mainpage;

    Deck().UpdateCoins.Add(this, &UiManager::UpdateCoinTextUi);
    Deck().UpdateGems.Add(this, &UiManager::UpdateGemsTextUi);
    Deck().UpdateTrophies.Add(this, &UiManager::UpdateTrophiesTextUi);
    Deck().UpdateKitBags.Add(this, &UiManager::UpdateKitBagSlots);
    Deck().UpdateUserProfile.Add(this, &UiManager::UpdateUserProfileTopPanel);
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this, &UiManager::AddCoinsAfterVideoComplete);
    ListenToPlayer();
}

void UiManager::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
    StopListeningToPlayer();
    // The deck may be destroyed before the menu when everything is torn down. The removals that do
    // not need it come before this line, so they still happen.
    if (!UserDeckManager::Instance) return;
    Deck().UpdateCoins.Remove(this);
    Deck().UpdateGems.Remove(this);
    Deck().UpdateTrophies.Remove(this);
    Deck().UpdateKitBags.Remove(this);
    Deck().UpdateUserProfile.Remove(this);
}

void UiManager::OnUpdate() {
    // Acts on the release of the key. During the first run the press is dropped altogether, before
    // even the plugins see it.
    if (Input::WasKeyReleased(BACK_KEY) && !isInFtueFlow) OnBackButtonClick();
}

void UiManager::OnApplicationPause(bool paused) {
    // Time went on while the application was in the background, so the slots are drawn again on
    // return.
    if (!paused) UpdateKitBagSlots();
}

void UiManager::OnBackButtonClick() {
    // The plugins get the first claim on the key; if they take it, no page of the menu reacts.
    if (Plugins().TakeBackKey()) return;
    // Until the first run is complete, the press goes in as "Busy" instead of "Home", the layer on
    // which this class offers to quit.
    PressBackKey(Deck().isFtueComplete ? "Home" : "Busy");
}

// Forgets the last match's room and friend, closes what may be open, and shows the home page last.
// It runs when the menu is created, on entry for new and returning players, and before a guided
// tour, so it must work from any page.
void UiManager::ResetUiState() {
    GameData::isGamePlay_FTUE = false;
    GameData::isConnectToAI = false;
    GameData::friendsRoomName.clear();
    GameData::friendsUserId.clear();
    GameData::friendsUserProfilePicID = 0;

    if (!Deck().startWithFtue) SetSelectedObjectsForUICharacter();
    // Left over from a league match, it would turn the squad button into the league page.
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, 0);
    isIplModeSelected = false;
    // The list holds pointers so that the handles are not copied. A handle of another type would
    // not fit, and is closed by a line of its own below.
    for (const Bound<Node>* page :
         {&pages->playModesPanel, &pages->playRoomsPanel, &pages->iplPanel, &pages->settingsPanel,
          &pages->playerProfilePanel, &popUps->facebookChallengeInvitePanel, &pages->playerDetailPage}) {
        (*page)->SetActive(false);
    }
    pages->tournamentsPanel->SetActive(false);
    pages->storePanel->SetActive(false);
    popUps->storePlayerPopUpManager->SetActive(false);
    popUps->starterPackHandler->CloseStarterPack();
    pages->facebookPopUpUiManager->Close();
    HideCardsPanels();
    ResetKitBagPanels();
    ShowHomePanels(true);
    topPanel->SetActive(true);
}

// Does not close pages such as the settings or the rooms; callers that may come from there run
// ResetUiState first.
void UiManager::OpenMainScreen() {
    // A link that is followed decides the page instead, so none of the home page's checks and
    // offers below run.
    if (FollowDeepLink()) return;

    isPlayButtonKitOpening = false;
    ShowHomePanels(true);
    topPanel->SetActive(true);
    HideCardsPanels();
    popUps->swappingPlayersPopUpPanel->SetActive(false);
    currentUserLocation = UILoc::mainpage;
    CheckForCardPop();
    RefreshHomeOffers();
    ConsiderUpgradeHint();
}

void UiManager::ConsiderUpgradeHint() {
    constexpr int MOST_LOSSES_BEFORE_HINT = 3;
    // `exchange` returns the old value while setting the new one, so the first call uses up the
    // chance, whether or not the hint is then shown.
    if (std::exchange(isCheckCompleted, true)) return;
    // The threshold is drawn at random, from 1 up, so a streak of 0 never qualifies. If RandomInt
    // leaves out its upper bound, as the + 1 suggests, one loss qualifies one time in three, two
    // losses two in three, and three always.
    const bool keepsLosing = Deck().SessionLossStreak >= RandomInt(1, MOST_LOSSES_BEFORE_HINT + 1);
    if (keepsLosing && cardsInfoPop->IsActive() && !isInFtueFlow)
        ShowMessagePopUp(UI_MESSAGE_TYPE::UpgradePlayer);
}

void UiManager::UpdateUserProfileTopPanel() {
    homePanels->Find<Text>("version")->Set(fmt::format("V {}  ", Application::version));
    // What support asks for, named as such: a bare string of letters reads as a fault.
    homePanels->Find<Text>("userId")->Set("ID: " + BackendManager2::GetUserID());
    homePanels->Find<Text>("profile/nickname")->Set(Deck().NickName);
    homePanels->Find<Image>("profile/flag")->SetPicture(FlagPicture(Deck().FlagId));
}

// Tells the player about the missing connection itself, so callers just return on false without a
// message of their own.
bool UiManager::IsInternetAvailable() {
    if (MyPluginManager::CheckInternet()) return true;
    ShowMessagePopUp(UI_MESSAGE_TYPE::NoInternet);
    return false;
}

void UiManager::ShowMessagePopUp(UI_MESSAGE_TYPE type, const std::string& description) {
    popUps->uiMessagePopUp->ShowMessagePopUp(type, description);
}

}  // namespace game
