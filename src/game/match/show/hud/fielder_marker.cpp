/*
 * Lets the player drag a fielder's disc and turns the drop into a fielding place. OnUpdate polls
 * the pointer: Pressed starts a drag on the disc that was hit and switches the zones on, and
 * Released judges the drop and switches them off. In between, MarkerContact passes trigger
 * contacts to ContactEntered and ContactLeft, which keep one flag for each obstacle and choose
 * colour and notice from them. Released reads the same flags, so they have to match what the disc
 * lies in. The panel supplies the outfield counts and limits, shows the notices and is told when a
 * fielder changes sides of the ring.
 */
#include "game/match/show/hud/fielder_marker.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/players/fielder.h"
#include "game/match/show/hud/fielding_profile_selector.h"

namespace game {
namespace {

/// The discs' own size before the marker's scale: a radius of 0.85.
constexpr float DISC_SIZE = 1.7f;
constexpr float DISC_RADIUS = DISC_SIZE / 2;
/// An idle disc lies this high; a dragged one twice as high, over the others.
constexpr float DISC_HEIGHT = 3;
constexpr float LINE_WIDTH = 4;

constexpr Color WHITE{1, 1, 1, 0.9f};
constexpr Color GREEN{0.36f, 0.88f, 0.29f, 0.95f};
constexpr Color RED{1, 0.38f, 0.34f, 0.95f};

/// Only the other markers' triggers count, or every meeting of two markers would be heard twice.
class MarkerContact final : public Component {
public:
    explicit MarkerContact(FielderMarker& marker) : marker(marker) {}

private:
    // The cast lets through any Trigger, not just a marker's, so the zones reach the marker this
    // way too; a collider of another kind is dropped.
    void OnTriggerEnter(Collider& other) override {
        if (dynamic_cast<Trigger*>(&other)) marker.ContactEntered(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (dynamic_cast<Trigger*>(&other)) marker.ContactLeft(other);
    }

    FielderMarker& marker;
};

// The sprite sits on a child of its own, so that the quarter turn that lays it flat does not turn
// the disc's node.
Ref<SpriteRenderer> AddDisc(Node& disc) {
    const Ref<Node> paint = disc.AddChild("Paint");
    paint->SetLocalRotation(Euler(90, 0, 0));
    paint->layer = FIELDER_MARK_LAYER;
    return paint->Add<SpriteRenderer>(engine::Texture::Load("UI/Fx/field_marker"), Vec2(DISC_SIZE));
}

}  // namespace

// The panel, the zones and the list of places are kept as references, so all three have to outlive
// the marker.
FielderMarker::FielderMarker(FieldingProfileSelector& panel, const FieldingZones& zones,
                             const std::vector<FieldingPosition>& fieldingPositions)
    : fieldingProfileSelector(panel), zones(zones), fieldingPositions(fieldingPositions) {}

Ref<FielderMarker> FielderMarker::Create(Ref<Node> parent, FieldingProfileSelector& panel,
                                         const FieldingZones& zones,
                                         const std::vector<FieldingPosition>& fieldingPositions) {
    const Ref<Node> node = parent->AddChild("FielderMarker");
    node->layer = FIELDER_MARK_LAYER;
    const Ref<FielderMarker> marker = node->Add<FielderMarker>(panel, zones, fieldingPositions);
    marker->fielderMarker = node->AddChild("fielderMarker");
    marker->fielderMarkerSprite = AddDisc(*marker->fielderMarker);
    marker->mainMarker = node->AddChild("mainMarker");
    marker->mainMarker->layer = FIELDER_MARK_LAYER;
    marker->mainMarkerSprite = AddDisc(*marker->mainMarker);
    // The disc carries two shapes. The trigger is what the pointer's ray and the other discs find,
    // and it feels markers only; the body also feels the zones.
    marker->mainMarkerCollider = marker->mainMarker->Add<Trigger>(engine::SphereShape{DISC_RADIUS});
    marker->mainMarkerCollider->layerMask = engine::LayerMask(FIELDER_MARK_LAYER);
    marker->mainMarkerBody = marker->mainMarker->Add<Body>(DISC_RADIUS);
    marker->mainMarkerBody->layerMask =
        engine::LayerMask(FIELDER_MARK_LAYER) | engine::LayerMask(FIELDING_ZONES_LAYER);
    marker->mainMarker->Add<MarkerContact>(*marker);
    marker->lineRenderer = node->AddChild("Line")->Add<LineRenderer>();
    marker->lineRenderer->startWidth = marker->lineRenderer->endWidth = LINE_WIDTH;
    node->SetActive(false);
    return marker;
}

// The batsman's hand has to be stored before RearrangeColliders, which reads it. Nothing is shown
// here; that is left to Enable.
void FielderMarker::Initialize(Ref<Camera> camera, float size, Ref<Fielder> fielder,
                               std::optional<FieldingPosition> location, bool isLeftHandBatsman) {
    manualFielderLocation = location;
    this->isLeftHandBatsman = isLeftHandBatsman;
    SetCamera(camera);
    SetSize(size);
    SetFielder(fielder);
    RearrangeColliders();
}

void FielderMarker::SetSize(float size) {
    mainMarker->SetLocalScale(Vec3(size));
    fielderMarker->SetLocalScale(Vec3(size));
    // The body's radius is set apart from the node's scale: at size 2 it is 0.85 * 2 = 1.7.
    mainMarkerBody->radius = DISC_RADIUS * size;
}

void FielderMarker::SetFielder(Ref<Fielder> fielder) {
    this->fielder = fielder;
    // The parent moves first: both discs are its children, and moving it after them would carry
    // them off the fielder.
    node->SetPosition(fielder->node->Position());
    mainMarkerBody->Teleport(OverFielder());
    fielderMarker->SetPosition(OverFielder());
    lineRenderer->points = {fielder->node->Position(), mainMarker->Position()};
}

void FielderMarker::RearrangeColliders() {
    const Ref<Node> stand =
        isLeftHandBatsman ? zones.leftSideSquareLeftUmpirePos : zones.rightSideSquareLeftUmpirePos;
    // This moves the zone's own node, so the change holds for everyone who uses these zones, and
    // the latest call decides where it stands.
    zones.behindSquareLegUmpireCollider->node->SetPosition(stand->Position());
}

void FielderMarker::Enable(bool enable) {
    TurnWhite();
    // Hiding or showing ends a drag, so a marker that comes back does not follow the pointer until
    // it is pressed again.
    clicked = false;
    SetActive(enable);
}

void FielderMarker::Colour(Color color) {
    mainMarkerSprite->color = fielderMarkerSprite->color = color;
    lineRenderer->startColor = lineRenderer->endColor = color;
}

void FielderMarker::TurnWhite() {
    Colour(WHITE);
}

void FielderMarker::TurnGreen() {
    Colour(GREEN);
}

void FielderMarker::TurnRed() {
    Colour(RED);
}

Color FielderMarker::MarkerColor() const {
    // The main disc can speak for the whole marker, as Colour paints both discs and the line
    // alike.
    return mainMarkerSprite->color;
}

// Strictly below the maximum, because his leaving adds one: with a maximum of 5, he may go out
// while 4 are there but not when 5 are.
bool FielderMarker::CanInfielderLeave() const {
    return fieldingProfileSelector.TotalOutfielders() < fieldingProfileSelector.MaxOutField();
}

// Strictly above the minimum, because his coming in takes one away: with a minimum of 2, he may
// come in while 3 are out but not when 2 are.
bool FielderMarker::CanOutfielderLeave() const {
    return fieldingProfileSelector.MinOutField() < fieldingProfileSelector.TotalOutfielders();
}

Vec3 FielderMarker::OverFielder() const {
    return WithY(fielder->node->Position(), DISC_HEIGHT);
}

// Where the pointer's ray cuts the plane y = 0; a ray that runs level or upwards gives nothing.
// From a height of 50 with a direction y of -0.5, the factor is -50 / -0.5 = 100 steps along the
// ray.
std::optional<Vec3> FielderMarker::PointerOnGround() const {
    const Ray ray = camera->ScreenToRay(engine::Input::PointerPosition());
    if (ray.direction.y >= 0) return std::nullopt;
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

void FielderMarker::OnUpdate() {
    // Until Initialize has given it a fielder and a camera there is nothing to follow.
    if (!fielder || !camera) return;
    // Press comes before release, so a tap that starts and ends within one frame is still closed.
    // Released clears the flag, so the disc is not moved again after it has been put back.
    if (engine::Input::WasPointerPressed()) Pressed();
    if (engine::Input::WasPointerReleased() && clicked) Released();
    if (clicked) {
        // GroundLocation gives a height of 3 and the offset adds another 3, which puts a dragged
        // disc at 6. When the pointer misses the ground the disc stays where it was.
        if (const std::optional<Vec3> ground = PointerOnGround())
            mainMarker->SetPosition(GroundLocation(*ground) + clickDiff);
    }
    fielderMarker->SetPosition(OverFielder());
    lineRenderer->points = {fielder->node->Position(), mainMarker->Position()};
}

void FielderMarker::Pressed() {
    const Ray ray = camera->ScreenToRay(engine::Input::PointerPosition());
    const std::optional<engine::RayHit> hit = engine::Physics::Raycast(
        ray, std::numeric_limits<float>::infinity(), engine::LayerMask(FIELDER_MARK_LAYER));
    // A press is tested by each active marker, but only the one whose own trigger the ray meets
    // first takes it, even where discs overlap.
    if (!hit || hit->trigger.Get() != mainMarkerCollider.Get()) return;
    TurnGreen();
    fieldingProfileSelector.FielderBeingDragged();
    // The zones are needed only to judge a drag; Released turns them off again.
    EnableColliders(true);
    clicked = true;
    // The offset between finger and disc is kept for the whole drag, so a disc gripped half a unit
    // off its centre does not jump under the finger.
    if (const std::optional<Vec3> ground = PointerOnGround())
        clickDiff = WithY(mainMarker->Position() - *ground, DISC_HEIGHT);
}

void FielderMarker::Released() {
    TurnWhite();
    fieldingProfileSelector.FielderBeingReleased();
    // Crossing the ring is no ground for rejection by itself: BlockedIn and BlockedOut hold only
    // when the outfield counts forbid the move.
    const bool rejected = outOfBoundary || BlockedIn() || BlockedOut() || collidingWithFielder ||
                          insidePitchLine || behindKeeper || behindBowler || behindSquareLegUmpire;
    if (rejected) {
        // The disc goes back over its fielder, so what it touched at the drop must not count
        // against the next drag.
        collidingWithFielder = outOfBoundary = infielderLeaving = outfielderLeaving = insidePitchLine =
            behindKeeper = behindBowler = behindSquareLegUmpire = false;
        collidedWith = nullptr;
        HideNotification();
        mainMarkerBody->Teleport(OverFielder());
    } else {
        Vec3 selected{0};
        const bool snapped = SnapToFieldingPosition(mainMarker->Position(), *fielder, selected);
        if (snapped) fielder->TakePosition(selected, false);
        // Placed by the fielder, not by the drop, so the disc ends over him whether or not a place
        // was found.
        mainMarkerBody->Teleport(OverFielder());
        // A drop that found no place leaves him where he stood, on his side of the ring.
        if (snapped && infielderLeaving) {
            fieldingProfileSelector.FielderChangedPosition(manualFielderLocation, false);
            // His side of the ring decides which ring branch the contact methods take in the next
            // drag, so it has to follow the move.
            fielder->SetIsInField(false);
        } else if (snapped && outfielderLeaving) {
            fieldingProfileSelector.FielderChangedPosition(manualFielderLocation, true);
            fielder->SetIsInField(true);
        }
        // The other flags are already false here, as any one of them would have rejected the drop.
        infielderLeaving = outfielderLeaving = false;
    }
    EnableColliders(false);
    clicked = false;
}

// Returns false when no place is found, with `selected` set to where he stands and his position
// data untouched.
bool FielderMarker::SnapToFieldingPosition(Vec3 position, Fielder& fielder, Vec3& selected) {
    // The places are a right-hander's; for a left-hander the ground is read mirrored.
    const Vec3 mirror(isLeftHandBatsman ? -1 : 1, 1, 1);
    std::vector<Vec3> held;
    // He is left out of the held places himself, so he can be dropped back on his own.
    for (const Ref<Fielder>& other : fieldingProfileSelector.Fielders()) {
        if (other.Get() != &fielder) held.push_back(other->node->Position() * mirror);
    }
    const std::optional<FieldingPosition> place =
        NearestSnapPosition(fieldingPositions, position * mirror, held);
    if (!place) {
        selected = fielder.node->Position();
        return false;
    }
    selected = PlaceFor(*place, isLeftHandBatsman);
    fielder.UpdateFielderPosInfo(place->fieldPos, place->angle);
    return true;
}

// The notices.

void FielderMarker::ShowNotofication(std::string text) {
    fieldingProfileSelector.ShowNotice(std::move(text));
}

void FielderMarker::HideNotification() {
    fieldingProfileSelector.HideNotice();
}

void FielderMarker::ShowMinimumOutFieldNotification() {
    ShowNotofication(fmt::format("MINNIMUM {} FIELDERS SHOULD BE OUTSIDE THE RING",
                                 fieldingProfileSelector.MinOutField()));
}

// The rule is kept as a maximum outside and worded as a minimum inside: with a maximum of 5
// outside, 9 - 5 = 4 have to stay in.
void FielderMarker::ShowMinimumInFieldNotification() {
    ShowNotofication(fmt::format("MINNIMUM {} FIELDERS SHOULD BE INSIDE THE RING",
                                 TOTAL_SELECTABLE_FIELDERS - fieldingProfileSelector.MaxOutField()));
}

void FielderMarker::ShowFielderTooCloseNotification() {
    ShowNotofication("YOU CANNOT PLACE FIELDER TOO CLOSE TO ANOTHER FIELDER");
}

void FielderMarker::ShowFielderOutsideBoundaryNotification() {
    ShowNotofication("YOU CANNOT PLACE FIELDER OUTSIDE THE BOUNDARY LINE");
}

void FielderMarker::ShowFielderInsidePitchNotification() {
    ShowNotofication("YOU CANNOT PLACE FIELDER INSIDE THE PITCH AREA");
}

void FielderMarker::ShowFielderBehindKeeperNotification() {
    ShowNotofication("YOU CANNOT PLACE FIELDER IN THE RESTRICTED ZONE");
}

void FielderMarker::ShowFielderBehindBowlerNotification() {
    ShowNotofication("YOU CANNOT PLACE FIELDER IN THE RESTRICTED ZONE");
}

void FielderMarker::ShowFielderBehindSquareLegUmpireNotification() {
    ShowNotofication("YOU CANNOT PLACE FIELDER CLOSE OR BEHIND THE UMPIRE");
}

// The zones. Whatever else holds the disc back keeps the notice that it gave.

void FielderMarker::ZoneNotice() {
    if (behindKeeper) return;
    if (behindBowler) {
        ShowFielderBehindBowlerNotification();
    } else if (behindSquareLegUmpire) {
        ShowFielderBehindSquareLegUmpireNotification();
    }
}

// Lying over the rope holds a zone's notice back only for an outfielder who has come over the
// ring; a forbidden ring crossing or the pitch does so for either kind.
bool FielderMarker::NoticeOfZoneHeldBack() const {
    return (outfielderLeaving && (outOfBoundary || !CanOutfielderLeave())) || BlockedIn() || insidePitchLine;
}

// The flag and the red colour are set even when the notice is held back, so the drop is still
// rejected.
void FielderMarker::EnteredZone(bool& flag, void (FielderMarker::*notice)()) {
    flag = true;
    if (!NoticeOfZoneHeldBack()) (this->*notice)();
    TurnRed();
}

/// `otherZones`: the disc still lies in another zone, or on another marker.
void FielderMarker::LeftZone(bool& flag, bool otherZones) {
    if (!outOfBoundary && !BlockedIn() && !BlockedOut() && !otherZones) {
        if (flag) HideNotification();
        TurnGreen();
    } else if (BlockedIn()) {
        ShowMinimumInFieldNotification();
    } else if (BlockedOut()) {
        ShowMinimumOutFieldNotification();
    } else if (insidePitchLine) {
        ShowFielderInsidePitchNotification();
    }
    flag = false;
}

void FielderMarker::ContactEntered(Collider& other) {
    // Idle discs have bodies as well; their contacts are ignored, since only a drag is judged.
    if (!clicked) return;
    const bool inInnerZones = collidingWithFielder || behindKeeper || behindBowler || behindSquareLegUmpire;
    // Entering the ground limits means coming back over the rope. The flag is cleared last, as the
    // branch above still asks whether there was a notice to hide.
    if (&other == zones.groundLimitsCollider.Get()) {
        if (BlockedIn()) {
            ShowMinimumInFieldNotification();
        } else if (BlockedOut() || inInnerZones) {
            ZoneNotice();
        } else {
            if (outOfBoundary) HideNotification();
            TurnGreen();
        }
        outOfBoundary = false;
    } else if (&other == zones.innerRingCollider.Get() && fielder->IsInField()) {
        if (collidingWithFielder) {
            ZoneNotice();
        } else if (!behindKeeper) {
            if (behindBowler || behindSquareLegUmpire) {
                ZoneNotice();
            } else {
                if (BlockedIn()) HideNotification();
                TurnGreen();
            }
        }
        infielderLeaving = false;
    } else if (&other == zones.innerRingCollider.Get()) {
        outfielderLeaving = true;
        if (!CanOutfielderLeave() || inInnerZones) {
            if (!CanOutfielderLeave()) ShowMinimumOutFieldNotification();
            TurnRed();
        } else {
            TurnGreen();
        }
    } else if (&other == zones.pitchLineCollider.Get()) {
        insidePitchLine = true;
        // The ring's notice outranks the pitch's, but the disc turns red in both cases.
        if (!BlockedOut()) ShowFielderInsidePitchNotification();
        TurnRed();
    } else if (&other == zones.behindKeeperCollider.Get()) {
        EnteredZone(behindKeeper, &FielderMarker::ShowFielderBehindKeeperNotification);
    } else if (&other == zones.behindBowlerCollider.Get()) {
        EnteredZone(behindBowler, &FielderMarker::ShowFielderBehindBowlerNotification);
    } else if (&other == zones.behindSquareLegUmpireCollider.Get()) {
        EnteredZone(behindSquareLegUmpire, &FielderMarker::ShowFielderBehindSquareLegUmpireNotification);
    } else if (other.node->layer == FIELDER_MARK_LAYER) {
        TurnRed();
        collidedWith = &other;
        collidingWithFielder = true;
        if (!outOfBoundary && !BlockedIn() && !BlockedOut()) ShowFielderTooCloseNotification();
    }
}

void FielderMarker::ContactLeft(Collider& other) {
    // This stands before the drag test: Enable can end a drag while the discs still touch, and the
    // parting then has to clear the contact and turn the disc white.
    if (&other == collidedWith) {
        if (!collidingWithFielder) return;
        const bool heldBack = outOfBoundary || BlockedIn() || BlockedOut() || insidePitchLine ||
                              behindKeeper || behindBowler || behindSquareLegUmpire;
        if (!heldBack && clicked) {
            TurnGreen();
            HideNotification();
        } else if (!heldBack) {
            TurnWhite();
        }
        collidingWithFielder = false;
        collidedWith = nullptr;
        return;
    }
    if (!clicked) return;
    // Leaving the ground limits means crossing the rope outwards. A forbidden ring crossing keeps
    // its own notice, but the disc is red either way.
    if (&other == zones.groundLimitsCollider.Get()) {
        outOfBoundary = true;
        if (!BlockedIn()) ShowFielderOutsideBoundaryNotification();
        TurnRed();
    } else if (&other == zones.innerRingCollider.Get() && fielder->IsInField()) {
        infielderLeaving = true;
        if (!CanInfielderLeave() || collidingWithFielder || insidePitchLine || behindKeeper || behindBowler ||
            behindSquareLegUmpire) {
            if (!CanInfielderLeave()) ShowMinimumInFieldNotification();
            TurnRed();
        } else {
            TurnGreen();
        }
    } else if (&other == zones.innerRingCollider.Get()) {
        if (!collidingWithFielder && !insidePitchLine && !behindKeeper && !behindBowler &&
            !behindSquareLegUmpire) {
            TurnGreen();
            if (!(outfielderLeaving && CanOutfielderLeave())) HideNotification();
        } else {
            ZoneNotice();
        }
        outfielderLeaving = false;
    } else if (&other == zones.pitchLineCollider.Get()) {
        // The pitch's own flag is left out of this test because it is still set; it is cleared at
        // the end, after deciding whether a notice has to go.
        const bool clear = !outOfBoundary && !BlockedIn() && !BlockedOut() && !collidingWithFielder &&
                           !behindKeeper && !behindBowler && !behindSquareLegUmpire;
        if (clear) {
            if (insidePitchLine) HideNotification();
            TurnGreen();
        } else {
            if (BlockedOut()) ShowMinimumOutFieldNotification();
            ZoneNotice();
        }
        insidePitchLine = false;
    } else if (&other == zones.behindKeeperCollider.Get()) {
        // The list names the other obstacles only: the flag of the zone being left is still true
        // at this point and would make the disc look held. The two calls below follow the same
        // rule.
        LeftZone(behindKeeper,
                 collidingWithFielder || insidePitchLine || behindBowler || behindSquareLegUmpire);
    } else if (&other == zones.behindBowlerCollider.Get()) {
        LeftZone(behindBowler,
                 collidingWithFielder || insidePitchLine || behindKeeper || behindSquareLegUmpire);
    } else if (&other == zones.behindSquareLegUmpireCollider.Get()) {
        LeftZone(behindSquareLegUmpire,
                 collidingWithFielder || insidePitchLine || behindKeeper || behindBowler);
    }
}

}  // namespace game
