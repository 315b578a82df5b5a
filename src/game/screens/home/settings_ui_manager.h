// The tabbed settings of the offline home and of the match's pause menu: graphics, volumes, commentary,
// cameras and controls, and switches. Every choice goes straight to the preferences.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class HawkEyeView;
class SoundManager;
class WagonWheelView;

namespace settings {

/// A selector's next and previous ids, counted from 1 and going round.
int NextId(int id, int count);
int PreviousId(int id, int count);

}  // namespace settings

class SettingsUIManager final : public Component {
public:
    static constexpr const char* GRAPHICS_MSG =
        "NOTE: YOUR DEVICE IS NOT COMPATIBLE FOR HIGH GRAPHICS SETTINGS";
    static constexpr float TOAST_TIME = 2;

    /// In a match: opening stands the match still, and closing sets it going again.
    bool isGameScene = false;
    /// In a match, what closing goes back to instead, the time staying still: the pause menu that opened it.
    std::function<bool()> returnsToPause;

    void CloseSettings();
    void UpdateUI();
    void OnBatsmanNextCamSelected();
    void OnBatsmanPrevCamSelected();
    void OnBowlerNextCamSelected();
    void OnBowlerPrevCamSelected();
    void OnBattingNextSelected();
    void OnBattingPrevSelected();
    void OnSFXVolumeChanged(float value);
    void OnBGMVolumeChanged(float value);
    void OnCommentaryVolumeChanged(float value);
    void OnCrowdVolumeChanged(float value);
    void UpdateToggle_HawkEye();
    void UpdateToggle_Replay();
    void UpdateToggle_WagonWheel();
    void UpdateToggle_Tutorials();
    void UpdateToggle_BallTrail();
    void UpdateToggle_CheerLeaders();
    void UpdateToggle_JoyStick();
    void UpdateMisc();
    /// Stand the over's view still: it no longer watches for the tap that skips it.
    void SetWagonWheel();
    void SetHawkEye();
    void SetGraphicsLowButton();
    void SetGraphicsMedButton();
    void SetGraphicsHighButton();
    void ClearAllMatches();
    void ClearCareerMatchData();
    void CopyToClipBoard();
    int GetProcessorCount() const;
    void OnEnglishCommentarySelected() {}
    void OnHindiCommentarySelected() {}

    int curBatsmanCamId = 1, curBowlerCamId = 1, curBattingControlId = 1;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void InitSettingsUI();
    void SetQuality();
    void TintGraphicsButtons(int level);
    void ShowSelectors();
    void ShowToast(const std::string& text);
    void SetFlag(const char* key, const Ref<Toggle>& toggle);
    void ApplyCrowdVolume(float value);

    BoundList<Node> panels{"panels"};
    Bound<ToggleGroup> tabs{"tabs"};
    BoundList<Toggle> tabToggles{"tabs"};
    BoundList<Button> graphicsButtons{"graphicsButtons"};
    Bound<Toggle> toggleEnglish{"english"}, toggleHindi{"hindi"};
    Bound<Text> PlayerBattingControlName{"control/name"};
    Bound<Text> PlayerBatsmanCamName{"batsmanCam/name"}, PlayerBowlerCamName{"bowlerCam/name"};
    Bound<Slider> sfxSlider{"sfx"}, bgmSlider{"bgm"}, crowdSlider{"crowd"}, commentarySlider{"commentary"};
    Bound<Toggle> toggleTutorials{"tutorials"}, toggleReplay{"replay"}, toggleHawkeye{"hawkeye"};
    Bound<Toggle> toggleWagonwheel{"wagonwheel"}, toggleBallTrail{"ballTrail"},
        toggleCheerLeaders{"cheerLeaders"};
    Bound<Toggle> toggleJoystick{"joystick"};
    Bound<Text> txtGraphicsInfo{"graphicsInfo"}, ToastText{"toast"};
    Bound<Node> ButtonResetMatches{"clearMatches"};

    Ref<SoundManager> crowdSounds;
    Ref<WagonWheelView> wagon;
    Ref<HawkEyeView> hawkeye;

    std::vector<std::string> BatsmanCamNames{"PRO", "BROADCAST"};
    std::vector<std::string> BolwerCamNames{"PRO", "BROADCAST"};
    std::vector<std::string> BattingControlNames{"BUTTONS", "JOYSTICK"};
};

}  // namespace game
