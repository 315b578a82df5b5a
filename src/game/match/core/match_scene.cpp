/*
 * Builds the match scene and keeps the single record through which its parts find each other. The
 * match manager comes first because the ball and the boundary subscribe it to their events, and
 * the stumps need the ball. The sides then add their own parts to the same record.
 */
#include "game/match/core/match_scene.h"

#include "engine/ui/layout.h"
#include "game/match/core/ball.h"
#include "game/match/core/ball_indicator.h"
#include "game/match/core/batting_conseqence_parcer.h"
#include "game/match/core/detectors.h"
#include "game/match/core/initializer.h"
#include "game/match/core/match_manager.h"
#include "game/match/core/six_distance_meter.h"
#include "game/match/core/strike_controller.h"
#include "game/match/core/stump_controller.h"
#include "game/match/core/world.h"
#include "game/player/data/xml_game_players.h"

namespace game {
namespace {

// Parts hold a reference to this object, so it has to stay at one address for as long as they
// live.
MatchScene current;

void AddBall(MatchScene& scene) {
    scene.ball = Ball::Create(scene.gameScene);
    scene.ball->pathEnded.Add(scene.matchManager.Get(), &MatchManager::KVRLive_BallCaughtByFielder);

    const Ref<Node> marks = LoadLayout("match/ball_marks");
    scene.ballIndicator = marks->Add<BallIndicator>(scene.ball, marks->Find("ballIndicator"));
    scene.ball->ballIndicator = scene.ballIndicator;
    scene.sixDistanceMeter = marks->Add<SixDistanceMeter>(scene.ball, marks->Find("sixDistance"));
}

// The trigger is a cylinder as wide as the rope that reacts to the ball's layer alone. Leaving it,
// through the side or past its floor or ceiling, is what reports the crossing.
void AddBoundary(MatchScene& scene) {
    const Ref<Node> field = scene.gameScene->AddChild("Boundary");
    field->Add<Trigger>(CylinderShape{world::ROPE_RADIUS, world::PLAY_FLOOR, world::PLAY_CEILING})
        ->layerMask = LayerMask(Ball::LAYER);
    field->Add<Boundary>()->crossed.Add(scene.matchManager.Get(), &MatchManager::BallReachedBoundary);
}

}  // namespace

const MatchScene& CurrentMatch() {
    return current;
}

void ParkBall(const MatchScene& scene) {
    constexpr float PARKED_HEIGHT = -1;
    scene.ball->node->SetParent(scene.gameScene);
    scene.ball->SetPosition(WithY(scene.ball->Position(), PARKED_HEIGHT));
}

void BuildGameScene() {
    // The record is cleared in place, not replaced, so a part built early sees the handles that
    // are filled in later.
    MatchScene& scene = current = {};
    scene.gameScene = Node::Create("GameScene");

    const Ref<Node> match = Node::Create("Match");
    const Ref<Node> hud = LoadLayout("match/hud");
    scene.gameUI.push_back(hud);
    // Before the match manager, so that the tables are loaded when it starts.
    match->Add<Initializer>(match->Add<BattingConseqenceParcer>());
    scene.matchManager = match->Add<MatchManager>(match->Add<XMLGamePlayers>(), hud);
    scene.strikeController = match->AddChild("Strike")->Add<StrikeController>();
    scene.strikeController->txtTargetRun = hud->Find<Text>("targetRun");

    AddBall(scene);
    AddBoundary(scene);
    scene.stumpController = StumpController::Create(scene.gameScene, scene.ball);

    AddScoring(scene);
    AddFieldingSide(scene);
    AddBowlingSide(scene);
    AddBattingSide(scene);
    AddPresentation(scene);
    AddDuel(scene);
}

}  // namespace game
