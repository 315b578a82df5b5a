/*
 * Runs the pages of start-up and sign-in as a set of panels of which one shows at a time, with the
 * time-out pop-up kept apart from that set. Other code raises a page through the SignInView
 * interface. A button handler then passes the player's choice to the backend, often putting the
 * loading page back first so that something shows while the backend works. Pages that wait for an
 * answer go through WaitAt, which also stops the backend's time-out.
 */
#include "game/screens/backend/main_loader_ui_manager.h"

#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/remote_notices.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/ui_manager.h"
#include "services/social_login.h"

namespace game {
namespace {

// The phrase is followed by no dot, one dot and then two, a step each 0.25 s, so a full round
// takes 0.75 s.
constexpr float DOT_TIME = 0.25f;
constexpr int DOT_STATES = 3;

struct Phrase {
    float from;
    const char* text;
};

// Must stay in rising order of from, because SetLoadingBarSlider keeps the last entry that the
// value reaches: 0.3 passes 0 and 0.1 but not 0.5, which gives "Fetching Your Cards".
constexpr Phrase LOADING_PHRASES[] = {
    {0, "Initializing"}, {0.1f, "Fetching Your Cards"}, {0.5f, "Players are Warming Up"}};

// Uses the instance without a test, so it may be called only once that manager exists.
// BuildLoaderScene adds it after loading the loader's layout, so nothing that runs during that
// load may come through here.
BackendManager2& Backend() {
    return *BackendManager2::Instance;
}

}  // namespace

REGISTER_CONTROLLER(MainLoaderUIManager);

MainLoaderUIManager::MainLoaderUIManager() = default;

void MainLoaderUIManager::OnBind() {
    OnClick("noInternet/retry", &MainLoaderUIManager::NoInternetTryAgain);
    OnClick("update/update", &MainLoaderUIManager::UpdateButtonClicked);
    OnClick("update/close", &MainLoaderUIManager::CloseUpdatePanel);
    OnClick("banned/quit", &MainLoaderUIManager::CloseBannedPanel);

    OnClick("login/guest", &MainLoaderUIManager::ClickedOnPlayAsGuest);
    OnClick("login/facebook", &MainLoaderUIManager::MainLoginFacebookAccount);
    OnClick("login/apple", &MainLoaderUIManager::SignInWithApple);

    OnClick("dataChoice/online", &MainLoaderUIManager::ChooseDataFromDb);
    OnClick("dataChoice/fresh", &MainLoaderUIManager::ChooseNewData);
    OnClick("accountChoice/current/keep", &MainLoaderUIManager::FacebookChooseCurrentData);
    OnClick("accountChoice/online/keep", &MainLoaderUIManager::FacebookChooseOnlineData);

    OnClick("loginFailed/ok", &MainLoaderUIManager::CloseFacebookFailPanel);
    OnClick("loggedOut/ok", &MainLoaderUIManager::CloseLoggedOutPanelToHome);
    OnClick("timeOut/ok", &MainLoaderUIManager::CloseErrorPopUp);
    OnClick("timeOut/feedback", &MainLoaderUIManager::FeedbackForTimeOutPopUp);
}

void MainLoaderUIManager::OnCreate() {
    // A second copy has to stop here, or it would take over SignInView::Instance.
    if (!BecomeSingleton(Instance)) return;
    SignInView::Instance = this;
    AnswerBackKey("Loader", mainCanvasObj, [this] { OnBackClick(); });
    ShowLoadingPage(true);
    StartRoutine(MoveDots());
}

void MainLoaderUIManager::OnUpdate() {
    // Where there is a menu, it passes the key on.
    if (IsShown() && Input::WasKeyPressed(Key::Escape) && !UiManager::Find()) OnBackClick();
}

void MainLoaderUIManager::ShowLoaderUi() {
    mainCanvasObj->SetActive(true);
    SwitchOffAllUi();
}

void MainLoaderUIManager::CloseLoaderUi() {
    SwitchOffAllUi();
    mainCanvasObj->SetActive(false);
}

void MainLoaderUIManager::SwitchOffAllUi() {
    ShowPanel(nullptr);
}

// Null matches no panel, so passing it switches the whole list off.
void MainLoaderUIManager::ShowPanel(Ref<Node> shown) {
    for (const Ref<Node>& panel : panels) panel->SetActive(panel == shown);
}

// Turns the canvas on too, so a panel can be raised even after CloseLoaderUi has hidden
// everything.
void MainLoaderUIManager::WaitAt(Ref<Node> panel) {
    Backend().checkForTimeoutTimerAndStop();
    mainCanvasObj->SetActive(true);
    ShowPanel(panel);
}

// Leaves the canvas as it is, unlike WaitAt: after CloseLoaderUi, ShowLoaderUi has to come first
// for this page to be seen. Without resetBar the bar and its phrase stay where they were, for
// steps that carry on rather than start again.
void MainLoaderUIManager::ShowLoadingPage(bool resetBar) {
    ShowPanel(loadingPanel);
    txt_TipsText->Set(GameData::getRandomLoadingText());
    if (resetBar) SetLoadingBarSlider(0);
}

// The phrase is kept in loadingStringValue as well as shown, because MoveDots rewrites the label
// from it at each step. A value below 0 reaches no entry and leaves the former phrase.
void MainLoaderUIManager::SetLoadingBarSlider(float value) {
    for (const Phrase& phrase : LOADING_PHRASES) {
        if (value >= phrase.from) loadingStringValue = phrase.text;
    }
    txt_loadingString->Set(loadingStringValue);
    loadingBarSlider->SetValue(value);
}

// Has no end of its own, so one start in OnCreate is enough. It reads the phrase afresh each time
// and so picks up a change without a restart.
Routine MainLoaderUIManager::MoveDots() {
    for (int dots = 0;; dots = (dots + 1) % DOT_STATES) {
        co_await Seconds(DOT_TIME);
        txt_loadingString->Set(loadingStringValue + std::string(dots, '.'));
    }
}

void MainLoaderUIManager::ShowNoInternetPanel() {
    WaitAt(noInternetPanel);
}

void MainLoaderUIManager::ShowUpdatePanel(const LatestUpdateInfo& info) {
    WaitAt(updatePanel);
    updateInfoText->SetLiteral(info.infoText);
    // Only the exact text "yes" makes the update compulsory. That hides the close button, and
    // OnBackClick tests the same button, so the back key cannot close the panel either.
    updateCloseButtonObj->SetActive(info.forcedUpdate != "yes");
}

void MainLoaderUIManager::CloseUpdatePanel() {
    ShowLoadingPage(false);
    Backend().GameVersionIsCorrect();
}

void MainLoaderUIManager::ShowBannedPanel() {
    WaitAt(bannedPanel);
}

// The Apple button and the wording of the hint hang on the same test, so they agree: "apple or
// facebook" on iOS, "facebook" elsewhere. The menu's hint is asked for only when Facebook is not
// logged in.
void MainLoaderUIManager::ShowMainLoginPage() {
    const bool hasApple = Application::GetPlatform() == Platform::IOS;
    signInWithAppleButton->SetActive(hasApple);
    socialLoginMessage->Set(fmt::format(
        "for best experience you can choose login with {}. play as a guest you may lose your data.",
        hasApple ? "apple or facebook" : "facebook"));
    WaitAt(mainLoginPanel);
    showLoginPopup = !FacebookController::isFBLoggedIn();
}

// The flag and the preference are written before the login starts, so whatever the login sets off
// already sees them.
void MainLoaderUIManager::ClickedOnPlayAsGuest() {
    ShowLoadingPage(true);
    showLoginPopup = true;
    Preferences::SetInt(GameData::LOGGEDIN_AFTER_FTUE, 0);
    Backend().LoginAsGuest();
}

void MainLoaderUIManager::MainLoginFacebookAccount() {
    ShowLoadingPage(true);
    Backend().LoginAsFacebookAccount();
}

void MainLoaderUIManager::SignInWithApple() {
    // The platform's own sheet covers the screen while it asks.
    Backend().SignInWithApple(false);
}

void MainLoaderUIManager::NoInternetTryAgain() {
    ShowLoadingPage(true);
    Backend().InitBackend();
}

void MainLoaderUIManager::UpdateButtonClicked() {
    MyPluginManager::instance->OpenPlayStore();
    Application::Quit();
}

// Signs out before quitting, so that the banned account is not left signed in.
void MainLoaderUIManager::CloseBannedPanel() {
    Backend().SignOutOfCurrentAuth();
    Application::Quit();
}

// This choice and ChooseNewData leave their panel up; it stays until another page is shown or the
// loader is closed.
void MainLoaderUIManager::ChooseDataFromDb() {
    Backend().StartWithDataFromDbForAuth();
}

void MainLoaderUIManager::ChooseNewData() {
    Backend().StartWithNewData();
}

void MainLoaderUIManager::FacebookChooseCurrentData() {
    ShowLoadingPage(false);
    Backend().FacebookChosenCurrentData();
}

void MainLoaderUIManager::FacebookChooseOnlineData() {
    ShowLoadingPage(false);
    Backend().FacebookChosenOnlineData();
}

void MainLoaderUIManager::CloseLoggedOutPanelToHome() {
    ShowMainLoginPage();
}

void MainLoaderUIManager::ShowDataChoicePanel() {
    WaitAt(dataChoicePanel);
}

void MainLoaderUIManager::ShowFacebookDataChoicePanel(int onlineTrophies, int onlineCoins,
                                                      int currentTrophies, int currentCoins) {
    const std::pair<const char*, int> counts[] = {{"online/trophies/amount", onlineTrophies},
                                                  {"online/coins/amount", onlineCoins},
                                                  {"current/trophies/amount", currentTrophies},
                                                  {"current/coins/amount", currentCoins}};
    // The texts are found by their paths below the panel, so renaming those nodes in the layout
    // means changing the table too. They are filled in before the panel appears.
    for (const auto& [path, count] : counts)
        facebookDataChoicePanel->Find<Text>(path)->Set(std::to_string(count));
    WaitAt(facebookDataChoicePanel);
}

void MainLoaderUIManager::ShowFacebookFailPanel() {
    WaitAt(facebookLinkFailPanel);
}

// During a new start the player still has to sign in, so the login page comes back. Otherwise the
// attempt was made from a running game: the Facebook controller is told of the failure and the
// loader closes to uncover the scene beneath.
void MainLoaderUIManager::CloseFacebookFailPanel() {
    if (Backend().isNewStarting) return ShowMainLoginPage();
    FacebookController::Instance->LoginFailed();
    CloseLoaderUi();
}

void MainLoaderUIManager::ShowLoggedOutPanel(bool isApple) {
    Backend().ForgetPlayer();
    txt_logOutTitle->Set(isApple ? "Apple Signout" : "Facebook Logout");
    txt_logOutMessage->Set(isApple ? "You have been signed out from Apple"
                                   : "You have been logged out from Facebook");
    WaitAt(loggedOutPopUpPanel);
}

// Bypasses ShowPanel, so the pop-up lies over whichever panel is up. The reason is remembered
// because FeedbackForTimeOutPopUp needs it later for the subject of the mail.
void MainLoaderUIManager::ShowTimeOutPopUp(bool isLoadingProblem) {
    isLoadingError = isLoadingProblem;
    mainCanvasObj->SetActive(true);
    obj_ErrorPopUp->SetActive(true);
}

void MainLoaderUIManager::CloseErrorPopUp() {
    // ShowPanel does not touch the pop-up, so it has to be switched off by hand before the login
    // page is shown.
    obj_ErrorPopUp->SetActive(false);
    ShowMainLoginPage();
}

void MainLoaderUIManager::FeedbackForTimeOutPopUp() {
    MyPluginManager::instance->SendEmail(isLoadingError ? "DXN FEEDBACK FROM LOADING ERROR "
                                                        : "DXN FEEDBACK FROM LOGIN ERROR ");
    Backend().SendLogOnFeedback();
}

// The pop-up is tested first because it can lie over any of the panels. A page that back cannot
// close, such as the login or banned page, ends in the last branch, which only cancels the account
// prompt.
void MainLoaderUIManager::OnBackClick() {
    if (obj_ErrorPopUp->IsActive()) {
        CloseErrorPopUp();
    } else if (updateCloseButtonObj->IsActive()) {
        CloseUpdatePanel();
    } else if (facebookLinkFailPanel->IsActive()) {
        CloseFacebookFailPanel();
    } else {
        services::TheAccountPrompt().Cancel();
    }
}

}  // namespace game
