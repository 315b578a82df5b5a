/*
 * Checks how a finished match is turned into texts, awards, coins and screens, using fixed inputs
 * and no running scene. One helper builds a chase in which the user's side fields, and the ending
 * tests vary its result, runs, wickets and target. The remaining tests are tables for the result
 * screen and the break countdown, where each row pairs inputs with the exact value expected. The
 * rounding and the boundary values in those rows are the rules to preserve.
 */
#include "game/match/play/scoring/match_ending.h"

#include <gtest/gtest.h>

#include "game/match/show/hud/session_screen.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

Score::BatsmanScore Line(std::string name, int runs, int balls, bool out) {
    return {.name = std::move(name), .runs = runs, .balls = balls, .isOut = out};
}

// The user fields here, so a win for INDIA is a win for the user. The fielding side's top scorer
// leads by 45 to 40 and is not out, which decides ties and puts the star in the award text.
MatchEndingInput Chase(MatchResult result, int runs, int wickets, int target) {
    return {.matchResult = result,
            .userBats = false,
            .runs = runs,
            .wickets = wickets,
            .target = target,
            .battingCountry = "AUSTRALIA",
            .fieldingCountry = "INDIA",
            .battingTop = Line("SMITH", 40, 31, true),
            .fieldingTop = Line("KOHLI", 45, 30, false)};
}

TEST(MatchEnding, AShortChaseIsWonByTheRunsLeftAndAMadeOneByTheWicketsInHand) {
    // A lost chase is measured from one below the target: 23 - 1 - 15 gives 7 runs. A successful
    // one counts wickets in hand: 10 - 3 gives 7. The award goes to the winning side's top scorer,
    // with a star if he was not out, and stays empty for a tie.
    const struct {
        MatchResult result;
        int runs, wickets, target;
        const char* info;
        const char* award;
        StatsMenu::Result forUser;
        PlayersExitType exit;
    } CASES[] = {
        {MatchResult::TotalOversComplete, 15, 2, 23, "INDIA Won AUSTRALIA by 7 Run(s)", "KOHLI 45* (30)",
         StatsMenu::Result::Win, PlayersExitType::BowlingTeamWon},
        // One short of the target is a tie, so the least margin of a lost chase is two short: 1 run.
        {MatchResult::WicketsComplete, 21, 10, 23, "INDIA Won AUSTRALIA by 1 Run(s)", "KOHLI 45* (30)",
         StatsMenu::Result::Win, PlayersExitType::BowlingTeamWon},
        {MatchResult::RunsComplete, 23, 3, 23, "AUSTRALIA Won INDIA by 7 Wicket(s)", "SMITH 40 (31)",
         StatsMenu::Result::Loose, PlayersExitType::BattingTeamWon},
        {MatchResult::MatchTied, 22, 4, 23, "Match Tied", "", StatsMenu::Result::Tied,
         PlayersExitType::Neutral},
    };
    for (const auto& each : CASES) {
        const MatchEnding ending = DecideMatch(Chase(each.result, each.runs, each.wickets, each.target));
        EXPECT_EQ(ending.infoText, each.info);
        EXPECT_EQ(ending.MOMText, each.award) << each.info;
        EXPECT_EQ(ending.result, each.forUser) << each.info;
        EXPECT_EQ(ending.exitType, each.exit) << each.info;
    }
}

TEST(MatchEnding, ATieGoesToTheSideWithTheBetterTopScorerAndLevelToTheFieldingSide) {
    MatchEndingInput tie = Chase(MatchResult::MatchTied, 22, 4, 23);
    EXPECT_FALSE(DecideMatch(tie).winnerIsBatting);
    // The batting side needs strictly more: 46 against 45 wins the tie, while 45 against 45 leaves
    // it with the fielding side. The comment still speaks of a tie, as only the winner flag
    // changes.
    tie.battingTop->runs = 46;
    EXPECT_TRUE(DecideMatch(tie).winnerIsBatting);
    tie.battingTop->runs = 45;
    EXPECT_FALSE(DecideMatch(tie).winnerIsBatting);
    EXPECT_EQ(DecideMatch(tie).comment, Comment::MatchTied);
}

TEST(MatchEnding, AChaseThatFellShortIsAlwaysAnEasyWin) {
    // The margin plays no part here: even at 22 against a target of 23 the comment is the easy
    // win, because the result alone selects it.
    EXPECT_EQ(DecideMatch(Chase(MatchResult::TotalOversComplete, 22, 2, 23)).comment,
              Comment::BowlingTeamEasyWon);
    // The chasing side's win depends on wickets lost: six down, with four in hand, is still easy,
    // and seven down is hard.
    EXPECT_EQ(DecideMatch(Chase(MatchResult::RunsComplete, 23, 6, 23)).comment, Comment::BattingTeamEasyWon);
    EXPECT_EQ(DecideMatch(Chase(MatchResult::RunsComplete, 23, 7, 23)).comment, Comment::BattingTeamHardWon);
    // A result outside the usual endings gets no comment, an empty text and a neutral exit.
    const MatchEnding other = DecideMatch(Chase(MatchResult::ChallengeFailed, 22, 2, 23));
    EXPECT_FALSE(other.comment);
    EXPECT_EQ(other.infoText, "");
    EXPECT_EQ(other.exitType, PlayersExitType::Neutral);
}

TEST(ResultScreen, CoinsAndPointsOfAMatch) {
    using namespace GameData;
    // Both formats reward boundaries times difficulty: a loss at difficulty 2 with 3 fours and 1
    // six gives 2 x (6 + 3) = 18, and winning adds 600 to it. A live event ignores this sum: a win
    // pays the given reward in full, a loss only part of it, 100 out of 807.
    EXPECT_EQ(MatchCoinsEarned(2, 5, 3, 1, true, TEST, 0), 618);
    EXPECT_EQ(MatchCoinsEarned(2, 5, 3, 1, false, TEST, 0), 18);
    EXPECT_EQ(MatchCoinsEarned(1, 2, 4, 2, false, ASIA_CUP, 0), 14);
    EXPECT_EQ(MatchCoinsEarned(3, 20, 9, 9, true, LIVE_EVENTS, 800), 800);
    EXPECT_EQ(MatchCoinsEarned(3, 20, 9, 9, false, LIVE_EVENTS, 807), 100);
    EXPECT_EQ(MatchXPsEarned(40, 2, 3, false), 46);
    // The same figures with the last flag set earn 80 more.
    EXPECT_EQ(MatchXPsEarned(40, 2, 3, true), 126);
}

TEST(ResultScreen, TheCareerPlayerEarnsByHisOwnRunsAndTheAward) {
    using namespace GameData;
    // The runs' part is 5 a run, and the award adds a flat 150 after the difficulty has multiplied
    // the rest: 418 + 150 = 568. Halving for a tie is rounded before the multiplication, so 12.5
    // becomes 12 and then 3 x 12 = 36. Experience ignores difficulty, result and format: 40 + 6 +
    // 3 = 49, and 50 more with the award.
    const struct {
        int difficulty, runs, fours, sixes;
        bool mom, won, tied;
        int format, liveReward, coins, xps;
    } CASES[] = {
        {2, 40, 3, 1, false, true, false, MY_CAREER_MATCH, 0, 418, 49},  // 2 x (200 + 6 + 3)
        {2, 40, 3, 1, true, false, false, MY_CAREER_MATCH, 0, 568, 99},
        // A tie halves the runs' part; an odd half goes to the even neighbour: 7.5 -> 8, 12.5 -> 12.
        {1, 3, 0, 0, false, false, true, MY_CAREER_MATCH, 0, 8, 3},
        {3, 5, 0, 0, false, false, true, MY_CAREER_MATCH, 0, 36, 5},
        {3, 40, 0, 0, true, false, true, MY_CAREER_MATCH, 0, 450, 90},
        {3, 40, 3, 1, true, false, false, LIVE_EVENTS, 807, 100, 99},
        {3, 40, 3, 1, false, true, false, LIVE_EVENTS, 800, 800, 49},
    };
    for (const auto& each : CASES) {
        SCOPED_TRACE(testing::Message()
                     << each.runs << " runs at " << each.difficulty << " in " << each.format);
        EXPECT_EQ(MyCareerCoinsEarned(each.difficulty, each.runs, each.fours, each.sixes, each.mom, each.won,
                                      each.tied, each.format, each.liveReward),
                  each.coins);
        EXPECT_EQ(MyCareerXPsEarned(each.runs, each.fours, each.sixes, each.mom), each.xps);
    }
}

TEST(ResultScreen, ButtonsByFormatAndResult) {
    using namespace GameData;
    // A restart is offered only after a loss, and not in the tournament even then. Exactly one of
    // the two panels is shown in each row.
    const struct {
        int format;
        bool won;
        ResultButtons shown;
    } CASES[] = {
        {TEST, true, {.quickMatchPanel = true, .tournamentPanel = false, .restart = false}},
        {TEST, false, {.quickMatchPanel = true, .tournamentPanel = false, .restart = true}},
        {QUICK_MATCH, false, {.quickMatchPanel = true, .tournamentPanel = false, .restart = true}},
        {ASIA_CUP, false, {.quickMatchPanel = false, .tournamentPanel = true, .restart = false}},
        {LIVE_EVENTS, true, {.quickMatchPanel = true, .tournamentPanel = false, .restart = false}},
    };
    for (const auto& each : CASES) {
        const ResultButtons shown = ResultButtonsFor(each.format, each.won);
        EXPECT_EQ(shown.quickMatchPanel, each.shown.quickMatchPanel) << each.format << each.won;
        EXPECT_EQ(shown.tournamentPanel, each.shown.tournamentPanel) << each.format << each.won;
        EXPECT_EQ(shown.restart, each.shown.restart) << each.format << each.won;
    }
    EXPECT_EQ(FixturesSceneOf(ASIA_CUP), "SceneFixtures_ASIA_CUP");
    // A format without a fixtures scene yields an empty name, which callers must not try to load.
    EXPECT_EQ(FixturesSceneOf(TEST), "");
    EXPECT_TRUE(IsRatingMilestone(6));
    EXPECT_FALSE(IsRatingMilestone(7));
}

TEST(BreakScreen, TheCountdownNamesItsUnit) {
    // The largest unit that is not zero picks the wording. 3725 seconds are 1 hour, 2 minutes and
    // 5 seconds, shown as 1:2:05: the seconds are padded once something stands before them, the
    // minutes are not. Zero still reads as seconds.
    const struct {
        float left;
        const char* counter;
        const char* unit;
    } CASES[] = {{3725, "1:2:05", "hours.."},
                 {125, "2:05", "minutes.."},
                 {45, "45", "seconds.."},
                 {5, "5", "seconds.."},
                 {0, "0", "seconds.."}};
    for (const auto& each : CASES) {
        const BreakCountdown shown = FormatBreakCountdown(each.left);
        EXPECT_EQ(shown.counter, each.counter) << each.left;
        EXPECT_EQ(shown.unit, each.unit) << each.left;
    }
}

}  // namespace
}  // namespace game
