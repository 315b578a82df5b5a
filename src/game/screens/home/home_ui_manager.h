// The offline home: a home page and the pages and pop-ups it opens, the player's statistics, the update
// prompt, the first run's graphics choice, and a back key that closes one thing a press.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class TopbarManager;
class TournamentsManager;
class SpinWheelHandler;
class UserManagerHome;
class SettingsUIManager;

namespace home {

/// The update prompt shows while the player has not put it off and the server knows a newer version.
/// Versions are compared number by number, so 1.3.10 is newer than 1.3.9.
bool ShowsUpdatePrompt(std::string_view serverVersion, std::string_view appVersion, bool putOff);
/// Runs per hundred balls with two decimals; nothing without a ball.
std::optional<std::string> StrikeRateText(int runs, int balls);

}  // namespace home

class HomeUIManager final : public Component {
public:
    static constexpr const char* WelcomMsg =
        "Welcome to the offline season!\n\nPick a mode, set up your match and take on the computer. "
        "Your level and records stay on this device, and your coins and tokens are filled up again each "
        "time you start.";

    HomeUIManager();
    ~HomeUIManager() override;

    static inline bool isOfferShown = false;
    static inline bool isSpinShown = false;

    static Ref<HomeUIManager> Find();
    static void PlayButtonClick();
    static bool IsGuestUser();

    void ShowMsgPopUp(const std::string& message, bool upperCase);
    void ShowMsgPopUp(const std::string& message) { ShowMsgPopUp(message, false); }
    void CloseMsgPopup();

    void OnTournamentSelected();
    void OnModesSelected();
    void OpenCreditsPanel();
    void OpenSocialLoginPanel();
    void OpenHelpPanel();
    void OnTournamentBackButtonPressed();
    void OnModesBackButtonPressed();
    void CloseCreditsPanel();
    void CloseSocialLoginPanel();
    void CloseHelpPanel();
    void OpenStorePanel();
    void CloseStorePanel();
    void CloseStatsPanel();
    void OpenSettingsPopup();
    void CloseSettingsPopup();
    void CloseLeaderboardScreen();
    void OnExitNoPressed();
    void OnExitYesPressed();
    void ClosePremiumPack();
    void CloseSplOfferPanel();
    void CloseInAppOfferPanel();
    void ShowClearXMLPopup();
    void CloseClearXMLPopup();
    void DontShowAgain();
    void ClearAllXMLS();
    void OpenSelectCommentary();
    void CloseSelectCommentary();
    void OnCommentaryLangSelected(int language);
    void OpenUserProfilePanel();
    void OpenChallenges();
    /// A duel in the room last played, entered with its fee tested and its terms stored.
    void LoadQuickMatchGame();
    /// No button leads there: this game has no dressing room.
    void LoadDressingRoom();
    /// Answers later whether the network reaches the server. Nothing asks.
    void IsInternetConnected(std::function<void(bool)> answer);
    void ShowMyCareerUnlockPopup();
    void CloseMyCareerUnlockPopup();
    void ShowUpdatePanel(const std::string& message);
    void CloseUpdatePanel();
    void GoToStore();

    void ShowLeaderboardScreen();
    void OpenLiveEvents();
    void OpenAuction();
    void OpenNewWorldCup50();
    void OnNewWorldCup50Selected(int formatId);
    void OnMatchFormatSelected(int formatId);
    void UnlockContentsBasedOnLevel();
    void UnlockContentsBasedOnLevelOffline();

    void CheckForSpin();
    /// The back key's chain, one step a press.
    void AnswerBackKey();
    void SetQuality();

    bool isForcedUpdate = false;
    bool isSplOfferShown = false;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void EnableOfferAfterDelay();
    void SwitchPanel(const Ref<Node>& off, const Ref<Node>& on);
    void FillStatistics();

    Bound<Text> txtVersion{"PanelHome/version"};
    Bound<Node> PanelHome{"PanelHome"}, PanelTournament{"PanelTournament"}, PanelModes{"PanelModes"};
    Bound<Node> PanelExitPopup{"PanelExitPopup"}, PanelSettingsPopup{"PanelSettingsPopup"};
    Bound<Node> PanelCredits{"PanelCredits"}, PanelHelp{"PanelHelp"}, PanelUserProfile{"PanelUserProfile"};
    Bound<Node> PanelStore{"PanelStore"}, PanelPopup{"PanelPopup"},
        PanelUpdateAvailble{"PanelUpdateAvailble"};
    Bound<Node> updateCloseButton{"PanelUpdateAvailble/close"}, PanelLeaderboard{"PanelLeaderboard"};
    Bound<Node> PanelClearXML{"PanelClearXML"}, PanelMYCUnlockPopup{"PanelMYCUnlockPopup"};
    Bound<Node> PanelCommentary{"PanelCommentary"}, PanelSocialIntegration{"PanelSocialIntegration"};
    Bound<Node> Button_SpinWheel{"PanelHome/spin"}, Panel_Tutorial{"Panel_Tutorial"};
    Bound<Node> button_Career{"PanelHome/career"};
    Bound<Node> spinsLeftBadge{"PanelHome/spin/spinsLeft"};
    Bound<Text> spinsLeft{"PanelHome/spin/spinsLeft/label"};
    BoundList<Node> offerPanels{"offers"};
    Bound<Node> PanelPremiumPack{"offers/PanelPremiumPack"},
        PanelStarterInAppOffer{"offers/PanelStarterInAppOffer"};
    Bound<Node> PanelPremiumPackContest{"offers/PanelPremiumPackContest"};
    Bound<Text> txtUpdateTitle{"PanelUpdateAvailble/title"},
        txtUpdateAvailableMsg{"PanelUpdateAvailble/message"};
    Bound<Text> txtPopupMsg{"PanelPopup/message"}, txtMYCPopupMsg{"PanelMYCUnlockPopup/message"};
    Bound<ScrollView> helpScroll{"PanelHelp/scroll"};
    Bound<Node> LevelLabel_MyCareer{"PanelHome/career/levelLabel"},
        LevelLabel_Auction{"PanelHome/auction/levelLabel"};
    Bound<Node> LevelLabel_NewWC50{"PanelHome/worldCup/levelLabel"};
    Bound<Node> statistics{"PanelUserProfile/statistics"};
    Bound<Text> txtAvgStrikeRate{"PanelUserProfile/strikeRate/value"};
    Bound<TopbarManager> topbarManager{"topBar"};
    Bound<UserManagerHome> userManager{""};
    Bound<TournamentsManager> tournamentManager{"PanelTournament"};
    Bound<SpinWheelHandler> spinWheel{"PanelSpin"};
    Bound<SettingsUIManager> settings{"PanelSettingsPopup"};
};

/// Who plays the offline home: a guest, or a named player.
class UserManagerHome final : public Component {
public:
    bool IsGuestUser() const { return isGuestUser; }
    bool IsInternetAvailable() const { return false; }
    void LoadLoginScreen();
    void LogoutCurrentUser();
    void PushCurUserDataToServer(bool, bool) {}
    void ResetAllPrefs();

    std::string username;
    bool isGuestUser = false;

private:
    void OnStart() override;

    Bound<Text> txtUserName{"PanelHome/userName"};
};

}  // namespace game
