// The batsman in the nets: his stance, stepping across before the ball, the timing of a shot by how near the
// ball is, the strike frame, leaving the ball, and being hit.
#pragma once

#include <map>

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/nets/net_practice_choice.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class BodyHitDetector;
class Figure;
class NetPracticeAIBatsman;

/// The timing of a ball that is `sqrDistance` from the grab point, and in front of it or not. The bounds are
/// squared distances, and every one is strict.
ActionTime NetPracticeTiming(bool inFront, float sqrDistance);

class NetPracticeBatsman final : public Component {
public:
    static constexpr float WELL_LEFT_SQR_RANGE = 1000;
    static constexpr float MAX_MOVEMENT_SQR_RANGE = 250;
    static constexpr float LATE_RANGE = 1000;
    static constexpr float PERFECT_RANGE = 10000;
    static constexpr float GOOD_RANGE = 13000;
    static constexpr float EARLY_RANGE = 15000;

    /// How he plays one kind of shot: his clips for it and the point, on the hit triggers, where he meets
    /// the ball.
    struct PlayProperty {
        PlayType playType = PlayType::None;
        std::vector<std::string> animations;
        Ref<Node> grabPoint;
        /// Squared reach of the bat at the strike frame.
        float grabRange = 0;
    };
    struct SelectedShot {
        const PlayProperty* shot = nullptr;
        float shotAngle = 0;
        ActionTime actionTime = ActionTime::Null;
        std::string animation;
        float animationSpeed = 1;
    };

    NetPracticeBatsman(Ref<Node> hitTriggersHolder, Ref<Node> strikerPlace);

    std::string strikerIdleAnimationStr = "stance_1";
    std::string standIdleAnimationStr = "bat_stand_idle";
    std::string wellLeftAnimationStr = "well_left";
    std::string headHurtAnimationStr = "head_hurt";
    std::string bodyHurtAnimationStr = "body_hurt";
    std::string idleToWalkAnimationStr = "bat_idle_to_walk";
    float idleToWalkAnimationDelay = 0.3f;
    std::string walkToIdleAnimationStr = "bat_walk_to_idle";
    float walkToIdleAnimationDelay = 0.3f;
    std::string moveForwardAnimationStr = "bat_step_forward";
    float moveForwardAnimationDelay = 0.3f;
    std::string moveBackwardAnimationStr = "bat_step_backward";
    float moveBackwardAnimationDelay = 0.3f;
    /// Units a second: his whole reach across in well under the bowler's action.
    float movementSpeed = 20;

    void SetProfile(const NetPracticeChoice::Batsman& profile);
    bool IsLeftHand() const { return isLeftHand; }
    const std::vector<PlayProperty>& GetPlayProperties() const { return playProperties; }
    Ref<NetPracticeAIBatsman> AI() const { return aiBatsman; }

    void Ready();
    void Reset();
    void BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Vec3 target, BallLength length);
    void BallDelivered(Ball& ball, bool noball);
    void Move(SwipeTouch direction);
    void PlayShot(PlayType playType, float shotAngle);
    ActionTime GetActionTime(const Node& grabPoint, const Ball& ball) const;
    void BallFaced();
    void BodyHit(Ball& ball, BodyPart bodyPart, Vec3 hitPosition);
    void EnableHitDetectors(bool enable);
    void StumpHit() {}

    bool IsBallPlayed() const { return ballPlayed; }
    const SelectedShot& GetSelectedShot() const { return selectedShot; }

private:
    void OnBind() override;
    void OnUpdate() override;

    void LoadShots();
    void Play(const std::string& clip, const Node& grabPoint);
    void StartClip(const std::string& clip, float speed);
    void BattingAnimationTrigger();
    bool IsWithinRange(Vec3 a, Vec3 b, float range) const;
    void Step();
    void LeaveWhenNear();

    const NetPracticeScene& scene = CurrentNets();
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<NetPracticeAIBatsman> aiBatsman;
    Ref<Node> hitTriggersHolder;
    Ref<Node> strikerPlace;
    std::vector<Ref<BodyHitDetector>> bodyHitDetectors;
    std::vector<PlayProperty> playProperties;
    std::map<std::string, float> shotTimings;

    NetPracticeChoice::Batsman playerProfile;
    bool isLeftHand = false;
    Vec3 batsmanPosition{0};
    SwipeTouch movementDirection = SwipeTouch::End;
    float movementDelay = 0;
    bool maxLeftReached = false;
    bool maxRightReached = false;

    Ref<Ball> ballDelivered;
    bool isBallDelivered = false;
    float ballDeliveryTime = 0;
    bool bodyHit = false;
    bool ballPlayed = true;
    bool ballLeft = false;
    SelectedShot selectedShot;
    RoutineHandle delayedClip;
};

}  // namespace game
