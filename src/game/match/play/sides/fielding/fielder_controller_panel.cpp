// What the fielding side does for the field-setting panel: the hand-edited setting and the places to snap to.
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"

namespace game {
namespace {

constexpr Vec2 SNAP_DOT_SIZE{16, 16};
constexpr float SNAP_DOT_HEIGHT = 1;
constexpr Color SNAP_DOT_COLOUR{1, 1, 1, 0.55f};

}  // namespace

// Rebuilds the manual profile from where the nine fielders stand now. Both lists are emptied
// first, so calling it again replaces the old setting instead of adding nine more entries. Each
// position goes through `PlaceFor` with the striker's hand, the same call that places the snap
// markers.
void FielderController::RefillManualFieldingProfile() {
    const bool isLeftHand = scene.battingSide->GetStriker()->IsLeftHand();
    manualFieldingProfile.inFieldLocations.clear();
    manualFieldingProfile.outFieldLocations.clear();
    for (const Ref<Fielder>& fielder : NineFielders()) {
        const FieldingPosition place{fielder->GetFieldPosition(), fielder->FieldingAngle(),
                                     PlaceFor({.position = fielder->node->Position()}, isLeftHand)};
        (fielder->IsInField() ? manualFieldingProfile.inFieldLocations
                              : manualFieldingProfile.outFieldLocations)
            .push_back(place);
    }
}

// The profile is filled before it becomes the current one. `fieldingProfile` then points at the
// member itself, so a later refill changes the selected setting in place.
void FielderController::SelectManualFieldingProfile() {
    RefillManualFieldingProfile();
    fieldingProfile = &manualFieldingProfile;
    inFieldersCount = outFieldersCount = 0;
}

void FielderController::EnableFieldingMarkers(bool enable) {
    // The markers are built on first use and kept, one for each entry of `fieldingPositions` and
    // in the same order, because the loop below pairs them by index.
    if (fiedlingPosMarkers.empty()) {
        const Ref<Node> holder = node->AddChild("FieldingPositionMarkers");
        const engine::TexturePtr dot = engine::Texture::Load("UI/Fx/pitch_mark");
        for (std::size_t i = 0; i < fieldingPositions.size(); ++i) {
            const Ref<Node> marker = holder->AddChild("FieldingPositionMarker");
            marker->SetLocalRotation(Euler(90, 0, 0));
            marker->Add<SpriteRenderer>(dot, SNAP_DOT_SIZE)->color = SNAP_DOT_COLOUR;
            fiedlingPosMarkers.push_back(marker);
        }
    }
    // The striker is asked for only when the markers are to be shown, so hiding them does not need
    // one. The places are worked out again on every call, as the striker's hand may have changed.
    const bool isLeftHand = enable && scene.battingSide->GetStriker()->IsLeftHand();
    for (std::size_t i = 0; i < fiedlingPosMarkers.size(); ++i) {
        fiedlingPosMarkers[i]->SetPosition(
            WithY(PlaceFor(fieldingPositions[i], isLeftHand), SNAP_DOT_HEIGHT));
        fiedlingPosMarkers[i]->SetActive(enable);
    }
}

}  // namespace game
