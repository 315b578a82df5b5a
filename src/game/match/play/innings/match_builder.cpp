// Play's half of "GameScene": the match manager and the ball first, then the score book, each side, and the
// duel's manager last, with the show's half added between them where its parts have always stood.
#include "game/match/play/innings/match_builder.h"

#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/initializer.h"
#include "game/match/play/innings/match_builder_sides.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/ai_scoring.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/sides/batting/ai_batting_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/data/xml_game_players.h"

namespace game {
namespace {

// The nested `Add` calls set the order on the node, since an argument is made before the part that
// takes it: consequences, initializer, players' records, match manager. Pulling one out or
// swapping two changes the order in which they start.
void AddMatchManager(MatchScene& scene) {
    const Ref<Node> match = Node::Create("Match");
    const Ref<Node> hud = LoadLayout("match/hud");
    scene.gameUI.push_back(hud);
    // Before the match manager, so that the tables are loaded when it starts.
    match->Add<Initializer>(match->Add<BattingConseqenceParcer>());
    scene.matchManager = match->Add<MatchManager>(match->Add<XMLGamePlayers>(), hud, scene.facts);
    // The same manager under a second handle, so the two must be set together.
    scene.match = scene.matchManager;
    scene.strikeController = match->AddChild("Strike")->Add<StrikeController>();
    // The target is written on the match HUD, so the strike controller is handed the widget, found
    // by name. The layout has to keep a text called `targetRun`.
    scene.strikeController->txtTargetRun = hud->Find<Text>("targetRun");
}

// Needs the match manager, which hears when the ball's path ends, so this cannot run before
// `AddMatchManager`.
void AddBall(MatchScene& scene) {
    scene.ball = Ball::Create(scene.gameScene);
    scene.ball->pathEnded.Add(scene.matchManager.Get(), &MatchManager::KVRLive_BallCaughtByFielder);
}

void AddBoundary(MatchScene& scene) {
    const Ref<Node> field = scene.gameScene->AddChild("Boundary");
    // The trigger has the rope's radius and reaches from the play floor to the ceiling, so a ball
    // flying over the rope crosses it as well as one rolling along the ground. The mask admits the
    // ball's layer alone, so a body on another layer sets nothing off.
    field->Add<Trigger>(CylinderShape{world::ROPE_RADIUS, world::PLAY_FLOOR, world::PLAY_CEILING})
        ->layerMask = LayerMask(Ball::LAYER);
    field->Add<Boundary>()->crossed.Add(scene.matchManager.Get(), &MatchManager::BallReachedBoundary);
}

void AddScoring(MatchScene& scene, ShowHalf& show) {
    const Ref<Node> node = Node::Create("Scoring");
    // The strips come before the score book because its constructor takes them. The show's screens
    // come after it because they may count on the book being there.
    const ShowHalf::ScoreStrips strips = show.AddScoreStrips();
    scene.scoreController = node->Add<ScoreController>(strips.score, strips.thisOver);
    scene.aiScoring = node->Add<AiScoring>();
    show.AddScoringScreens(*node);

    // Loaded once and shared by both umpires; the flag passed to `Create` is what tells the leg
    // umpire from the other.
    const Ref<VisualAnimations> pictures =
        LoadLayout("match/umpire_signal")->GetInChildren<VisualAnimations>();
    scene.umpire = Umpire::Create(scene.gameScene, false, pictures);
    scene.legUmpire = Umpire::Create(scene.gameScene, true, pictures);
}

void AddDuel(MatchScene& scene, ShowHalf& show) {
    const Ref<Node> duel = Node::Create("Duel");
    // The screens go on the node first, since the manager is constructed with them.
    const Ref<DuelScreens> screens = show.AddDuelScreens(*duel);
    scene.mpGameManager = duel->Add<MultiplayerGameManager>(screens);
    scene.duel = scene.mpGameManager;
}

/// Play's hearers of each moment; the show adds its own at the places that the story states.
void ListenToTheBall(MatchScene& scene) {
    BallStory& story = scene.story;
    // The hearers capture these handles by value, so each must already be set when this runs. A
    // part built later would leave an empty handle in its lambda for good.
    const Ref<ScoreController> book = scene.scoreController;
    const Ref<StumpController> stumps = scene.stumpController;
    const Ref<BattingController> batting = scene.battingController;
    const Ref<BowlingController> bowling = scene.bowlingController;
    const Ref<FielderController> fielders = scene.fielderController;
    const Ref<ConfidenceMeter> confidence = scene.confidenceMeter;
    const Ref<MultiplayerGameManager> duel = scene.mpGameManager;
    using enum Hearer;

    // Booked at delivery, before anything is known of the outcome, so hearers of later moments
    // find this ball already added.
    story.delivered.Add(Book, book.Get(), [book](const Delivery&) { book->AddBalls(1); });
    story.delivered.Add(Stumps, stumps.Get(), [stumps](const Delivery&) { stumps->BallDelivered(); });
    story.delivered.Add(Batting, batting.Get(), [batting](const Delivery&) { batting->BallDelivered(); });
    story.delivered.Add(Fielders, fielders.Get(),
                        [fielders](const Delivery& ball) { fielders->BallDelivered(ball.bowling); });
    story.delivered.Add(Duel, duel.Get(), [duel](const Delivery&) { duel->HidePowerUp(); });

    story.played.Add(Stumps, stumps.Get(), [stumps](const ShotPlayed&) { stumps->BallPlayed(); });
    story.played.Add(Fielders, fielders.Get(), [fielders](const ShotPlayed& shot) {
        fielders->BallPlayed(shot.isLoft, shot.shotAngle, shot.result, shot.path, shot.pathAngle);
    });

    // The overthrow check is cancelled by either of two events, broken stumps or a fielder
    // gathering the ball, so whichever comes first ends it.
    story.struck.Add(Fielders, fielders.Get(),
                     [fielders](const StumpsBroken&) { fielders->CancelOverThrowCheck(); });
    story.struck.Add(Stumps, stumps.Get(),
                     [stumps](const StumpsBroken& hit) { stumps->StumpHitType(hit.stump, hit.how); });

    story.fielded.Add(Batting, batting.Get(), [batting](Fielder& fielder, Ball& ball) {
        batting->BallCaughtByFielder(fielder, ball);
    });
    story.fielded.Add(Fielders, fielders.Get(),
                      [fielders](Fielder&, Ball&) { fielders->CancelOverThrowCheck(); });

    // Without this the fielders' routines would carry on after the ball has crossed the rope.
    story.boundaryReached.Add(Fielders, fielders.Get(),
                              [fielders](Ball&, bool) { fielders->StopAllCouroutinesOfActiveFielders(); });
    story.boundaryReached.Add(Batting, batting.Get(),
                              [batting](Ball& ball, bool) { batting->BallReachedBoundary(ball); });
    story.boundaryReached.Add(Confidence, confidence.Get(), [confidence](Ball&, bool six) {
        // The flag alone decides, so one boundary raises the confidence as a six or as a four, not
        // as both.
        six ? confidence->BallReachedSixer() : confidence->BallReachedBoundary();
    });

    // One ending, split by need: the bowling side gets the ball count and the type of ball, the
    // batting side the runs.
    story.ended.Add(Bowling, bowling.Get(),
                    [bowling](const BallEnd& end) { bowling->SetBallComplete(end.ballsComplete, end.type); });
    story.ended.Add(Batting, batting.Get(),
                    [batting](const BallEnd& end) { batting->SetBallComplete(end.runs); });

    // Both calls sit in one hearer so that their order is fixed: the celebration is called first,
    // then the fielding is stopped.
    story.wicketFallen.Add(Fielders, fielders.Get(), [fielders](const Dismissal&) {
        fielders->WicketCelebrate();
        fielders->StopFielding();
    });
    story.wicketFallen.Add(Confidence, confidence.Get(),
                           [confidence](const Dismissal&) { confidence->Wicket(); });
    // The book needs the whole dismissal, with the fielders and the manner of it, while the
    // batting side needs just the id of the man who is out.
    story.wicketFallen.Add(Book, book.Get(), [book](const Dismissal& out) {
        book->BatsmanOut(out.batsmanId, out.fielders, out.how);
    });
    story.wicketFallen.Add(Batting, batting.Get(),
                           [batting](const Dismissal& out) { batting->Wicket(out.batsmanId); });

    story.overEnded.Add(Confidence, confidence.Get(), [confidence] { confidence->OverComplete(); });
    story.overEnded.Add(Duel, duel.Get(), [duel] { duel->ShowOppoAndPlayerCards(false); });
    story.overEnded.Add(Batting, batting.Get(), [batting] { batting->OverComplete(); });
    story.overEnded.Add(Bowling, bowling.Get(), [bowling] { bowling->OverComplete(); });
}

}  // namespace

// The steps also depend on one another. The stump controller takes the ball, and the bowling side
// takes the bowler and the keeper from the fielders, then moves the bowler under its own node. A
// step moved up would be handed an empty handle.
void BuildMatchPlay(MatchScene& scene, ShowHalf& show) {
    scene.gameScene = Node::Create("GameScene");
    AddMatchManager(scene);
    AddBall(scene);
    show.AddBallMarks();
    AddBoundary(scene);
    scene.stumpController = StumpController::Create(scene.gameScene, scene.ball);

    AddScoring(scene, show);
    AddFieldingSide(scene, show);
    AddBowlingSide(scene, show);
    AddBattingSide(scene, show);
    // Second handles to parts just built, set before `AddPresentation` so that the show finds them
    // filled. `computerBatting` can be read only now, since `AddBattingSide` is what fills the
    // controller's `parts`.
    scene.stumps = scene.stumpController;
    scene.fielders = scene.fielderController;
    scene.bowlingAttack = scene.bowlingController;
    scene.battingSide = scene.battingController;
    scene.computerBatting = scene.battingController->parts.aiBattingController;
    show.AddPresentation();
    AddDuel(scene, show);
    ListenToTheBall(scene);
    show.ListenToTheBall();
}

}  // namespace game
