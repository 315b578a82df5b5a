// The trigger volumes that tell the match what the ball and the batsmen do.
// Each goes on a node with one or more `Trigger`s, and reports through an event.
#pragma once

#include "engine/physics/collider.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

/// Behind the striker, facing the bowler. A delivery that is not played either enters it or passes it by.
class BallDetector final : public Component {
public:
    explicit BallDetector(Ref<Ball> ball) : ball(ball) {}

    Event<Ball&> detected;
    Event<Ball&> passed;

    void Enable(bool enable);
    void Reset() { ballDetected = false; }
    void Turn(bool isRightHand) { node->SetLocalScale({isRightHand ? 1 : -1, 1, 1}); }
    /// Whether a delivery's line runs through the volume.
    bool IsRightBall(Vec3 pitch, Vec3 target) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnLateUpdate() override;

    Ref<Ball> ball;
    bool ballDetected = false;
    bool watching = false;
};

class Widedetector final : public Component {
public:
    void Reset() { collisionPos.reset(); }
    /// Where this ball passed through it, if it did.
    std::optional<Vec3> GetCollisionPos() const { return collisionPos; }

private:
    void OnTriggerEnter(Collider& other) override;

    std::optional<Vec3> collisionPos;
};

/// The head, body and leg of a batsman in his stance, each on a child of his node of its own.
std::vector<Ref<class BodyHitDetector>> AddBodyHitDetectors(Node& batsman);

class BodyHitDetector final : public Component {
public:
    explicit BodyHitDetector(BodyPart bodyPart) : bodyPart(bodyPart) {}

    Event<Ball&, BodyPart, Vec3> hit;

    void Enable(bool enable) { node->Require<Trigger>()->SetEnabled(enable); }

private:
    void OnTriggerEnter(Collider& other) override;

    BodyPart bodyPart;
};

/// The playing area inside the rope.
class Boundary final : public Component {
public:
    Event<Ball&> crossed;

private:
    void OnTriggerExit(Collider& other) override;
};

/// The ground behind a popping crease. A batsman's parts are `Body`s on nodes of `BATSMAN_LAYER` with these
/// tags.
class CreaseDetector final : public Component {
public:
    static constexpr int BATSMAN_LAYER = 9;
    static constexpr uint32_t batsmanLayer = LayerMask(BATSMAN_LAYER);
    // The tags of the batsman's parts, in the order they are looked for.
    static constexpr std::string_view bodyTag = "body";
    static constexpr std::string_view batTag = "bat";
    static constexpr std::string_view leftArmTag = "leftArm";
    static constexpr std::string_view rightArmTag = "rightArm";
    static constexpr std::string_view leftLegTag = "leftLeg";
    static constexpr std::string_view rightLegTag = "rightLeg";
    static constexpr std::array<std::string_view, 6> PART_TAGS{bodyTag,     batTag,     leftArmTag,
                                                               rightArmTag, leftLegTag, rightLegTag};

    bool IsBatsmanInside() const { return inside != 0; }
    /// The batsman who stands there when the scene begins has no entry time.
    float BatsmanEnterTime() const { return batsmanEnterTime; }
    float BatsmanExitTime() const { return batsmanExitTime; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// One bit for each tag.
    unsigned inside = 0;
    float batsmanEnterTime = 0;
    float batsmanExitTime = 0;
    bool batsmanEnterTimeLogged = true;
};

}  // namespace game
