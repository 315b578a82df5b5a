/*
 * Checks the scorecards made up to fit a score that is already known. VerifyValues forces a list
 * of numbers to a given length and sum, and the fixture sets up two sides with blank lines for the
 * fills to write into. FillGivenTeamScore is told who is batting and bowling, while
 * FillGivenTargetScore reports the pair and the bowler back through its arguments. The helper sums
 * then confirm that runs, balls and wickets match what was asked. Loops over seeds repeat the
 * checks where the fill draws at random.
 */
#include "game/match/play/scoring/challenge_scorecards.h"

#include <gtest/gtest.h>

#include <numeric>

#include "base/random.h"

namespace game::AutoScore {
namespace {

TEST(ChallengeScorecards, ASplitIsForcedToItsLengthAndSum) {
    // The sum of 7 is 4 too high, and the cut runs from the front: 2 gives up all it has, then 5
    // gives up the other 2.
    EXPECT_EQ(VerifyValues({2, 5}, 3, 2), (std::vector{0, 3}));
    EXPECT_EQ(VerifyValues({4, 2}, 6, 2), (std::vector{4, 2}));
    for (int seed = 0; seed < 20; ++seed) {
        base::Random().Seed(seed);
        const std::vector<int> more = VerifyValues({1, 1}, 5, 2);
        // The missing 3 goes to one entry as a whole, picked at random, and is not shared out.
        EXPECT_TRUE(more == (std::vector{4, 1}) || more == (std::vector{1, 4}));
        const std::vector<int> cut = VerifyValues({1, 2, 3}, 6, 2);
        // The length is settled before the sum: the 3 is dropped, which leaves 1 and 2, and the 3
        // runs now missing go to one of them.
        EXPECT_TRUE(cut == (std::vector{1, 5}) || cut == (std::vector{4, 2}));
        const std::vector<int> padded = VerifyValues({}, 4, 3);
        EXPECT_EQ(padded.size(), 3u);
        EXPECT_EQ(std::reduce(padded.begin(), padded.end()), 4);
    }
    EXPECT_TRUE(VerifyValues({}, 5, 0).empty()) << "nowhere to put the runs";
}

/// Two elevens by id 1..11 and 21..31; on each side six bowl, the keeper does not.
class Cards : public testing::Test {
protected:
    Cards() {
        // Places 5 to 10 have the bowling skill, which gives ids 6 to 11 and 26 to 31. Place 6
        // among them also keeps, so the keepers are 7 and 27.
        for (int i = 0; i < ELEVEN; ++i) {
            batting.players.push_back(
                {.id = 1 + i, .isWicketKeeper = i == 6, .bowlingSkill = i >= 5 ? 60.f : 20});
            bowling.players.push_back(
                {.id = 21 + i, .isWicketKeeper = i == 6, .bowlingSkill = i >= 5 ? 60.f : 20});
        }
        Reset();
    }

    // Gives every player a blank line under his own id, so the tests can use at() without a throw
    // for someone who never batted or bowled. Has to run before each further fill, or the checks
    // would read the previous card.
    void Reset() {
        batsmen.clear();
        bowlers.clear();
        extras = {};
        for (int i = 0; i < ELEVEN; ++i) {
            batsmen[1 + i].id = 1 + i;
            bowlers[21 + i].id = 21 + i;
        }
    }

    int BatsmenRuns() const {
        int runs = 0;
        for (const auto& [id, line] : batsmen) runs += line.runs;
        return runs;
    }
    int BallsBowled() const {
        int balls = 0;
        // Overs and balls are kept apart, so 3 overs and 2 balls count as 20.
        for (const auto& [id, bowler] : bowlers) balls += bowler.overs * BALLS_PER_OVER + bowler.balls;
        return balls;
    }
    int Out() const {
        int out = 0;
        for (const auto& [id, line] : batsmen) out += line.isOut;
        return out;
    }
    int WicketsTaken() const {
        int wickets = 0;
        for (const auto& [id, bowler] : bowlers) wickets += bowler.wickets;
        return wickets;
    }
    // Hands over the fixture's own lines, which is why the tests can read a fill's result from the
    // members afterwards.
    SideScoreLines Lines() { return {batsmen, bowlers, extras}; }

    Team batting, bowling;
    Score::BatsmenScores batsmen;
    Score::BowlersInfos bowlers;
    Score::Extras extras;
};

TEST_F(Cards, ASideInProgressAddsUpToItsScoreBallsAndWickets) {
    for (int seed = 0; seed < 30; ++seed) {
        base::Random().Seed(seed);
        Reset();
        // 85 for 3 after 84 balls, 31 and 18 in, twenty overs of four each.
        FillGivenTeamScore(batting, bowling, Lines(), 5, 6, 27, 85, 31, 18, 84, 3, 4);
        // The pair at the crease has 31 + 18 = 49, so the other 36 have to come from the batsmen
        // out and the extras.
        EXPECT_EQ(BatsmenRuns() + extras.Total(), 85) << seed;
        EXPECT_EQ(BallsBowled(), 84) << seed;
        EXPECT_EQ(Out(), 3) << seed;
        EXPECT_EQ(WicketsTaken(), 3) << seed;
        EXPECT_TRUE(batsmen.at(5).isPlaying && batsmen.at(6).isPlaying);
        EXPECT_EQ(batsmen.at(5).runs, 31);
        EXPECT_EQ(bowlers.at(27).balls, 0) << "84 balls are fourteen whole overs";
        for (const auto& [id, bowler] : bowlers) EXPECT_LE(bowler.overs, 4) << id;
        // The other five with the bowling skill can send down 5 * 4 = 20 overs, more than the 14
        // needed, so 27 is not called on.
        EXPECT_EQ(bowlers.at(27).overs, 0) << "the current bowler bowls only when the others are done";
    }
}

TEST_F(Cards, AnUnbrokenStandHasFacedEveryBallAndLeavesNoExtras) {
    // 35 and 25 make up the whole 60, so nothing is left over for extras.
    FillGivenTeamScore(batting, bowling, Lines(), 1, 2, 26, 60, 35, 25, 30, 0, 4);
    EXPECT_EQ(batsmen.at(1).balls + batsmen.at(2).balls, 30);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(extras.Total(), 0);
    EXPECT_EQ(batsmen.at(1).fours, 3);
    EXPECT_EQ(batsmen.at(1).sixes, 1);

    Reset();
    // The same pair with a total of 65 leaves 65 - 60 = 5, booked as 2 no-balls and 3 wides.
    FillGivenTeamScore(batting, bowling, Lines(), 1, 2, 26, 65, 35, 25, 30, 0, 4);
    EXPECT_EQ(std::pair(extras.noBall, extras.wide), std::pair(2, 3)) << "five runs that nobody made";

    Reset();
    // With no runs to tell the two apart, the six balls are split evenly.
    FillGivenTeamScore(batting, bowling, Lines(), 1, 2, 26, 0, 0, 0, 6, 0, 4);
    EXPECT_EQ(std::pair(batsmen.at(1).balls, batsmen.at(2).balls), std::pair(3, 3)) << "a pair yet to score";
}

TEST_F(Cards, AFinishedInningsNamesItsFirstTwoOutAsThePair) {
    for (int seed = 0; seed < 30; ++seed) {
        base::Random().Seed(seed);
        Reset();
        // Start at 0, which is nobody's id, so a value the fill left unset shows up: at(bowler)
        // below would throw.
        int striker = 0, nonStriker = 0, bowler = 0;
        FillGivenTargetScore(batting, bowling, Lines(), striker, nonStriker, bowler, 120, 120, 6, 4);
        EXPECT_EQ(std::pair(striker, nonStriker), std::pair(1, 2));
        EXPECT_TRUE(batsmen.at(1).isOut && batsmen.at(2).isOut);
        EXPECT_EQ(BatsmenRuns() + extras.Total(), 120) << seed;
        EXPECT_EQ(BallsBowled(), 120) << seed;
        EXPECT_EQ(Out(), 6);
        EXPECT_NE(bowlers.at(bowler).overs, 0);
    }
    Reset();
    int striker = 0, nonStriker = 0, bowler = 0;
    // With a single wicket only batsman 1 is out, and 2 fills the other place although he is still
    // in.
    FillGivenTargetScore(batting, bowling, Lines(), striker, nonStriker, bowler, 30, 12, 1, 4);
    EXPECT_EQ(std::pair(striker, nonStriker), std::pair(1, 2))
        << "one out: his partner is the next on the card";
    EXPECT_EQ(Out(), 1);
}

}  // namespace
}  // namespace game::AutoScore
