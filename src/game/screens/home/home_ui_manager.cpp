/*
 * Runs the home screen as a set of panels that are switched on and off, along with its statistics,
 * unlock labels, update prompt and user name. OnBind ties button paths to handlers, which either
 * swap PanelHome for another panel or lay a pop-up over it. AnswerBackKey reaches the closing
 * handlers from the back key, so a new panel needs an entry in both places. One-time flags,
 * counters and choices are kept in Preferences, and OnCreate and OnStart read them to decide what
 * greets the player.
 */
#include "game/screens/home/home_ui_manager.h"

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/audio/bgm_manager.h"
#include "game/player/backend/backend_manager2.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/scene_names.h"
#include "game/screens/home/quality_presets.h"
#include "game/screens/home/settings_ui_manager.h"
#include "game/screens/home/spin_wheel.h"
#include "game/screens/home/topbar_manager.h"
#include "game/screens/home/tournaments.h"

namespace game {
namespace {

using namespace GameData;

// Set by OnBind and handed out by Find, so it is empty until a manager has been bound and then
// refers to the one bound last.
Ref<HomeUIManager> current;

/// Each statistic and the widget that shows it.
constexpr std::pair<const char*, const char*> STATISTICS[] = {
    {S_MATCHES_PLAYED, "played"},
    {S_MATCHES_WON, "won"},
    {S_MATCHES_LOST, "lost"},
    {S_MATCHES_TIED, "tied"},
    {S_TOURNAMENTS_WON, "cups"},
    {S_TOTAL_RUNS, "runs"},
    {S_TOTAL_BALLS, "balls"},
    {S_ODI_HIGH_SCORE, "odiBest"},
    {S_TEST_HIGH_SCORE, "testBest"},
    {S_MOM_AWARDS, "mom"},
    {S_MOS_AWARDS, "mos"},
    {S_FIFTIES, "fifties"},
    {S_HUNDREDS, "hundreds"},
    {S_DOUBLE_HUNDREDS, "doubleHundreds"},
    {S_FOURS, "fours"},
    {S_SIXERS, "sixes"},
    {S_BALLS_BOWLED, "ballsBowled"},
    {S_WICKETS_TAKEN, "wickets"},
    {S_MAIDEN_OVERS, "maidens"},
};

// The stored user name that marks a guest. It is compared whole, dollar sign included;
// UserManagerHome shows it as plain GUEST.
constexpr const char* GUEST_NAME = "GUEST$";
// An update message that begins with exactly this text makes the update forced. The same word
// further into the message has no effect.
constexpr const char* FORCED_UPDATE_MARK = "NOTE:";

}  // namespace

REGISTER_CONTROLLER(HomeUIManager);
REGISTER_CONTROLLER(UserManagerHome);

namespace home {

// An empty version or "-1", which OnStart passes when none is stored, means there is nothing to
// compare. Both versions are trimmed, so " 2.0 " equals "2.0" and gives no prompt. If
// IsOlderVersion cannot give an answer, the prompt stays away too.
bool ShowsUpdatePrompt(std::string_view serverVersion, std::string_view appVersion, bool putOff) {
    const std::string_view server = base::Trim(serverVersion);
    if (putOff || server.empty() || server == "-1" || server == base::Trim(appVersion)) return false;
    return IsOlderVersion(base::Trim(appVersion), server).value_or(false);
}

// Runs per hundred balls with two decimals: 45 runs off 30 balls give "150.00". The cast to double
// keeps the fraction that integer division would drop. With no balls there is no rate, and the
// caller gets nullopt instead of a division by zero.
std::optional<std::string> StrikeRateText(int runs, int balls) {
    if (balls <= 0) return std::nullopt;
    return fmt::format("{:.2f}", double(runs) / balls * 100);
}

}  // namespace home

HomeUIManager::HomeUIManager() = default;
HomeUIManager::~HomeUIManager() = default;

Ref<HomeUIManager> HomeUIManager::Find() {
    return current;
}

void HomeUIManager::PlayButtonClick() {
    MiscManager::PlayButtonClickSound();
}

// Reads the preference on each call, whereas UserManagerHome keeps the answer it found in its
// OnStart.
bool HomeUIManager::IsGuestUser() {
    return Preferences::GetString(S_CUR_USERNAME) == GUEST_NAME;
}

void HomeUIManager::OnBind() {
    current = this;
    OnClick("PanelHome/modes", &HomeUIManager::OnModesSelected);
    OnClick("PanelHome/tournaments", &HomeUIManager::OnTournamentSelected);
    OnClick("PanelHome/challenges", &HomeUIManager::OpenChallenges);
    // OpenStorePanel only plays the click, so the change of panel is made here.
    OnClick("PanelHome/store", [this] {
        OpenStorePanel();
        SwitchPanel(PanelHome, PanelStore);
    });
    OnClick("PanelHome/spin", [this] { spinWheel->OnSpinIconClick(); });
    OnClick("PanelHome/statistics", &HomeUIManager::OpenUserProfilePanel);
    OnClick("PanelHome/settings", &HomeUIManager::OpenSettingsPopup);
    OnClick("PanelHome/help", &HomeUIManager::OpenHelpPanel);
    OnClick("PanelHome/credits", &HomeUIManager::OpenCreditsPanel);
    OnClick("PanelHome/account", &HomeUIManager::OpenSocialLoginPanel);
    OnClick("PanelHome/leaderboard", &HomeUIManager::ShowLeaderboardScreen);
    OnClick("PanelHome/liveEvents", &HomeUIManager::OpenLiveEvents);
    OnClick("PanelHome/auction", &HomeUIManager::OpenAuction);
    OnClick("PanelHome/worldCup", [this] { OnNewWorldCup50Selected(NEWWORLDCUP50); });
    OnClick("PanelHome/career", &HomeUIManager::ShowMyCareerUnlockPopup);
    OnClick("PanelHome/commentary", &HomeUIManager::OpenSelectCommentary);
    OnClick("PanelHome/clearSaved", &HomeUIManager::ShowClearXMLPopup);
    OnClick("PanelHome/duel", &HomeUIManager::LoadQuickMatchGame);
    OnClick("PanelHome/exit", [this] { PanelExitPopup->SetActive(true); });

    OnClick("PanelTournament/back", &HomeUIManager::OnTournamentBackButtonPressed);
    OnClick("PanelModes/back", &HomeUIManager::OnModesBackButtonPressed);
    OnClick("PanelCredits/back", &HomeUIManager::CloseCreditsPanel);
    OnClick("PanelHelp/back", &HomeUIManager::CloseHelpPanel);
    OnClick("PanelStore/back", &HomeUIManager::CloseStorePanel);
    OnClick("PanelUserProfile/back", &HomeUIManager::CloseStatsPanel);
    OnClick("PanelLeaderboard/back", &HomeUIManager::CloseLeaderboardScreen);
    OnClick("PanelSocialIntegration/close", &HomeUIManager::CloseSocialLoginPanel);
    OnClick("PanelSocialIntegration/ok", &HomeUIManager::CloseSocialLoginPanel);
    OnClick("PanelExitPopup/no", &HomeUIManager::OnExitNoPressed);
    OnClick("PanelExitPopup/close", &HomeUIManager::OnExitNoPressed);
    OnClick("PanelExitPopup/yes", &HomeUIManager::OnExitYesPressed);
    OnClick("PanelPopup/ok", &HomeUIManager::CloseMsgPopup);
    OnClick("PanelPopup/close", &HomeUIManager::CloseMsgPopup);
    OnClick("PanelUpdateAvailble/close", &HomeUIManager::CloseUpdatePanel);
    OnClick("PanelUpdateAvailble/later", &HomeUIManager::CloseUpdatePanel);
    OnClick("PanelUpdateAvailble/update", &HomeUIManager::GoToStore);
    OnClick("PanelClearXML/close", &HomeUIManager::CloseClearXMLPopup);
    OnClick("PanelClearXML/clear", &HomeUIManager::ClearAllXMLS);
    OnClick("PanelClearXML/dontShow", &HomeUIManager::DontShowAgain);
    OnClick("PanelMYCUnlockPopup/close", &HomeUIManager::CloseMyCareerUnlockPopup);
    OnClick("PanelMYCUnlockPopup/ok", &HomeUIManager::CloseMyCareerUnlockPopup);
    OnClick("PanelCommentary/close", &HomeUIManager::CloseSelectCommentary);
    OnClick("PanelCommentary/english", [this] { OnCommentaryLangSelected(COMM_ENGLISH); });
    OnClick("PanelCommentary/hindi", [this] { OnCommentaryLangSelected(COMM_HINDI); });
    OnClick("Panel_Tutorial/ok", [this] { Panel_Tutorial->SetActive(false); });
    OnClick("PanelPremiumPack/close", &HomeUIManager::ClosePremiumPack);
    OnClick("PanelStarterInAppOffer/close", &HomeUIManager::CloseSplOfferPanel);
    OnClick("PanelPremiumPackContest/close", [this] { PanelPremiumPackContest->SetActive(false); });
    // The three offers left out have close handlers of their own above. The others share one, and
    // each node's name serves as the start of its button path, so renaming a node in the layout
    // moves the path with it.
    for (const Ref<Node>& offer : offerPanels) {
        if (offer != PanelPremiumPack && offer != PanelStarterInAppOffer && offer != PanelPremiumPackContest)
            OnClick(offer->name + "/close", &HomeUIManager::CloseInAppOfferPanel);
    }
}

void HomeUIManager::OnCreate() {
    txtVersion->Set("V_" + Application::version);
    isSplOfferShown = Preferences::GetInt("PREFS_SPL_OFFER_SHOWN") == 1;
    Preferences::SetInt("PREFS_MYCAREER_LEVELANIM", 0);
    Preferences::SetInt("PREFS_MYC_CHARPOPUP_SHOWN", 0);
    PreferenceUtility::SetCurrentXPLevel();
    // First-run work, done while the preference reads 0. The mark is written last, after the
    // welcome message, the clearing of the saved states and the choice of graphics level.
    if (Preferences::GetInt(PREFS_CLEAR_STATES) == 0) {
        ShowMsgPopUp(WelcomMsg, false);
        PreferenceUtility::ClearAllXMLStates();
        SetQuality();
        Preferences::SetInt(PREFS_CLEAR_STATES, 1);
    }
}

// The first time, the level comes from the processor count and replaces whatever was stored. Later
// calls apply the stored level, or GRAPHICS_HIGH if there is none.
void HomeUIManager::SetQuality() {
    int level = Preferences::GetInt("PREFS_GRAPHICS_LEVEL", GRAPHICS_HIGH);
    if (Preferences::GetInt("FIRSTTIME_GRAPHICS_SETUP") == 0) {
        level = FirstGraphicsLevel(ProcessorCount());
        Preferences::SetInt("FIRSTTIME_GRAPHICS_SETUP", 1);
    }
    PlayButtonClick();
    ApplyGraphicsLevel(level);
}

void HomeUIManager::OnStart() {
    GameData::isOnOlderRoad = true;
    topbarManager->UpdateTopBar();
    // Music that is already playing is left alone, so coming back to this screen does not restart
    // the loop.
    if (BGMManager::instance && !BGMManager::instance->isPlaying()) BGMManager::instance->PlayGameIntroLoop();
    Preferences::SetInt(PREFS_HAWK_EYE, 0);
    Preferences::SetInt(PREFS_WAGON_WHEEL, 0);
    // Written on each start, so a language picked in PanelCommentary holds until this screen
    // starts again.
    Preferences::SetInt("PREFS_COMMENTARY_POPUP_SHOWN", 1);
    Preferences::SetInt(PREFS_COMMENTARY_LANG, COMM_ENGLISH);

    // A prompt that was put off earlier is not shown again while PREFS_UPDATE_LATER is set.
    if (home::ShowsUpdatePrompt(Preferences::GetString(PREFS_SERVER_VERSION_CODE, "-1"), Application::version,
                                Preferences::GetInt(PREFS_UPDATE_LATER) != 0)) {
        ShowUpdatePanel(Preferences::GetString(PREFS_NEW_VERSION_DESC));
    }
    if (Preferences::GetInt("KVR2_ShowTutorial") == 1) Panel_Tutorial->SetActive(true);
    EnableOfferAfterDelay();
    UnlockContentsBasedOnLevelOffline();
}

// Nothing is delayed here: the wheel's button appears at once. The wheel opens by itself only if
// the tutorial is not due and an offer has already been shown.
void HomeUIManager::EnableOfferAfterDelay() {
    Button_SpinWheel->SetActive(true);
    if (Preferences::GetInt("KVR2_ShowTutorial") == 1) return;
    if (isOfferShown && !isSpinShown) CheckForSpin();
}

// Opens the wheel unasked, also after the in-app offers are closed. isSpinShown is set before the
// wheel opens, so further calls return at once, as they do when the quota of spins is used up.
void HomeUIManager::CheckForSpin() {
    if (isSpinShown || Preferences::GetInt("KVR2_SpinCount") >= SpinWheelHandler::SPIN_QUOTA) return;
    isSpinShown = true;
    spinWheel->OnSpinIconClick();
}

void HomeUIManager::OnUpdate() {
    if (Input::WasKeyReleased(BACK_KEY)) AnswerBackKey();
    // With a quota of 3 and one spin used, 2 are left and the badge shows 2. At zero or below the
    // badge is hidden and its text is left alone.
    const int left = SpinWheelHandler::SPIN_QUOTA - Preferences::GetInt("KVR2_SpinCount");
    spinsLeftBadge->SetActive(left > 0);
    // Runs every frame, so the text is set only when the number differs from the one shown.
    if (left > 0 && spinsLeft->Value() != std::to_string(left)) spinsLeft->Set(left);
}

// One release of the key closes one thing, and the order of the tests decides which. The message
// box comes first because it can be raised over other panels. A new panel must be placed ahead of
// whatever it can cover.
void HomeUIManager::AnswerBackKey() {
    // Accepts an empty reference, which counts as not shown, and looks at the panel's own switch,
    // not at its parents'.
    const auto shown = [](const Ref<Node>& panel) { return panel && panel->IsActiveSelf(); };
    if (shown(PanelPopup)) return CloseMsgPopup();
    if (tournamentManager->IsUnlockPopupActive()) return tournamentManager->CloseUnlockPopup();
    if (tournamentManager->IsNotEnoughPopupActive()) return tournamentManager->CloseNotEnoughPopup();
    if (spinWheel->IsShown()) return spinWheel->OnCloseSpin();
    if (shown(PanelTournament)) return OnTournamentBackButtonPressed();
    if (shown(PanelModes)) return OnModesBackButtonPressed();
    if (shown(PanelCredits)) return CloseCreditsPanel();
    if (shown(PanelSocialIntegration)) return CloseSocialLoginPanel();
    if (shown(PanelHelp)) return CloseHelpPanel();
    if (shown(PanelStore)) return CloseStorePanel();
    if (shown(PanelLeaderboard)) return CloseLeaderboardScreen();
    if (shown(PanelSettingsPopup)) return CloseSettingsPopup();
    if (shown(PanelUserProfile)) return CloseStatsPanel();
    if (shown(PanelExitPopup)) return OnExitNoPressed();
    if (shown(PanelPremiumPack)) return ClosePremiumPack();
    if (shown(PanelStarterInAppOffer)) return CloseSplOfferPanel();
    // Tested after the premium pack and the starter offer, which need their own handlers for what
    // they do on closing.
    if (std::ranges::any_of(offerPanels, shown)) return CloseInAppOfferPanel();
    // Pop-ups of their own buttons, which the key closes too; a forced update stays.
    if (shown(PanelUpdateAvailble)) return isForcedUpdate ? void() : CloseUpdatePanel();
    if (shown(PanelClearXML)) return CloseClearXMLPopup();
    if (shown(PanelMYCUnlockPopup)) return CloseMyCareerUnlockPopup();
    // The exit question comes up only when nothing above was shown. While the commentary choice is
    // open the key does nothing.
    if (!shown(PanelCommentary)) PanelExitPopup->SetActive(true);
}

// Fills and shows the one shared message box, so a second message replaces the first. The text
// keeps its own case unless upperCase is set.
void HomeUIManager::ShowMsgPopUp(const std::string& message, bool upperCase) {
    PlayButtonClick();
    txtPopupMsg->Set(upperCase ? base::ToUpper(message) : message);
    PanelPopup->SetActive(true);
}

void HomeUIManager::CloseMsgPopup() {
    PlayButtonClick();
    PanelPopup->SetActive(false);
}

// Neither reference is tested, so both panels have to be bound.
void HomeUIManager::SwitchPanel(const Ref<Node>& off, const Ref<Node>& on) {
    off->SetActive(false);
    on->SetActive(true);
}

void HomeUIManager::OnTournamentSelected() {
    PlayButtonClick();
    SwitchPanel(PanelHome, PanelTournament);
}
void HomeUIManager::OnModesSelected() {
    PlayButtonClick();
    SwitchPanel(PanelHome, PanelModes);
}
void HomeUIManager::OpenCreditsPanel() {
    PlayButtonClick();
    SwitchPanel(PanelHome, PanelCredits);
}
void HomeUIManager::OpenSocialLoginPanel() {
    PlayButtonClick();
    SwitchPanel(PanelHome, PanelSocialIntegration);
}
void HomeUIManager::OpenHelpPanel() {
    PlayButtonClick();
    SwitchPanel(PanelHome, PanelHelp);
    // The help panel keeps its scroll position while hidden, so it is put back to the same place
    // on each opening.
    helpScroll->SetNormalizedPosition(0);
}
void HomeUIManager::OnTournamentBackButtonPressed() {
    PlayButtonClick();
    SwitchPanel(PanelTournament, PanelHome);
}
void HomeUIManager::OnModesBackButtonPressed() {
    PlayButtonClick();
    SwitchPanel(PanelModes, PanelHome);
}
void HomeUIManager::CloseCreditsPanel() {
    PlayButtonClick();
    SwitchPanel(PanelCredits, PanelHome);
}
void HomeUIManager::CloseSocialLoginPanel() {
    PlayButtonClick();
    SwitchPanel(PanelSocialIntegration, PanelHome);
}
void HomeUIManager::CloseHelpPanel() {
    PlayButtonClick();
    SwitchPanel(PanelHelp, PanelHome);
}
// Only the click; the button's binding in OnBind changes the panel.
void HomeUIManager::OpenStorePanel() {
    PlayButtonClick();
}
void HomeUIManager::CloseStorePanel() {
    PlayButtonClick();
    SwitchPanel(PanelStore, PanelHome);
}
void HomeUIManager::CloseStatsPanel() {
    PlayButtonClick();
    SwitchPanel(PanelUserProfile, PanelHome);
}
void HomeUIManager::OpenSettingsPopup() {
    PlayButtonClick();
    PanelSettingsPopup->SetActive(true);
}
// Closing is left to the settings manager and does not hide the panel from here.
void HomeUIManager::CloseSettingsPopup() {
    settings->CloseSettings();
}
void HomeUIManager::CloseLeaderboardScreen() {
    PanelLeaderboard->SetActive(false);
}
void HomeUIManager::OnExitNoPressed() {
    PlayButtonClick();
    PanelExitPopup->SetActive(false);
}
void HomeUIManager::OnExitYesPressed() {
    PlayButtonClick();
    PanelExitPopup->SetActive(false);
    Application::Quit();
}
// Brings the auction and world cup labels into line with the current level before the pack
// disappears.
void HomeUIManager::ClosePremiumPack() {
    UnlockContentsBasedOnLevel();
    PanelPremiumPack->SetActive(false);
}
// The stored mark is what OnCreate reads into isSplOfferShown the next time.
void HomeUIManager::CloseSplOfferPanel() {
    Preferences::SetInt("PREFS_SPL_OFFER_SHOWN", 1);
    PanelStarterInAppOffer->SetActive(false);
}
// Hides all the offers that share this handler, whichever of them was closed, and then gives the
// spin wheel its turn.
void HomeUIManager::CloseInAppOfferPanel() {
    for (const Ref<Node>& offer : offerPanels) {
        if (offer != PanelPremiumPack && offer != PanelStarterInAppOffer && offer != PanelPremiumPackContest)
            offer->SetActive(false);
    }
    CheckForSpin();
}
void HomeUIManager::ShowClearXMLPopup() {
    PanelClearXML->SetActive(true);
}
void HomeUIManager::CloseClearXMLPopup() {
    PanelClearXML->SetActive(false);
}
// Unlike CloseClearXMLPopup, this also stores the player's wish not to be warned.
void HomeUIManager::DontShowAgain() {
    Preferences::SetInt("CLEAR_SAVED_XML_WARNING", 1);
    PanelClearXML->SetActive(false);
}
// Does the same clearing as the first run in OnCreate.
void HomeUIManager::ClearAllXMLS() {
    PreferenceUtility::ClearAllXMLStates();
    PanelClearXML->SetActive(false);
}
void HomeUIManager::OpenSelectCommentary() {
    PanelCommentary->SetActive(true);
}
void HomeUIManager::CloseSelectCommentary() {
    PanelCommentary->SetActive(false);
}
// An id that is neither English nor Hindi closes the panel and leaves the stored language
// unchanged.
void HomeUIManager::OnCommentaryLangSelected(int language) {
    if (language == COMM_ENGLISH || language == COMM_HINDI) {
        Preferences::SetInt("PREFS_COMMENTARY_POPUP_SHOWN", 1);
        Preferences::SetInt(PREFS_COMMENTARY_LANG, language);
    }
    PanelCommentary->SetActive(false);
}

void HomeUIManager::OpenUserProfilePanel() {
    PlayButtonClick();
    SwitchPanel(PanelHome, PanelUserProfile);
    FillStatistics();
}

// Each table entry is one preference and one widget: S_FOURS, for example, is written to
// "fours/value". A new statistic needs a row in STATISTICS and a widget of that name in the
// layout.
void HomeUIManager::FillStatistics() {
    for (const auto& [key, id] : STATISTICS)
        statistics->Find<Text>(std::string(id) + "/value")->Set(Preferences::GetInt(key));
    const auto rate =
        home::StrikeRateText(Preferences::GetInt(S_TOTAL_RUNS), Preferences::GetInt(S_TOTAL_BALLS));
    // Without any balls faced the strike rate keeps the text it already had.
    if (rate) txtAvgStrikeRate->Set(*rate);
}

void HomeUIManager::OpenChallenges() {
    // Stored before the load, so the format is in place by the time the next scene starts.
    Preferences::SetInt(PREFS_MATCH_FORMAT, CHALLENGES);
    Scenes::Load(scenes::LOADING_TEAMS);
}

void HomeUIManager::ShowMyCareerUnlockPopup() {
    // The number comes from the same constant that UnlockContentsBasedOnLevelOffline tests, so the
    // message and the label agree.
    txtMYCPopupMsg->Set(
        fmt::format("YOU NEED TO BE IN LEVEL {} OR MORE \nTO UNLOCK MY CAREER MODE!", MYCAREER_UNLOCK_LEVEL));
    PanelMYCUnlockPopup->SetActive(true);
}
void HomeUIManager::CloseMyCareerUnlockPopup() {
    PanelMYCUnlockPopup->SetActive(false);
}

// A message starting with "NOTE:" hides both the close and the later button. Both are set either
// way, so the panel can be used again for an ordinary update. isForcedUpdate is kept for
// AnswerBackKey and GoToStore.
void HomeUIManager::ShowUpdatePanel(const std::string& message) {
    isForcedUpdate = message.starts_with(FORCED_UPDATE_MARK);
    txtUpdateTitle->Set(isForcedUpdate ? "IMPORTANT UPDATE AVAILABLE!" : "UPDATE AVAILABLE");
    updateCloseButton->SetActive(!isForcedUpdate);
    PanelUpdateAvailble->Find("later")->SetActive(!isForcedUpdate);
    txtUpdateAvailableMsg->Set(message);
    PanelUpdateAvailble->SetActive(true);
}
// Reached from the close and later buttons, and from the back key when the update is not forced.
// The stored mark is the putOff that OnStart hands to ShowsUpdatePrompt.
void HomeUIManager::CloseUpdatePanel() {
    PlayButtonClick();
    Preferences::SetInt(PREFS_UPDATE_LATER, 1);
    PanelUpdateAvailble->SetActive(false);
}
void HomeUIManager::GoToStore() {
    PlayButtonClick();
    Preferences::SetInt(PREFS_UPDATE_LATER, 1);
    PreferenceUtility::OpenStore();
    // A forced update keeps its panel up after the store has been opened; an ordinary one is
    // dismissed.
    PanelUpdateAvailble->SetActive(isForcedUpdate);
}

void HomeUIManager::ShowLeaderboardScreen() {
    if (IsGuestUser()) ShowMsgPopUp("PLEASE LOGIN TO USE THIS FEATURE...", true);
}
void HomeUIManager::OpenLiveEvents() {
    if (userManager->IsGuestUser()) ShowMsgPopUp("YOU NEED TO BE SINGED IN TO PLAY LIVE EVENTS!", true);
}
void HomeUIManager::OpenAuction() {
    if (IsGuestUser()) return ShowMsgPopUp("YOU NEED TO BE SINGED IN TO ENTER AUCTION!", true);
    OnMatchFormatSelected(AUCTION_PLC);
}
void HomeUIManager::OpenNewWorldCup50() {
    if (IsGuestUser()) return ShowMsgPopUp("YOU NEED TO BE SINGED IN TO ENTER NEW WORLD CUP!", true);
    OnMatchFormatSelected(NEWWORLDCUP50);
}
// The level is tested before the login. A guest is turned away in both cases, at or above the
// level by OpenNewWorldCup50 and below it by the message here.
void HomeUIManager::OnNewWorldCup50Selected(int formatId) {
    if (formatId != NEWWORLDCUP50) return;
    if (PreferenceUtility::GetCurXPLevel() >= NEW_WORLDCUP_50_UNLOCK_LEVEL) return OpenNewWorldCup50();
    if (IsGuestUser()) ShowMsgPopUp("YOU NEED TO BE SINGED IN TO ACCESS NEW WORLD CUP!", true);
}
void HomeUIManager::OnMatchFormatSelected(int) {
    PlayButtonClick();
}

// Sets the labels both ways: a level below the limit shows the label, and reaching the limit
// exactly already hides it.
void HomeUIManager::UnlockContentsBasedOnLevel() {
    const int level = PreferenceUtility::GetCurXPLevel();
    LevelLabel_Auction->SetActive(level < AUCTION_PLC_UNLOCK_LEVEL);
    LevelLabel_NewWC50->SetActive(level < NEW_WORLDCUP_50_UNLOCK_LEVEL);
}

// Only ever hides labels, so one that is already hidden stays so even if the level is too low. It
// covers the career label too, which the method above leaves alone.
void HomeUIManager::UnlockContentsBasedOnLevelOffline() {
    const int level = PreferenceUtility::GetCurXPLevel();
    if (level >= MYCAREER_UNLOCK_LEVEL) LevelLabel_MyCareer->SetActive(false);
    if (level >= AUCTION_PLC_UNLOCK_LEVEL) LevelLabel_Auction->SetActive(false);
    if (level >= NEW_WORLDCUP_50_UNLOCK_LEVEL) LevelLabel_NewWC50->SetActive(false);
}

// username keeps the stored form, and only the text on screen has the guest mark replaced.
void UserManagerHome::OnStart() {
    username = Preferences::GetString(S_CUR_USERNAME);
    isGuestUser = username == GUEST_NAME;
    txtUserName->SetLiteral(isGuestUser ? "GUEST" : username);
}

void UserManagerHome::LoadLoginScreen() {
    Scenes::Load("SceneLogin");
}

void UserManagerHome::LogoutCurrentUser() {
    MiscManager::PlayButtonClickSound();
    LogInfo("Something went wrong! Check your internet connection...");
}

// Builds one entry per stadium in intl_stadiumsdata and marks just the first with "1". The table
// must not be empty, since front() needs an element to write to.
void UserManagerHome::ResetAllPrefs() {
    std::vector<std::string> stadiums(intl_stadiumsdata.size());
    stadiums.front() = "1";
    Preferences::SetStringArray(PREFS_STADIUMS_UNLOCKSTATUS, stadiums);
    Preferences::SetInt(PREFS_FRESH_INSTALL, 1);
}

}  // namespace game
