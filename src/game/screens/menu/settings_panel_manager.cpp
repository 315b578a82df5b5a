/*
 * Shows the stored sound, graphics and account state on the settings page, and passes the player's
 * changes on to the managers that own them. OnBind wires the widgets once; OnEnable then redraws
 * them each time the page is shown, so the page keeps no copy of the settings itself. The close
 * button, the back key and both login buttons go through ClosePanel, which leaves the page up
 * while the credits cover it. Signing in or out starts only after that call.
 */
#include "game/screens/menu/settings_panel_manager.h"

#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/platform/quality_settings_for_game.h"
#include "game/records/presentation/audio/sound_switch.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game {
namespace {

using namespace menu;
using Graphics = QualitySettingsForGame;

/// In the order of the toggles.
constexpr std::array LEVELS{Graphics::LOW, Graphics::MEDIUM, Graphics::HIGH, Graphics::VERY_HIGH};

}  // namespace

REGISTER_CONTROLLER(SettingsPanelManager);

void SettingsPanelManager::OnBind() {
    sound->changed.Add(this, [this](bool) { SoundToggleClicked(); });
    node->Find<ToggleGroup>("quality")->selected.Add(this, &SettingsPanelManager::OnToggleClick);
    fbButtonObj->clicked.Add(this, &SettingsPanelManager::FacebookLogin);
    signInWithAppleButton->clicked.Add(this, &SettingsPanelManager::AppleLogin);
    OnClick("disclaimer", &SettingsPanelManager::OnDisclaimerClick);
    OnClick("privacy", &SettingsPanelManager::OnPrivacyPolicyClick);
    OnClick("feedback", &SettingsPanelManager::onFeedbackClick);
    OnClick("restore", &SettingsPanelManager::RestorePurchases);
    OnClick("credits", [this] { CreditsPageVisibility(true); });
    OnClick("creditsPage/close", [this] { CreditsPageVisibility(false); });
    OnClick("close", &SettingsPanelManager::ClosePanel);
    // The credits and the page beneath have a back layer each, so a press over the credits can
    // close them alone.
    AnswerBackKey("Credits", obj_CreditsPage, [this] { CreditsPageVisibility(false); });
    AnswerBackKey("Settings", node, [this] { ClosePanel(); });
}

void SettingsPanelManager::OnEnable() {
    sound->ShowOn(IsSoundOn());
    ShowAccount();
    SetVersionNumber();
    SetToggleProperty();
}

void SettingsPanelManager::SetVersionNumber() {
    versionCheck->Set("version : " + Application::version);
}

// The stored setting decides, not the toggle's look.
void SettingsPanelManager::SoundToggleClicked() {
    // The setting is read twice on purpose: first to choose the switch, then to draw the toggle
    // from what the audio manager left behind.
    IsSoundOn() ? MenuAudioManager::Instance->AudioOff() : MenuAudioManager::Instance->AudioOn();
    sound->ShowOn(IsSoundOn());
}

void SettingsPanelManager::OnToggleClick(int index) {
    // Index 2 picks HIGH. `at` throws for an index outside 0 to 3, so a toggle added to the page
    // needs an entry in LEVELS as well.
    Graphics::SetQualityValue(LEVELS.at(index));
}

void SettingsPanelManager::OnDisclaimerClick() {
    Click();
    Plugins().OnDisclaimerClick();
}

void SettingsPanelManager::OnPrivacyPolicyClick() {
    Click();
    Plugins().OnEULACLick();
}

void SettingsPanelManager::onFeedbackClick() {
    Plugins().SendEmail("DXN FEEDBACK FROM SETTINGS ");
}

void SettingsPanelManager::RestorePurchases() {
    Plugins().OnRestoreClick();
}

void SettingsPanelManager::CreditsPageVisibility(bool isVisible) {
    obj_CreditsPage->SetActive(isVisible);
}

// Facebook wins if both accounts are marked. Signed in there, the player sees only "Log out";
// signed in with Apple, only "SIGN OUT", on any platform. With neither, Facebook's login is
// offered, and Apple's beside it on iOS alone.
void SettingsPanelManager::ShowAccount() {
    const bool onFacebook = FacebookController::isFBLoggedIn();
    const bool onApple = !onFacebook && Deck().isAppleUser;
    signInWithFacebook->SetActive(!onApple);
    fbText->Set(onFacebook ? "SYNCED WITH FACEBOOK." : "LOGIN WITH FACEBOOK");
    fbButtonObj->SetLabel(onFacebook ? "Log out" : "Log In");
    signInWithAppleButton->SetActive(onApple || (!onFacebook && Application::GetPlatform() == Platform::IOS));
    signInWithAppleButton->SetLabel(onApple ? "SIGN OUT" : "SIGN IN WITH APPLE");
}

void SettingsPanelManager::SetToggleProperty() {
    const int stored = Preferences::GetInt(Graphics::QUALITY_KEY);
    // A stored value one above LOW lights the LOW toggle. Only the display is adjusted; the
    // preference stays as it was.
    const int current = stored == Graphics::LOW + 1 ? Graphics::LOW : stored;
    const int ceiling = Preferences::GetInt(Graphics::MAX_OPTIONS_KEY);
    // Only a ceiling of LOW or MEDIUM hides toggles. Under MEDIUM, the levels above it disappear;
    // any other stored value, or none, leaves all four on offer.
    const bool limited = ceiling == Graphics::LOW || ceiling == Graphics::MEDIUM;
    for (size_t i = 0; i < LEVELS.size(); ++i) {
        // Toggles and LEVELS are matched by position, so the page must list them in the same
        // order.
        qualityToggles[i]->ShowOn(LEVELS[i] == current);
        qualityToggles[i]->SetActive(!limited || LEVELS[i] <= ceiling);
    }
}

// Each closes the page first, because signing out destroys it.
void SettingsPanelManager::FacebookLogin() {
    ClosePanel();
    FacebookController& facebook = *FacebookController::Instance;
    FacebookController::isFBLoggedIn() ? facebook.LogOut() : facebook.LoginFromSettings();
}

void SettingsPanelManager::AppleLogin() {
    ClosePanel();
    if (Deck().isAppleUser) {
        BackendManager2::Instance->SignOutOfApple();
    } else {
        // The loader goes up before the request is made, so the menu is covered while the sign-in
        // runs. Signing out takes the other branch and shows none.
        MainLoaderUIManager::Instance->ShowLoaderUi();
        MainLoaderUIManager::Instance->ShowLoadingPage(true);
        BackendManager2::Instance->SignInWithApple(true);
    }
}

void SettingsPanelManager::ClosePanel() {
    Click();
    if (!obj_CreditsPage->IsActive()) myAnimator->CloseAndHide();
}

}  // namespace game
