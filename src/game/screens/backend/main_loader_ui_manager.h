// The loading page and the panels of start-up and sign-in, over whatever scene is loaded.
// It outlives every scene: the menu closes it, and signing in or out brings it back.
#pragma once

#include <string>

#include "game/player/backend/sign_in_view.h"

namespace game {

/// Creates the managers that last for the whole run, and with them starts the chain.
void BuildLoaderScene();

class MainLoaderUIManager final : public SignInView {
public:
    MainLoaderUIManager();

    static inline Ref<MainLoaderUIManager> Instance;

    void ShowLoaderUi() override;
    void CloseLoaderUi() override;
    bool IsShown() const override { return mainCanvasObj->IsActiveSelf(); }

    void ShowLoadingPage(bool resetBar) override;
    void SetLoadingBarSlider(float value) override;

    void ShowNoInternetPanel() override;
    void ShowUpdatePanel(const LatestUpdateInfo& info) override;
    void ShowBannedPanel() override;
    void ShowMainLoginPage() override;
    void ShowDataChoicePanel() override;
    void ShowFacebookDataChoicePanel(int onlineTrophies, int onlineCoins, int currentTrophies,
                                     int currentCoins) override;
    void ShowFacebookFailPanel() override;
    void ShowLoggedOutPanel(bool isApple) override;
    void ShowTimeOutPopUp(bool isLoadingProblem) override;
    void OnBackClick();

    /// Asks the menu to offer its social-login hint once.
    bool showLoginPopup = false;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Every panel off, the loading page too; the time-out pop-up is left as it is.
    void SwitchOffAllUi();
    /// Shows that panel alone, or none.
    void ShowPanel(Ref<Node> panel);
    /// The same for a panel that waits for the player, which the login time-out must not cut short.
    void WaitAt(Ref<Node> panel);
    Routine MoveDots();

    void ClickedOnPlayAsGuest();
    void MainLoginFacebookAccount();
    void SignInWithApple();
    void NoInternetTryAgain();
    void UpdateButtonClicked();
    void CloseBannedPanel();
    void ChooseDataFromDb();
    void ChooseNewData();
    void FacebookChooseCurrentData();
    void FacebookChooseOnlineData();
    void CloseLoggedOutPanelToHome();
    void CloseUpdatePanel();
    void CloseFacebookFailPanel();
    void CloseErrorPopUp();
    void FeedbackForTimeOutPopUp();

    Bound<Node> mainCanvasObj{"canvas"};
    BoundList<Node> panels{"panels"};
    Bound<Node> loadingPanel{"loading"}, noInternetPanel{"noInternet"}, mainLoginPanel{"login"};
    Bound<Node> dataChoicePanel{"dataChoice"}, facebookDataChoicePanel{"accountChoice"};
    Bound<Node> facebookLinkFailPanel{"loginFailed"}, loggedOutPopUpPanel{"loggedOut"};
    Bound<Node> bannedPanel{"banned"}, updatePanel{"update"}, obj_ErrorPopUp{"timeOut"};

    Bound<Slider> loadingBarSlider{"loading/bar"};
    Bound<Text> txt_loadingString{"loading/phrase"}, txt_TipsText{"loading/tip"};
    Bound<Node> signInWithAppleButton{"login/apple"}, updateCloseButtonObj{"update/close"};
    Bound<Text> socialLoginMessage{"login/hint"}, updateInfoText{"update/message"};
    Bound<Text> txt_logOutTitle{"loggedOut/title"}, txt_logOutMessage{"loggedOut/message"};

    std::string loadingStringValue;
    bool isLoadingError = true;
};

}  // namespace game
