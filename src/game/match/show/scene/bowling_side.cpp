// Builds the bowling side of the match scene: the bowler's eight styles, the pitch marker, the meters and the
// selection screen.
#include "engine/ui/layout.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_direction_pointer.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_side_controller.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/hud/ball_speed_label.h"
#include "game/match/show/hud/bowler_selector.h"
#include "game/match/show/hud/pitch_marker.h"

namespace game {
// The fielding side has to be built first: the bowler and the keeper are taken from its
// controller, which is used unchecked. The batting controller is not touched during the build,
// only when a bowling style later asks about the striker.
void AddBowlingSide(MatchShow& scene) {
    const Ref<Node> side = scene.gameScene->AddChild("Bowling");
    const Ref<Node> hud = LoadLayout("match/bowling_hud");
    scene.gameUI.push_back(hud);
    scene.bowlerSelector = LoadLayout("match/bowler_selector")->GetInChildren<BowlerSelector>();

    // The bowler is one of the fielders, but comes and goes with this side.
    const Ref<Node> bowler = scene.fielderController->GetBowler()->node;
    bowler->SetParent(side);

    scene.bowlingController = side->Add<BowlingController>();
    // `parts` refers to the struct inside the controller, so the lines further down fill in the
    // stored parts and not a copy. The styles are left out of this list and appended at the end.
    BowlingController::Parts& parts = scene.bowlingController->parts = {
        .bowler = bowler->Add<Bowler>(),
        .ballPitchIndicator = AddPitchIndicator(*side, *hud),
        .bowlingDirectionPointer =
            side->Add<BowlingDirectionPointer>(scene.fielderController->GetKeeper()->node),
        .bowlingOptionSelector = hud->GetInChildren<BowlingOptionSelector>(),
        .speedIndicator = hud->GetInChildren<BowlingSpeedIndicator>(),
        .BallSpeed_KVRLive = hud->GetInChildren<BallSpeedLabel>(),
        .leftSideBowling = BowlingSideController::Create(side, BowlingSide::Left),
        .rightSideBowling = BowlingSideController::Create(side, BowlingSide::Right),
    };
    // A local reference for the lambdas to copy: they run long after this function has returned,
    // when `parts` and the other locals are gone.
    const Ref<BowlingController> controller = scene.bowlingController;
    // Both marks report to the same controller, which learns the side from the argument and not
    // from which mark called.
    for (const Ref<BowlingSideController>& mark : {parts.leftSideBowling, parts.rightSideBowling})
        mark->sideChosen = [controller](BowlingSide chosen) { controller->BowlingSideChanged(chosen); };
    parts.bowlingOptionSelector->leftBowlingSide = parts.leftSideBowling;
    parts.bowlingOptionSelector->rightBowlingSide = parts.rightSideBowling;

    // Questions and not values, since the striker can change from ball to ball. The scene is
    // captured by reference, so it must outlive the styles, and a striker must be in place before
    // the second question is asked.
    const BowlingAsks asks{
        .isAIBowling = [controller] { return controller->IsAIBowling(); },
        .isLeftHandStriker = [&scene] { return scene.battingController->GetStriker()->IsLeftHand(); },
    };
    // Appended in the order of BOWLING_TYPES, so a style's index in the list is that of its type
    // there.
    for (const BowlingType type : BOWLING_TYPES) parts.styles.push_back(side->Add<Bowling>(type, asks));
}

}  // namespace game
