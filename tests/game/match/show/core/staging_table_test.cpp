/*
 * Reads a small table of named figures from text and checks both the values and the refusals. In a
 * good table the typed readers find rows by name, and Done then accepts it. A bad table may be
 * refused when it is built, at the read or in Done: the three steps share one try block, and the
 * test looks only at how the message begins.
 */
#include "game/match/show/core/staging_table.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StagingTable, ReadsEachKindOfFigureAndRefusesABadRowByItsLine) {
    const std::string head = "// a set\nfigure | value | meaning\n";
    StagingTable table(
        head +
            "desk at | 0 3.4 9 | the desk\ndesk size | 26 6.8 | its face\n"
            "desk colour | #5A3A22 | dark wood\ntop colour | 0.5 0.25 1 | lighter\n"
            "dancers | 4 | in a row\nfirework | -330 0 -430 | left\nfirework | 330 0 -430 | right\n",
        "set.txt");
    EXPECT_EQ(table.Triple("desk at"), Vec3(0, 3.4f, 9));
    EXPECT_EQ(table.Pair("desk size"), Vec2(26, 6.8f));
    EXPECT_EQ(table.Tint("desk colour"), Color::FromHex(0x5A3A22));
    EXPECT_EQ(table.Tint("top colour"), Color(0.5f, 0.25f, 1));
    EXPECT_EQ(table.Number("dancers"), 4);
    // A name may stand in several rows when read with Triples, which keeps their order; "dancers"
    // given twice and read with Number is refused below.
    EXPECT_EQ(table.Triples("firework"), (std::vector<Vec3>{{-330, 0, -430}, {330, 0, -430}}));
    EXPECT_NO_THROW(table.Done());

    const struct {
        std::string rows;
        std::function<void(StagingTable&)> take;
        std::string error;
    } BAD[] = {
        {"desk at | 0 3.4 | the desk\n", [](auto& t) { t.Triple("desk at"); },
         "set.txt:3: \"desk at\" takes 3"},
        {"desk at | 0 high 9 | the desk\n", [](auto& t) { t.Triple("desk at"); },
         "set.txt:3: value is not a"},
        {"desk colour | #5A3A2 | dark\n", [](auto& t) { t.Tint("desk colour"); }, "set.txt:3: not a colour"},
        {"dancers | 4 | a row\ndancers | 5 | again\n", [](auto& t) { t.Number("dancers"); }, "set.txt:4: "},
        {"dancers | 4 | a row\ndesk | 1 | old\n", [](auto& t) { t.Number("dancers"); },
         "set.txt:4: no figure is called \"desk\""},
        {"dancers | 4 | a row\n",
         [](auto& t) {
             // Reading the good row first leaves the missing one as the complaint, which names the
             // file but no line.
             t.Number("dancers");
             t.Pair("desk size");
         },
         "set.txt: no \"desk size\""},
        {"firework | 1 2 3 | one\n", [](auto& t) { t.Triples("fireworks"); }, "set.txt:3: no figure is"},
    };
    for (const auto& each : BAD) {
        try {
            StagingTable bad(head + each.rows, "set.txt");
            each.take(bad);
            bad.Done();
            // Reached when nothing threw, so a bad table that is accepted fails the test.
            ADD_FAILURE() << each.rows;
        } catch (const std::runtime_error& refused) {
            EXPECT_TRUE(std::string_view(refused.what()).starts_with(each.error)) << refused.what();
        }
    }
}

}  // namespace
}  // namespace game
