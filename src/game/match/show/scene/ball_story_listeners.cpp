// Who hears each moment of a ball, and in which order: the order in which the match manager told them before
// the story was told once, which the cut scenes, the strips and the duel's exchange rely on.
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/ball_remarks.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/tutorial_controller.h"

namespace game {
namespace {

void ListenToDeliveries(MatchShow& scene) {
    BallStory& story = scene.story;
    const Ref<TutorialController> tutorial = scene.tutorialController;
    story.delivered.Add(tutorial.Get(),
                        [tutorial](const Delivery& ball) { tutorial->BallDelivered(ball.ball); });
    const Ref<ScoreController> book = scene.scoreController;
    story.delivered.Add(book.Get(), [book](const Delivery&) { book->AddBalls(1); });
    const Ref<StumpController> stumps = scene.stumpController;
    story.delivered.Add(stumps.Get(), [stumps](const Delivery&) { stumps->BallDelivered(); });
    const Ref<BattingController> batting = scene.battingController;
    story.delivered.Add(batting.Get(), [batting](const Delivery&) { batting->BallDelivered(); });
    const Ref<FielderController> fielders = scene.fielderController;
    story.delivered.Add(fielders.Get(),
                        [fielders](const Delivery& ball) { fielders->BallDelivered(ball.bowling); });
    const Ref<MultiplayerGameManager> duel = scene.mpGameManager;
    story.delivered.Add(duel.Get(), [duel](const Delivery&) { duel->HidePowerUp(); });
}

void ListenToShots(MatchShow& scene) {
    BallStory& story = scene.story;
    const Ref<TutorialController> tutorial = scene.tutorialController;
    story.played.Add(tutorial.Get(), [tutorial](const ShotPlayed&) { tutorial->BallPlayed(); });
    const Ref<SoundManager> sounds = scene.soundManager;
    story.played.Add(sounds.Get(), [sounds](const ShotPlayed& shot) { SoundTheShot(*sounds, shot); });
    const Ref<CommentryManager> commentary = scene.commentryManager;
    story.played.Add(commentary.Get(),
                     [commentary](const ShotPlayed& shot) { commentary->RemarkOnShot(shot); });
    const Ref<StumpController> stumps = scene.stumpController;
    story.played.Add(stumps.Get(), [stumps](const ShotPlayed&) { stumps->BallPlayed(); });
    const Ref<FielderController> fielders = scene.fielderController;
    story.played.Add(fielders.Get(), [fielders](const ShotPlayed& shot) {
        fielders->BallPlayed(shot.isLoft, shot.shotAngle, shot.result, shot.path, shot.pathAngle);
    });
    const Ref<CameraManager> cameras = scene.cameraManager;
    const MatchFacts* match = &scene.facts;
    story.played.Add(cameras.Get(), [cameras, match](const ShotPlayed& shot) {
        const bool atOnce = match->IsPlayerTeamBowling() || cameras->IsFollowingFromTheWire();
        if (const auto delay = FollowDelay(shot, atOnce)) cameras->DelayEnableFielderCamera(*delay);
    });
}

void ListenToTheEndOfTheBall(MatchShow& scene) {
    BallStory& story = scene.story;
    const Ref<FielderController> fielders = scene.fielderController;
    const Ref<CameraManager> cameras = scene.cameraManager;
    const Ref<StumpController> stumps = scene.stumpController;
    const Ref<BattingController> batting = scene.battingController;
    const Ref<BowlingController> bowling = scene.bowlingController;
    const Ref<SoundManager> sounds = scene.soundManager;
    const Ref<ConfidenceMeter> confidence = scene.confidenceMeter;
    const Ref<CommentryManager> commentary = scene.commentryManager;
    const Ref<ScoreController> book = scene.scoreController;

    story.struck.Add(fielders.Get(), [fielders](const StumpsBroken&) { fielders->CancelOverThrowCheck(); });
    story.struck.Add(cameras.Get(), [cameras](const StumpsBroken& hit) { cameras->BallHitStump(hit.where); });
    story.struck.Add(stumps.Get(),
                     [stumps](const StumpsBroken& hit) { stumps->StumpHitType(hit.stump, hit.how); });

    story.fielded.Add(batting.Get(), [batting](Fielder& fielder, Ball& ball) {
        batting->BallCaughtByFielder(fielder, ball);
    });
    story.fielded.Add(fielders.Get(), [fielders](Fielder&, Ball&) { fielders->CancelOverThrowCheck(); });

    story.boundaryReached.Add(cameras.Get(), [cameras](Ball&, bool) { cameras->BallReachedBoundary(); });
    story.boundaryReached.Add(fielders.Get(),
                              [fielders](Ball&, bool) { fielders->StopAllCouroutinesOfActiveFielders(); });
    story.boundaryReached.Add(batting.Get(),
                              [batting](Ball& ball, bool) { batting->BallReachedBoundary(ball); });
    story.boundaryReached.Add(
        sounds.Get(), [sounds](Ball&, bool) { sounds->PlaySound(SoundType::AudienceCheerup, true, false); });
    story.boundaryReached.Add(confidence.Get(), [confidence](Ball&, bool six) {
        six ? confidence->BallReachedSixer() : confidence->BallReachedBoundary();
    });

    story.ended.Add(commentary.Get(),
                    [commentary](const BallEnd& end) { RemarkOnBallEnd(*commentary, end); });
    story.ended.Add(bowling.Get(),
                    [bowling](const BallEnd& end) { bowling->SetBallComplete(end.ballsComplete, end.type); });
    story.ended.Add(batting.Get(), [batting](const BallEnd& end) { batting->SetBallComplete(end.runs); });

    story.wicketFallen.Add(fielders.Get(), [fielders](const Dismissal&) {
        fielders->WicketCelebrate();
        fielders->StopFielding();
    });
    story.wicketFallen.Add(confidence.Get(), [confidence](const Dismissal&) { confidence->Wicket(); });
    story.wicketFallen.Add(
        book.Get(), [book](const Dismissal& out) { book->BatsmanOut(out.batsmanId, out.fielders, out.how); });
    story.wicketFallen.Add(batting.Get(),
                           [batting](const Dismissal& out) { batting->Wicket(out.batsmanId); });

    const Ref<MultiplayerGameManager> duel = scene.mpGameManager;
    story.overEnded.Add(confidence.Get(), [confidence] { confidence->OverComplete(); });
    story.overEnded.Add(duel.Get(), [duel] { duel->ShowOppoAndPlayerCards(false); });
    story.overEnded.Add(batting.Get(), [batting] { batting->OverComplete(); });
    story.overEnded.Add(bowling.Get(), [bowling] { bowling->OverComplete(); });
}

}  // namespace

void ListenToTheBall(MatchShow& scene) {
    ListenToDeliveries(scene);
    ListenToShots(scene);
    ListenToTheEndOfTheBall(scene);
}

}  // namespace game
