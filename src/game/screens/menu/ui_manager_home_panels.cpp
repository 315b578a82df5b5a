// The home page's smaller buttons: coins for a video, support, invitations, links and the login hints.
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/host/settings.h"
#include "engine/ui/widgets.h"
#include "game/live/social/friend_reward_tiles.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/platform/gpgs_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/records/data/game_data.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/friend_invite_manager.h"
#include "services/device.h"

namespace game {

using namespace menu;

void UiManager::BindHomePanels() {
    // The plugins receive the button's node itself, so they can reach it without knowing the
    // menu's layout.
    Plugins().reporterEnableButton = homePanels->Find("reporter");
    OnClick("home/reporter", [] { Plugins().OnReporterEnableClicked(); });
    OnClick("home/profile", &UiManager::OpenPlayerProfilePanel);
    OnClick("topPanel/settings", &UiManager::OpenSettingsPanel);
    // The guided tours make this same call after their first step; a change here belongs in
    // OpenSquad too.
    OnClick("home/squad", [this] { OpenCardsPanelFromHome("Menu"); });
    OnClick("freeCoins/watch", &UiManager::WatchVideoForCoins);
    OnClick("records/leaderboards", [] {
        // The game services may not be there, and then the press does nothing. The achievements
        // button below follows the same rule.
        if (GpgsManager::Instance) GpgsManager::Instance->ShowLeaderboard();
    });
    OnClick("records/achievements", [] {
        if (GpgsManager::Instance) GpgsManager::Instance->ShowAchievement();
    });

    OnClick("home/social", &UiManager::OnSocialMediaClick);
    OnClick("home/facebook", &UiManager::OnFacebookClick);
    OnClick("home/telegram", &UiManager::OnTelegramClick);
    OnClick("home/moreGames", &UiManager::OpenCrossPromotion);
    OnClick("crossPromotion/install", &UiManager::OpenCrossPromotionGame);
    OnClick("crossPromotion/rate", &UiManager::OpenAdInGamePlay);
    OnClick("supportChat/chat", [] { Plugins().ShareText(); });
    OnClick("invite/send", &UiManager::InviteNow);
    OnClick("loginMessage/login", &UiManager::LoginWithFaceBook);
    OnClick("loginMessage/guest", &UiManager::ShowDummyLogginInGuest);
    OnClick("guestMessage/reconsider", &UiManager::ShowLoginMessage);
    OnClick("guestMessage/ok", &UiManager::CloseLoginMesssage);
    OnClick("loginMessage/close", &UiManager::CloseLoginMesssage);
    AnswerBackKey("LoginMessage", popUps->panelLoginMessage, [this] { CloseLoginMesssage(); });

    // Pop-ups that need no more than opening and closing. A null opener means something else
    // decides when to show it: the cross promotion first checks the connection, and the invitation
    // waits until the daily checks find it due.
    const struct {
        const char* id;
        const char* opener;
        BackLayer layer;
    } SIMPLE_POP_UPS[] = {
        {"supportChat", "home/support", "Support"},
        {"crossPromotion", nullptr, "CrossPromotion"},
        {"records", "home/gameServices", "CrossPromotion"},
        {"freeCoins", "home/watchVideo", "DailyVideoReward"},
        {"invite", nullptr, "Invite"},
    };
    for (const auto& [id, opener, layer] : SIMPLE_POP_UPS) {
        // The handle is local to one turn of the loop, so the lambdas below capture it by value.
        const Ref<Node> popUp = node->Find(id);
        // One closure serves the button and the back key, so both sound and animate alike. Each
        // pop-up in the table must carry a Transition and a button named "close".
        const auto close = [popUp] {
            Click();
            popUp->Require<Transition>()->CloseAndHide();
        };
        popUp->Find<Button>("close")->clicked.Add(this, close);
        AnswerBackKey(layer, popUp, close);
        // Comes after the closing is wired, so a pop-up without an opener can still be closed.
        if (!opener) continue;
        OnClick(opener, [popUp] {
            Swish();
            popUp->SetActive(true);
        });
    }
}

// Settings and profile share the place over the home page: opening one hides the other, here and
// in OpenPlayerProfilePanel. Neither opens during the first run.
void UiManager::OpenSettingsPanel() {
    if (isInFtueFlow) return;
    Swish();
    pages->settingsPanel->SetActive(true);
    pages->playerProfilePanel->SetActive(false);
}

void UiManager::OpenPlayerProfilePanel() {
    if (isInFtueFlow) return;
    Swish();
    pages->playerProfilePanel->SetActive(true);
    pages->settingsPanel->SetActive(false);
}

// Writes the reward in both places that advertise it: 50 gives "Get 50 Coins" in the pop-up and 50
// on the home page. The payment reads the same field.
void UiManager::SetUpWatachVideoCoins() {
    const int reward = Deck().storeCardData.watchVideoRewardCoins;
    node->Find<Text>("freeCoins/offer")->Set(fmt::format("Get {} Coins", reward));
    homePanels->Find<Text>("watchVideo/amount")->Set(reward);
}

// Pays nothing by itself. The coins come through AddCoinsAfterVideoComplete, once the plugins
// report the video as completed.
void UiManager::WatchVideoForCoins() {
    node->Find("freeCoins")->SetActive(false);
    Plugins().ShowAdNetworkRewardedVideo(PlacementKeys::ADS_KEY_EARN_COINS);
}

void UiManager::AddCoinsAfterVideoComplete(const std::string& placementID) {
    // The event names the placement that was watched. Videos offered elsewhere in the game arrive
    // here too, and must not pay these coins.
    if (placementID != PlacementKeys::ADS_KEY_EARN_COINS) return;
    const int reward = Deck().storeCardData.watchVideoRewardCoins;
    Deck().AddCoins(reward);
    // Only the bookkeeping depends on the agent; the coins are already paid when it is absent.
    if (const auto agent = OfferAgentManager::Instance)
        agent->UpdateCoinSourced(reward, PlacementKeys::ADS_KEY_EARN_COINS, "WatchVideoAddCoins");
}

void UiManager::EnableWhatsapp() {
    // The support button appears only for a player whose purchase data is not empty.
    homePanels->Find("support")->SetActive(!Deck().inappPurchaseUserData.empty());
}

// The reward tiles are filled in before the pop-up appears, so it never shows old ones. They are
// refreshed when it is hidden as well.
void UiManager::ShowInviteMessagePopUp(bool isShow) {
    ShowFriendRewards(popUps->inviteMessagePopUp->Find("rewards"));
    popUps->inviteMessagePopUp->SetActive(isShow);
}

void UiManager::InviteNow() {
    const std::string invitation =
        fmt::format("{} {}", Settings::Get("invite_text"), GameData::URL_SHORTEN_PLAYSTORE);
    // Only the invitation is encoded, since it becomes part of a larger address: "Join me" turns
    // into "Join%20me". Encoding the configured prefix too would break the link.
    services::TheDevice().OpenUrl(Settings::Get("link_invite_send") + PercentEncode(invitation));
    ShowInviteMessagePopUp(false);
}

void UiManager::OpenFacebookInvitePanel(const CurrentOnlineData& challenger, const RoomInfo& room) {
    popUps->facebookChallengeInvitePanel->SetActive(true);
    popUps->facebookChallengeInvitePanel->Require<FriendInviteManager>()->SetUp(challenger, room);
}

void UiManager::OnSocialMediaClick() {
    isSocialMediaOpen = !isSocialMediaOpen;
    ShowSocialButtons(isSocialMediaOpen);
}

// Leaves isSocialMediaOpen alone; only the toggle in OnSocialMediaClick changes it.
void UiManager::ShowSocialButtons(bool shown) {
    homePanels->Find("facebook")->SetActive(shown);
    homePanels->Find("telegram")->SetActive(shown);
}

void UiManager::OnFacebookClick() {
    Plugins().OpenFaceBookPage();
}

// The buttons go, but the menu stays "open": the next press of the toggle only closes it.
void UiManager::OnTelegramClick() {
    Plugins().OpenTelegram();
    ShowSocialButtons(false);
}

void UiManager::OpenCrossPromotion() {
    if (IsInternetAvailable()) popUps->crossPromotionPopup->SetActive(true);
}

void UiManager::OpenCrossPromotionGame() {
    if (!IsInternetAvailable()) return;
    Plugins().OpenCrossPromotionLink();
    CloseCrossPromotion();
}

void UiManager::CloseCrossPromotion() {
    popUps->crossPromotionPopup->SetActive(false);
}

void UiManager::OpenAdInGamePlay() {
    Plugins().OpenPlayStore();
}

void UiManager::ShowLoginHintOnce() {
    const Ref<MainLoaderUIManager> loader = MainLoaderUIManager::Instance;
    // The order of the tests matters: the flag is cleared only when the player is signed out and
    // the loader exists, so it is not used up without the message being shown.
    if (!FacebookController::isFBLoggedIn() && loader && std::exchange(loader->showLoginPopup, false))
        ShowLoginMessage();
}

// Also the way back from the guest's warning, which is why it hides that panel.
void UiManager::ShowLoginMessage() {
    popUps->panelLoginMessage->SetActive(true);
    popUps->panelDummyGuestLogin->SetActive(false);
}

void UiManager::LoginWithFaceBook() {
    // Without a connection the login message stays up, so the player can try again.
    if (!IsInternetAvailable() || FacebookController::isFBLoggedIn()) return;
    popUps->panelLoginMessage->SetActive(false);
    FacebookController::Instance->LoginFromSettings();
}

// The warning opens while the login message stays active, so "reconsider" has only to hide the
// warning. The choice is also remembered: the loader's flag is cleared, and the stored mark is one
// that WipePreferences carries over.
void UiManager::ShowDummyLogginInGuest() {
    if (!IsInternetAvailable()) return;
    popUps->panelDummyGuestLogin->SetActive(true);
    if (MainLoaderUIManager::Instance) MainLoaderUIManager::Instance->showLoginPopup = false;
    Preferences::SetInt(GameData::LOGGEDIN_AFTER_FTUE, 1);
}

// Hides both panels, because the guest's warning may be open together with the login message.
void UiManager::CloseLoginMesssage() {
    popUps->panelLoginMessage->SetActive(false);
    popUps->panelDummyGuestLogin->SetActive(false);
}

}  // namespace game
