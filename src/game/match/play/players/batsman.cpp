/*
 * Carries one batsman's figure through the match: his clothes, his guard, his steps before
 * delivery, blows on the body and his place at either end. Ready() opens a ball by clearing
 * thisBall, placing him by destination and telling the batting side which end he holds. Move()
 * then records a direction and plays its clip, and Shuffle(), called from OnUpdate(), does the
 * actual moving. Once the ball is delivered, stepping ends. Whether his BatsmanMind plays for
 * itself decides how far he may step and, in a career match, his stance.
 */
#include "game/match/play/players/batsman.h"
#include "game/match/play/core/shown_facts.h"

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/batsman_mind.h"
#include "game/match/play/players/batting_side.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float SHUFFLE_SPEED = 5;
/// How far from his guard he may step, squared.
constexpr float USER_MOVEMENT_SQR_RANGE = 25;
constexpr float COMPUTER_MOVEMENT_SQR_RANGE = 250;

constexpr float RING_SIZE = 12;
constexpr float RING_HEIGHT = 0.2f;

}  // namespace

Batsman::Batsman(Destination end)
    : isNonStriker(end == Destination::NonStrikerPoint), destination(end), oldDestination(end) {}

void Batsman::OnBind() {
    // Figure and BatsmanMind must both be on the node before this runs.
    figure = node->Require<Figure>();
    animator = figure->animator;
    mind = node->Require<BatsmanMind>();
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        // A replayed shot must never strike the ball again.
        if (event.name == "AnimationClipFrame" && !ShownFacts::anyReplayPlaying)
            BattingAnimationTrigger(event.argument);
    });

    bodyHitDetectors = AddBodyHitDetectors(*node);
    for (const Ref<BodyHitDetector>& detector : bodyHitDetectors) detector->hit.Add(this, &Batsman::BodyHit);

    const Ref<Node> marker = node->AddChild("Ring", {0, RING_HEIGHT, 0});
    // Turned to lie flat on the ground, and hidden until SetBatsmanMarker() gives it a colour.
    marker->SetLocalRotation(Euler(90, 0, 0));
    ring = marker->Add<SpriteRenderer>(Texture::Load("UI/Fx/ring"), Vec2(RING_SIZE));
    ring->SetActive(false);

    animStanceStr = Preferences::GetString("PREFS_MYCAREER_BATTINGSTANCE", "stance_vastro");
    Preferences::SetInt(GameData::PREFS_BATKIT_ID, 0);
    LoadShots();
    StandAt(destination);
    animator->Play(clips.standIdleAnimationStr);
}

void Batsman::OnUpdate() {
    if (currentState == State::Run) RunOn();
    Shuffle();
    // Leaving the ball is considered only while he is idle, so a run or a dismissal rules it out.
    if (thisBall.isBallDelivered && currentState == State::Idle && MayLeaveBall()) LeaveBallWhenNear();
}

void Batsman::SetProfile(const Player& player) {
    profile = player;
    node->name = profile.name;
    DecideOnFakeShadow();
    SetBatTexture();
    // Has to be known before SetCostume(), which mirrors the figure by it. Just these two
    // spellings make him left-handed; any other value makes him a right-hander.
    isLeftHand = profile.battingStyle == "Left" || profile.battingStyle == "LEFT";
    SetCostume();
    SetNameAndJerseyNum();
}

/// Whoever he plays for, he carries the user's bat.
void Batsman::SetBatTexture() {
    figure->WearBat(Kit::OfUser().bat);
}

/// In the colour of the jersey he wears, so after the costume.
void Batsman::SetNameAndJerseyNum() {
    figure->SetNameAndNumber(profile.jerseyName, profile.jerseyNum);
    figure->WearLooks(Looks::Of(profile));
}

void Batsman::SetCostume() {
    figure->SetTeamType(scene.battingSide->BattingTeam().teamType);
    // Before there is a match he wears the user's kit.
    figure->Dress(scene.match ? scene.match->SideKit(TeamRole::Batting) : Kit::OfUser(), Looks::Of(profile));
    figure->SetLeftHanded(isLeftHand);
    // Dress() was handed the whole kit of the side, so the user's bat goes on again after it.
    SetBatTexture();
}

void Batsman::DecideOnFakeShadow() {
    figure->DecideOnFakeShadow();
}

void Batsman::SetBatsmanMarker(BatsmanMarkerType type) {
    // NONE leaves the ring as it is and does not hide one already shown.
    if (type == BatsmanMarkerType::NONE) return;
    ring->color = type == BatsmanMarkerType::GREEN ? colors::GREEN : colors::RED;
    ring->SetActive(true);
}

void Batsman::StandAt(Destination end) {
    const BattingSide& side = *scene.battingSide;
    const Ref<Node> place = end == Destination::StrikerPoint ? side.StrikerPlace() : side.NonStrikerPlace();
    node->SetPosition(place->Position());
    node->SetRotation(place->Rotation());
    // Both are set together, so no trace is left of a run or swap that had changed only one of
    // them.
    destination = oldDestination = end;
    SetTrack(end);
}

// For a bowler on the left, a right-hander at the other end gets true != false and so the left
// clip, and a left-hander gets true != true and so the right clip.
std::string_view Batsman::WaitingClip() const {
    if (destination == Destination::StrikerPoint) return clips.strikerIdleAnimationStr;
    // He watches the bowler in, and a mirrored figure has his hands the other way about.
    return (bowlingSide == BowlingSide::Left) != isLeftHand ? clips.nonStrikerIdleLeftAnimationStr
                                                            : clips.nonStrikerIdleRightAnimationStr;
}

void Batsman::UpdateSide(BowlingSide side) {
    bowlingSide = side;
    const Destination current = isNonStriker ? Destination::NonStrikerPoint : Destination::StrikerPoint;
    // Within an over he goes back to the end he held when Ready() last ran. After a complete over
    // destination counts instead, which SwapDestinations() may have changed.
    StandAt(scene.battingSide->IsOverComplete() ? destination : current);
    if (destination == Destination::NonStrikerPoint) animator->Play(WaitingClip());
}

void Batsman::Reset() {
    currentState = State::Idle;
    movementDirection = SwipeTouch::End;
    batsmanPowerAgainstBowler = 0;
    mind->Reset();
    // Off later balls the clip that is playing goes on until Ready() or a move replaces it.
    if (scene.battingSide->IsFirstBall()) animator->Play(clips.standIdleAnimationStr);
}

/// By batting order; the career batsman takes his own, which this figure may not know.
std::string Batsman::ChooseStance() const {
    const std::vector<std::string>& stances = clips.strikerIdleStancesAnimationStr;
    if (Preferences::GetInt(GameData::PREFS_MATCH_FORMAT) != GameData::MY_CAREER_MATCH)
        return stances[std::clamp<int>(profile.battingOrder - 1, 0, std::ssize(stances) - 1)];
    // The saved stance is for a batsman played by the user whose figure has the clip; otherwise
    // the first one serves.
    return mind->IsAutoPlay() || !animator->HasClip(animStanceStr) ? stances.front() : animStanceStr;
}

void Batsman::Ready() {
    // The same stance serves for waiting and for coming out of a step, so that a step ends in the
    // pose it began from. It has to be chosen before WaitingClip() is asked below.
    clips.walkToIdleAnimationStr = clips.strikerIdleAnimationStr = ChooseStance();
    MAX_MOVEMENT_SQR_RANGE = mind->IsAutoPlay() ? COMPUTER_MOVEMENT_SQR_RANGE : USER_MOVEMENT_SQR_RANGE;
    DecideOnFakeShadow();
    currentState = State::Idle;
    movementDirection = SwipeTouch::End;
    movementDelay = 0;
    // Clears isBallDelivered among the rest, without which Move() would refuse every step.
    thisBall = {};
    destinationReached = true;
    mind->Reset();

    // Fixes his role for this ball from the end he has reached; UpdateSide() relies on it later.
    isNonStriker = destination == Destination::NonStrikerPoint;
    StandAt(destination);
    if (isNonStriker) {
        scene.battingSide->SetNonStriker(this);
    } else {
        scene.battingSide->SetStriker(this);
    }
    animator->speed = 1;
    animator->Play(WaitingClip());
    // BodyHit() turned the detectors off, and they come back here for the striker alone.
    EnableHitDetectors(IsStriker());
}

void Batsman::SwapDestinations() {
    // Only the end he belongs to changes. The figure itself is placed by a later StandAt().
    destination =
        destination == Destination::StrikerPoint ? Destination::NonStrikerPoint : Destination::StrikerPoint;
}

void Batsman::PlayStrikerIdleAnim() {
    StartRoutine(TakeGuard());
}

Routine Batsman::TakeGuard() {
    constexpr std::string_view CLIP = "take_guard";
    animator->Play(CLIP, 0);
    co_await Until([&] { return animator->CurrentClip() != CLIP || animator->NormalizedTime() >= 1; });
    // Another clip may have taken over during the wait, such as a step, and must not be cut off by
    // the idle one.
    if (animator->CurrentClip() == CLIP) animator->Play(clips.strikerIdleAnimationStr);
}

/// The same step asked for again is started afresh only once its delay has passed, and not while it plays.
void Batsman::Move(SwipeTouch direction) {
    if (thisBall.isBallDelivered) {
        // The first call after delivery ends the step and returns him to his stance. Later calls
        // find End already set and play nothing, so they cannot break into a shot.
        if (std::exchange(movementDirection, SwipeTouch::End) != SwipeTouch::End)
            animator->Play(clips.walkToIdleAnimationStr);
        return;
    }
    const bool isRepeat = std::exchange(movementDirection, direction) == direction;
    // movementDelay is a moment and not a length. A step begun at 10.0 with a delay of 0.3 sets it
    // to 10.3: the same step asked for at 10.2 is dropped, while a different one starts at once.
    if (isRepeat && Time::Now() < movementDelay) return;
    const auto step = [&](const std::string& clip, float delay) {
        if (isRepeat && animator->CurrentClip() == clip) return;
        animator->Play(clip);
        movementDelay = Time::Now() + delay;
    };
    switch (direction) {
        case SwipeTouch::Begin: step(clips.idleToWalkAnimationStr, clips.idleToWalkAnimationDelay); break;
        case SwipeTouch::End: step(clips.walkToIdleAnimationStr, clips.walkToIdleAnimationDelay); break;
        case SwipeTouch::Left:
        case SwipeTouch::Right:
            // A left-hander's figure is mirrored, and steps the other way for the same clip.
            if ((direction == SwipeTouch::Right) != isLeftHand) {
                step(clips.moveBackwardAnimationStr, clips.moveBackwardAnimationDelay);
            } else {
                step(clips.moveForwardAnimationStr, clips.moveForwardAnimationDelay);
            }
            break;
        default: break;
    }
}

/// The stepping clips are on the spot: this carries him. `Right` is +x.
void Batsman::Shuffle() {
    // Begin and End have clips but do not shift him.
    if (movementDirection != SwipeTouch::Left && movementDirection != SwipeTouch::Right) return;
    const float range = std::sqrt(MAX_MOVEMENT_SQR_RANGE);
    Vec3 position = node->Position();
    // The range is measured from x = 0, not from where he stands. The user's 25 lets him go to 5
    // or -5, which takes a second from the middle at this speed.
    position.x = MoveTowards(position.x, movementDirection == SwipeTouch::Right ? range : -range,
                             SHUFFLE_SPEED * Time::Delta());
    node->SetPosition(position);
}

void Batsman::EnableHitDetectors(bool enable) {
    for (const Ref<BodyHitDetector>& detector : bodyHitDetectors) detector->Enable(enable);
}

void Batsman::BodyHit(Ball& ball, BodyPart bodyPart, Vec3 hitPosition) {
    // A blow counts as the ball having been played.
    thisBall.bodyHit = thisBall.ballPlayed = true;
    animator->speed = 1;
    // A blow on the leg has no hurt clip, so the clip under way goes on.
    if (bodyPart != BodyPart::Leg)
        animator->Play(bodyPart == BodyPart::Head ? clips.headHurtAnimationStr : clips.bodyHurtAnimationStr);
    // Turned off before the side is told, so that one ball cannot be reported as hitting him
    // twice.
    EnableHitDetectors(false);
    scene.battingSide->BatsmanHitByBall(ball, hitPosition);
}

void Batsman::Wicket() {
    thisBall.wicket = true;
    // Out while running, he stays in Run, and OnUpdate() goes on calling RunOn(); the wicket flag
    // alone records the dismissal.
    if (currentState != State::Run) currentState = State::Out;
}

void Batsman::DrinkWater() {
    scene.battingSide->ImproveStrikerConfidence();
}

}  // namespace game
