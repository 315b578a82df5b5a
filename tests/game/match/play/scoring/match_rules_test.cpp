/*
 * Holds the rules around a match as tables of inputs and expected answers: how the light changes
 * with overs bowled, when a big over stirs the dugout, how career fixtures and titles are
 * recorded, and when a rain-revised chase is decided. The tests call free functions, and the chase
 * asks a RainState filled in by hand.
 */
#include <gtest/gtest.h>

#include "game/match/play/core/career_stage.h"
#include "game/match/play/core/time_of_day.h"
#include "game/match/play/scoring/match_statistics.h"
#include "game/match/play/scoring/revised_target.h"
#include "game/records/data/career_tables.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

TEST(TimeOfDay, TheLightMovesOnOnlyInLongMatches) {
    using namespace GameData;
    // Columns are the starting light, the match length, the overs bowled and the light expected.
    // In a 20-over match day holds at 14 and turns to afternoon at 15.
    const int cases[][4] = {{TIME_DAY, 20, 14, TIME_DAY},
                            {TIME_DAY, 20, 15, TIME_AFTERNOON},
                            {TIME_DAY, 20, 45, TIME_EVENING},
                            {TIME_DAY, 50, 90, TIME_DUSK},
                            {TIME_EVENING, 50, 95, TIME_NIGHT},
                            {TIME_DAY, 10, 10, TIME_DAY},
                            {TIME_DUSK, 10, 11, TIME_NIGHT},
                            {TIME_DAY, 15, 29, TIME_DAY},
                            {TIME_DAY_OVERCAST, 20, 39, TIME_DAY_OVERCAST},
                            {TIME_DAY_OVERCAST, 50, 90, TIME_DUSK}};
    for (const auto& [start, overs, bowled, time] : cases) {
        EXPECT_EQ(GetCalculatedMatchTime(start, overs, bowled), time)
            << start << " " << overs << " " << bowled;
    }
}

TEST(MatchStatistics, TheDugoutWakesForABigOverThatIsStillGoing) {
    const int cases[][3] = {{1, 4, true},  {1, 3, false},  {2, 12, true}, {2, 11, false},
                            {3, 12, true}, {4, 19, false}, {5, 20, true}, {6, 30, false}};
    // Six balls finish the over, so even 30 runs leave the dugout quiet. The table holds ints,
    // hence the cast back to bool.
    for (const auto& [balls, runs, wakes] : cases)
        EXPECT_EQ(IsDugoutScenario(balls, runs), bool(wakes)) << balls << " balls, " << runs << " runs";
}

TEST(CareerStage, ResultsGoIntoTheFixtureAndTheListOfWins) {
    EXPECT_EQ(GetUpdatedResultInStageFixture("AUS_1:ENG_0:PAK_0:", "eng", "2"), "AUS_1:ENG_2:PAK_0:");
    // "sl" has no entry yet, so it takes the place of the last one, ENG_2.
    EXPECT_EQ(GetUpdatedResultInStageFixture("AUS_1:ENG_2:", "sl", "1"), "AUS_1:SL_1:");
    EXPECT_EQ(GetUpdatedResultInStageFixture("damaged", "sl", "1"), "");
    EXPECT_EQ(GetTournamentsWonList("PLC=2:WC=1", "PLC_TP"), "PLC=3:WC=1");
    EXPECT_EQ(GetStageId(23), GameData::MYCAREER_STAGE_REPEATING_CYCLE[0]);
    // The cycle begins at stage 23, so stage 30 is entry 30 - 23 = 7.
    EXPECT_EQ(GetStageId(30), GameData::MYCAREER_STAGE_REPEATING_CYCLE[7]);
}

TEST(CareerStage, AStageEndsWithItsFinalALostKnockOutOrAPoorLeague) {
    const std::vector<std::string> types{"L1", "L2", "L3", "X_SF", "X_F"};
    EXPECT_FALSE(IsTournamentComplete("WC_TP", "A_1:B_1:C_2:D_0:E_0:", types));
    // Two wins in three league matches carry WC_TP on but end ODIS_TP.
    EXPECT_TRUE(IsTournamentComplete("ODIS_TP", "A_1:B_1:C_2:D_0:E_0:", types));
    EXPECT_TRUE(IsTournamentComplete("WC_TP", "A_1:B_2:C_2:D_0:E_0:", types));
    EXPECT_TRUE(IsTournamentComplete("WC_TP", "A_1:B_1:C_1:D_2:E_0:", types));
    EXPECT_FALSE(IsTournamentComplete("WC_TP", "A_1:B_1:C_1:D_1:E_0:", types));
    EXPECT_TRUE(IsTournamentComplete("WC_TP", "A_1:B_1:C_1:D_1:E_1:", types));
}

TEST(RevisedTarget, DecidesTheChaseOnlyWhenThereIsOne) {
    EXPECT_FALSE(RainState{}.RevisedChaseResult(0, 0));
    const RainState rain{.dlsNewTarget = 100, .dlsNewTotOvers = 10};
    EXPECT_FALSE(rain.RevisedChaseResult(70, 54));
    EXPECT_EQ(rain.RevisedChaseResult(100, 60), MatchResult::RunsComplete);
    EXPECT_EQ(rain.RevisedChaseResult(99, 60), MatchResult::MatchTied);
    // 38 runs are wanted from 6 balls, more than six sixes, so the chase is over early; at 70 only
    // 30 were wanted and it went on.
    EXPECT_EQ(rain.RevisedChaseResult(62, 54), MatchResult::TotalOversComplete);
}

}  // namespace
}  // namespace game
