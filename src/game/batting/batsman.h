// One of the two figures at the wicket. He keeps his identity for the innings; the player he stands for
// changes. Shots are in batsman_shots.cpp, running in batsman_running.cpp, the cut-scene poses in
// batsman_cut_scenes.cpp.
#pragma once

#include <map>
#include <optional>

#include "game/batting/batting_types.h"
#include "game/batting/i_player.h"
#include "game/batting/shot_timing.h"
#include "game/match/match_scene.h"

namespace game {

class AIBatsman;
class BodyHitDetector;
class Figure;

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
        float strikeFrameTime;
        /// Where bat meets ball, in his own space.
        Vec3 grabPoint;
    };

    struct SelectedShot {
        PlayType playType = PlayType::None;
        float shotAngle = 0;
        ActionTime actionTime = ActionTime::Null;
        Vec3 hitPosition{0};
    };

    explicit Batsman(Destination end);

    Ref<Node> LookTarget() const override { return node; }
    PlayerType GetPlayer() const override { return PlayerType::Batsman; }
    const Player& GetProfile() const override { return profile; }
    void SetProfile(const Player& player) override;
    void UpdateProfile(const Player& player) override { profile = player; }
    Vec3 GetBallThrowTarget() const override { return node->Position(); }

    int Id() const { return profile.id; }
    Ref<AIBatsman> AI() const { return aiBatsman; }
    State CurrentState() const { return currentState; }
    bool IsNonStriker() const { return isNonStriker; }
    bool IsStriker() const { return !isNonStriker; }
    bool IsLeftHand() const { return isLeftHand; }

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

    void SetRunningSpeed(float speed) { runSpeed = speed; }
    void Run();
    bool CanReRun() const;
    void CancelRun();
    bool CanCancelRun() const;
    void IdleFromRun();
    /// The stumps he must reach.
    StumpLocation TargetStump() const;
    /// Squared, from the tip of his bat to the crease of those stumps.
    float CreaseDistance() const;

    // Cut scenes and reviews.

    /// Plays a clip where he stands.
    void Act(std::string_view clip);
    /// Plays it on the stage: at his parent's origin, and right-handed.
    void TakeStage(std::string_view clip);
    /// Back from the stage, standing easy or ready for the next ball.
    void LeaveStage();
    void LeaveStageForCrease(float fadeTime);
    void Carry(Ref<Node> prop);

private:
    /// Where he was before a cut scene borrowed him.
    struct MatchPose {
        Vec3 position;
        Quat rotation;
        bool isLeftHand;
    };

    /// What has happened to him on this ball.
    struct ThisBall {
        bool isDelivered = false;
        float deliveryTime = 0;
        bool isPlayed = false;
        bool isLeft = false;
        bool isBodyHit = false;
        bool isWicket = false;
        bool isRunCancelled = false;
        bool isCreasePending = false;
        bool isBallReachingStump = false;
    };

    void OnBind() override;
    void OnUpdate() override;

    void Dress();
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
    void PlayRunClip(std::string_view clip);
    void ReachCrease();
    void RunOn();

    const MatchScene& scene = CurrentMatch();
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<AIBatsman> aiBatsman;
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
    std::string stance = "stance_1";
    SwipeTouch movementDirection = SwipeTouch::End;
    ThisBall thisBall;
    std::optional<MatchPose> beforeCutScene;

    std::map<PlayType, PlayProperty> playProperties;
    SelectedShot selectedShot;
    float batsmanPowerAgainstBowler = 0;
    TimingWindows windows;
    float lastPlayedAnimFrameTime = 0;
    float runSpeed = 0;
};

}  // namespace game
