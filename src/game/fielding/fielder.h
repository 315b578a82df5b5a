// One of the eleven in the field, bowler and keeper included: who he is, where he stands and what he is
// doing. Throws and run-outs are in fielder_throws.cpp.
#pragma once

#include <array>

#include "game/batting/i_player.h"
#include "game/fielding/fielding_profile.h"
#include "game/match/match_scene.h"

namespace game {

class FielderBodyCamera;
class Figure;

class Fielder final : public IPlayer {
public:
    using State = FielderState;
    using AppealType = game::AppealType;

    /// `kind` is `Bowler`, `WicketKeeper` or `Fielder`.
    explicit Fielder(PlayerType kind);

    Ref<Node> LookTarget() const override;
    PlayerType GetPlayer() const override { return player; }
    const Player& GetProfile() const override { return playerProfile; }
    void SetProfile(const Player& profile) override;
    void UpdateProfile(const Player& profile) override { playerProfile = profile; }
    Vec3 GetBallThrowTarget() const override;

    bool IsBowler() const { return player == PlayerType::Bowler; }
    bool IsKeeper() const { return player == PlayerType::WicketKeeper; }
    bool IsInField() const { return fieldPos != FieldPosition::Outfield; }
    FieldPosition GetFieldPosition() const { return fieldPos; }
    float FieldingAngle() const { return fieldingAngle; }
    State CurrentState() const { return currentState; }
    /// The states before the current one, latest first.
    const std::array<State, 3>& PastStates() const { return pastStates; }
    /// Keeps the three states before, unless he is in that state already.
    void ChangeState(State state);

    /// Puts him in the opponent's shirt.
    void ChooseTeam();
    /// Makes him that player in his own team's costume, for a ceremony.
    void SetProfileAndCostume(const Player& profile);
    void DecideOnFakeShadow();
    void TakePosition(const FieldingPosition& place, bool isLeftHandStriker);

    void Ready();
    void BallPlayed();
    /// The ball has passed the batsman, or he has played it.
    void BallFaced() { ballFaced = true; }
    bool IsBallFaced() const { return ballFaced; }
    /// For the keeper and the bowler.
    void MoveToStump();
    Vec3 StumpHitLocation() const { return stumpHitLocation; }
    void Stand();
    void GiveUp();
    /// Out of whatever he was doing, and standing easy.
    void Reset();
    /// Stops short where he is when the stumps are broken.
    void StumpHit();
    void ReactionWicket() { ChangeState(State::Idle); }
    /// Turns to the point and appeals to the umpire.
    void Appeal(Vec3 target);
    /// Running after the ball, or about to take it.
    bool IsChasingBall() const;
    /// A keeper standing up to the stumps to spin.
    bool IsWaitingToStumpHit() const { return fielderWaitingToStumpHit; }
    void SetGiveUp(bool enable) { isGiveUpTriggered = enable; }
    bool IsGiveUpTriggered() const { return isGiveUpTriggered; }
    /// Tosses the ball up in joy, `waitTime` from now.
    void ReactionThrowUpBall(float waitTime);
    void Watch(Vec3 point);
    void UmpireDecision(bool isOut);
    void StopFielderCoroutines();

    /// The ball rests in his right hand.
    void HoldBall();
    /// Holds the ball for a moment in case a batsman sets off, then throws at the bowler's stumps.
    void WaitToRunOut(bool enableOverThrow);
    void FielderThrowBallToStump(bool enableOverthrow);
    void ThrowToTarget(Vec3 target);
    /// The throw of a stunt, whose own clip has already swung the arm.
    void ThrowWithoutAnim(Vec3 target);
    /// The stumps that a throw from his place goes to, met on the side the shot went.
    Vec3 GetFielderThrowTargetPosition() const;
    /// Waits while the batsman at the bowler's end is safely in, then has the ball thrown in.
    void CheckStumpHit();
    /// The keeper or the bowler has the ball at the stumps.
    void CheckRunOut();

    /// Cut scenes and reviews borrow him: at his parent's origin, playing a clip, until he is given back.
    void TakeStage(std::string_view clip);
    void LeaveStage();
    void StartDRS();
    void AppealDRS();
    void StopDRS() { LeaveStage(); }
    /// In a pose of a cut scene or a review.
    bool IsOnStage() const { return beforeCutScene.has_value(); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnBind() override;

    void ReturnToPosition();
    void ReadyToKeep();
    void Face(Vec3 point, float share = 1);
    bool IsSettled(StumpLocation end) const;
    Routine DoRunOut(bool enableOverThrow);
    Routine Throw(Vec3 target);
    Routine ThrowAtOnce(Vec3 target);
    Routine DoStumpHit();
    Routine ThrowUpBall(float waitTime);
    void Release(Vec3 target, float reachTime);

    const MatchScene& scene = CurrentMatch();
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<FielderBodyCamera> bodyCamera;
    PlayerType player;
    Player playerProfile;
    FieldPosition fieldPos;
    float fieldingAngle = 0;
    Vec3 initPosition{0};
    Vec3 stumpHitLocation{0};
    State currentState = State::Fielding;
    std::array<State, 3> pastStates{State::Fielding, State::Fielding, State::Fielding};
    bool ballFaced = false;
    bool fielderWaitingToStumpHit = false;
    bool isGiveUpTriggered = false;
    std::optional<Pose> beforeCutScene;
    RoutineHandle runOut;
    RoutineHandle throwing;
    RoutineHandle stumpHit;
};

/// Seconds that a throw of that length is in the air.
float ThrowTime(float distance);
/// The same for a throw with no wind-up.
float ThrowTimeWithoutAnim(float distance);

}  // namespace game
