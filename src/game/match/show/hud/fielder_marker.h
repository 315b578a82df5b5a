// In the field-setting panel's manual mode, one of these for each fielder but bowler and keeper: a disc
// under him and a disc the player drags over the ground, joined by a line. The dragged disc feels the rope,
// the ring, the pitch, the restricted zones and the other markers, turns red and says why where a fielder
// may not go, and on a good drop snaps him to the nearest free place.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/fielding/fielding_profile.h"
#include "game/match/play/fielding/fielding_zones.h"

namespace game {

class Fielder;
class FieldingProfileSelector;

class FielderMarker final : public Component {
public:
    /// The fielders it may move: all but bowler and keeper.
    static constexpr int TOTAL_SELECTABLE_FIELDERS = 9;

    /// Hidden, until the panel gives it a fielder.
    static Ref<FielderMarker> Create(Ref<Node> parent, FieldingProfileSelector& panel,
                                     const FieldingZones& zones,
                                     const std::vector<FieldingPosition>& fieldingPositions);

    /// `location` is his place in the hand-edited setting's lists.
    void Initialize(Ref<Camera> camera, float size, Ref<Fielder> fielder,
                    std::optional<FieldingPosition> location, bool isLeftHandBatsman);
    /// Shows or hides it, white.
    void Enable(bool enable);
    void SetCamera(Ref<Camera> camera) { this->camera = camera; }
    void SetSize(float size);
    void SetFielder(Ref<Fielder> fielder);
    /// The square-leg umpire's zone stands on the striker's leg side.
    void RearrangeColliders();
    void EnableColliders(bool enable) const { zones.Enable(enable); }

    void TurnWhite();
    void TurnGreen();
    void TurnRed();
    bool CanInfielderLeave() const;
    bool CanOutfielderLeave() const;
    /// The nearest place nobody else holds, within reach of the disc.
    bool SnapToFieldingPosition(Vec3 position, Fielder& fielder, Vec3& selected);
    static Vec3 GroundLocation(Vec3 point) { return {point.x, 3, point.z}; }
    const std::vector<FieldingPosition>& GetAllFieldingPositions() const { return fieldingPositions; }

    void ShowNotofication(std::string text);
    void HideNotification();
    void ShowMinimumOutFieldNotification();
    void ShowMinimumInFieldNotification();
    void ShowFielderTooCloseNotification();
    void ShowFielderOutsideBoundaryNotification();
    void ShowFielderInsidePitchNotification();
    void ShowFielderBehindKeeperNotification();
    void ShowFielderBehindBowlerNotification();
    void ShowFielderBehindSquareLegUmpireNotification();

    Ref<Fielder> GetFielder() const { return fielder; }
    Ref<Node> MainMarker() const { return mainMarker; }
    Color MarkerColor() const;

    /// What the dragged disc met or left, as its own trigger reports it.
    void ContactEntered(Collider& other);
    void ContactLeft(Collider& other);

    FielderMarker(FieldingProfileSelector& panel, const FieldingZones& zones,
                  const std::vector<FieldingPosition>& fieldingPositions);

private:
    void OnUpdate() override;
    void Pressed();
    void Released();
    void Colour(Color color);
    /// Over the fielder, where an idle disc rests.
    Vec3 OverFielder() const;
    std::optional<Vec3> PointerOnGround() const;

    bool BlockedIn() const { return infielderLeaving && !CanInfielderLeave(); }
    bool BlockedOut() const { return outfielderLeaving && !CanOutfielderLeave(); }
    /// Any zone but the one that is being entered or left decides the notice.
    void ZoneNotice();
    bool NoticeOfZoneHeldBack() const;
    void EnteredZone(bool& flag, void (FielderMarker::*notice)());
    void LeftZone(bool& flag, bool otherZones);

    FieldingProfileSelector& fieldingProfileSelector;
    const FieldingZones& zones;
    const std::vector<FieldingPosition>& fieldingPositions;
    Ref<Fielder> fielder;
    std::optional<FieldingPosition> manualFielderLocation;
    Ref<Node> mainMarker;
    Ref<Node> fielderMarker;
    Ref<Trigger> mainMarkerCollider;
    Ref<Body> mainMarkerBody;
    Ref<SpriteRenderer> mainMarkerSprite;
    Ref<SpriteRenderer> fielderMarkerSprite;
    Ref<LineRenderer> lineRenderer;
    Ref<Camera> camera;
    bool isLeftHandBatsman = false;

    bool clicked = false;
    bool collidingWithFielder = false;
    bool outOfBoundary = false;
    bool infielderLeaving = false;
    bool outfielderLeaving = false;
    bool insidePitchLine = false;
    bool behindKeeper = false;
    bool behindBowler = false;
    bool behindSquareLegUmpire = false;
    Collider* collidedWith = nullptr;
    Vec3 clickDiff{0};
};

}  // namespace game
