// A two-innings match shows its viewer what a broadcast would: its boundaries and wickets again, one scene
// between balls an over, and the over's views at its end; each is cut short by a tap.
#include "engine/render/renderers.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/cutscenes/intermediat_cut_scene.h"
#include "game/match/show/cutscenes/show_off_cut_scenes.h"
#include "game/match/show/replays/replay_controller.h"
#include "game/match/show/stages/stage_director.h"
#include "game/match/show/views/lbw_view.h"
#include "game/match/show/views/over_views.h"
#include "support/match_test.h"

namespace game {
namespace {

// Loads a two-over match and keeps the director found on its ground. No stage is set, so the views
// come up from ordinary play.
class MatchViews : public support::MatchTest {
protected:
    MatchViews() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        director = StageDirector::OnTheGround();
    }

    Ref<StageDirector> director;
};

TEST_F(MatchViews, ASixIsReplayedAndATapCutsTheReplayShort) {
    ASSERT_TRUE(director);
    const Ref<ReplayController> replays = director->GetReplayController();
    ASSERT_TRUE(replays) << "a real match has its director";
    ASSERT_TRUE(AwaitRelease());
    // Stops the test unless the ball goes for six, since the replay awaited next depends on it.
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    ASSERT_TRUE(RunUntil([&] { return replays->IsReplayPlaying(); }, 10));
    // Shows that the replay is still running a second later, so its end after the tap is the tap's
    // doing.
    RunFor(1);
    EXPECT_TRUE(replays->IsReplayPlaying());
    TapAt({960, 540});
    RunFrame();
    EXPECT_FALSE(replays->IsReplayPlaying()) << "the tap ends it";
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(Book().RunsTaken(), 6);
    EXPECT_TRUE(scene.gameUI.front()->IsActive()) << "the HUD is back for the next ball";
}

TEST_F(MatchViews, ATapCutsABodyBlowsTrackingShortAndThenItsReplay) {
    const Ref<LBWController> lbw = director->GetLBWController();
    const Ref<ReplayController> replays = director->GetReplayController();
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(RunUntil([&] { return BeforeBounce() <= -30; }));
    // The blow is given by a direct call, at a point 4 above the striker's position and 2 back
    // along z, so no real ball has to miss the bat and find the leg.
    Striker().BodyHit(*scene.ball, BodyPart::Leg, Striker().node->Position() + Vec3(0, 4, -2));
    ASSERT_TRUE(RunUntil([&] { return lbw->IsShowing(); }, 10));
    // Slowed to a quarter: long enough for the ball to have been bowled again for the view.
    RunFor(1.5f);
    TapAt({960, 540});
    RunFrame();
    EXPECT_FALSE(lbw->IsShowing());
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(lbw->GetTrace()->points.empty());
    // The first tap may end the tracking but not the replay queued behind it, which needs a tap of
    // its own.
    ASSERT_TRUE(RunUntil([&] { return replays->IsReplayPlaying(); }, 5)) << "the blow is still replayed";
    TapAt({960, 540});
    RunFrame();
    EXPECT_FALSE(replays->IsReplayPlaying());
    EXPECT_TRUE(AwaitNextBall());
    // Neither of the two shortened views may leave a wicket in the book.
    EXPECT_EQ(Book().Wickets(), 0);
}

TEST_F(MatchViews, AFiftyIsCelebratedAndATapCutsItShort) {
    const Ref<BatsmanShowOffCutScene> showOff = director->GetBatsmanShowOff();
    ASSERT_TRUE(AwaitRelease());
    // Noted before the runs are added, so the fifty is later looked up for the man who made it,
    // whoever is on strike by then.
    const int striker = Book().GetScore().StrikerId();
    scene.scoreController->AddRuns(50, RunType::Secured);
    ASSERT_TRUE(RunUntil([&] { return showOff->IsCardShown(); }, 30));
    RunFor(1);
    TapAt({960, 540});
    RunFrame();
    EXPECT_FALSE(showOff->IsShowing());
    EXPECT_FALSE(showOff->IsCardShown());
    const float cut = Time::Now();
    ASSERT_TRUE(AwaitNextBall());
    // Counted from the tap, the next ball is ready sooner than the celebration's full time, so the
    // match did not wait that time out.
    EXPECT_LT(Time::Now() - cut, BatsmanShowOffCutScene::HALFCEN_SHOW_TIME) << "no longer held";
    EXPECT_EQ(Book().GetScore().GetBatsmenScore().at(striker).fifties, 1);
    EXPECT_TRUE(scene.battingController->GetNonStriker()->IsActive()) << "his partner is back";
}

TEST_F(MatchViews, AnOverHasOneSceneBetweenBallsAndEndsInItsTracedDeliveries) {
    const Ref<IntermediatCutScene> scenes = director->GetBetweenBalls();
    const Ref<HawkEyeView> hawkEye = director->GetHawkEyeView();
    ASSERT_TRUE(scenes && hawkEye);
    int started = 0;
    bool wasRunning = false;
    // Balls left alone outside off stump: nothing to replay, and nothing that crosses the rope.
    for (int ball = 0; ball < BALLS_PER_OVER; ++ball) {
        ASSERT_TRUE(AwaitRelease());
        // A ball ends when the next one is ready or, after the sixth, when the traced deliveries
        // appear. Waiting for Ready alone would miss the end of the over.
        ASSERT_TRUE(RunUntil(
            [&] {
                // std::exchange stores true and hands back the old value, so the count rises only
                // on the step from idle to running. Frames seen as running, running, idle, running
                // count as two scenes; the line below clears the mark when a scene stops.
                if (scenes->IsRunning() && !std::exchange(wasRunning, true)) ++started;
                wasRunning = scenes->IsRunning();
                return Match().CurrentState() == BallState::Ready || hawkEye->IsShowing();
            },
            60));
    }
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(RunUntil([&] { return hawkEye->IsShowing(); }, 10));
    EXPECT_EQ(Book().BallsComplete(), BALLS_PER_OVER);
    TapAt({960, 540});
    EXPECT_FALSE(hawkEye->IsShowing());
    EXPECT_TRUE(AwaitNextBall());
    // Cutting the view short leaves the count as it was, since the next over's first ball is
    // waiting and not yet bowled.
    EXPECT_EQ(Book().BallsComplete(), BALLS_PER_OVER);
}

}  // namespace
}  // namespace game
