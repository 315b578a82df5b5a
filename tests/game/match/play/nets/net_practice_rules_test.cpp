// The rules of the nets by table: timing, shots, results and bowlers.
#include <gtest/gtest.h>

#include "game/match/play/batting/shot_table.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/shot_paths.h"
#include "game/match/play/nets/net_practice_batsman.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/match/play/nets/net_practice_bowling_controller.h"
#include "game/match/play/nets/net_practice_manager.h"
#include "game/match/play/nets/net_practice_strike_controller.h"

namespace game {
namespace {

// Distances come in squared, so the bound of 10000 stands at 100 units. The rows sit on both sides
// of each bound, and a value equal to a bound belongs to the earlier timing: 15000 is still
// TooEarly and 14999 is Early, 1000 is Perfect and 999 is Late. The last row uses 5000, which lies
// in the Perfect band when in front; once behind, the side decides and the distance does not.
TEST(NetPracticeRules, TimingRunsByTheSquaredDistanceWithStrictBounds) {
    const struct {
        bool inFront;
        float sqrDistance;
        ActionTime expected;
    } cases[] = {
        {true, 20000, ActionTime::TooEarly}, {true, 15000, ActionTime::TooEarly},
        {true, 14999, ActionTime::Early},    {true, 13000, ActionTime::Early},
        {true, 12999, ActionTime::Good},     {true, 10000, ActionTime::Good},
        {true, 9999, ActionTime::Perfect},   {true, 1000, ActionTime::Perfect},
        {true, 999, ActionTime::Late},       {false, 5000, ActionTime::TooLate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetPracticeTiming(c.inFront, c.sqrDistance), c.expected)
            << c.sqrDistance << " " << c.inFront;
}

// The text goes by the result and not by its runs: bp1_rolling announces its single while
// bp1_onebounce and bp1_loft stay quiet, and a catch by the keeper or the bowler is quiet where
// one in the infield is not.
TEST(NetPracticeRules, BannersAsWrittenAndNoneForQuietResults) {
    using enum StrikeResult;
    const std::pair<StrikeResult, const char*> cases[] = {
        {bp_bowled, "InsideEdge!"},
        {bp_nick, "Nick!"},
        {bp_close, "Close!"},
        {bp1_rolling, "1 Runs"},
        {bp2_rolling, "2 Runs"},
        {bp4_twobounce, "4 Runs"},
        {bp6_tower, "6 Runs"},
        {bpCatch_infield, "Caught!"},
        {bpCatch_outfield, "Caught!"},
        {bpCatch_slip, "Slip!"},
        {bp1_onebounce, ""},
        {bp3_rolling, ""},
        {bp0_defense, ""},
        {bpCatch_keeper, ""},
        {bpCatch_bowler, ""},
        {bp1_loft, ""},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(NetPracticeResultText(result).value_or(""), text) << static_cast<int>(result);
}

TEST(NetPracticeRules, ShotNamesAndWhichKindsAreLofted) {
    EXPECT_EQ(NetPracticeShotName(PlayType::None), std::nullopt);
    // Two values can share one name, as 1 and 25 do, so a name cannot be turned back into a single
    // PlayType.
    const std::pair<int, const char*> names[] = {
        {1, "Front Foot Defence"},
        {25, "Front Foot Defence"},
        {9, "Cover Drive"},
        {24, "Lofted Straight Drive"},
        {46, "Lofted Third Man Glance"},
        {53, "Unorthodox Loft Shot Brelton long on"},
    };
    for (const auto& [value, name] : names)
        EXPECT_EQ(NetPracticeShotName(static_cast<PlayType>(value)).value_or(""), name) << value;
    // The pairs 23/24 and 46/47 mark both ends of the lofted run. 53 has "Loft" in its name yet
    // counts as not lofted, so the answer cannot be read from the shot's name.
    const std::pair<int, bool> lofted[] = {{23, false}, {24, true}, {46, true}, {47, false}, {53, false}};
    for (const auto& [value, isLoft] : lofted)
        EXPECT_EQ(NetPracticeBattingController::IsLoftDrive(static_cast<PlayType>(value)), isLoft) << value;
}

// Each entry holds a length, its ground stroke and its lofted stroke. A mirrored swipe at 45 is
// looked up at 360 - 45 = 315, which the row from 270 to 360 covers, so the answer moves from the
// leg side to the off side.
TEST(NetPracticeRules, ALeftHandersSwipeReadsTheTableMirrored) {
    const std::vector<Shot> table = {
        {0, 90, {{BallLength::Good, PlayType::Stroke_LegGlance, PlayType::Loft_Scoop}}},
        {270, 360, {{BallLength::Good, PlayType::Stroke_CoverDrive, PlayType::Loft_LoftedOffDrive}}},
    };
    EXPECT_EQ(NetPracticePlayType(table, 45, BallLength::Good, false, false), PlayType::Stroke_LegGlance);
    EXPECT_EQ(NetPracticePlayType(table, 45, BallLength::Good, true, true), PlayType::Loft_LoftedOffDrive);
    // No row for the length, or for the angle: the nets have no defence to fall back on.
    EXPECT_EQ(NetPracticePlayType(table, 45, BallLength::Short, false, false), PlayType::None);
    // 180 falls in the gap between the rows, which end at 90 and start again at 270.
    EXPECT_EQ(NetPracticePlayType(table, 180, BallLength::Good, false, false), PlayType::None);
}

TEST(NetPracticeRules, ThePickersWordsChooseTheStyle) {
    using enum BowlingType;
    EXPECT_EQ(NetPracticeBowlingTypeOf("Right", "OffSpin"), RightArmOffSpin);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Left", "Fast"), LeftArmFast);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Left", "MediumFast"), LeftArmMediumFast);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Right", "LegSpin"), RightArmLegSpin);
    // Both words have to be known: a strange arm or a strange style gives nullopt, not some
    // default bowler.
    EXPECT_EQ(NetPracticeBowlingTypeOf("Both", "Fast"), std::nullopt);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Right", "Seam"), std::nullopt);
    EXPECT_EQ(NoBallRuleOf(RightArmFast).chance, 10);
    EXPECT_EQ(NoBallRuleOf(LeftArmLegSpin).chance, 20);
}

TEST(NetPracticeRules, EveryResultTheTableGivesHasPathsAndEveryInsideEdgeHitsTheStumps) {
    std::vector<ShotDestinationHolder> holders = MakeShotDestinations();
    std::vector<BallPath> own;
    const std::vector<ResultTarget> targets = NetPracticeResultTargets(holders, own);
    // Walks the enum by number, which relies on its values running without gaps from 0 to
    // bp0_loft. A result added after bp0_loft is not covered until this end moves with it.
    for (int value = 0; value <= static_cast<int>(StrikeResult::bp0_loft); ++value) {
        const auto result = static_cast<StrikeResult>(value);
        if (result == StrikeResult::bp_none || result == StrikeResult::bp_unconnected ||
            result == StrikeResult::bp_bodyhit)
            continue;
        const auto entry = std::ranges::find(targets, result, &ResultTarget::result);
        // Has to be an ASSERT, since the next check would otherwise dereference the end iterator.
        ASSERT_NE(entry, targets.end()) << value;
        EXPECT_FALSE(entry->targets.empty()) << value;
    }
    // own starts empty and receives its paths from NetPracticeResultTargets; each one has its
    // first waypoint at 100.75 on z, within 0.01.
    for (const BallPath& path : own) EXPECT_NEAR(path.getWayPointTargetAtPosition(0).z, 100.75f, 0.01f);
}

}  // namespace
}  // namespace game
