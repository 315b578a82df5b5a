/*
 * Builds a wicket whose falls are computed as key frames when it is created, not simulated during
 * play. A ball entering the trigger switches the trigger off and raises `hit`; the fall itself is
 * played by a separate call to PlayStumpHitType. An event at the start of each clip turns the glow
 * on or off, so animation and glow stay in step. Reset must follow a hit before the wicket can
 * report another.
 */
#include "game/match/play/core/stump.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/stump_glow.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

// Clip writes these names into the clips and the handler in Create compares against them, so both
// sides must use the same constants.
constexpr const char* GLOW_ON = "StumpHitFrameReached";
constexpr const char* GLOW_OFF = "IdleFrameReached";

constexpr float STUMP_SPACING = 0.96f;
constexpr float TRIGGER_DEPTH = 0.6f;
constexpr float AIM_HEIGHT = 4;
constexpr float HAND_REACH = 6;
constexpr Vec3 randomTargets[] = {{-14, 9, 0}, {14, 9, 0}, {-9, 24, 0}, {9, 24, 0}};

struct Piece {
    const char* name;
    Vec3 position;
    bool isBail;
    /// At full force: a stump's final lean in degrees, or the velocity with which a bail leaves.
    Vec3 knock;
};

constexpr float BAIL_HEIGHT = world::STUMPS_HEIGHT + 0.03f;
constexpr Piece PIECES[] = {
    {"Stump1", {-STUMP_SPACING, 0, 0}, false, {24, 0, 22}},
    {"Stump2", {0, 0, 0}, false, {86, 0, -8}},
    {"Stump3", {STUMP_SPACING, 0, 0}, false, {12, 0, -15}},
    {"Bail1", {-STUMP_SPACING / 2, BAIL_HEIGHT, 0}, true, {-7, 34, 9}},
    {"Bail2", {STUMP_SPACING / 2, BAIL_HEIGHT, 0}, true, {9, 28, 13}},
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

// Gives a piece's place at a moment after the hit. A stump leans quickly at first and then
// settles: halfway through the topple `left` is 0.5, so it has 75% of its lean. At force 0.45 the
// middle stump ends at 86 * 0.45 = 38.7 degrees.
Pose KnockedPose(const Piece& piece, float force, float time) {
    constexpr float TOPPLE_TIME = 0.3f;
    constexpr float BAIL_SPIN = 900;
    constexpr float BAIL_REST = 0.15f;
    if (!piece.isBail) {
        const float left = 1 - Clamp01(time / TOPPLE_TIME);
        return {piece.position, Euler(piece.knock * force * (1 - left * left))};
    }
    const Vec3 velocity = piece.knock * force;
    const float gravity = -world::GRAVITY.y;
    // The later root of the fall equation: the time at which a bail thrown up at velocity.y comes
    // down to BAIL_REST.
    const float fallTime =
        (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * (BAIL_HEIGHT - BAIL_REST))) / gravity;
    // Time stops at the landing, so the bail lies still for the rest of the clip instead of
    // sinking through the ground.
    const float flown = std::min(time, fallTime);
    Projectile bail{piece.position, velocity};
    bail.Step(flown);
    // The roll is scaled to make exactly one full turn by the landing, so the bail comes to rest
    // level at any force.
    return {bail.position, Euler(0, BAIL_SPIN * flown, 360 * flown / fallTime)};
}

AnimationClipPtr Clip(const char* name, float force, float length, const char* event) {
    constexpr float KEY_TIME = 1.0f / 30;
    AnimationClip clip{.name = name, .length = length, .events = {{0, event}}};
    for (const Piece& piece : PIECES) {
        AnimationTrack& track = clip.tracks.emplace_back(AnimationTrack{.node = piece.name});
        for (float time = 0; time <= length; time += KEY_TIME) {
            // Without force the time is held at 0; otherwise the bails of the reset clip would
            // drop straight down under gravity.
            const Pose pose = KnockedPose(piece, force, force > 0 ? time : 0);
            track.positions.push_back({time, pose.position});
            track.rotations.push_back({time, pose.rotation});
        }
    }
    return std::make_shared<AnimationClip>(std::move(clip));
}

struct Hit {
    const char* clip;
    float force;
};

constexpr const char* slowHitAnimationStr = "slowHit";
constexpr const char* fastHitAnimationStr = "fastHit";
constexpr const char* closeHitAnimationStr = "closeHit";
constexpr const char* throwHitAnimationStr = "throwHit";
constexpr const char* resetAnimationStr = "reset";

/// By `StumpHitType`.
constexpr Hit HITS[] = {{slowHitAnimationStr, 0.45f},
                        {fastHitAnimationStr, 1},
                        {closeHitAnimationStr, 0.3f},
                        {throwHitAnimationStr, 0.7f}};
constexpr float HIT_TIME = 1;
constexpr float RESET_TIME = 0.05f;

}  // namespace

Ref<Stump> Stump::Create(Ref<Node> parent, StumpLocation location) {
    const bool upper = location == StumpLocation::Upper;
    const Ref<Node> node = parent->AddChild(upper ? "UpperStump" : "LowerStump",
                                            upper ? world::UPPER_STUMPS : world::LOWER_STUMPS);
    // They fall away from the pitch.
    node->SetLocalRotation(Euler(0, upper ? 0 : 180, 0));
    Instantiate("grounds/wicket", node);

    const Ref<Stump> stump = node->Add<Stump>();
    stump->location = location;
    // The box is raised by half its height so that it stands on the ground.
    stump->trigger = node->Add<Trigger>(BoxShape{{world::STUMPS_WIDTH, world::STUMPS_HEIGHT, TRIGGER_DEPTH},
                                                 {0, world::STUMPS_HEIGHT / 2, 0}});
    stump->trigger->layerMask = LayerMask(Ball::LAYER);
    stump->animator = node->Add<Animator>();
    stump->animator->AddClip(Clip(resetAnimationStr, 0, RESET_TIME, GLOW_OFF));
    for (const Hit& hit : HITS) stump->animator->AddClip(Clip(hit.clip, hit.force, HIT_TIME, GLOW_ON));
    stump->stumpGlowController = node->Add<StumpGlowController>();
    stump->stumpGlowController->stumpGlows.push_back(node->Add<StumpGlow>());
    // The handler copies the controller's Ref at this point, so the controller must already have
    // been added.
    stump->animator->onEvent.Add(stump.Get(),
                                 [glows = stump->stumpGlowController](const AnimationEvent& event) {
                                     if (event.name == GLOW_ON) glows->StumpHitFrameReached();
                                     if (event.name == GLOW_OFF) glows->IdleFrameReached();
                                 });
    return stump;
}

Vec3 Stump::StumpLeftHitPosition() const {
    // The offset ignores the node's rotation, so left is the same side of the ground at both ends,
    // though the lower wicket is turned by 180 degrees.
    return Position() - AXIS_RIGHT * HAND_REACH;
}

Vec3 Stump::StumpRightHitPosition() const {
    return Position() + AXIS_RIGHT * HAND_REACH;
}

Vec3 Stump::BallHitTargetPosition() const {
    return Position() + AXIS_UP * AIM_HEIGHT;
}

Vec3 Stump::RandomTarget() const {
    // Every offset is at least 9 units to one side, well clear of stumps that stand within 0.96 of
    // the centre.
    return Position() + Random().Pick(randomTargets);
}

void Stump::EnableCollider(bool enable) {
    trigger->SetEnabled(enable);
}

void Stump::Reset() {
    EnableCollider(true);
    animator->Play(resetAnimationStr, 0);
}

void Stump::PlayStumpHitType(StumpHitType type) {
    // The enum value is used as an index without a range check, so HITS must keep the order and
    // length of StumpHitType.
    animator->Play(HITS[static_cast<int>(type)].clip);
}

void Stump::OnTriggerEnter(Collider& other) {
    const Ref<Ball> ball = other.node->Get<Ball>();
    if (!ball) return;
    // Switched off before listeners run, so one ball cannot report twice, and a listener that
    // calls Reset leaves the trigger on.
    EnableCollider(false);
    hit(*this, *ball);
}

bool Stump::IsGlowing() const {
    return stumpGlowController->IsGlowing();
}

}  // namespace game
