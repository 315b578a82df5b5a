// Builds the fielding side of the match scene: bowler, nine fielders and keeper.
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/new_keeper.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/fielder_body_camera.h"
#include "game/match/show/hud/fielder_marker.h"
#include "game/match/show/hud/fielding_profile_selector.h"

namespace game {
namespace {

constexpr Vec3 BOWLER_WAITING{-8, 0, -130};
constexpr Vec3 KEEPER_WAITING{0, 0, 135};

/// For a right-hander the keeper stands a little to his off side; even to spin he keeps behind the duel's
/// camera. To a left-hander, the other way.
constexpr Vec3 KEEPER_TO_PACE{-2.5f, 0, 150};
constexpr Vec3 KEEPER_TO_SPIN{-2, 0, 132};
constexpr Vec3 LEFT_HANDED{-1, 1, 1};
/// The boxes that the keeper and the bowler field in: about their stumps, a little wider than the pitch.
constexpr Vec3 FIELD_RANGE_SIZE{80, 60, 90};

Ref<Fielder> AddFielder(Ref<Node> side, PlayerType kind) {
    const auto outfit = kind == PlayerType::WicketKeeper ? Figure::Outfit::Keeper : Figure::Outfit::Fielder;
    return Figure::Create(side, outfit)->node->Add<Fielder>(kind);
}

/// Its bounds are what matter: it answers to nothing that crosses it.
void AddFieldRange(Ref<Node> side, std::string name, Vec3 stumps) {
    side->AddChild(std::move(name), stumps)->Add<Trigger>(BoxShape{FIELD_RANGE_SIZE})->layerMask = 0;
}

/// Where the keeper and the bowler reach, and the keeper's places and mark, which the fielders read by name.
void AddFieldMarks(Ref<Node> side) {
    AddFieldRange(side, "keeperFieldRangeCollider", world::UPPER_STUMPS);
    AddFieldRange(side, "bowlerFieldRangeCollider", world::LOWER_STUMPS);
    // A ball ahead of it, away from the pitch, is behind the stumps.
    side->AddChild("keeperZonePointer", world::UPPER_STUMPS);
    const Vec3 facingStriker{0, world::STRIKER_YAW, 0};
    side->AddChild("keeperFastBowlingRightPosition")->SetPose(KEEPER_TO_PACE, facingStriker);
    side->AddChild("keeperFastBowlingLeftPosition")->SetPose(KEEPER_TO_PACE * LEFT_HANDED, facingStriker);
    side->AddChild("keeperSpinBowlingRightPosition")->SetPose(KEEPER_TO_SPIN, facingStriker);
    side->AddChild("keeperSpinBowlingLeftPosition")->SetPose(KEEPER_TO_SPIN * LEFT_HANDED, facingStriker);
}

/// What the top view shows of an automatic setting: a dot under each of the nine, which no other camera sees.
constexpr Vec2 MINIMAP_DOT_SIZE{46, 46};
constexpr Color MINIMAP_DOT_COLOUR{1, 0.85f, 0.29f, 1};

void AddMinimapDot(Node& fielder) {
    const Ref<Node> dot = fielder.AddChild("minimapDot", {0, 1.5f, 0});
    dot->SetLocalRotation(Euler(90, 0, 0));
    dot->layer = MINIMAP_LAYER;
    dot->Add<SpriteRenderer>(engine::Texture::Load("UI/Fx/pitch_mark"), MINIMAP_DOT_SIZE)->color =
        MINIMAP_DOT_COLOUR;
}

/// The panel, its zones, and a marker for each of the nine.
Ref<FieldingProfileSelector> AddFieldingPanel(Ref<Node> side, FielderController& controller) {
    const Ref<FieldingProfileSelector> panel =
        LoadLayout("match/field_panel")->GetInChildren<FieldingProfileSelector>();
    controller.fieldPanel = panel;
    controller.fieldingZones = FieldingZones::Create(side);
    const Ref<Node> markers = side->AddChild("FielderMarkers");
    for (int i = 0; i < FielderMarker::TOTAL_SELECTABLE_FIELDERS; ++i) {
        panel->fielderMarkers.push_back(
            FielderMarker::Create(markers, *panel, controller.fieldingZones, controller.fieldingPositions));
    }
    for (const Ref<Fielder>& fielder : controller.NineFielders()) AddMinimapDot(*fielder->node);
    return panel;
}

}  // namespace

void AddFieldingSide(MatchShow& scene) {
    ThrowCloseUp::make = [](Ref<Node> fielder) -> Ref<ThrowCloseUp> {
        return FielderBodyCamera::Create(fielder);
    };
    const Ref<Node> side = scene.gameScene->AddChild("Fielding");
    scene.fielderController = side->Add<FielderController>();
    FielderController::Parts& parts = scene.fielderController->parts;
    AddFieldMarks(side);

    parts.fielders.push_back(AddFielder(side, PlayerType::Bowler));
    while (parts.fielders.size() < ELEVEN - 1)
        parts.fielders.push_back(AddFielder(side, PlayerType::Fielder));
    parts.fielders.push_back(AddFielder(side, PlayerType::WicketKeeper));
    parts.newKeeper = parts.fielders.back()->node->Add<NewKeeper>();

    parts.fielders.front()->node->SetPosition(BOWLER_WAITING);
    parts.fielders.back()->node->SetPose(KEEPER_WAITING, {0, world::STRIKER_YAW, 0});
    scene.fieldingProfileSelector = AddFieldingPanel(side, *scene.fielderController);
}

}  // namespace game
