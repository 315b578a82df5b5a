// Builds "GameScene": play's parts first, the ball and the match manager, then each side, then the show.
#include "game/match/show/core/match_show.h"

#include "engine/ui/layout.h"
#include "game/match/play/bowling/bowler_choice.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/core/timing_bar.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/initializer.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/match_stage.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/sides/batting/ai_batting_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/duel/duel_screens_hand.h"
#include "game/match/show/hud/bowler_selector.h"
#include "game/match/show/hud/session_screen.h"
#include "game/match/show/hud/shot_indicator.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/match/show/hud/tutorial_controller.h"
#include "game/match/show/marks/ball_indicator.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "game/match/show/scene/match_screens_hand.h"
#include "game/match/show/scene/match_stage_hand.h"
#include "game/player/data/xml_game_players.h"

namespace game {
namespace {

MatchShow current;
/// From the start, so that a part that keeps the match before the first one is built sees it.
[[maybe_unused]] const bool registered = (current.MakeCurrent(), true);

void AddBall(MatchShow& scene) {
    scene.ball = Ball::Create(scene.gameScene);
    scene.ball->pathEnded.Add(scene.matchManager.Get(), &MatchManager::KVRLive_BallCaughtByFielder);

    const Ref<Node> marks = LoadLayout("match/ball_marks");
    scene.ballIndicator = marks->Add<BallIndicator>(scene.ball, marks->Find("ballIndicator"));
    scene.ball->indicatorWanted.Add(scene.ballIndicator.Get(), &BallIndicator::Enable);
    scene.sixDistanceMeter = marks->Add<SixDistanceMeter>(scene.ball, marks->Find("sixDistance"));
}

void AddBoundary(MatchShow& scene) {
    const Ref<Node> field = scene.gameScene->AddChild("Boundary");
    field->Add<Trigger>(CylinderShape{world::ROPE_RADIUS, world::PLAY_FLOOR, world::PLAY_CEILING})
        ->layerMask = LayerMask(Ball::LAYER);
    field->Add<Boundary>()->crossed.Add(scene.matchManager.Get(), &MatchManager::BallReachedBoundary);
}

}  // namespace

const MatchShow& CurrentShow() {
    return current;
}

void BuildGameScene() {
    MatchShow& scene = current = {};
    scene.gameScene = Node::Create("GameScene");

    const Ref<Node> match = Node::Create("Match");
    const Ref<Node> hud = LoadLayout("match/hud");
    scene.gameUI.push_back(hud);
    // Before the match manager, so that the tables are loaded when it starts.
    match->Add<Initializer>(match->Add<BattingConseqenceParcer>());
    scene.matchManager = match->Add<MatchManager>(match->Add<XMLGamePlayers>(), hud, scene.facts);
    scene.match = scene.matchManager;
    scene.strikeController = match->AddChild("Strike")->Add<StrikeController>();
    scene.strikeController->txtTargetRun = hud->Find<Text>("targetRun");

    AddBall(scene);
    AddBoundary(scene);
    scene.stumpController = StumpController::Create(scene.gameScene, scene.ball);

    AddScoring(scene);
    AddFieldingSide(scene);
    AddBowlingSide(scene);
    AddBattingSide(scene);
    scene.stumps = scene.stumpController;
    scene.fielders = scene.fielderController;
    scene.bowlingAttack = scene.bowlingController;
    scene.battingSide = scene.battingController;
    scene.computerBatting = scene.battingController->parts.aiBattingController;
    AddPresentation(scene);
    scene.commentary = scene.commentryManager;
    scene.sounds = scene.soundManager;
    scene.cameras = scene.cameraManager;
    scene.stage = scene.gameScene->AddChild("Stage")->Add<MatchStageHand>();
    const Ref<MatchScreensHand> screens = scene.gameScene->AddChild("Screens")->Add<MatchScreensHand>();
    scene.screens = screens;
    scene.rainBreak = screens;
    scene.resultScreen = scene.statsMenu;
    scene.breakScreen = scene.sessionScreen;
    scene.bowlerChoice = scene.bowlerSelector;
    scene.timingBar = scene.shotIndicator;
    scene.tutorial = scene.tutorialController;
    AddDuel(scene);
    ListenToTheBall(scene);
}

void AddDuel(MatchShow& scene) {
    const Ref<Node> duel = Node::Create("Duel");
    scene.mpGameManager = duel->Add<MultiplayerGameManager>(duel->Add<DuelScreensHand>());
    scene.duel = scene.mpGameManager;
}

}  // namespace game
