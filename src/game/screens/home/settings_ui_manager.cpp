/*
 * Shows the player's settings, stores changes and passes them to whatever is running, both in a
 * menu and beside a match's pause menu. OnBind finds out which of the two it is and wires the
 * controls, and OnCreate relies on that answer when it looks up the match's objects, sets the
 * graphics and fills the controls from Preferences. After that the controls' handlers do the work
 * one change at a time. In a match, opening the screen stops time, and closing it either returns
 * to the pause menu or sets time going.
 */
#include "game/screens/home/settings_ui_manager.h"

#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/audio/bgm_manager.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sfx_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/match/show/hud/tutorial_controller.h"
#include "game/match/show/views/over_views.h"
#include "game/player/backend/backend_manager2.h"
#include "game/records/data/game_data.h"
#include "game/screens/home/quality_presets.h"

namespace game {
namespace {

using namespace GameData;

// ApplyGraphicsLevel writes this key under its own spelling of it, so the two strings must stay
// alike or the stored level is not found here.
constexpr const char* GRAPHICS_LEVEL = "PREFS_GRAPHICS_LEVEL";
constexpr const char* CROWD_VOLUME = SoundManager::CROWD_VOLUME_KEY;
constexpr const char* COMMENTARY_VOLUME = "PREFS_COMM_VOL";
// Key and first value both come from SoundManager, so the slider and the crowd start from the same
// number.
constexpr float CROWD_VOLUME_AT_FIRST = SoundManager::CROWD_VOLUME;

void Click() {
    MiscManager::PlayButtonClickSound();
}

}  // namespace

REGISTER_CONTROLLER(SettingsUIManager);

namespace settings {

// Ids run from 1 to count and wrap round: with three names, 2 gives 3 and 3 gives 1.
int NextId(int id, int count) {
    return id + 1 > count ? 1 : id + 1;
}

// The reverse walk: with three names, 3 gives 2 and 1 gives 3. An id of 0 also lands on the last
// name.
int PreviousId(int id, int count) {
    return id == 1 || id - 1 < 0 ? count : id - 1;
}

}  // namespace settings

void SettingsUIManager::OnBind() {
    // Beside a match's pause menu, the screen belongs to the match, and closing goes back to the menu.
    if (const Ref<Node> pause = node->Parent()->TryFind("pauseMenu")) {
        isGameScene = true;
        // The answer tells CloseSettings whether the pause menu has taken over. If the menu is
        // gone it is false, and CloseSettings sets time going itself.
        returnsToPause = [menu = pause->Require<PauseMenu>()] {
            if (!menu) return false;
            menu->Show(true);
            return true;
        };
    }
    OnClick("close", &SettingsUIManager::CloseSettings);
    tabs->selected.Add(this, [this](int) { UpdateUI(); });
    OnClick("batsmanCam/next", &SettingsUIManager::OnBatsmanNextCamSelected);
    OnClick("batsmanCam/previous", &SettingsUIManager::OnBatsmanPrevCamSelected);
    OnClick("bowlerCam/next", &SettingsUIManager::OnBowlerNextCamSelected);
    OnClick("bowlerCam/previous", &SettingsUIManager::OnBowlerPrevCamSelected);
    OnClick("control/next", &SettingsUIManager::OnBattingNextSelected);
    OnClick("control/previous", &SettingsUIManager::OnBattingPrevSelected);
    sfxSlider->changed.Add(this, &SettingsUIManager::OnSFXVolumeChanged);
    bgmSlider->changed.Add(this, &SettingsUIManager::OnBGMVolumeChanged);
    crowdSlider->changed.Add(this, &SettingsUIManager::OnCrowdVolumeChanged);
    commentarySlider->changed.Add(this, &SettingsUIManager::OnCommentaryVolumeChanged);
    // This handler and the ones like it ignore the value passed in and read the toggle itself, so
    // the toggle must already hold its new state when they run.
    toggleTutorials->changed.Add(this, [this](bool) { UpdateToggle_Tutorials(); });
    toggleReplay->changed.Add(this, [this](bool) { UpdateToggle_Replay(); });
    toggleHawkeye->changed.Add(this, [this](bool) { UpdateToggle_HawkEye(); });
    toggleWagonwheel->changed.Add(this, [this](bool) { UpdateToggle_WagonWheel(); });
    toggleBallTrail->changed.Add(this, [this](bool) { UpdateToggle_BallTrail(); });
    toggleCheerLeaders->changed.Add(this, [this](bool) { UpdateToggle_CheerLeaders(); });
    toggleJoystick->changed.Add(this, [this](bool) { UpdateToggle_JoyStick(); });
    toggleEnglish->changed.Add(this, [this](bool) { OnEnglishCommentarySelected(); });
    toggleHindi->changed.Add(this, [this](bool) { OnHindiCommentarySelected(); });
    OnClick("graphicsButtons/low", &SettingsUIManager::SetGraphicsLowButton);
    OnClick("graphicsButtons/medium", &SettingsUIManager::SetGraphicsMedButton);
    OnClick("graphicsButtons/high", &SettingsUIManager::SetGraphicsHighButton);
    OnClick("clearMatches", &SettingsUIManager::ClearAllMatches);
    OnClick("copyUserId", &SettingsUIManager::CopyToClipBoard);
}

void SettingsUIManager::OnCreate() {
    ToastText->Set("");
    // The match's crowd and its views; a menu has none of them.
    crowdSounds = FindOfType<SoundManager>();
    // These lookups may come back empty, so each use of them tests first.
    wagon = FindOfType<WagonWheelView>();
    hawkeye = FindOfType<HawkEyeView>();
    // Saved matches can be cleared from a menu but not from inside a match.
    ButtonResetMatches->SetActive(!isGameScene);
    // A match only marks the stored level on the buttons. SetQuality would go further: it applies
    // a preset, stores it and plays the click.
    if (isGameScene) {
        TintGraphicsButtons(Preferences::GetInt(GRAPHICS_LEVEL, GRAPHICS_HIGH));
    } else {
        SetQuality();
    }
    ApplyCrowdVolume(Preferences::GetFloat(CROWD_VOLUME, CROWD_VOLUME_AT_FIRST));
    InitSettingsUI();
}

void SettingsUIManager::ApplyCrowdVolume(float value) {
    if (crowdSounds) crowdSounds->SetCrowdVolume(value);
}

void SettingsUIManager::InitSettingsUI() {
    tabToggles.front()->ShowOn(true);
    // Called by hand, so that the first tab's panel shows without waiting for a tab to be chosen.
    UpdateUI();
    toggleEnglish->ShowOn(true);
    toggleHindi->ShowOn(false);
    // The stored control counts from 0 and the selector from 1, so a stored 1 becomes id 2.
    // Handlers that store it take the 1 off again.
    curBattingControlId = Preferences::GetInt(PREFS_JOYSTICK_CONTROL) + 1;
    curBatsmanCamId = Preferences::GetInt(PREFS_BATSMAN_CAM_ID, BATSMAN_PRO_CAM);
    curBowlerCamId = Preferences::GetInt(PREFS_BOWLER_CAM_ID, BOWLER_BROADCAST_CAM);
    ShowSelectors();
    sfxSlider->SetValue(Preferences::GetFloat("PREFS_SFX_VOL", 1));
    bgmSlider->SetValue(Preferences::GetFloat("PREFS_BGM_VOL", 1));
    crowdSlider->SetValue(Preferences::GetFloat(CROWD_VOLUME, CROWD_VOLUME_AT_FIRST));
    commentarySlider->SetValue(Preferences::GetFloat(COMMENTARY_VOLUME, 1));
    // Six switches share one rule: a key never written reads as 1, so each feature is on until the
    // player turns it off.
    const std::pair<Ref<Toggle>, const char*> flags[] = {
        {toggleTutorials, PREFS_TUTORIALS},        {toggleReplay, PREFS_ACTION_REPLAY},
        {toggleHawkeye, PREFS_HAWK_EYE},           {toggleWagonwheel, PREFS_WAGON_WHEEL},
        {toggleBallTrail, PREFS_ENABLE_BALLTRAIL}, {toggleCheerLeaders, PREFS_ENABLE_CHEERLEADERS},
    };
    for (const auto& [toggle, key] : flags) {
        toggle->interactable = true;
        toggle->ShowOn(Preferences::GetInt(key, 1) != 0);
    }
    // Reads the same key as the batting control selector, where only a stored 1 means the
    // joystick. With nothing stored it is off.
    toggleJoystick->ShowOn(Preferences::GetInt(PREFS_JOYSTICK_CONTROL) == 1);
}

void SettingsUIManager::ShowSelectors() {
    // Ids count from 1, so id 1 reads index 0. A stored id outside the list gives an empty name
    // instead of a read past its end.
    const auto nameAt = [](const std::vector<std::string>& names, int id) {
        return id >= 1 && id <= std::ssize(names) ? names[id - 1] : std::string();
    };
    PlayerBatsmanCamName->Set(nameAt(BatsmanCamNames, curBatsmanCamId));
    PlayerBowlerCamName->Set(nameAt(BolwerCamNames, curBowlerCamId));
    PlayerBattingControlName->Set(nameAt(BattingControlNames, curBattingControlId));
}

// The stored level is used except on the first run, when the device's own level replaces it. With
// 4 processors that first run yields low, sets the flag, shows the note and stores 1; later runs
// follow whatever the player has chosen since.
void SettingsUIManager::SetQuality() {
    int level = Preferences::GetInt(GRAPHICS_LEVEL, GRAPHICS_HIGH);
    TintGraphicsButtons(level);
    const int deviceLevel = FirstGraphicsLevel(GetProcessorCount());
    if (Preferences::GetInt("FIRSTTIME_GRAPHICS_SETUP") == 0) {
        level = deviceLevel;
        // Set at once, so that the device's level does not override the player's choice on the
        // next opening.
        Preferences::SetInt("FIRSTTIME_GRAPHICS_SETUP", 1);
    }
    // The home may have made the first choice already; the note still says why it was low.
    txtGraphicsInfo->Set(deviceLevel == GRAPHICS_LOW ? GRAPHICS_MSG : "");
    // Going through the button handlers applies, stores and tints in one step, and any unknown
    // level ends as low. It also plays the click.
    switch (level) {
        case GRAPHICS_HIGH: return SetGraphicsHighButton();
        case GRAPHICS_MEDIUM: return SetGraphicsMedButton();
        default: return SetGraphicsLowButton();
    }
}

int SettingsUIManager::GetProcessorCount() const {
    return ProcessorCount();
}

// The buttons must stand in the order low, medium, high, as button i means level i + 1: level 3
// lights index 2. An unknown level lights low, matching what ApplyGraphicsLevel does with it.
void SettingsUIManager::TintGraphicsButtons(int level) {
    const int chosen = level == GRAPHICS_HIGH || level == GRAPHICS_MEDIUM ? level : GRAPHICS_LOW;
    for (int i = 0; i < std::ssize(graphicsButtons); ++i)
        Restyle(graphicsButtons[i]->node, i + 1 == chosen ? "main" : "quiet");
}

void SettingsUIManager::SetGraphicsHighButton() {
    Click();
    ApplyGraphicsLevel(GRAPHICS_HIGH);
    TintGraphicsButtons(GRAPHICS_HIGH);
}

void SettingsUIManager::SetGraphicsMedButton() {
    Click();
    ApplyGraphicsLevel(GRAPHICS_MEDIUM);
    TintGraphicsButtons(GRAPHICS_MEDIUM);
}

void SettingsUIManager::SetGraphicsLowButton() {
    Click();
    ApplyGraphicsLevel(GRAPHICS_LOW);
    TintGraphicsButtons(GRAPHICS_LOW);
}

void SettingsUIManager::OnEnable() {
    ToastText->Set("");
    // A timer left from the last opening could otherwise blank a new message too early.
    CancelInvoke("toast");
    // Holds the match still while the screen is open; CloseSettings is the counterpart.
    if (isGameScene) Time::SetScale(0);
    // During a career match the tutorials switch shows its state but cannot be changed. The format
    // is read at each opening, since it may differ from the last time.
    toggleTutorials->interactable = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH) != MY_CAREER_MATCH;
    toggleTutorials->ShowOn(Preferences::GetInt(PREFS_TUTORIALS, 1) != 0);
}

void SettingsUIManager::OnUpdate() {
    // In a menu the screen behind answers the key, and closes this through CloseSettings.
    if (isGameScene && Input::WasKeyReleased(BACK_KEY)) CloseSettings();
}

// In a menu returnsToPause is empty, so the time scale is simply set to its default. In a match
// the joystick comes back first, whether or not the pause menu then takes over.
void SettingsUIManager::CloseSettings() {
    Click();
    SetActive(false);
    if (isGameScene) {
        if (const Ref<MatchManager> match = FindOfType<MatchManager>()) match->EnableVisualJoystick();
    }
    // Opened from the pause menu, the match stays still until that menu lets it go.
    if (!returnsToPause || !returnsToPause()) Time::SetScale(DEFAULT_TIME_SCALE);
}

// Tabs and panels are paired by position, and the first tab found on wins. With none on, the
// panels stay as they were.
void SettingsUIManager::UpdateUI() {
    Click();
    for (int i = 0; i < std::ssize(tabToggles); ++i) {
        if (!tabToggles[i]->IsOn()) continue;
        ShowOnly(panels, i);
        return;
    }
}

// Each camera step is stored at once, so closing the screen has nothing left to save. The names
// are redrawn last because they are read from the ids just changed.
void SettingsUIManager::OnBatsmanNextCamSelected() {
    Click();
    curBatsmanCamId = settings::NextId(curBatsmanCamId, int(BatsmanCamNames.size()));
    Preferences::SetInt(PREFS_BATSMAN_CAM_ID, curBatsmanCamId);
    ShowSelectors();
}
void SettingsUIManager::OnBatsmanPrevCamSelected() {
    Click();
    curBatsmanCamId = settings::PreviousId(curBatsmanCamId, int(BatsmanCamNames.size()));
    Preferences::SetInt(PREFS_BATSMAN_CAM_ID, curBatsmanCamId);
    ShowSelectors();
}
void SettingsUIManager::OnBowlerNextCamSelected() {
    Click();
    curBowlerCamId = settings::NextId(curBowlerCamId, int(BolwerCamNames.size()));
    Preferences::SetInt(PREFS_BOWLER_CAM_ID, curBowlerCamId);
    ShowSelectors();
}
void SettingsUIManager::OnBowlerPrevCamSelected() {
    Click();
    curBowlerCamId = settings::PreviousId(curBowlerCamId, int(BolwerCamNames.size()));
    Preferences::SetInt(PREFS_BOWLER_CAM_ID, curBowlerCamId);
    ShowSelectors();
}
void SettingsUIManager::OnBattingNextSelected() {
    Click();
    curBattingControlId = settings::NextId(curBattingControlId, int(BattingControlNames.size()));
    // Back to counting from 0: with two names, stepping on from id 2 wraps to id 1 and stores 0.
    Preferences::SetInt(PREFS_JOYSTICK_CONTROL, curBattingControlId - 1);
    ShowSelectors();
}
void SettingsUIManager::OnBattingPrevSelected() {
    Click();
    curBattingControlId = settings::PreviousId(curBattingControlId, int(BattingControlNames.size()));
    Preferences::SetInt(PREFS_JOYSTICK_CONTROL, curBattingControlId - 1);
    ShowSelectors();
}

void SettingsUIManager::OnSFXVolumeChanged(float value) {
    // A scene may have no such manager, so the instance is tested before use.
    if (SFXManager::instance) SFXManager::instance->SetVolume(value);
}
void SettingsUIManager::OnBGMVolumeChanged(float value) {
    if (BGMManager::instance) BGMManager::instance->SetVolume(value);
}
void SettingsUIManager::OnCommentaryVolumeChanged(float value) {
    // Looked up at each change instead of being kept like the crowd. The volume is stored even
    // when no commentary is running.
    if (const Ref<CommentryManager> commentary = FindOfType<CommentryManager>()) commentary->SetVolume(value);
    Preferences::SetFloat(COMMENTARY_VOLUME, value);
}
void SettingsUIManager::OnCrowdVolumeChanged(float value) {
    // Stored even in a menu, where there is no crowd to hear it; a match's settings screen applies
    // it in OnCreate.
    Preferences::SetFloat(CROWD_VOLUME, value);
    ApplyCrowdVolume(value);
}

// Writes exactly the 1 or 0 that InitSettingsUI reads back, so key and toggle must be paired here
// as they are there.
void SettingsUIManager::SetFlag(const char* key, const Ref<Toggle>& toggle) {
    Click();
    Preferences::SetInt(key, toggle->IsOn() ? 1 : 0);
}

void SettingsUIManager::UpdateToggle_Replay() {
    SetFlag(PREFS_ACTION_REPLAY, toggleReplay);
}
void SettingsUIManager::UpdateToggle_BallTrail() {
    SetFlag(PREFS_ENABLE_BALLTRAIL, toggleBallTrail);
}
void SettingsUIManager::UpdateToggle_CheerLeaders() {
    SetFlag(PREFS_ENABLE_CHEERLEADERS, toggleCheerLeaders);
}
void SettingsUIManager::UpdateToggle_JoyStick() {
    SetFlag(PREFS_JOYSTICK_CONTROL, toggleJoystick);
    // The toggle and the selector share one key, so the id is read back: on stores 1 and gives id
    // 2, off stores 0 and gives id 1. Without this the selector would go on showing the old
    // control.
    curBattingControlId = Preferences::GetInt(PREFS_JOYSTICK_CONTROL) + 1;
    ShowSelectors();
}
void SettingsUIManager::UpdateToggle_Tutorials() {
    SetFlag(PREFS_TUTORIALS, toggleTutorials);
    // The preference covers later reads; a tutorial already in the scene has to be told directly.
    if (const Ref<TutorialController> tutorials = FindOfType<TutorialController>())
        tutorials->EnableTutorial(toggleTutorials->IsOn());
}
void SettingsUIManager::UpdateToggle_HawkEye() {
    Click();
}
void SettingsUIManager::UpdateToggle_WagonWheel() {
    Click();
}
void SettingsUIManager::SetWagonWheel() {
    if (wagon) wagon->SetEnabled(false);
}
void SettingsUIManager::SetHawkEye() {
    if (hawkeye) hawkeye->SetEnabled(false);
}
// Writes four switches in one go from what the toggles show, without the click that SetFlag plays.
void SettingsUIManager::UpdateMisc() {
    Preferences::SetInt(PREFS_TUTORIALS, toggleTutorials->IsOn());
    Preferences::SetInt(PREFS_ACTION_REPLAY, toggleReplay->IsOn());
    Preferences::SetInt(PREFS_ENABLE_BALLTRAIL, toggleBallTrail->IsOn());
    Preferences::SetInt(PREFS_ENABLE_CHEERLEADERS, toggleCheerLeaders->IsOn());
}

void SettingsUIManager::ShowToast(const std::string& text) {
    ToastText->Set(text);
    // Runs under a name, so that OnEnable can cancel it.
    Invoke("toast", TOAST_TIME, [this] { ToastText->Set(""); });
}

void SettingsUIManager::ClearAllMatches() {
    PreferenceUtility::ClearAllXMLStates();
    ShowToast("ALL SAVED MATCHES ARE CLEARED!");
}

// Takes only the career entries out and leaves the other saved matches. The removal changes the
// loaded copy, so without the save that follows the stored data would stay as it was.
void SettingsUIManager::ClearCareerMatchData() {
    const MatchStateSaver saver;
    std::optional<MatchState> state = saver.LoadMatchState();
    MatchStateSaver::RemoveCareerMatchData(state);
    saver.SaveMatchState(state);
    ShowToast("CURRENT CAREER MATCHES DATA IS CLEARED");
}

void SettingsUIManager::CopyToClipBoard() {
    Application::clipboard = BackendManager2::GetUserID();
    ShowToast("USER ID COPIED...");
}

}  // namespace game
