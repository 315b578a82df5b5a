// The show's part of the fielding side: the panel that sets the field, its zones and markers, the dots of
// the top view, and the close-up of a fielder's throw.
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/fielder_body_camera.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/fielder_marker.h"
#include "game/match/show/hud/fielding_profile_selector.h"

namespace game {
namespace {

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
Ref<FieldingProfileSelector> AddFieldingPanel(Node& side, FielderController& controller) {
    const Ref<FieldingProfileSelector> panel =
        LoadLayout("match/field_panel")->GetInChildren<FieldingProfileSelector>();
    controller.fieldPanel = panel;
    controller.fieldingZones = FieldingZones::Create(&side);
    const Ref<Node> markers = side.AddChild("FielderMarkers");
    for (int i = 0; i < FielderMarker::TOTAL_SELECTABLE_FIELDERS; ++i) {
        panel->fielderMarkers.push_back(
            FielderMarker::Create(markers, *panel, controller.fieldingZones, controller.fieldingPositions));
    }
    for (const Ref<Fielder>& fielder : controller.NineFielders()) AddMinimapDot(*fielder->node);
    return panel;
}

}  // namespace

void AddFieldPanel(MatchShow& scene, Node& side) {
    ThrowCloseUp::make = [](Ref<Node> fielder) -> Ref<ThrowCloseUp> {
        return FielderBodyCamera::Create(fielder);
    };
    scene.fieldingProfileSelector = AddFieldingPanel(side, *scene.fielderController);
}

}  // namespace game
