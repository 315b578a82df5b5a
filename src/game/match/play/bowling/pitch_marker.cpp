/*
 * Hangs the marker on a child of the bowling side, switched off before its component is added,
 * with its lengths on a sibling node and its pad and arrows found in the HUD.
 */
#include "game/match/play/bowling/pitch_marker.h"

#include "engine/ui/widgets.h"
#include "game/match/play/bowling/ball_length_indicator.h"
#include "game/match/play/bowling/pitch_indicator.h"

namespace game {

Ref<PitchIndicator> AddPitchIndicator(Node& side, Node& hud) {
    const Ref<Node> marker = side.AddChild("PitchIndicator");
    marker->SetActive(false);
    return marker->Add<PitchIndicator>(side.AddChild("Lengths")->Add<BallLengthIndicator>(),
                                       hud.Find<Button>("pitchPad"), hud.Find("directions"));
}

}  // namespace game
