/*
 * Reads consequence tables both from small XML documents built here and from the shipped data. The
 * first test checks how an angle finds its sector, and the second walks the full table for gaps at
 * each difficulty.
 */
#include <pugixml.hpp>

#include "engine/host/preferences.h"
#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/records/data/game_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Consequences = support::EngineTest;

// Wraps the given shots in the least document around them, with one group for two fast bowling
// types. The result is empty when the table cannot be read.
std::optional<ConsequenceTable> Read(std::string_view shots) {
    pugi::xml_document document;
    document.load_string(fmt::format("<conseq><modes "
                                     "type='EASY'><group><bowling_types><t>right_arm_fast</"
                                     "t><t>left_arm_fast</t></bowling_types>{}</group></modes></conseq>",
                                     shots)
                             .c_str());
    return ConsequenceTable::Read(document, "EASY");
}

// Fills a single cell: lofted, good length, late. A query has to ask for the same three to find
// the result.
std::string Sector(std::string_view from, std::string_view to, std::string_view result) {
    return fmt::format(
        "<shot><swipe_from_angle>{}</swipe_from_angle><swipe_to_angle>{}</swipe_to_angle><stroke/"
        "><loft><ball_good><late>{}</late></ball_good></loft></shot>",
        from, to, result);
}

TEST_F(Consequences, TheFirstSectorThatHoldsTheAngleAnswers) {
    const auto table = Read(Sector("0", "30", "bp_nick") + Sector("30", "60", "bp4_oneboune") +
                            Sector("50", "55", "bp6_flat"));
    const auto at = [&](float angle) {
        return table->GetStrikeResult(BowlingType::LeftArmFast, angle, true, BallLength::Good,
                                      ActionTime::Late);
    };
    // A sector holds its lower angle but not its upper, so 30 belongs to the second one. The
    // bp_nick entry reads back as bp_unconnected. At 52 two sectors match and the earlier wins; 60
    // is in none.
    EXPECT_EQ(at(29), StrikeResult::bp_unconnected);
    EXPECT_EQ(at(30), StrikeResult::bp4_oneboune);
    EXPECT_EQ(at(52), StrikeResult::bp4_oneboune);
    EXPECT_EQ(at(60), StrikeResult::bp_none);
    EXPECT_FALSE(Read(Sector("0", "wide", "bp6_flat")));
}

TEST_F(Consequences, TheShippedTableIsCompleteEvenOverADamagedCopy) {
    WriteFile(profile / BattingConseqenceParcer::XML_FILE, "damaged");
    const auto parser = Node::Create("table")->Add<BattingConseqenceParcer>();
    for (int difficulty : {1, 2, 3}) {
        Preferences::SetInt(GameData::PREFS_MATCH_DIFFICULTY, difficulty);
        parser->Initialize();
        for (int bowler = 0; bowler < 8; ++bowler) {
            // One number stands for loft, timing and length. Cell 27 is lofted as it is at least
            // 20, has length 1 + 27 % 5 = 3 and timing 1 + 27 / 5 % 4 = 2.
            for (int cell = 0; cell < 5 * 4 * 2; ++cell) {
                for (float angle = 0; angle < 360; angle += 7) {
                    ASSERT_NE(parser->Table().GetStrikeResult(BowlingType(bowler), angle, cell >= 20,
                                                              BallLength(1 + cell % 5),
                                                              ActionTime(1 + cell / 5 % 4)),
                              StrikeResult::bp_none);
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
