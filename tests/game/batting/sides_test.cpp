// The three sides in the match scene: selection screens, meters, sticks, running, and the computer with the
// bat.
#include "engine/host/application.h"
#include "game/batting/confidence_meter.h"
#include "game/batting/run_ui.h"
#include "game/batting/shot_indicator.h"
#include "game/bowling/bowler.h"
#include "game/bowling/bowler_selector.h"
#include "game/bowling/bowling.h"
#include "game/fielding/catch_point.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_controller.h"
#include "game/fielding/new_keeper.h"
#include "game/match/stump_controller.h"
#include "support/match_test.h"

namespace game {
namespace {

// The helpers work on the loaded scene, so each test calls Load before it uses them.
// AwaitSelection and HoldUpPlay return nothing because ASSERT_TRUE can stand only in a void
// function.
class ThreeSides : public support::MatchTest {
protected:
    BattingController& Batting() const { return *scene.battingController; }
    BowlingController& Attack() const { return *scene.bowlingController; }

    void AwaitSelection() {
        ASSERT_TRUE(RunUntil([&] { return scene.bowlerSelector->IsActive(); }));
    }

    // Overrides the pitch of every style the bowling side holds, so the ball lands on the same
    // spot whichever bowler is picked. Callers set it before they wait for the ball.
    void BowlOnlyAt(float x, float z) {
        for (const Ref<Bowling>& style : Attack().parts.styles) {
            style->forcePitchTarget = PitchTarget{"Forced", {x, 0.1f, z}, {PitchDirection::Right_1}};
        }
    }

    /// Everyone is in place, and the bowler never sets off.
    void HoldUpPlay() {
        ASSERT_TRUE(AwaitNextBall());
        Attack().StopAllRoutines();
        RunFor(1);
    }
};

TEST_F(ThreeSides, TheCountdownConfirmsTheBestCardWhoThenRests) {
    Load({});
    // Orders 8, 9 and 10 have a skill of 50 and do not keep wicket, so three cards are offered,
    // bowler0 to bowler2; 49.9 falls just short. The keeper has the same skill and the top grade
    // of 3, yet must not be chosen. That leaves order 9, at index 8, as the best card.
    for (Player& player : Batsmen()) {
        player.bowlingSkill = player.battingOrder > 7 ? 50 : 49.9f;
        player.isWicketKeeper = player.battingOrder == 11;
        player.gradeVal = player.battingOrder == 9 || player.isWicketKeeper ? 3 : 1;
    }
    AwaitSelection();
    const float opened = Time::RealNow();
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("countdown/seconds"), "9");
    EXPECT_EQ(TextOf("matchUp/strength"), "50");
    EXPECT_EQ(TextOf("bowler/name"), Batsmen()[8].name);
    EXPECT_TRUE(CanTap("bowler2"));
    EXPECT_FALSE(OnScreen("bowler3"));
    // Nobody taps, so the screen has to close by itself. The nine seconds are measured in real
    // time from its opening and include the settling time.
    ASSERT_TRUE(RunUntil([&] { return !scene.bowlerSelector->IsActive(); }));
    EXPECT_NEAR(Time::RealNow() - opened, 9, 0.05);

    // Five hits and one more release make up the six balls of an over, after which the selector
    // opens again. The man who has just bowled is bowler1, the second of the three cards, so that
    // card can no longer be tapped.
    for (int ball = 0; ball < 5; ++ball) Hit(LATE);
    ASSERT_TRUE(AwaitRelease());
    const int firstBowler = Book().BowlerId();
    AwaitSelection();
    RunFor(SETTLING_TIME);
    EXPECT_FALSE(CanTap("bowler1"));
    Tap("bowler0");
    EXPECT_EQ(TextOf("bowler/name"), Batsmen()[7].name);
    ASSERT_TRUE(AwaitRelease());
    EXPECT_NE(Book().BowlerId(), firstBowler);
    EXPECT_EQ(Attack().GetBowler()->GetProfile().id, Book().BowlerId());
}

TEST_F(ThreeSides, AnOpponentsEarlyPickIsKeptEvenIfHeIsNoBowler) {
    Load({.format = GameData::MULTIPLAYER_SCORE});
    Bowlers()[0].bowlingType = "na";
    // The pick arrives before the curtain opens and has to last until both teams are in the score
    // and SelectBowler has run. OnOK then uses it: the type "na" bowls as RightArmMediumFast, and
    // the received flag is cleared for the next selection.
    scene.bowlerSelector->SetOppoBowler(Bowlers()[0]);
    Match().OpenCurtain();
    ASSERT_TRUE(RunUntil([&] { return Book().GetScore().GetTeams().size() == 2; }));
    Attack().SelectBowler();
    scene.bowlerSelector->OnOK();
    ASSERT_TRUE(RunUntil([&] { return Book().BowlerId() == Bowlers()[0].id; }, 8));
    EXPECT_EQ(Attack().GetBowlingType(), BowlingType::RightArmMediumFast);
    EXPECT_FALSE(scene.bowlerSelector->IsOppoDataReceived());
}

TEST_F(ThreeSides, ASixCostsConfidenceAndAFourReplacesTheRuns) {
    Load({});
    Batsmen()[0].battingSkill = 60;
    HoldUpPlay();
    ConfidenceMeter& meter = *scene.confidenceMeter;
    // Two runs and then a boundary are reported before a single Reset, which settles them
    // together. The four counts in place of the two: the skill goes from 60 to 65.
    meter.BatsmanSecuredRuns(2);
    meter.BallReachedBoundary();
    meter.Reset();
    EXPECT_EQ(Striker().GetProfile().battingSkill, 65);

    // Read between the two resets, before the six is reported. The six takes the striker from 65
    // down to 55, and it lowers the bowler's figure in the book by 0.3125 as well.
    const float bowlingSkill = Attack().GetBowler()->GetProfile().bowlingSkill;
    meter.BallReachedSixer();
    meter.Reset();
    EXPECT_EQ(Striker().GetProfile().battingSkill, 55);
    EXPECT_NEAR(Book().GetScore().Bowler().bowlingSkill, bowlingSkill - 0.3125f, 1e-3);
}

TEST_F(ThreeSides, TheTimingBarShowsOneTimingAtATime) {
    Load({});
    HoldUpPlay();
    ShotIndicator& bar = *scene.shotIndicator;
    bar.ShowIndicator(ActionTime::Late);
    RunFor(2);
    bar.ShowIndicator(ActionTime::Early);
    // The marker is read straight after the call, before any time passes. The same Early timing
    // gives -41 when Late was shown before it and 38 when Early was, so the sequence of calls
    // matters here.
    EXPECT_EQ(bar.MarkerPosition(), -41);
    RunFor(1.5f);
    bar.ShowIndicator(ActionTime::Early);
    EXPECT_EQ(bar.MarkerPosition(), 38);
}

TEST_F(ThreeSides, TheOnScreenStickAimsTheShotAndAnEarlyPressWastesNothing) {
    Load({});
    Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, 1);
    BowlOnlyAt(-4, 60);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(SETTLING_TIME);
    // The drag goes equally far along x and y, so the aim lies on a diagonal, which is the 225
    // degrees checked at the end. The stroke is tapped before the ball is released and must not
    // use up the shot: the loft, tapped once the ball is near enough to its bounce, still has to
    // play it.
    const Vec2 stick = OnScreen("stick")->rect.Center();
    Drag(stick, stick + Vec2(60, 60));
    Tap("stroke");

    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(RunUntil([&] { return BeforeBounce() <= GOOD; }));
    Tap("loft");
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
    EXPECT_TRUE(IsPlayed(Batting().LastStrikeResult()));
    EXPECT_NEAR(Batting().LastShotAngle(), 225, 1);
}

TEST_F(ThreeSides, EveryRunIsCreditedOnceAndACancelledOneChangesNothing) {
    Load({});
    HoldUpPlay();
    // Held by reference count because Striker() may name the other batsman once runs are taken.
    const Ref<Batsman> opener = &Striker();
    const auto isRunning = [&] { return opener->CurrentState() == Batsman::State::Run; };
    FindOfType<RunUI>()->Enable(true);
    RunFor(SETTLING_TIME);

    Tap("run");
    // The second run is asked for while the first is ending, so the book shows 1 at that moment
    // and 2 only after the batsmen have stopped. Two runs bring the opener back to the upper
    // crease, where he started.
    ASSERT_TRUE(RunUntil([&] { return Batting().CanReRun(); }));
    Batting().Run();
    EXPECT_EQ(Book().RunsTaken(), 1);
    ASSERT_TRUE(RunUntil([&] { return !isRunning(); }));
    RunFor(1);
    EXPECT_EQ(Book().RunsTaken(), 2);
    EXPECT_TRUE(Batting().BatsmanInsideCrease(StumpLocation::Upper));

    // The second tap on the same button calls the run off. The total has to stay at 2, and the
    // opener must still be on strike after Ready.
    Tap("run");
    ASSERT_TRUE(RunUntil([&] { return TextOf("run") == "CANCEL"; }));
    EXPECT_FALSE(Batting().BatsmanInsideCrease(StumpLocation::Upper));
    Tap("run");
    ASSERT_TRUE(RunUntil([&] { return !isRunning(); }));
    Batting().Ready();
    EXPECT_EQ(Book().RunsTaken(), 2);
    EXPECT_EQ(Batting().GetStriker(), opener);
}

TEST_F(ThreeSides, AThrowAtTheStumpsRunsOutABatsmanWhoIsShort) {
    Load({});
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsPlayed(Swing(WithTheLine(), LATE)));
    Batting().Run();
    const Ref<Fielder> fielder = scene.fielderController->NineFielders().front();
    fielder->HoldBall();
    RunFor(0.5f);
    // A count of one marks the ball as having touched the ground, so the fielder's take is no
    // catch and the single wicket in the book comes from the stumps being hit.
    scene.ball->SetGroundPitchCount(1);
    Match().BallCaughtByFielder(*fielder, *scene.ball);
    ASSERT_TRUE(RunUntil([&] { return scene.stumpController->IsStumpHit(); }, 4));
    EXPECT_EQ(scene.stumpController->HittedStump(), StumpLocation::Lower);
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(Book().Wickets(), 1);
}

TEST_F(ThreeSides, TheKeepersGlovesMeetTheBallAtItsCatchPoint) {
    Load({});
    BowlOnlyAt(-4, 54);
    ASSERT_TRUE(AwaitRelease());
    // Nobody swings, so the ball follows its path to the last waypoint. The keeper is sent there
    // by hand, and he must hold the ball within 0.04 seconds of the arrival time the path
    // predicted.
    const BallWaypointTarget& end = Attack().GetLastBowling()->GetBallPath().GetLastWaypointTarget();
    scene.fielderController->parts.newKeeper->CatchBall(end, *Attack().Target());
    ASSERT_TRUE(RunUntil([&] { return scene.ball->IsHolded(); }, 3));
    EXPECT_NEAR(Time::Now(), end.ballArrivalTime, 0.04);
    EXPECT_EQ(Match().CurrentState(), BallState::BallCaught);
}

TEST_F(ThreeSides, AutoPlayBatsAnInningsAndBooksEachShotOnce) {
    Load({.overs = 3});
    ASSERT_TRUE(AwaitNextBall());
    Match().PlayerAutoPlay(true);
    int played = 0;
    while (AwaitRelease()) {
        // Runs and striker are noted before the shot, and the end of the over is read before the
        // wait for the next ball, because that wait lets the book and the batsmen move on.
        const int runs = Book().RunsTaken();
        const Ref<Batsman> striker = &Striker();
        ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
        const StrikeResult result = Batting().LastStrikeResult();
        const bool isLastOfOver = Book().IsNewOver();
        if (!AwaitNextBall() || !IsPlayed(result)) continue;
        ++played;
        EXPECT_EQ(Book().RunsTaken() - runs, RunsOf(result));
        // Odd runs change the striker and so does the end of an over, so the two together cancel
        // out: a single off the last ball keeps him on strike, while a four there brings in his
        // partner.
        EXPECT_EQ(Batting().GetStriker() != striker, (RunsOf(result) % 2 == 1) != isLastOfOver);
    }
    EXPECT_GE(played, 15);
}

TEST_F(ThreeSides, ThePlayerPicksHisOpenersOutsideADuel) {
    Load({.format = GameData::SUPER_OVER});
    ASSERT_TRUE(RunUntil([&] { return CanTap("batsman0"); }));
    RunFor(SETTLING_TIME);
    // The first two batsmen start out chosen. Tapping batsman0 drops him and blocks the ok button
    // until two are chosen again; batsman3 then takes the empty first place and becomes the
    // striker, with index 1 still at the other end.
    Tap("batsman0");
    EXPECT_FALSE(CanTap("ok"));
    Tap("batsman3");
    Tap("ok");
    EXPECT_EQ(Book().Striker().id, Batsmen()[3].id);
    EXPECT_EQ(Book().NonStriker().id, Batsmen()[1].id);
}

TEST_F(ThreeSides, ThePlayerBowlsAtTheComputer) {
    Load({.format = GameData::SUPER_OVER});
    ASSERT_TRUE(RunUntil([&] { return CanTap("batsman0"); }));
    Match().PlayerChooseTeam(TeamRole::Bowling, MatchInnings::First, false);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(2);
    Tap("option1");
    const Vec2 middle = Application::screenSize / 2.f;
    Drag(middle, middle, 10);
    EXPECT_FALSE(CanTap("meterPad")) << "a short touch chooses nothing";
    Drag(middle, middle - Vec2(10, 0), 60);
    // This wait decides where the meter stands when it is tapped. Here it gives full speed, a
    // percentage of 1, at the price of a no-ball, so a change to the wait can change both results.
    RunFor(1.05f);
    Tap("meterPad");

    ASSERT_TRUE(AwaitRelease());
    EXPECT_TRUE(Attack().IsNoBall()) << "the meter was stopped in the red";
    EXPECT_EQ(Attack().GetLastBowling()->SpeedPercentage(), 1);
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
    EXPECT_TRUE(IsPlayed(Batting().LastStrikeResult()));
    EXPECT_TRUE(AwaitNextBall());
}

}  // namespace
}  // namespace game
