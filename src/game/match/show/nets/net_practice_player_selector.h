// The picker of the nets: whether the player bats or bowls, the batsman's hand, and the bowler's arm, kind
// and side of the wicket.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class NetPracticePlayerSelector final : public Component {
public:
    static constexpr std::string_view LEFT = "Left";
    static constexpr std::string_view RIGHT = "Right";
    static constexpr std::string_view FAST = "Fast";
    static constexpr std::string_view MEDIUM_FAST = "MediumFast";
    static constexpr std::string_view OFF_SPIN = "OffSpin";
    static constexpr std::string_view LEG_SPIN = "LegSpin";

    enum class Play { Batting, Bowling };

    struct Batsman {
        std::string battingType;
    };
    struct Bowler {
        std::string bowlingStyle;
        std::string bowlingType;
        std::string bowlingSide;
    };
    using SELECT_PLAYERS = std::function<void(Play, const Batsman&, const Bowler&)>;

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
