/*
 * Fills thousands of scorecards at random and checks that each one adds up: batsmen, extras,
 * wickets and team totals have to agree. Side builds the players, Book sets up a Score ready to
 * bat, and NthCard varies mode, innings and overs by the run number. GenerateAutoScoreForWickets
 * is called in two forms, one with match settings and one with the id of the batsman it stops for,
 * and their rules differ on extras and on the keeper bowling. The last tests cover the small text
 * and number helpers and the taking back of a dismissal.
 */
#include "game/match/play/scoring/auto_score_fill.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "game/match/play/scoring/score.h"

namespace game {
namespace {

/// Six batsmen, four bowlers and a keeper who could bowl too.
Team Side(const std::string& id) {
    Team team{.id = id, .battingRank = 80};
    for (int n = 1; n <= ELEVEN; ++n) {
        // Player 7 falls into both skill ranges, which makes him the keeper who could bowl; 8 to
        // 11 are the bowlers proper. The names, such as AUS9, are what the dismissal texts are
        // compared with later.
        team.players.push_back({.id = n,
                                .name = id + std::to_string(n),
                                .isWicketKeeper = n == 7,
                                .battingSkill = n <= 7 ? 80.f : 30.f,
                                .bowlingSkill = n >= 7 ? 60.f : 20.f});
    }
    return team;
}

Score Book(int overs, int innings, int target) {
    Score score;
    score.InningsReset(overs, MAX_WICKETS, target, overs <= 5 ? 12.f : 8.f,
                       innings == 1 ? MatchInnings::First : MatchInnings::Second);
    // Integer division gives 0 for a 2-over innings, hence the floor of one over.
    score.SetMaxBowlerOvers(std::max(overs / 5, 1));
    score.SetBattingTeam(Side("IND"));
    score.SetBowlingTeam(Side("AUS"));
    // Reads players 1 and 2 out of the batting side, so it has to come after SetBattingTeam.
    score.SetBatsmen(score.GetBattingTeamPlayer(1), score.GetBattingTeamPlayer(2));
    score.SetStriker(1);
    score.SetNonStriker(2);
    score.SetBowler(8);
    return score;
}

/// The n-th of a long run of cards: modes 1-2, innings 1-2, overs 2/5/20/50 in turn, a chase of 8 an over.
struct Card {
    int mode, innings, overs;
    /// Five overs of a 2- or 5-over innings are refused.
    bool refused;
    Score book;
};

// The settings change at different speeds, so any 16 runs in a row from a multiple of 16 cover
// each mix once. Run 14, for example, gives mode 1, the second innings and 50 overs with a target
// of 400.
Card NthCard(int run) {
    const int mode = 1 + run % 2;
    const int innings = 1 + run / 2 % 2;
    const int overs = std::array{2, 5, 20, 50}[run / 4 % 4];
    return {mode, innings, overs, mode == 2 && overs * BALLS_PER_OVER <= 30,
            Book(overs, innings, innings == 2 ? overs * 8 : 0)};
}

bool IsDismissalText(const std::string& text) {
    // The closing space is part of each prefix: without it "[C]" would also accept the start of a
    // caught and bowled.
    for (const char* start : {"[B] ", "[C]&[B] ", "[LBW] ", "[C] ", "[RUNOUT] "}) {
        if (text.starts_with(start)) return true;
    }
    return false;
}

TEST(AutoScoreFill, EveryCardAddsUpEndsWithinTenWicketsAndNeverLetsTheKeeperBowl) {
    // A fixed seed makes a failing card come up again at the same run number.
    base::Random().Seed(7);
    int runs = 0;
    for (int run = 0; run < 10000; ++run) {
        auto [mode, innings, overs, refused, score] = NthCard(run);
        if (refused) continue;
        // Moves on once per 16 runs, so each difficulty meets every mix of mode, innings and
        // overs.
        const auto difficulty = static_cast<MatchDifficulty>(run / 16 % 3);
        score.GenerateAutoScoreForWickets(mode, {.userBowlsSecond = true, .difficulty = difficulty});
        ++runs;
        ASSERT_LE(score.Wickets(), MAX_WICKETS);
        // Mode 2 adds five overs at most, whatever the length of the innings; the other mode may
        // use it all.
        ASSERT_LE(score.BallsComplete(), mode == 2 ? 30 : overs * BALLS_PER_OVER);
        int batsmen = 0, wickets = 0;
        for (const auto& [id, line] : score.GetBatsmenScore()) {
            batsmen += line.runs;
            wickets += line.isOut;
            if (line.isOut) ASSERT_TRUE(IsDismissalText(line.wicketBy)) << line.wicketBy;
        }
        ASSERT_EQ(wickets, score.Wickets());
        const int extrasBooked = score.GetExtras().Total();
        ASSERT_GE(score.RunsTaken(), batsmen + extrasBooked) << "every extra reaches the total";
        ASSERT_EQ(score.GetTeam("IND").totalRunsSecured, score.RunsTaken());
        for (const auto& [id, bowler] : score.GetTeam("AUS").bowlersInfo) {
            if (id == 7) ASSERT_EQ(bowler.overs + bowler.balls, 0) << "the keeper keeps";
        }
    }
    // Mode 2 with 2 or 5 overs, in either innings, makes 4 refused cards in every 16, so 10000 *
    // 12 / 16 are filled.
    EXPECT_EQ(runs, 7500) << "five overs of a 2- or 5-over innings are refused";
}

TEST(AutoScoreFill, TheStoppingFormEndsBeforeItsBatsmanFacesWithinTenWicketsAndNoExtras) {
    base::Random().Seed(11);
    for (int run = 0; run < 10000; ++run) {
        auto [mode, innings, overs, refused, score] = NthCard(run);
        if (refused) continue;
        const int stopAt = 3 + run / 16 % 10;  // 12 is nobody in the side
        score.GenerateAutoScoreForWickets(mode, stopAt);
        ASSERT_LE(score.Wickets(), MAX_WICKETS);
        ASSERT_LE(score.BallsComplete(), mode == 2 ? 30 : overs * BALLS_PER_OVER);
        int batsmen = 0, wickets = 0;
        for (const auto& [id, line] : score.GetBatsmenScore()) {
            batsmen += line.runs;
            wickets += line.isOut;
            if (id == stopAt) ASSERT_EQ(line.balls, 0) << "he is the one it stops for";
        }
        ASSERT_EQ(wickets, score.Wickets());
        // Two open, so number 5 comes in at the third wicket: with stopAt 5 at most 5 - 2 = 3 can
        // be out.
        if (stopAt <= ELEVEN) ASSERT_LE(wickets, stopAt - 2) << "only those before him can be out";
        ASSERT_EQ(score.GetExtras().Total(), 0);
        // This form books no extras, so the total has to equal the batsmen's runs exactly.
        ASSERT_EQ(score.RunsTaken(), batsmen);
        ASSERT_EQ(score.GetTeam("IND").totalBallsFaced, score.BallsComplete());
    }
}

TEST(AutoScoreFill, OnlyTheStoppingFormLetsTheKeeperBowlAndItOpensAFreshPair) {
    Team keeperOnly = Side("AUS");
    // Leaves the keeper as the one player with the higher bowling skill, so a fill that passes him
    // over finds nobody.
    for (Player& player : keeperOnly.players) player.bowlingSkill = player.isWicketKeeper ? 60.f : 20.f;
    // Unlike Book, this names no batsmen and no bowler, so the fill has to find its own.
    const auto book = [&] {
        Score score;
        score.InningsReset(20, MAX_WICKETS, 0, 8.f, MatchInnings::First);
        score.SetMaxBowlerOvers(4);
        score.SetBattingTeam(Side("IND"));
        score.SetBowlingTeam(keeperOnly);
        return score;
    };
    Score first = book();
    first.GenerateAutoScoreForWickets(1, AutoScore::FillMatch{});
    EXPECT_EQ(first.BallsComplete(), 0) << "Bowler not found!";

    base::Random().Seed(3);
    Score stopping = book();
    // The plain number picks the form that stops for batsman 6.
    stopping.GenerateAutoScoreForWickets(1, 6);
    EXPECT_GT(stopping.BallsComplete(), 0);
    EXPECT_GT(stopping.GetBowlerInfo(7).balls + stopping.GetBowlerInfo(7).overs, 0);
    EXPECT_GT(stopping.GetBatsmanScore(1).balls + stopping.GetBatsmanScore(2).balls, 0)
        << "with nobody at the crease the first two open";
}

TEST(AutoScoreFill, FiveOversNeedMoreThanThirtyBallsLeft) {
    Score score = Book(5, 1, 0);
    // Five overs are exactly 30 balls, which is not more than 30, so the card stays untouched.
    score.GenerateAutoScoreForWickets(2, {});
    EXPECT_EQ(score.BallsComplete(), 0);
    EXPECT_EQ(score.RunsTaken(), 0);
    Score twenty = Book(20, 1, 0);
    twenty.GenerateAutoScoreForWickets(2, {});
    EXPECT_EQ(twenty.BallsComplete(), 30) << "unless everyone is out first";
}

TEST(AutoScoreFill, TheSmallRules) {
    using namespace AutoScore;
    for (int i = 0; i < 200; ++i) {
        // The result may fall up to 20 below the 150 passed in but only 5 above it.
        const int target = RandomizeTargetScore(150, 20, MatchInnings::Second);
        EXPECT_GE(target, 130);
        EXPECT_LE(target, 155);
    }
    EXPECT_TRUE(IsBowler(80, 50));
    EXPECT_FALSE(IsBowler(80, 49.9f));
    EXPECT_EQ(GetTargetScore(7.25f, 20), 145);
    const std::vector<Player> players = Side("AUS").players;
    EXPECT_EQ(BowledString(9, players), "[B] AUS9");
    EXPECT_EQ(CaughtAndBowledString(99, players), "[C]&[B] AUS1") << "the first stands in for an unknown id";
    // Filled in by RunOutString with the id of the keeper, whose name opens the text before the
    // slash.
    int keeper = 0;
    EXPECT_TRUE(RunOutString(9, players, keeper).starts_with("[RUNOUT] AUS7/"));
    EXPECT_EQ(keeper, 7);
    Score::Extras extras;
    AssignExtras(3, extras);
    EXPECT_EQ(extras.byes, 3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(Revive, TakingBackADismissalRestoresTheWicketTheLineAndTheBowlersFigure) {
    Score score = Book(5, 1, 0);
    score.Reset();
    score.AddBalls(1, 1);
    // Bowler 8 was set in Book and still gets the credit after Reset.
    score.BatsmanOut(1, {}, WicketType::Bowled);
    ASSERT_EQ(score.Wickets(), 1);
    ASSERT_EQ(score.GetBowlerInfo(8).wickets, 1);
    score.UndoDismissal(1, true);
    EXPECT_EQ(score.Wickets(), 0);
    EXPECT_FALSE(score.GetBatsmanScore(1).isOut);
    EXPECT_TRUE(score.GetBatsmanScore(1).isPlaying);
    EXPECT_EQ(score.GetBatsmanScore(1).wicketBy, "");
    EXPECT_EQ(score.GetBowlerInfo(8).wickets, 0);
    EXPECT_EQ(score.GetTeam("IND").totalWicketsLost, 0);
    // A second undo has to change nothing; counting down again would take the wickets to -1.
    score.UndoDismissal(1, true);
    EXPECT_EQ(score.Wickets(), 0) << "a batsman who is in has nothing to take back";

    constexpr int FIELDERS[] = {3, 4};
    score.BatsmanOut(2, FIELDERS, WicketType::RunOut);
    // The flag is false here because no bowler was credited; taking one off would leave him at -1.
    score.UndoDismissal(2, false);
    EXPECT_EQ(score.GetBowlerInfo(8).wickets, 0) << "a run-out was never the bowler's";
}

}  // namespace
}  // namespace game
