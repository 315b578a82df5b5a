// The batting side of the nets: the player's swipes, or the computer's shots, against the shot table, the
// camera for each role, and what each ball has done so far.
#pragma once

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/batting/shot_table.h"
#include "game/match/play/batting/swipe_controller.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/nets/net_practice_choice.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class BattingControls;
class CatchPoint;

/// The name the banner gives a shot; none for `None`.
std::optional<std::string_view> NetPracticeShotName(PlayType playType);

/// The shot the table gives for a swipe: a left-hander's swipe at `a` reads the table at 360 - a. The nets
/// have no defence to fall back on.
PlayType NetPracticePlayType(std::span<const Shot> table, float swipeAngle, BallLength length, bool isLoft,
                             bool isLeftHandBatsman);

class NetPracticeBattingController final : public Component {
public:
    /// The camera behind the batsman is the default.
    static constexpr const char* PREFS_BATSMAN_CAM_ID = "PREFS_BATSMAN_CAM_ID";

    NetPracticeBattingController(Ref<NetPracticeBatsman> striker, Ref<Node> hitTriggersHolder,
                                 Ref<Node> strikerPlace, Ref<Toggle> loftToggle,
                                 Ref<BattingControls> controls);

    ControlType controlType = ControlType::Manual;

    void BatsmanSelected(const NetPracticeChoice::Batsman& profile);
    void EnableAI(bool enable);
    void SetControlType(ControlType type);
    void DecideCamPos();
    void Ready();
    void BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Ref<CatchPoint> target, BallLength length,
                                            BowlingType type);
    void BallDelivered(Ball& ball, bool noball);
    void PlayShot(float swipeAngle);
    PlayType GetPlayType(float swipeAngle, bool isLoft, bool isLeftHandBatsman) const;
    void ShowShot(PlayType playType);
    bool IsLoftDrive() const;
    static bool IsLoftDrive(PlayType playType);
    void Strike(Ball& ball, Vec3 hitPosition, ActionTime actionTime, PlayType playType, float shotAngle);
    void BatsmanHitByBall(NetPracticeBatsman& batsman, Ball& ball, BodyPart bodyPart, Vec3 impactPoint);
    void BallFaced();
    void BatsmanMoving(NetPracticeBatsman& batsman);
    void StumpHit();
    void BallMissed() {}

    std::span<const Shot> GetShotsList() const { return shotsList; }
    Ref<Node> StrikerPlace() const { return strikerPlace; }
    Ref<NetPracticeBatsman> Striker() const { return striker; }
    SwipeController& Swipes() { return swipeController; }
    bool IsBallFaced() const { return ballFaced; }
    bool IsBallDelivered() const { return ballDelivered; }

private:
    void OnStart() override;
    void OnUpdate() override;
    /// A shot button stands in for a swipe up the screen towards its side.
    void ButtonPressed(ShotSide side);
    /// A shot is the player's only while the ball is on its way and nothing stands over the nets.
    bool IsShotPossible() const;

    const NetPracticeScene& scene = CurrentNets();
    std::span<const Shot> shotsList;
    Ref<NetPracticeBatsman> striker;
    Ref<Node> hitTriggersHolder;
    Ref<Node> strikerPlace;
    Ref<Toggle> loftToggle;
    Ref<BattingControls> controls;
    SwipeController swipeController;

    BowlingType bowlingType = BowlingType::RightArmFast;
    BallLength ballLength = BallLength::UnKnown;
    bool batsmanHurt = false;
    bool batsmanHitByBall = false;
    bool ballFaced = false;
    bool ballDelivered = false;
};

}  // namespace game
