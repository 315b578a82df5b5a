// One of the eleven in the field, bowler and keeper included: who he is, where he stands and what he is
// doing. Throws and run-outs are in fielder_throws.cpp.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/match/play/batting/i_player.h"
#include "game/match/play/core/flight.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/world.h"
#include "game/match/play/fielding/fielding_profile.h"

namespace game {

class Ball;
class BallPath;
class ThrowCloseUp;
class Figure;
class Head;

/// The names of a fielder's clips.
struct FielderClips {
    std::string standAnimationStr = "idle";
    std::vector<std::string> runForwardAnimationsStr{"run"};
    std::string runBackwardAnimationStr = "run";
    std::string longFieldingAnimation = "idle";
    std::vector<std::string> ballSlipPickUpAnimationsStr{"pick_up"};
    float ballSlipPickUpAnimationWaitTime = 0.4f;
    std::vector<std::string> ballLongPickUpAnimationsStr{"pick_up"};
    float ballLongPickUpAnimationWaitTime = 0.4f;
    std::string ballSitLongPickUpAnimationsStr = "pick_slip_sit";
    std::string saveBallSkidLeftAnimationStr = "dive_left";
    float saveBallSkidLeftAnimationWaitTime = 0.5f;
    std::string saveBallSkidRightAnimationStr = "dive_right";
    float saveBallSkidRightAnimationWaitTime = 0.5f;
    std::string saveBallJumpLeftAnimationStr = "dive_left";
    float saveBallJumpLeftAnimationWaitTime = 0.5f;
    std::string saveBallJumpRightAnimationStr = "dive_right";
    float saveBallJumpRightAnimationWaitTime = 0.5f;
    std::string catchBallJumpAnimationStr = "catch_jump";
    float catchBallJumpAnimationWaitTime = 0.5f;
    std::string longFielderCatchAnimationStr = "catch_body";
    float longFielderCatchAnimationWaitTime = 0.4f;
    std::string overHeadCatchAnimationStr = "catch_overhead";
    float overHeadCatchAnimationWaitTime = 0.4f;
    std::string belowHeadCatchAnimationStr = "catch_face";
    float belowHeadCatchAnimationWaitTime = 0.4f;
    std::string readyToCatchAnimationStr = "ready_to_catch";
    /// The wait times of the throws and of the throw-up are those of their clips' release, when left
    /// negative.
    std::string throwLongAnimationStr = "throw_long";
    float throwLongAnimationWaitTime = -1;
    std::string throwShortAnimationStr = "throw_short";
    float throwShortAnimationWaitTime = -1;
    std::string reactionThrowUpBallAnimationStr = "throw_up_ball";
    float reactionThrowUpBallAnimationBallReleaseTime = -1;
    float reactionThrowUpBallHeight = 40;
    float reactionThrowUpBallSpeedTime = 0.8f;
    std::string reactionWicketAniationStr = "appeal_both_arms";
    std::vector<std::string> appealAnimationsStr{"appeal", "appeal_both_arms"};
    std::string stumpWaitAnimationStr = "stump_wait";
    std::string stumpHitAnimationStr = "stump_hit";
    std::string giveUpAnimationStr = "give_up";
    std::vector<std::string> reactionBatsmanSafeKeeperReactionAnimationsStr{"give_up"};
    std::string drsFielderIdleAnimationStr = "talk";
    std::string drsBowlerIdleAnimationStr = "talk";
    std::string drsKeeperIdleAnimationStr = "talk";
    std::string drsFielderAppealAnimationStr = "appeal";
    std::string drsBowlerAppealAnimationStr = "appeal";
    std::string drsKeeperAppealAnimationStr = "appeal_both_arms";
    std::string keeperFastBallReadyAnimationStr = "keeper_fast_ready";
    std::string keeperFastBallWaveHandReadyAnimationStr = "keeper_fast_wave_ready";
    std::string keeperSlowBallReadyAnimationStr = "keeper_slow_ready";
};

/// Where the ball of a route of points, about a unit apart, next comes down to the ground, and where it is
/// first falling at or below the catch height: both on the ground under it. A route that never comes down
/// ends at its last point, and one that never falls low enough is caught where it lands.
LandingPrediction LandingOnRoute(std::span<const Vec3> route, float catchHeight);

class Fielder final : public IPlayer {
public:
    using State = FielderState;
    using AppealType = game::AppealType;

    /// A take of the ball in the ring without running: a dive to either side, or a pick-up.
    struct Action {
        std::string animationStr;
        /// Until the ball counts as his.
        float animationWaitTime = 0;
        Ref<Node> grabPoint;
        bool isLeftHandGrab = false;
        /// Squared: the clip starts once the ball is this near the grab point, and takes it this near.
        float animationTriggerSqrRange = 0;
        float grabSqrRange = 0;
    };

    /// A stunt clip of his, and where and when in it his hand meets the ball.
    struct Stunt {
        using StuntType = game::StuntType;
        StuntType stuntType = StuntType::NA;
        std::string animation;
        /// Seconds from the start of the clip; the stunt table's, when it has the clip.
        float ballContactTime = 0;
        /// In his own space.
        Ref<Node> ballContactPoint;
    };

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
    /// Inside the ring.
    bool IsInField() const { return isInField; }
    void SetIsInField(bool inField) { isInField = inField; }
    FieldPosition GetFieldPosition() const { return fieldPos; }
    float FieldingAngle() const { return fieldingAngle; }
    State CurrentState() const { return currentState; }
    /// The states before the current one, latest first.
    std::array<State, 3> PastStates() const { return {pastState, pastState1, pastState2}; }
    /// Keeps the three states before, unless he is in that state already.
    void ChangeState(State state);

    /// Puts him in the opponent's shirt.
    void ChooseTeam();
    /// Makes him that player in his own team's costume, for a ceremony.
    void SetProfileAndCostume(const Player& profile);
    /// His name and number on his back, and his skin, hair and beard.
    void SetNameAndJerseyNum(const Player& profile);
    void DecideOnFakeShadow();
    /// A field setting's place, mirrored for a left-handed striker.
    void TakePosition(const FieldingPosition& place, bool isLeftHandStriker);
    /// To that point at his own height, facing the striker; `immediate` makes no difference.
    void TakePosition(Vec3 position, bool immediate);
    /// Where he stands now is where he goes back to before each ball.
    void FieldingLocationChanged();
    void UpdateFielderPosInfo(FieldPosition pos, float angle);

    void Ready();
    void BallPlayed();
    /// The ball has passed the batsman, or he has played it.
    void BallFaced() { ballFaced = true; }
    bool IsBallFaced() const { return ballFaced; }
    /// For the keeper and the bowler.
    void MoveToStump();
    Vec3 StumpHitLocation() const { return stumpHitLocation; }
    void Stand();
    /// The give-up clip of a backup fielder once the ball is dead.
    void ShowGiveUp();
    /// Out of whatever he was doing, and standing easy.
    void Reset();
    /// Stops short where he is when the stumps are broken.
    void StumpHit();
    void ReactionWicket() { ChangeState(State::Idle); }
    /// Turns to the point and appeals to the umpire.
    void Appeal(Vec3 target);
    /// Running after the ball, or about to take it.
    bool IsChasingBall() const;
    void SetGiveUp(bool enable) { isGiveUpTriggered = enable; }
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

    // The chase's geometry. A point's ground point is the point at his own height.
    Vec3 GroundLocation(Vec3 point) const;
    /// Blends towards facing the point by that share of the turn, 1 or more turning at once.
    void TurnTowardsLocation(Vec3 point, float speed);
    /// At his own turning speed; not at all when the point is nearly under his feet.
    void TurnTowardsLocation(Vec3 point);
    void TurnInstantTowardsPos(Vec3 point);
    /// True once he is there; until then a frame's run towards it.
    bool MoveToLocation(Vec3 point, float moveSpeed);
    float SqrDistanceTo(const Node& target) const;
    float SqrDistanceTo(Vec3 point) const;
    float SqrRangeFrom(const Node& target) const { return SqrDistanceTo(target.Position()); }
    bool SimpleFielderDistanceInRange(Vec3 point, float sqrRange) const;
    bool IsWithinReach(Vec3 point) const;
    /// The keeper and the bowler reach as far as the box about their stumps; anyone else as far as his reach.
    bool IsWithinFieldRange(Vec3 point) const;
    /// The ball has not yet passed him.
    bool IsBallFront() const;
    /// The ball lies beyond the keeper's mark behind the striker's stumps.
    bool IsBehindStump(Vec3 ball) const;
    /// Where the ball comes from and goes, and the point of its line level with him.
    void CalculateBallPath();
    Vec3 BallDirection() const { return ballDirection; }
    Vec3 BallLandingPoint() const { return ballLandingPoint; }
    Vec3 BallCatchingPoint() const { return ballCatchingPoint; }
    /// Squared, to the ball; 0 when there is none.
    float DistanceToTarget() const;

    /// The catch height of the chase.
    static constexpr float FIELDER_HEIGHT = 15;
    /// The share of a turn that he makes in a second.
    float turnSpeed = 10;
    /// Squared: he has arrived this close to a point.
    float targetStopRange = 4;

    /// His clips by what they are for; each but `PlayFieldingAnimation` starts its clip afresh.
    FielderClips clips;
    void PlayStandAnimation();
    void PlayCasualStandAnimation();
    void PlayFieldingAnimation();
    void PlayRunForwardAnimation();
    void PlayRunBackwardAnimation();
    void PlayBallSlipPickUpAnimation();
    void PlayBallLongPickUpAnimation();
    void PlaySaveBallSkidLeftAnimation();
    void PlaySaveBallSkidRightAnimation();
    void PlaySaveBallJumpLeftAnimation();
    void PlaySaveBallJumpRightAnimation();
    void PlayCatchBallJumpAnimation();
    void PlayRollingBallCatchSitAnimation();
    void PlayBodyCatchAnimation();
    void PlayFaceCatchAnimation();
    void PlayOverHeadCatchAnimation();
    void PlayReadyToCatchAnimation();
    /// A long throw may be seen close up, from behind him.
    void PlayThrowBallAnimation(bool longThrow);
    void PlayReactionThrowUpBallAnimation();
    void PlayReactionWicketAniation();
    void PlayStumpWaitAnimation();
    void PlayStumpHitAnimation();
    void PlayAppealToUmpireAnimation();
    void PlayGiveUpAnimation();
    /// Seconds from the start of the catch or pick-up clip last played until the ball is his.
    float AnimationWaitTime() const { return animationWaitTime; }

    // The chase of a hit ball, by himself. Nothing in the match runs it; where it is used, `PursueTarget`
    // runs every frame on every fielder.

    /// Whether he takes part: he lies ahead of the ball, near its line.
    bool CanRetrieveBall();
    /// The same for a man in the ring, who turns to the ball at once.
    bool CanHandleBowling();
    void Activate(bool activate);
    /// One of the fielders chasing the ball now.
    bool IsActiveFielder() const { return active; }
    float BallFielderAngle() const { return ballFielderAngle; }
    void PursueAndAcquireTarget();
    /// The in-field take nearest to where the ball passes him, if it is within its reach.
    bool ChooseInFieldAction(Vec3 ballPassingPoint);
    void FetchBall(Ball& ball);
    void Message(FielderMessage message);
    void Chase();
    void Leave();
    void CloseFielderAvailable();
    void Stop();
    void StandAndLookTarget();
    /// The ball has gone past him: the fielding side chooses who chases next.
    void BallMissed();
    void StartGiveUp();
    /// A few steps of the give-up walk, while one is under way.
    void GiveUp();
    /// The chase's step of this frame, by his state.
    void PursueTarget();
    void AcquireTarget(Ball& ball);
    void HoldTarget(Ball& ball, float waitTime);
    void BallCaught();
    void CheckSaveBall() {}
    void CheckCatchBall() {}

    std::vector<Action> fastBallActions;
    std::vector<Action> slowBallActions;
    float forwardMoveSpeed = 60;
    float backwardMoveSpeed = 30;
    float giveUpDistance = 30;
    /// Squared reach of each take about its trigger point.
    float pickUpGrabRange = 150;
    float bodyCatchGrabRange = 150;
    float faceCatchGrabRange = 150;
    float overHeadGrabRange = 150;
    float catchOrSaveBallGrabRange = 150;

    static constexpr float FIELDER_CHASABLE_BALL_VELOCITY = 7500;
    static constexpr float FIELDER_ANGLE = 10;
    static constexpr float FIELDERT_TARGET_ACQUIRE_RANGE = 500;
    static constexpr float FIELDER_CLOSE_SQR_RANGE = 10000;
    static constexpr float FIELDER_MEDIUM_SQR_RANGE = 50000;
    static constexpr float IN_FIELD_BALL_TAKEDOWN_SQR_RANGE = 1000;
    static constexpr float INFIELD_TAKEDOWN_BALL_ORIGIN_SQR_RANGE = 100000;
    static constexpr float MIN_BATSMAN_HIT_CATCH_SQR_RANGE = 2000;
    static constexpr float CATCH_OR_SAVE_BALL_SPEED_INCREMENT = 1.25f;

    // The simpler routines that follow an authored path: the man at its end takes the ball, another backs
    // him up, the keeper or the bowler waits at his stumps.
    void StartPickUp(Ball& ball, BallPath& path, Fielder* backupFielder);
    void SimpleCatchAniation(Ball& ball, const BallPath* path);
    void SimpleCatch(Ball& ball, float waitTime, const BallPath* path);
    void PlaySitAndPickupAnimation();
    void SimpleGiveUp();
    void HandleBall(BallPath&, Fielder*) {}
    void PickUp(Ball&, BallPath&, Fielder*) {}
    void PickUpDirectDotBall(BallPath&, Fielder*) {}
    void ProvideBackUp(BallPath&, float) {}
    void RunToStump() {}
    /// The speed of the pick-up routines' steps.
    float Speed() const { return speed; }

    // Stunts: a dive, a jump or a running pick-up at the end of an authored path, timed so that his hand
    // meets the ball as it arrives.
    std::vector<Stunt> fielderStunts;
    /// The contact times from the stunt table.
    void LoadStuntAnimationsXML();
    /// One of his stunts of that kind, at random; none when he has none.
    const Stunt* GetStuntForStuntType(StuntType type) const;
    const Stunt* GetStunt(StuntType type) const { return GetStuntForStuntType(type); }
    void DoStuntCatch(Ball& ball, BallPath& path, Fielder* backupFielder);
    void DoStuntDiveWithThrow(Ball& ball, BallPath& path, Fielder* backupFielder);
    /// The frames of the stunt clip that he was started on: the catch, a dive's pick-up, a throw's release.
    void FielderAnimationFrameReachCallback(std::string_view animationName);
    void DiveAnimationClipFrameCallback(std::string_view animationName);
    void FielderThrowAnimationFrameReachCallback(std::string_view animationName);
    bool IsCatchWithReaction() const { return isCatchWithReaction; }
    /// The stunt clip that is playing, if one is.
    const std::string& StuntClip() const { return stuntClip; }

    /// Cut scenes and reviews borrow him: at his parent's origin, playing a clip, until he is given back.
    void TakeStage(std::string_view clip);
    void LeaveStage();
    /// At the world's origin, unrotated and at his own size, until the review is over.
    void StartDRS();
    void AppealDRS();
    void StopDRS();
    /// In a pose of a cut scene or a review.
    bool IsOnStage() const { return isOnStage || isInReview; }

private:
    void OnBind() override;

    void ReturnToPosition();
    bool tookStance = false;
    void AddStunts();
    void AddTakePoints();
    /// The ball's point at his own height.
    Vec3 BallGround() const;
    void EndStep();
    void StepMoveTowardsBallPath();
    void StepMoveTowardsBall();
    void StepMoveToBallCatchPoint();
    void StepCatchOrSaveBall();
    void StepTakeDown(bool missIfPassed);
    Routine PickUpBallCoroutine(Ball& ball, BallPath& path, Fielder* backupFielder);
    Routine BackUpBallCoroutine(Ball& ball, BallPath& path, float newRunSpeed);
    Routine RunToStumpCoroutine(Ball& ball, float runSpeed);
    Routine SimpleCatchCoroutine(Ball& ball, float waitTime, const BallPath* path);
    Routine SimpleGiveUpCoroutine();
    /// A frame's step of the routines towards the point, at `speed`.
    void StepTowards(Vec3 point);
    bool active = false;
    bool ballPlayed = false;
    bool retrieveBall = false;
    bool fielderInBallPath = false;
    bool giveUp = false;
    bool ballCatchPointForward = true;
    bool playedRunning = false;
    float ballFielderAngle = 0;
    Vec3 ballPassingPoint{0};
    Vec3 catchOrSaveBallPoint{0};
    Vec3 stumpBallHitTarget{0};
    Vec3 giveUpMaximumDistance{0};
    Ref<Node> grabPoint;
    Ref<Node> pickUpTriggerPoint, pickUpGrabPoint;
    Ref<Node> bodyCatchTriggerPoint, bodyCatchGrabPoint;
    Ref<Node> faceCatchTriggerPoint, faceCatchGrabPoint;
    Ref<Node> overHeadTriggerPoint, overHeadGrabPoint;
    Ref<Node> catchOrSaveBallTriggerPoint;
    const std::vector<Action>* inFieldActions = nullptr;
    std::string selectedInFieldAnimationStr;
    float selectedInFieldAnimationWaitTime = 0;
    float selectedInFieldAnimationTriggerSqrRange = 0;
    Vec3 selectedInFieldGrabPosition{0};
    float selectedInFieldGrabSqrRange = 0;
    std::string slipBackToNormalAnimation = "field_ready";
    float speed = 1;
    float step = 1;
    RoutineHandle pickupCoroutine;
    RoutineHandle backupCoroutine;
    RoutineHandle simpleCatchCoroutine;
    RoutineHandle simpleGiveUpCoroutine;
    RoutineHandle runToStumpCoroutine;
    Routine FixedStuntCatchCoroutine(Ball& ball, BallPath& path, Fielder* backupFielder);
    Routine DynamicStuntCatchCoroutine(Ball& ball, BallPath& path, Fielder* backupFielder);
    Routine FixedStuntDiveWithThrowCoroutine(Ball& ball, BallPath& path);
    Routine PostStuntCatchCoroutine(Ball& ball, float waitTime);
    /// Starts the stunt's clip so that the hand meets the ball as it reaches the path's end.
    Routine TimeStunt(const Stunt& stunt, BallPath& path);
    void PlayStunt(const Stunt& stunt, Fielder* backupFielder);
    void TakeInHand(Ball& ball);
    RoutineHandle stuntCatchCoroutine;
    RoutineHandle postStuntCatchCoroutine;
    bool isCatchWithReaction = false;
    bool isLeftHandGrab = false;
    std::string stuntClip;
    void ReadyToKeep();
    void Face(Vec3 point, float share = 1);
    bool IsSettled(StumpLocation end) const;
    Routine DoRunOut(bool enableOverThrow);
    Routine Throw(Vec3 target);
    Routine ThrowAtOnce(Vec3 target);
    Routine DoStumpHit();
    Routine DoQuickRunOut();
    void PlayFresh(const std::string& clip, float waitTime = -1);
    Routine ThrowUpBall(float waitTime);
    void Release(Vec3 target, float reachTime);

    /// A node of the fielding side's scene, by name.
    Ref<Node> SceneMark(std::string_view name) const;
    /// The seconds from the start of that clip to its throw's release.
    float ReleaseTime(const std::string& clip) const;

    const MatchScene& scene = CurrentMatch();
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<ThrowCloseUp> fielderBodyCamera;
    Ref<Head> head;
    /// Chest high at arm's length: a thrower aims here when he guards the stumps.
    Ref<Node> ballThrowTarget;
    PlayerType player;
    Player playerProfile;
    FieldPosition fieldPos;
    float fieldingAngle = 0;
    bool isInField = true;
    Vec3 initPosition{0};
    Quat initRotation = NO_ROTATION;
    /// The striker's standing place, which everyone faces from his position.
    Vec3 strikerPlace = world::STRIKER;
    Vec3 stumpHitLocation{0};
    State currentState = State::Fielding;
    State pastState = State::Fielding;
    State pastState1 = State::Fielding;
    State pastState2 = State::Fielding;
    bool ballFaced = false;
    bool fielderWaitingToStumpHit = false;
    bool isGiveUpTriggered = false;
    bool isOnStage = false;
    Vec3 beforeCutScenePosition{0};
    Quat beforeCutSceneRotation = NO_ROTATION;
    Vec3 beforeCutSceneScale{1};
    bool isInReview = false;
    Vec3 beforeDRSPosition{0};
    Quat beforeDRSRotation = NO_ROTATION;
    Vec3 beforeDRSScale{1};
    RoutineHandle doRunOutCoroutine;
    RoutineHandle throwCoroutine;
    RoutineHandle doStumpHitCoroutine;
    RoutineHandle doQuickRunOutCoroutine;
    Vec3 ballOriginPosition{0};
    Vec3 ballDirection{0};
    Vec3 ballPathDestination{0};
    Vec3 ballLandingPoint{0};
    Vec3 ballCatchingPoint{0};
    Quat lookTargetRotation = NO_ROTATION;
    float animationWaitTime = 0;
};

/// The ground point of the ball's line level with the fielder, along its way from the origin.
Vec3 BallLineLevelWith(Vec3 origin, Vec3 direction, Vec3 fielder);
/// Whether the ball, on its way from the origin, has yet to pass the fielder.
bool IsBallInFront(Vec3 origin, Vec3 ball, Vec3 fielder);

/// Seconds that a throw of that length is in the air.
float ThrowTime(float distance);
/// The same for a throw with no wind-up.
float ThrowTimeWithoutAnim(float distance);

}  // namespace game
