// The screens of the nets: the picker of roles and players, the pause menu and the banner.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/nets/net_practice_choice.h"
#include "game/records/fwd.h"

namespace game {

/// Whether the player bats or bowls, the batsman's hand, and the bowler's arm, kind and side of the wicket.
class NetPracticePlayerSelector final : public Component, public NetPracticeChoice {
public:
    /// Keeps the callback, which OK calls with the choice, and shows the panel.
    void Show(SELECT_PLAYERS callback);

    const Bowler& CurrentBowler() const { return bowler; }

    void OnOK();

private:
    void OnBind() override;
    /// Each toggle writes its value only as it comes on.
    void Bind(Ref<Toggle> toggle, std::function<void()> write);
    void ShowChoice();

    Bound<Transition> content{""};
    Bound<Toggle> battingToggle{"battingToggle"};
    Bound<Toggle> bowlingToggle{"bowlingToggle"};
    Bound<Toggle> battingTypeLeftHandToggle{"battingTypeLeftHandToggle"};
    Bound<Toggle> battingTypeRightHandToggle{"battingTypeRightHandToggle"};
    Bound<Toggle> bowlingTypeLeftHandToggle{"bowlingTypeLeftHandToggle"};
    Bound<Toggle> bowlingTypeRightHandToggle{"bowlingTypeRightHandToggle"};
    Bound<Toggle> bowlingStyleFastToggle{"bowlingStyleFastToggle"};
    Bound<Toggle> bowlingStyleMediumFastToggle{"bowlingStyleMediumFastToggle"};
    Bound<Toggle> bowlingStyleOffSpinToggle{"bowlingStyleOffSpinToggle"};
    Bound<Toggle> bowlingStyleLegSpinToggle{"bowlingStyleLegSpinToggle"};
    Bound<Toggle> bowlingSideLeftHandToggle{"bowlingSideLeftHandToggle"};
    Bound<Toggle> bowlingSideRightHandToggle{"bowlingSideRightHandToggle"};

    Play play = Play::Batting;
    Batsman batsman{std::string(RIGHT)};
    /// A right-arm off-spinner from the left of the stumps.
    Bowler bowler{std::string(OFF_SPIN), std::string(RIGHT), std::string(LEFT)};
    SELECT_PLAYERS selectPlayersCallback;
};

/// The pause menu of the nets. Choosing players again keeps the game paused.
class NetPracticePauseMenu final : public Component {
public:
    void Enable(bool enable);
    /// Out of the picker that the menu opened, back to the menu; out of the menu, back to play; in play, to
    /// the menu. The first choice of all has nothing to go back to.
    void Back();

private:
    void OnBind() override;
    void OnResumeClicked();
    void OnHomeClicked();
    void OnSelectorClicked();

    bool pickingAgain = false;
};

/// The banner over the nets: a shot's name as it is played, then what it came to.
class NetPracticeShowResult final : public Component {
public:
    /// On screen for a little less than the two seconds between balls.
    static constexpr float SHOW_TIME = 1.6f;

    void ShowResult(std::string_view text);
    const std::string& Shown() const;

private:
    Routine Show();

    Bound<Transition> animator{"banner"};
    Bound<Text> msg{"msg"};
    RoutineHandle showing;
};

}  // namespace game
