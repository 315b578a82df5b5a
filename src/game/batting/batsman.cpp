/*
 * Runs a batsman between balls: which end he stands at, how he waits, shuffles across and is
 * struck. The destination is a plan that SwapDestinations changes without moving him; Ready
 * carries it out, clears thisBall, and registers him with the batting controller as striker or
 * non-striker. OnUpdate then acts each frame on currentState, movementDirection and thisBall.
 * OnBind has to come first, since it finds the figure, animator and AI that the rest use.
 */
#include "game/batting/batsman.h"

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/batting/ai_batsman.h"
#include "game/batting/batting_controller.h"
#include "game/data/game_data.h"
#include "game/match/ball.h"
#include "game/match/detectors.h"
#include "game/match/world.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

/// Beside the stumps, on the side that the bowler is not using.
constexpr float NON_STRIKER_X = 11;
constexpr float NON_STRIKER_Z = -92;

constexpr float SHUFFLE_SPEED = 5;
/// How far from his guard he may step, squared.
constexpr float USER_MOVEMENT_SQR_RANGE = 25;
constexpr float COMPUTER_MOVEMENT_SQR_RANGE = 250;

constexpr float RING_SIZE = 12;
constexpr float RING_HEIGHT = 0.2f;

struct HitVolume {
    BodyPart part;
    TriggerShape shape;
};

// In his stance, where the leg side is -x. They leave the stumps open, and the lane down the leg side too.
const HitVolume HIT_VOLUMES[] = {
    {BodyPart::Head, SphereShape{1.3f, {-1.2f, 15, 0.5f}}},
    {BodyPart::Body, CapsuleShape{1.4f, {-4.4f, 9.5f, 0}, {-3, 12.5f, 0}}},
    {BodyPart::Leg, CapsuleShape{1, {-4.4f, 1, 0}, {-4.6f, 7, 0}}},
};

}  // namespace

Batsman::Batsman(Destination end)
    : isNonStriker(end == Destination::NonStrikerPoint), destination(end), oldDestination(end) {}

void Batsman::OnBind() {
    figure = node->Require<Figure>();
    animator = figure->animator;
    aiBatsman = node->Require<AIBatsman>();
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        if (event.name == "AnimationClipFrame") BattingAnimationTrigger(event.argument);
    });

    for (const HitVolume& volume : HIT_VOLUMES) {
        const Ref<Node> part = node->AddChild("BodyHitDetector");
        part->Add<Trigger>(volume.shape);
        bodyHitDetectors.push_back(part->Add<BodyHitDetector>(volume.part));
        bodyHitDetectors.back()->hit.Add(this, &Batsman::BodyHit);
    }

    const Ref<Node> marker = node->AddChild("Ring", {0, RING_HEIGHT, 0});
    marker->SetLocalRotation(Euler(90, 0, 0));
    ring = marker->Add<SpriteRenderer>(Texture::Load("UI/Fx/ring"), Vec2(RING_SIZE));
    ring->SetActive(false);

    Preferences::SetInt(GameData::PREFS_BATKIT_ID, 0);
    LoadShots();
    StandAt(destination);
    animator->Play("bat_stand_idle");
}

void Batsman::OnUpdate() {
    if (currentState == State::Run) RunOn();
    Shuffle();
    if (thisBall.isDelivered && currentState == State::Idle && MayLeaveBall()) LeaveBallWhenNear();
}

void Batsman::SetProfile(const Player& player) {
    profile = player;
    node->name = profile.name;
    // Any other spelling, or none, makes him right-handed. It is settled before Dress, which hands
    // it to the figure.
    isLeftHand = profile.battingStyle == "Left" || profile.battingStyle == "LEFT";
    DecideOnFakeShadow();
    Dress();
}

void Batsman::Dress() {
    figure->DressAsUserBatsman(profile);
    figure->SetLeftHanded(isLeftHand);
}

void Batsman::DecideOnFakeShadow() {
    figure->DecideOnFakeShadow();
}

void Batsman::SetBatsmanMarker(BatsmanMarkerType type) {
    if (type == BatsmanMarkerType::NONE) return;
    ring->color = type == BatsmanMarkerType::GREEN ? colors::GREEN : colors::RED;
    ring->SetActive(true);
}

void Batsman::StandAt(Destination end) {
    if (end == Destination::StrikerPoint) {
        node->SetPose(world::STRIKER, {0, world::STRIKER_YAW, 0});
    } else {
        node->SetPose({bowlingSide == BowlingSide::Left ? NON_STRIKER_X : -NON_STRIKER_X, 0, NON_STRIKER_Z},
                      Vec3(0));
    }
    // Setting both means that RestoreDestination undoes only a swap made after this.
    destination = oldDestination = end;
}

// With the bowler on the Left, a right-hander gets the left clip (true != false) and a left-hander
// the right one (true != true).
std::string_view Batsman::WaitingClip() const {
    if (destination == Destination::StrikerPoint) return stance;
    // He watches the bowler in, and a mirrored figure has his hands the other way about.
    return (bowlingSide == BowlingSide::Left) != isLeftHand ? "non_striker_idle_left"
                                                            : "non_striker_idle_right";
}

void Batsman::UpdateSide(BowlingSide side) {
    bowlingSide = side;
    const Destination current = isNonStriker ? Destination::NonStrikerPoint : Destination::StrikerPoint;
    // Until the over is complete he goes back to the end that isNonStriker names, and StandAt
    // drops any swap still pending. After it, the swapped destination holds.
    StandAt(scene.battingController->IsOverComplete() ? destination : current);
    if (destination == Destination::NonStrikerPoint) animator->Play(WaitingClip());
}

void Batsman::Reset() {
    currentState = State::Idle;
    movementDirection = SwipeTouch::End;
    batsmanPowerAgainstBowler = 0;
    aiBatsman->Reset();
    if (scene.battingController->IsFirstBall()) animator->Play("bat_stand_idle");
}

// Outside a career match the batting order picks the clip, clamped so that an order of 0 gives
// "stance_1". In a career match the saved choice is used, unless he is on auto-play or the
// animator lacks that clip.
std::string Batsman::ChooseStance() const {
    if (Preferences::GetInt(GameData::PREFS_MATCH_FORMAT) != GameData::MY_CAREER_MATCH) {
        return fmt::format("stance_{}", std::clamp(profile.battingOrder, 1, ELEVEN));
    }
    const std::string chosen = Preferences::GetString("PREFS_MYCAREER_BATTINGSTANCE", "stance_vastro");
    return aiBatsman->IsAutoPlay() || !animator->HasClip(chosen) ? "stance_1" : chosen;
}

// The stance is chosen first because WaitingClip returns it for the striker, and StandAt makes the
// planned end the one that RestoreDestination returns to. Clearing thisBall lets him shuffle
// again, as Move refuses once the ball is delivered.
void Batsman::Ready() {
    stance = ChooseStance();
    DecideOnFakeShadow();
    currentState = State::Idle;
    movementDirection = SwipeTouch::End;
    thisBall = {};
    aiBatsman->Reset();

    StandAt(destination);
    isNonStriker = destination == Destination::NonStrikerPoint;
    if (isNonStriker) {
        scene.battingController->SetNonStriker(this);
    } else {
        scene.battingController->SetStriker(this);
    }
    animator->speed = 1;
    animator->Play(WaitingClip());
    EnableHitDetectors(IsStriker());
}

void Batsman::SwapDestinations() {
    destination =
        destination == Destination::StrikerPoint ? Destination::NonStrikerPoint : Destination::StrikerPoint;
}

void Batsman::PlayStrikerIdleAnim() {
    StartRoutine(TakeGuard());
}

Routine Batsman::TakeGuard() {
    constexpr std::string_view CLIP = "take_guard";
    animator->Play(CLIP, 0);
    // Ends as well when another clip takes over, and the check below then leaves that clip alone.
    co_await Until([&] { return animator->CurrentClip() != CLIP || animator->NormalizedTime() >= 1; });
    if (animator->CurrentClip() == CLIP) animator->Play(stance);
}

void Batsman::Move(SwipeTouch direction) {
    // Delivery turns every request into End, so a shuffle under way stops at the next call.
    if (thisBall.isDelivered) direction = SwipeTouch::End;
    // Stores the new direction and compares the old. A repeated one returns here, so its clip is
    // not restarted.
    if (std::exchange(movementDirection, direction) == direction) return;
    switch (direction) {
        case SwipeTouch::Begin: animator->Play("bat_idle_to_walk"); break;
        case SwipeTouch::End: animator->Play(stance); break;
        case SwipeTouch::Left:
        case SwipeTouch::Right: {
            // Right takes a right-hander away (true != false) and plays the backward step; for a
            // left-hander it plays the forward one.
            const bool isAwayFromTheLine = (direction == SwipeTouch::Right) != isLeftHand;
            animator->Play(isAwayFromTheLine ? "bat_step_backward" : "bat_step_forward");
            break;
        }
        default: break;
    }
}

/// The stepping clips are on the spot: this carries him. `Right` is +x.
void Batsman::Shuffle() {
    if (movementDirection != SwipeTouch::Left && movementDirection != SwipeTouch::Right) return;
    // The ranges are squared: 25 lets the user reach x = 5 or -5, and 250 lets the computer reach
    // about 15.8 either way.
    const float range =
        std::sqrt(aiBatsman->IsAutoPlay() ? COMPUTER_MOVEMENT_SQR_RANGE : USER_MOVEMENT_SQR_RANGE);
    Vec3 position = node->Position();
    position.x = MoveTowards(position.x, movementDirection == SwipeTouch::Right ? range : -range,
                             SHUFFLE_SPEED * Time::Delta());
    node->SetPosition(position);
}

void Batsman::EnableHitDetectors(bool enable) {
    for (const Ref<BodyHitDetector>& detector : bodyHitDetectors) detector->Enable(enable);
}

// A leg hit has no clip, so the current one carries on at normal speed. All the detectors go off
// before the controller is told, so that one ball is not reported for two body parts; Ready turns
// the striker's on again.
void Batsman::BodyHit(Ball& ball, BodyPart bodyPart, Vec3 hitPosition) {
    thisBall.isBodyHit = thisBall.isPlayed = true;
    animator->speed = 1;
    if (bodyPart != BodyPart::Leg) animator->Play(bodyPart == BodyPart::Head ? "head_hurt" : "body_hurt");
    EnableHitDetectors(false);
    scene.battingController->BatsmanHitByBall(ball, hitPosition);
}

void Batsman::Wicket() {
    thisBall.isWicket = true;
    // A batsman out while running stays in Run, so OnUpdate keeps calling RunOn. Otherwise Out
    // also ends the check for leaving the ball, which needs Idle.
    if (currentState != State::Run) currentState = State::Out;
}

void Batsman::DrinkWater() {
    scene.battingController->ImproveStrikerConfidence();
}

}  // namespace game
