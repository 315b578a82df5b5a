/*
 * Plays one challenge from its opening pop-up to its reward and checks the score cards, the coins
 * and the energy on the way. The fixture loads a twenty-over challenge match and puts the director
 * on the challenge stage, so the test begins with the chase set up but no ball bowled. The winning
 * runs are then booked through the score controller instead of being hit. The steps share one
 * match and one store of preferences, so later expectations rest on earlier ones: the coins noted
 * before the winning runs are the base of the coin checks that follow.
 */
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/hud/challenge_screens.h"
#include "game/match/show/stages/stage_director.h"
#include "support/match_test.h"

namespace game {
namespace {

class ChallengeStage : public support::MatchTest {
protected:
    ChallengeStage() {
        Load({.format = GameData::CHALLENGES, .overs = 20});
        director = StageDirector::OnTheGround();
        director->SetStage(Stage::Challenge);
        RunFrame();
    }

    /// Batting and bowling cards of one side's innings add up to its totals.
    void ExpectCardAddsUp(const std::string& teamId, int runs, int balls) {
        const Score& score = Book().GetScore();
        const Score::Team& side = score.GetTeam(teamId);
        int batsmenRuns = 0;
        for (const auto& [id, line] : side.batsmenScore) batsmenRuns += line.runs;
        // Extras count for the side but for no batsman, so they are added before the sum is
        // compared with the side's total.
        EXPECT_EQ(batsmenRuns + side.extras.Total(), runs) << teamId;
        int bowled = 0;
        // The balls a side has faced stand in its opponents' bowling figures, as whole overs plus
        // the balls of an unfinished one. A side that faced 84 balls needs bowlers whose overs and
        // odd balls come to 84, which is fourteen overs of six.
        for (const auto& [id, bowler] : score.GetTeam(score.GetOpponentTeamOf(teamId).id).bowlersInfo)
            bowled += bowler.overs * BALLS_PER_OVER + bowler.balls;
        EXPECT_EQ(bowled, balls) << teamId;
        EXPECT_EQ(side.totalRunsSecured, runs);
    }

    Ref<StageDirector> director;
};

TEST_F(ChallengeStage, TheChallengeIsSetBeforeTheFirstBallAndPaysForTheRunsItAsked) {
    ASSERT_TRUE(AwaitNextBall());
    ASSERT_TRUE(RunUntil([&] { return director->GetBeginChallengeScreen()->IsActive(); }, 1));
    EXPECT_EQ(Time::Scale(), 0) << "the match waits for the player";
    EXPECT_EQ(TextOf("beginChallenge/title"), "CHALLENGE NO.1");
    const Score& score = Book().GetScore();
    EXPECT_EQ(TextOf("teamA/name"), score.GetBattingTeam().id);
    EXPECT_EQ(TextOf("teamB/name"), score.GetBowlingTeam().id);
    ExpectCardAddsUp(score.GetBattingTeam().id, 85, 84);
    ExpectCardAddsUp(score.GetBowlingTeam().id, 120, 120);
    // The chase goes on from the challenge's score, in the fifteenth of twenty overs.
    EXPECT_EQ((std::array{Book().RunsTaken(), Book().Wickets(), Book().BallsComplete(), Book().TotalOvers()}),
              (std::array{85, 3, 84, 20}));
    RunFor(SETTLING_TIME);
    Tap("beginChallenge/ok");
    EXPECT_FALSE(director->GetBeginChallengeScreen()->IsActive());
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);

    // Read after the opening pop-up is closed and before the winning runs, so the difference found
    // later is the reward alone.
    const int coins = PreferenceUtility::GetCurrentCoins();
    ASSERT_TRUE(AwaitRelease());
    // The chase stands at 85, so 35 more make 120, level with the other side's total. The single
    // run added further down makes 121 and ends the challenge.
    scene.scoreController->AddRuns(35, RunType::Secured);
    RunFor(1);
    EXPECT_FALSE(director->GetEndChallengeScreen()->IsActive()) << "level is not enough";
    scene.scoreController->AddRuns(1, RunType::Secured);
    const Ref<EndChallengeScreen> end = director->GetEndChallengeScreen();
    ASSERT_TRUE(RunUntil([&] { return end->IsActive(); }, 5));
    RunFor(SETTLING_TIME);
    EXPECT_TRUE(end->node->Find("completed")->IsActive());
    EXPECT_FALSE(end->node->Find("failed")->IsActive());
    EXPECT_EQ(TextOf("endChallenge/coins/amount"), "360");
    EXPECT_EQ(TextOf("xps"), "+ 72");
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), coins + 360) << "paid as the pop-up shows them";
    RunFor(2);
    EXPECT_EQ(TextOf("challengeTopBar/topBar/coins/amount"), std::to_string(coins + 360))
        << "the top bar counts the earnings in";
    const Ref<Node> firstBar = end->node->Root()->Find("challengeTopBar/energy/bar0");
    EXPECT_TRUE(firstBar->IsActiveSelf());

    // With the energy emptied, the restart button has to bring up the energy pop-up instead of a
    // new match.
    Preferences::SetInt(EndChallengeScreen::PREFS_TOTAL_ENERGY, 0);
    Tap("endChallenge/restart");
    RunFor(SETTLING_TIME);
    EXPECT_TRUE(CanTap("energyOk")) << "no energy, no replay";
    EXPECT_FALSE(firstBar->IsActiveSelf()) << "the top bar shows the empty energy";
    EXPECT_EQ(TextOf("challengeTopBar/topBar/coins/amount"), std::to_string(coins + 360));
    // The fallback of 5 differs from the expected 0, so a missing entry could not pass for an
    // empty one.
    EXPECT_EQ(Preferences::GetInt(EndChallengeScreen::PREFS_TOTAL_ENERGY, 5), 0);
    Tap("energyOk");
    EXPECT_TRUE(end->IsActive());
    Tap("endChallenge/ok");
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), coins + 360) << "once";
    EXPECT_FALSE(end->IsActive());

    // The end screen is closed at this point, so the check below reads the node's own switch and
    // not whether it can be seen.
    end->SetMessage("Success");
    EXPECT_TRUE(end->node->Find("failed")->IsActiveSelf()) << "only the exact word is a success";
}

}  // namespace
}  // namespace game
