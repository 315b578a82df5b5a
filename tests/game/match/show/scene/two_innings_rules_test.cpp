/*
 * Plays a match of five overs a side and checks how single deliveries are booked: no-balls, free
 * hits, run-outs, catches, balls on the pads and a hurt batsman. A test waits for the release,
 * stages the event by calling the match, the ball or the stumps directly, and then reads the book
 * through Figures, which first lets the ball finish. Those figures are running totals, so a test
 * with several deliveries expects sums or takes the difference.
 */
#include "game/match/play/core/ball_path.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "support/match_test.h"

namespace game {
namespace {

class TwoInningsRules : public support::MatchTest {
protected:
    TwoInningsRules() { Load({.format = GameData::ASIA_CUP, .overs = 5}); }

    /// The computer never oversteps, so its delivery is taken back and called again.
    void BowlNoBall() {
        ASSERT_TRUE(AwaitRelease());
        // The fair ball is already in the book at the release. Taking it off first keeps the count
        // right when the same delivery is called again as a no-ball.
        Book().AddBalls(-1);
        Match().BallDelivered(true, *scene.bowlingController->GetLastBowling());
    }

    void Break(StumpLocation end) {
        scene.stumpController->StumpHit(scene.stumpController->StumpAt(end), *scene.ball);
    }

    /// Runs, wickets, balls and no-balls, once the ball is over.
    std::array<int, 4> Figures() {
        AwaitNextBall();
        return {Book().RunsTaken(), Book().Wickets(), Book().BallsComplete(),
                Book().GetScore().GetExtras().noBall};
    }
};

TEST_F(TwoInningsRules, TheCareerFiguresAddTheCareerBatsmansInningsToHisRecord) {
    ASSERT_TRUE(AwaitNextBall());
    MatchManager& match = Match();
    // All eight values differ, so reading the wrong field cannot give the expected number by
    // chance.
    match.career = {.MyCareerTargetFours = 5,
                    .MyCareerTargetSixers = 6,
                    .MyCareerTargetMOM = 7,
                    .MyCareerTargetRuns = 8,
                    .MyCareerCurFours = 10,
                    .MyCareerCurSixers = 20,
                    .MyCareerCurMOM = 30,
                    .MyCareerCurRuns = 40};
    // The career batsman plays for neither of these teams, so this match adds nothing to his record.
    ASSERT_FALSE(Book().GetScore().GetBatsmenScore().Find(MatchManager::GetCareerBatsmanId()));
    // Numbers 1 to 4 give the current figures and 5 to 8 the targets. With 0 and 9, just outside
    // that range, the answer must be 0.
    const struct {
        int i, expected;
    } CASES[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {0, 0}, {9, 0}};
    for (const auto& each : CASES) EXPECT_EQ(match.getCareerMatchData(each.i), each.expected) << each.i;
}

TEST_F(TwoInningsRules, ANoBallCostsOneRunAndIsBowledAgainHoweverItEnds) {
    BowlNoBall();
    EXPECT_EQ(Figures(), (std::array{1, 0, 0, 1})) << "taken by the keeper";
    BowlNoBall();
    Break(StumpLocation::Upper);
    EXPECT_EQ(Figures(), (std::array{2, 0, 0, 2})) << "onto the stumps";
    BowlNoBall();
    Swing(WithTheLine(), PERFECT);
    // The total was 2; one for the no-ball and six for the hit make 9. The count of balls stays at
    // 0 through all four deliveries.
    EXPECT_EQ(Figures(), (std::array{9, 0, 0, 3})) << "hit for six";
    BowlNoBall();
    const int runs = RunsOf(Swing(WithTheLine(), LATE));
    EXPECT_EQ(Figures(), (std::array{10 + runs, 0, 0, 4})) << "pushed into the field";
}

TEST_F(TwoInningsRules, AFreeHitSavesTheBatsmanForOneGoodBall) {
    BowlNoBall();
    AwaitNextBall();
    // The loop value is the expected number of wickets and also tells the balls apart: at 0 the
    // free hit is on and the broken stumps cost nothing, at 1 it is used up and the same break is
    // out.
    for (int wickets : {0, 1}) {
        ASSERT_TRUE(AwaitRelease());
        EXPECT_EQ(Match().IsFreeHit(), wickets == 0);
        Break(StumpLocation::Upper);
        EXPECT_EQ(Figures()[1], wickets);
    }
}

TEST_F(TwoInningsRules, ARunOutOffANoBallBooksItsExtraOnce) {
    BowlNoBall();
    Swing(WithTheLine(), LATE);
    scene.battingController->Run();
    // The batsmen need time to leave their ground before the stumps at the far end go down.
    RunFor(1.5f);
    scene.ball->Hold();
    Match().KVRLive_BallCaughtByFielder();
    Break(StumpLocation::Lower);
    const auto [runs, wickets, balls, noBalls] = Figures();
    EXPECT_EQ(std::tuple(wickets, balls, noBalls), std::tuple(1, 0, 1));
    // The run-out counts for the side but must not be credited to the bowler.
    EXPECT_EQ(Book().GetBowlerInfo().at(Book().BowlerId()).wickets, 0);
}

TEST_F(TwoInningsRules, ACloseRunOutIsJudgedNotOutWhenHomeAndOutWhenShort) {
    BattingController& batting = *scene.battingController;
    constexpr StumpLocation BOWLERS_END = StumpLocation::Lower;
    for (const bool home : {true, false}) {
        ASSERT_TRUE(AwaitRelease());
        Swing(WithTheLine(), LATE);
        batting.Run();
        RunFor(0.3f);
        scene.ball->Hold();
        // The striker runs to the bowler's end. The stumps go down as his bat crosses the line, or before.
        if (home) ASSERT_TRUE(RunUntil([&] { return batting.BatsmanInsideCrease(BOWLERS_END); }, 5));
        // This makes sure that the stage is set as meant: he is across the line in the first round
        // and still short in the second.
        ASSERT_EQ(batting.BatsmanInsideCrease(BOWLERS_END), home);
        if (home)
            ASSERT_LT(batting.BatsmanCreaseDistance(BOWLERS_END), 200) << "too close to be clearly home";
        const int wickets = Book().Wickets();
        // The ball is gathered and would soon be dead, but the broken stumps call for a decision first.
        Match().KVRLive_BallCaughtByFielder();
        Break(BOWLERS_END);
        // The decision takes longer than this, so the ball must still be in play although it has
        // been gathered.
        RunFor(0.6f);
        EXPECT_TRUE(scene.ball->IsActiveSelf()) << "the umpire is still deciding";
        ASSERT_TRUE(AwaitNextBall());
        EXPECT_EQ(Book().Wickets() - wickets, home ? 0 : 1) << (home ? "home" : "short");
    }
}

TEST_F(TwoInningsRules, ACatchOnTheFullIsOutAndOneOffTheGroundIsNot) {
    // The bounced ball comes first and leaves the wickets at 0, so the clean catch can be checked
    // against a total of 1.
    for (int bounces : {1, 0}) {
        ASSERT_TRUE(AwaitRelease());
        Swing(WithTheLine(), PERFECT);
        scene.ball->SetGroundPitchCount(bounces);
        scene.ball->Hold();
        Match().BallCaughtByFielder(*scene.fielderController->GetBowler(), *scene.ball);
        EXPECT_EQ(Figures()[1], 1 - bounces);
    }
    // The catcher was the bowler himself, so the entry must name both ways at once.
    EXPECT_TRUE(Book().GetBatsmanScore(Batsmen()[0].id).wicketBy.starts_with("[C]&[B]"));
}

TEST_F(TwoInningsRules, ABallOnThePadsIsOutOnlyIfItWouldHaveHit) {
    for (float line : {6.0f, 0.0f}) {
        // Deliveries that do not pitch at x below 0 are played out and the next one is awaited.
        // They may change the book, which is why the wickets are read after this loop.
        ASSERT_TRUE(RunUntil([&] {
            return AwaitRelease() && scene.bowlingController->Pitch().x < 0 ? true : (AwaitNextBall(), false);
        }));
        const int wickets = Book().Wickets();
        BallPath onwards = BallPath::FielderThrow();
        // The ball is sent on from z 86 to z 104 at the given line. At x 6 it would pass the
        // stumps and he stays in; at 0 it would hit them and he is out.
        onwards.GetLastWaypointTarget() = {.position = {line, 3, 104}, .reachTime = 0.15f};
        scene.ball->FollowBallPath(onwards, PlayerType::Bowler, {0, 3, 86}, false);
        Match().BatsmanLegHitByBall(Striker().Id(), *scene.ball);
        scene.ball->Hold();
        scene.fielderController->UnAttendBall();
        EXPECT_EQ(Figures()[1] - wickets, line == 0 ? 1 : 0);
    }
}

TEST_F(TwoInningsRules, AHurtBatsmanBatsOn) {
    ASSERT_TRUE(AwaitRelease());
    scene.ball->Hold();
    Match().BatsmanHurt(BodyPart::Head);
    // The ball counts, but there is neither a run nor a wicket.
    EXPECT_EQ(Figures(), (std::array{0, 0, 1, 0}));
}

TEST_F(TwoInningsRules, TheComputerBatsOutTheInningsOnAutoPlay) {
    ASSERT_TRUE(AwaitNextBall());
    Match().PlayerAutoPlay(true);
    while (AwaitRelease()) AwaitNextBall();
    // The loop also ends when a release fails to come, so this tells a finished innings from play
    // that got stuck.
    EXPECT_TRUE(IsOver());
    // Wickets weigh five runs each: 6 runs and 2 wickets make 16 and pass, 15 runs without a
    // wicket do not.
    EXPECT_GT(Book().RunsTaken() + 5 * Book().Wickets(), 15);
}

}  // namespace
}  // namespace game
