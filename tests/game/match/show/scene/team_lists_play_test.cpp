// A match between sides of the team lists, whose players carry only their overall skills.
#include "support/match_test.h"

namespace game {
namespace {

class TeamListsPlay : public support::MatchTest {};

TEST_F(TeamListsPlay, BatsmenWithNoSkillAgainstAKindOfBowlingStillTimeTheirShots) {
    Load({.format = GameData::ASIA_CUP, .overs = 1, .teamType = "ODI"});
    // The loop runs over pointers to the two lists, so the changes reach the players in the match
    // and not copies of them.
    for (auto* side : {&Batsmen(), &Bowlers()}) {
        for (Player& player : *side) {
            player.bat_Fast = player.bat_Medium = player.bat_Slow = player.bat_Spin = player.bat_Swing = 0;
            player.bow_Fast = player.bow_Medium = player.bow_Slow = player.bow_Spin = player.bow_Swing = 0;
            player.battingSkill = player.bowlingSkill = 60;
        }
    }
    int struck = 0;
    ASSERT_TRUE(PlayConfirming(
        [&] {
            // A played stroke adds 1 at each call of the condition, so the sum shows that shots
            // were made but not how many. The wait ends with the over or the innings.
            struck += IsPlayed(scene.battingController->LastStrikeResult());
            return Book().BallsComplete() == BALLS_PER_OVER || IsOver();
        },
        120, true));
    EXPECT_GT(struck, 0) << "the computer batsman played no shot in an over";
}

}  // namespace
}  // namespace game
