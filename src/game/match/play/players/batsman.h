// One of the two figures at the wicket. He keeps his identity for the innings; the player he stands for
// changes. Shots are in batsman_shots.cpp, running in batsman_running.cpp, the cut-scene poses in
// batsman_cut_scenes.cpp.
#pragma once

#include <map>
#include <optional>

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/batting/i_player.h"
#include "game/match/play/batting/shot_timing.h"
#include "game/match/play/core/match_scene.h"

namespace game {

class AIBatsman;
class BatsmanMind;
class BodyHitDetector;
class Figure;

/// The clips a batsman plays, by what each is for. The defaults are this figure's own; a run clip comes in
/// two facings, and the ones in use for the current run are picked from them.
struct BatsmanClips {
    // At the crease.
    std::string strikerIdleAnimationStr = "stance_1";
    /// One by batting order.
    std::vector<std::string> strikerIdleStancesAnimationStr{"stance_1", "stance_2",  "stance_3", "stance_4",
                                                            "stance_5", "stance_6",  "stance_7", "stance_8",
                                                            "stance_9", "stance_10", "stance_11"};
    std::string nonStrikerIdleLeftAnimationStr = "non_striker_idle_left";
    std::string nonStrikerIdleRightAnimationStr = "non_striker_idle_right";
    std::string standIdleAnimationStr = "bat_stand_idle";
    std::string idleToWalkAnimationStr = "bat_idle_to_walk";
    /// Back to his stance: each ball sets it to the stance he takes.
    std::string walkToIdleAnimationStr = "stance_1";
    std::string moveForwardAnimationStr = "bat_step_forward";
    std::string moveBackwardAnimationStr = "bat_step_backward";
    /// Seconds for which the same step, asked again, is not started afresh.
    float idleToWalkAnimationDelay = 0.25f;
    float walkToIdleAnimationDelay = 0.25f;
    float moveForwardAnimationDelay = 0.5f;
    float moveBackwardAnimationDelay = 0.5f;
    std::string headHurtAnimationStr = "head_hurt";
    std::string bodyHurtAnimationStr = "body_hurt";
    std::string wellLeftAnimationStr = "well_left";
    std::string drsStrikerIdleAnimationStr = "bat_review_striker_idle";
    std::string drsNonStrikerIdleAnimationStr = "bat_review_non_striker_idle";
    std::string drsStrikerAppealAnimationStr = "bat_review_appeal";

    // Between the wickets.
    std::string runFWAnimationStr = "bat_run_fw";
    std::string runBWAnimationStr = "bat_run_bw";
    std::string runAgainFWAnimationStr = "bat_run_again_fw";
    std::string runAgainBWAnimationStr = "bat_run_again_bw";
    std::string stopRunningFWAnimationStr = "bat_run_stop_fw";
    std::string stopRunningBWAnimationStr = "bat_run_stop_bw";
    std::string reachStopRunningFWAnimationStr = "bat_run_reach_stop_fw";
    std::string reachStopRunningBWAnimationStr = "bat_run_reach_stop_bw";
    std::string runBackFWAnimationStr = "bat_run_back_fw";
    std::string runBackBWAnimationStr = "bat_run_back_bw";
    std::string runDiveFWAnimationStr = "bat_run_dive_fw";
    std::string runDiveBWAnimationStr = "bat_run_dive_bw";
    std::string runAnimationStr = runFWAnimationStr;
    std::string runAgainAnimationStr = runAgainBWAnimationStr;
    std::string stopRunningAnimationStr = stopRunningFWAnimationStr;
    std::string reachStopRunningAnimationStr = reachStopRunningFWAnimationStr;
    std::string runBackAnimationStr = runBackBWAnimationStr;
    std::string runDiveAnimationStr = runDiveFWAnimationStr;

    /// Picks the run clips in use for the way he now faces his run. A turn and a turn back are named by the
    /// way he faced before turning, so those two take the other facing's clip.
    void ChooseRun(bool backward);

    // Cut scenes.
    std::string batsman_1_EntryAnimationStr = "bat_walk";
    std::string batsman_2_EntryAnimationStr = "bat_walk";
    std::string batsmanExitShameAnimationsStr = "bat_walk_sad";
    std::string batsmanExitFrustrationAnimationsStr = "bat_walk_sad";
    std::string batsmanExitProudAnimationsStr = "bat_walk_proud";
    std::string retireBatsmanExitAnimationsStr = "bat_walk_proud";
    std::vector<std::string> batsmanEnterAnimationsStr{"bat_walk"};
    std::vector<std::string> batsmanRetireEnterAnimationsStr{"bat_walk"};
    std::vector<std::string> batsmanNonRetireEnterAnimationsStr{"bat_walk"};
    std::vector<std::string> batsmanRelaxingAnimationsStr{"bat_relax_1", "bat_relax_2"};
    std::string batsmenDiscussionStrikerAnimationsStr = "bat_talk";
    std::string batsmenDiscussionNonStrikerAnimationsStr = "bat_talk";
    std::string batsman_1_Exit_NaginMatchWon_AnimationStr = "bat_dance";
    std::string batsman_2_Exit_NaginMatchWon_AnimationStr = "bat_dance";
    std::string batsman_1_Exit_MatchWon_AnimationStr = "bat_celebrate";
    std::string batsman_2_Exit_MatchWon_AnimationStr = "bat_celebrate";
    std::string batsman_1_Exit_MatchLost_AnimationStr = "bat_dejected";
    std::string batsman_2_Exit_MatchLost_AnimationStr = "bat_dejected";
    std::string batsman_1_HandShake_AnimationStr = "bat_hand_shake";
    std::string batsman_2_HandShake_AnimationStr = "bat_hand_shake";
    std::string halfCentury_AnimationStr = "bat_raise";
    /// The career batsman always gets the last.
    std::vector<std::string> striker_FullCentury_AnimationStr{"bat_raise", "bat_walk_proud", "bat_celebrate"};
    std::string nonStriker_FullCentury_AnimationStr = "bat_raise";
    std::string strikerOutAnimationStr = "striker_out";
    std::string batsmanGazingAnimationStr = "bat_gaze";
    std::string batsmanReactingToSledgingAnimationStr = "bat_talk";
    std::string bowledReactionClip = "cut_sce_avatar_striker_bowled_rection";
};

class Batsman final : public IPlayer {
public:
    using ActionTime = game::ActionTime;
    enum class State { Idle, Run, Out };
    enum class Destination { StrikerPoint, NonStrikerPoint };
    enum class BatsmanMarkerType { GREEN, RED, NONE };

    /// How he plays one kind of shot.
    struct PlayProperty {
        PlayType playType;
        std::string animation;
        /// Where bat meets ball, in his own space.
        Vec3 grabPoint;
    };

    struct SelectedShot {
        PlayType playType = PlayType::None;
        float shotAngle = 0;
        ActionTime actionTime = ActionTime::Null;
        Vec3 hitPosition{0};
        /// The animator's speed before this shot changed it.
        float animationSpeed = 1;
    };

    BatsmanClips clips;
    /// Squared, how far he may step from his guard: the computer steps across further than a player can.
    float MAX_MOVEMENT_SQR_RANGE = 250;

    explicit Batsman(Destination end);

    Ref<Node> LookTarget() const override { return node; }
    PlayerType GetPlayer() const override { return PlayerType::Batsman; }
    const Player& GetProfile() const override { return profile; }
    /// The bat he carries, by its kit id.
    std::string GetCurrentBatTexture() const;
    void SetProfile(const Player& player) override;
    void UpdateProfile(const Player& player) override { profile = player; }
    Vec3 GetBallThrowTarget() const override { return node->Position(); }

    int Id() const { return profile.id; }
    /// The computer's mind on him, for the sides; defined beside the mind itself.
    Ref<AIBatsman> AI() const;
    State CurrentState() const { return currentState; }
    bool IsNonStriker() const { return isNonStriker; }
    bool IsStriker() const { return !isNonStriker; }
    bool IsLeftHand() const { return isLeftHand; }
    /// False from the first run of a ball until he is next made ready.
    bool GetDestinationReachedStatus() const { return destinationReached; }
    /// Nothing lets a batsman pull up easy yet.
    bool ISRUNRELAX() const { return runRelax; }

    // Between balls.

    /// Stands him where the side that the bowler runs in from requires.
    void UpdateSide(BowlingSide side);
    void Reset();
    /// Takes him to the end he is bound for, and tells the batting side which that is.
    void Ready();
    void SwapDestinations();
    /// Back to the end he had when he was last made ready.
    void RestoreDestination() { destination = oldDestination; }
    void DecideOnFakeShadow();
    void SetBatsmanMarker(BatsmanMarkerType type);
    void PlayStrikerIdleAnim();
    /// Shuffles across the crease before the ball is bowled.
    void Move(SwipeTouch direction);
    void DrinkWater();
    // Bought in the match's kit shop: batsman_kit.cpp. Each lasts until another replaces it.
    void WearCap();
    void WearHat();
    void WearHelmet();
    /// Levels 1 to 3, each its own bat.
    void SetBatTexture(int level);

    // The ball.

    void SetBatsmenPowerBasedOnBowlerPower(const Player& bowler);
    void BallDelivered();
    /// Grades a tap made now. Past the grab point, if one is given, it is always too late.
    ActionTime GetActionTime(std::optional<Vec3> grabPoint = std::nullopt);
    /// At most one a ball.
    void PlayShot(PlayType playType, float shotAngle);
    /// None for a shot whose clip has no timing.
    const PlayProperty* GetPlayProperty(PlayType playType) const;
    /// Squared: the four straight defences must meet the ball closer than any other shot.
    static float GetInfluencedGrabRange(const PlayProperty& shot);
    /// Whether two points are nearer than the squared range; no range is taken as less than the bat's reach.
    static bool IsWithinRange(Vec3 a, Vec3 b, float sqrRange);
    Vec3 GrabPoint(const PlayProperty& shot) const;
    const SelectedShot& GetSelectedShot() const { return selectedShot; }
    float GetAnimationFrameTime() const { return lastPlayedAnimFrameTime; }
    void BallFaced();
    void BodyHit(Ball& ball, BodyPart bodyPart, Vec3 hitPosition);
    void Wicket();
    /// A throw is on its way to the stumps.
    void BallReachingStump() { thisBall.isBallReachingStump = true; }
    bool IsBallReachingStump() const { return thisBall.isBallReachingStump; }

    // Running.

    void SetRunningAndDiveSpeed(float runningSpeed, float divingSpeed) {
        runSpeed = runningSpeed;
        diveSpeed = divingSpeed;
    }
    void Run();
    bool CanReRun() const;
    void CancelRun();
    bool CanCancelRun() const;
    /// Nothing sends a batsman into a dive yet.
    bool CanDive() const { return thisBall.dive; }
    /// The run clips for the way he now faces his run.
    void ChooseRunAnimation(bool backward);
    void RunAgain();
    void RunBack();
    void IdleFromRun();
    /// The stumps he must reach.
    StumpLocation TargetStump() const;
    /// Squared, from the tip of his bat to the crease of those stumps.
    float CreaseDistance() const;

    // Cut scenes and reviews. A scene that takes him to its stage stands him at his parent's origin,
    // right-handed; the one that ends it brings him back as he was.

    void CutSceneBatsmenEntryStart(int index);
    /// Moves him along the stage, for the scenes of the pair; a batsman off the stage stays where he is.
    void StandAside(float x);
    void CutSceneBatsmenEntryStop() { LeaveStage(); }
    void CutSceneIdle() { Act(clips.standIdleAnimationStr); }
    void CutSceneBatsmanExitStart(BatsmanMood mood);
    void CutSceneRetireBatsmanExitStart() { TakeStage(clips.retireBatsmanExitAnimationsStr); }
    void CutSceneBatsmanExitStop() { LeaveStage(); }
    void CutSceneBatsmanEnterStart();
    void CutSceneBatsmanEnterStop() { LeaveStage(); }
    void CutSceneRetireBatsmanEnterStart();
    void CutSceneRetireBatsmanEnterStop() { LeaveStage(); }
    void CutSceneNonRetireBatsmanEnterStart();
    void CutSceneNonRetireBatsmanEnterStop() { LeaveStage(); }
    void CutSceneStrikerRelaxingStart();
    void CutSceneStrikerRelaxingStop() { PlayStrikerIdleAnim(); }
    void CutSceneBatsmenDiscussionStrikerAnimationStart() {
        TakeStage(clips.batsmenDiscussionStrikerAnimationsStr);
    }
    void CutSceneBatsmenDiscussionStrikerAnimationStop(float fadeTime) { LeaveStageForCrease(fadeTime); }
    void CutSceneBatsmenDiscussionNonStrikerAnimationStart() {
        TakeStage(clips.batsmenDiscussionNonStrikerAnimationsStr);
    }
    void CutSceneBatsmenDiscussionNonStrikerAnimationStop(float fadeTime) { LeaveStageForCrease(fadeTime); }
    /// Walking off when play is broken off: the first batsman leaves as the striker, the second as his
    /// partner.
    void CutSceneBatsmenExitNeutralStart(int index);
    void CutSceneBatsmenExitNeutralStop(float fadeTime) { LeaveStageForCrease(fadeTime); }
    /// Index 1 or 2, and the celebration the side is given; any other plays nothing.
    void CutSceneMatchWon(int index, Ref<Node> stump, int celebration);
    void CutSceneMatchLost(int index);
    void CutSceneHandShake(int index);
    void CutSceneBatsmanHalfCenturyStart() { TakeStage(clips.halfCentury_AnimationStr); }
    void CutSceneBatsmanHalfCenturyStop() { LeaveStage(); }
    void CutSceneStrikerFullCenturyStart(int clipIndex);
    void CutSceneNonStrikerFullCenturyStart() { TakeStage(clips.nonStriker_FullCentury_AnimationStr); }
    void CutSceneBatsmanFullCenturyStop() { LeaveStage(); }
    void CutSceneStrikerOutBegin() { Act(clips.strikerOutAnimationStr); }
    void CutSceneBatsmanGaze() { Act(clips.batsmanGazingAnimationStr); }
    void CutSceneStrikerReactingToSledgingBegin() { TakeStage(clips.batsmanReactingToSledgingAnimationStr); }
    void CutSceneStrikerReactingToSledgingEnd() { LeaveStageForCrease(0); }
    void BowledReaction() { Act(clips.bowledReactionClip); }

    void StartDRS();
    void AppealDRS();
    void StopDRS();

private:
    /// What has happened to him on this ball.
    struct ThisBall {
        bool isBallDelivered = false;
        float ballDeliveryTime = 0;
        bool ballPlayed = false;
        bool ballLeft = false;
        bool bodyHit = false;
        bool wicket = false;
        bool runAgain = false;
        bool runBack = false;
        bool cancelRun = false;
        bool dive = false;
        bool isCreasePending = false;
        bool isBallReachingStump = false;
    };

    void OnBind() override;
    void OnUpdate() override;

    /// Plays a clip where he stands.
    void Act(std::string_view clip);
    void TakeStage(std::string_view clip);
    /// Back from the stage, standing easy or ready for the next ball.
    void LeaveStage();
    void LeaveStageForCrease(float fadeTime);
    void Carry(Ref<Node> prop);

    /// The kit of his side; a left-hander's costume is his figure's mirror.
    void SetCostume();
    void SetBatTexture();
    void SetNameAndJerseyNum();
    void RestorePose();
    std::string ChooseStance() const;
    void StandAt(Destination end);
    std::string_view WaitingClip() const;
    void EnableHitDetectors(bool enable);
    void Shuffle();

    void LoadShots();
    Routine TakeGuard();
    Routine Swing(PlayProperty shot);
    void BattingAnimationTrigger(const std::string& animationName);
    bool MayLeaveBall() const;
    void LeaveBallWhenNear();
    void LeaveBall(float fadeTime);

    Vec3 ReachPoint(Destination end) const;
    Vec3 CreaseLine(Destination end) const;
    void SetTrack(Destination end);
    bool IsRunBackward() const;
    void ReachCrease();
    void RunOn();

    const MatchScene& scene = CurrentMatch();
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<BatsmanMind> mind;
    Ref<SpriteRenderer> ring;
    std::vector<Ref<BodyHitDetector>> bodyHitDetectors;

    Player profile;
    bool isLeftHand = false;
    bool isNonStriker;
    State currentState = State::Idle;
    /// The end he stands at, or is running to.
    Destination destination;
    Destination oldDestination;
    BowlingSide bowlingSide = BowlingSide::Left;
    /// The career batsman's own stance.
    std::string animStanceStr;
    SwipeTouch movementDirection = SwipeTouch::End;
    /// Until then the step he is taking is not started again.
    float movementDelay = 0;
    bool destinationReached = true;
    bool runRelax = false;
    /// The reach point he runs to and the one he came from, likewise the creases, and where he pulls up.
    Vec3 newReachPoint{0};
    Vec3 oldReachPoint{0};
    Vec3 newCreaseLine{0};
    Vec3 oldCreaseLine{0};
    Vec3 runDestination{0};
    ThisBall thisBall;

    /// Where he was before a cut scene borrowed him.
    bool isOnStage = false;
    Vec3 beforeCutScenePosition{0};
    Quat beforeCutSceneRotation = NO_ROTATION;
    Vec3 beforeCutSceneScale{1};
    bool beforeCutSceneIsLeftHand = false;
    /// And before a review did.
    bool isInReview = false;
    Vec3 beforeDRSPosition{0};
    Quat beforeDRSRotation = NO_ROTATION;
    Vec3 beforeDRSScale{1};

    std::map<PlayType, PlayProperty> playProperties;
    /// By clip: how far into it the bat meets the ball.
    std::map<std::string, float, std::less<>> shotTimings;
    SelectedShot selectedShot;
    float batsmanPowerAgainstBowler = 0;
    TimingThresholds thresholds;
    TimingWindows windows;
    /// Squared, while the computer plays him; no reach is less than the bat's own.
    float aiGrabRange = 100;
    float lastPlayedAnimFrameTime = 0;
    float runSpeed = 0;
    float diveSpeed = 0;
};

}  // namespace game
