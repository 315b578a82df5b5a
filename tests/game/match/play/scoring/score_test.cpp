/*
 * Drives the Score through small invented innings and checks the books it keeps for batsmen,
 * bowlers and extras, then what is derived from them: match statistics and the run plans of
 * AutoScore. The fixture opens an innings before each test, and Bowl feeds it one delivery at a
 * time. An over is closed only by an explicit OverComplete, so tests that read overs or economy
 * from the bowler call it themselves.
 */
#include "game/match/play/scoring/score.h"

#include <gtest/gtest.h>

#include <numeric>

#include "game/match/play/scoring/auto_score.h"
#include "game/match/play/scoring/match_statistics.h"

namespace game {
namespace {

Team Side(const std::string& id) {
    Team team{.id = id, .battingRank = 70};
    // Numbers 1 to 6 are the strong batsmen. Both sides use the same ids 1 to 11, so the name,
    // such as AUS11, is what tells them apart.
    for (int n = 1; n <= ELEVEN; ++n)
        team.players.push_back(
            {.id = n, .name = id + std::to_string(n), .battingSkill = n <= 6 ? 80.f : 30.f});
    return team;
}

class ScoreBook : public testing::Test {
protected:
    ScoreBook() { Begin(2, 0, MatchInnings::First); }

    // The innings is reset first, then given its sides, then the men on the field, who are named
    // by id within those sides. Calling it again inside a test replaces the innings the
    // constructor opened.
    void Begin(int overs, int target, MatchInnings innings) {
        score.InningsReset(overs, MAX_WICKETS, target, 9, innings);
        score.SetBattingTeam(Side("IND"));
        score.SetBowlingTeam(Side("AUS"));
        score.SetStriker(1);
        score.SetNonStriker(2);
        score.SetBowler(11);
    }

    // Counts one ball and its runs for the given man. The strike does not rotate with odd runs:
    // unless a test names another striker, man 1 faces everything.
    void Bowl(int runs, RunType type = RunType::Secured, int striker = 1) {
        score.Reset();
        score.AddBalls(striker, 1);
        score.AddRuns(striker, runs, type);
    }

    Score score;
};

TEST_F(ScoreBook, AnOverOfPenaltiesIsAMaidenAndByesCountAgainstTheBowler) {
    // Five balls here and the byes below make six. The side ends at -5 + 4 = -1, and the bowler is
    // charged the same -1, yet the over still counts as a maiden.
    for (int runs : {-5, 0, 0, 0, 0}) Bowl(runs);
    Bowl(4, RunType::Byes);
    score.OverComplete();
    EXPECT_EQ(score.RunsTaken(), -1);
    EXPECT_EQ(score.GetBatsmanScore(1).runs, -5);
    EXPECT_EQ(score.GetExtras().byes, 4);
    const auto& bowler = score.GetBowlerInfo(11);
    EXPECT_EQ(std::tuple(bowler.runs, bowler.overs, bowler.maidens, bowler.isBowling),
              std::tuple(-1, 1, 1, false));
    score.SetBowler(10);
    // The new bowler remembers whom he followed.
    EXPECT_EQ(score.GetBowlerInfo(10).precedingBowlerId, 11);
}

TEST_F(ScoreBook, AnOversRunsCountInTheBowlersEconomyAsSoonAsItIsBowled) {
    for (int ball = 0; ball < 3; ++ball) Bowl(2);
    EXPECT_EQ(score.GetBowlerInfo(11).economy, 0) << "no over completed yet";
    EXPECT_EQ(score.GetTopEconomicalBowlers("AUS").front().id, 11) << "level at 0, but he has bowled";
    for (int ball = 0; ball < 3; ++ball) Bowl(2);
    score.OverComplete();
    EXPECT_EQ(score.GetBowlerInfo(11).economy, 12);
    // So the dearest of those who bowled leads the economy order, ahead of the men who never bowled.
    EXPECT_EQ(score.GetTopEconomicalBowlers("AUS").front().id, 11);
}

TEST_F(ScoreBook, ABallTakenBackReopensTheOverButNeverGoesBelowNone) {
    score.AddBalls(1, -1);
    EXPECT_EQ(score.BallsComplete(), 0);
    for (int ball = 0; ball < 6; ++ball) Bowl(1);
    score.AddBalls(1, -1);
    // Six balls less one leave 0.5 overs of a two-over innings, so 12 - 5 = 7 balls remain, and 6
    // runs from 5 balls make a rate of 7.2.
    EXPECT_EQ(std::tuple(score.Overs(), score.Balls(), score.BallsRemaining()), std::tuple(0, 5, 7));
    EXPECT_FLOAT_EQ(score.CurrentRunRate(), 7.2f);
}

TEST_F(ScoreBook, DismissalsNameWhoTookThem) {
    const auto out = [&](int id, std::vector<int> fielders, WicketType type) {
        return score.BatsmanOut(id, fielders, type).wicketBy;
    };
    EXPECT_EQ(out(1, {}, WicketType::Bowled), "[B] AUS11");
    // The catcher is the bowler himself, so both credits share one name.
    EXPECT_EQ(out(2, {11}, WicketType::Caught), "[C]&[B] AUS11");
    EXPECT_EQ(out(3, {4}, WicketType::Caught), "[C] AUS4 [B] AUS11");
    EXPECT_EQ(out(4, {}, WicketType::LBW), "LBW [B] AUS11");
    // Three men handled the ball, and only the last two are named.
    EXPECT_EQ(out(5, {3, 4, 5}, WicketType::RunOut), "RUNOUT AUS4/AUS5");
    EXPECT_EQ(score.Wickets(), 5);
    // The run out is not credited to the bowler: five wickets fell and four are his.
    EXPECT_EQ(score.GetTopWicketTakers("AUS").front().wickets, 4);
}

TEST_F(ScoreBook, StatisticsCountEachInningsAsItsHighestMilestone) {
    // 49 reaches no milestone, 50 is a fifty, 150 a hundred and not also a fifty, and both 250s
    // are double hundreds. Men 3 and 4 tie for the highest score and the earlier one keeps it.
    for (auto [id, runs] : {std::pair{1, 49}, {2, 150}, {3, 250}, {4, 250}, {5, 50}})
        Bowl(runs, RunType::Secured, id);
    const MatchStatistics match = SumUpMatch(score, "IND");
    EXPECT_EQ(std::tuple(match.playerTeamFifties, match.playerTeamHundreds, match.playerTeamDoubleHundreds),
              std::tuple(1, 1, 2));
    EXPECT_EQ(match.playerTeamHighestScorerId, 3);
}

TEST_F(ScoreBook, APlanAddsUpAndNeverPassesItsPrediction) {
    Begin(20, 120, MatchInnings::Second);
    // Plans are drawn at random, so the same chase is planned many times over to catch a rare bad
    // one.
    for (int i = 0; i < 200; ++i) {
        const auto plan = AutoScore::GenerateBatsmenScoreList(score);
        int planned = 0;
        for (const auto& [id, own] : plan->runs) {
            ASSERT_EQ(own.totalRuns, std::reduce(own.runsList.begin(), own.runsList.end()));
            planned += own.totalRuns;
        }
        ASSERT_EQ(plan->targetScore, 120);
        ASSERT_LT(plan->totalWickets, MAX_WICKETS);
        ASSERT_GT(planned, 0);
        ASSERT_LE(planned, 120);
    }
}

TEST_F(ScoreBook, APlanSurvivesEveryStateOfADuel) {
    for (int ball = 0; ball < 18; ++ball) {
        Bowl(-5);
        if (ball < ELEVEN) score.BatsmanOut(ball + 1, {}, WicketType::Bowled);
        // After ball 9 ten men are out and the last one still gets a plan; from ball 10 on, all
        // eleven are out and there is no plan. The total is negative throughout, which must not
        // upset the planner.
        EXPECT_EQ(AutoScore::GenerateBatsmenScoreList(score).has_value(), ball < ELEVEN - 1);
    }
    EXPECT_TRUE(AutoScore::LimitFragmentValues(20, 0, 6, {}).empty());
    // The 3 fits whole into the first of five parts, and the rest stay at zero.
    EXPECT_EQ(AutoScore::LimitFragmentValues(3, 4, 6, {}), (std::vector{3, 0, 0, 0, 0}));
}

// A class of match without a row would expect no runs at all, and the computer's innings would stall.
TEST(DefaultRunRates, EveryLengthAndDifficultyHasItsOwnRangeAndHarderIsQuicker) {
    for (int overs = 0; overs <= static_cast<int>(MatchOvers::Overs_1); ++overs) {
        float easiest = 0;
        for (int difficulty = 0; difficulty <= static_cast<int>(MatchDifficulty::Expert); ++difficulty) {
            // Starts above the rates expected, so the first draw replaces it. The lowest of 50
            // draws stands for the range, and it must lie above the lowest of the next easier
            // difficulty.
            float lowest = 100;
            for (int draw = 0; draw < 50; ++draw) {
                lowest =
                    std::min(lowest, AutoScore::GetDefaultRunRate(static_cast<MatchOvers>(overs),
                                                                  static_cast<MatchDifficulty>(difficulty)));
            }
            SCOPED_TRACE(testing::Message() << "overs class " << overs << ", difficulty " << difficulty);
            EXPECT_GT(lowest, 4);
            EXPECT_GT(lowest, easiest);
            easiest = lowest;
        }
    }
}

}  // namespace
}  // namespace game
