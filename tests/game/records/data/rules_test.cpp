/*
 * Checks the rule functions and small records that need no scene: the choice of a computer
 * opponent, skill growth, weighted chance, kit-bag offers, tickets, match history and the career
 * tables. Most tests walk a table of inputs with their expected results. Where a rule draws random
 * numbers, the test first scripts the draws in the order in which the rule takes them.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "base/strings.h"
#include "game/records/data/cards.h"
#include "game/records/data/career_tables.h"
#include "game/records/data/computer_opponent.h"
#include "game/records/data/save_document.h"
#include "game/records/data/store_card_data.h"
#include "game/records/data/tournament_ticket_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

using enum AI_DIFFICULTY;

TEST(TestOutput, PrintsAGameEnumByItsNameElseByItsNumber) {
    EXPECT_EQ(testing::PrintToString(CardLevel::Legendary), "Legendary (3)");
    EXPECT_EQ(testing::PrintToString(CardType::HelmetCard), "3");
}

// The rows build up so that each rule meets one that outranks it. With 3 as the fifth field, draw
// 24 falls in one band and 25 already in the next. The last row has 5 wins and a zero fourth
// field, like the row above it, yet gives AI_Lose because its first field is 1 instead of 9.
TEST(ComputerOpponent, LaterCasesOverruleEarlierOnes) {
    struct Case {
        UserForm user;
        double roomDraw;
        AI_DIFFICULTY difficulty;
        bool skipsSearch;
    };
    // The limits are drawn as 5 wins and 5 losses.
    const Case cases[] = {
        {{9, 0, 0, 10, 3}, 24, AI_SlowStart_Lose, false},
        {{9, 0, 0, 10, 3}, 25, AI_AggressiveStart_Lose, false},
        {{9, 0, 0, 10, 4}, 29, AI_Competitive_Win, false},
        {{9, 4, 5, 10, 5}, 64, AI_AggressiveStart_Lose, false},
        {{9, 5, 0, 10, 0}, 99, AI_Competitive_Win, true},
        {{9, 5, 0, 10, 0, true}, 99, AI_Competitive_Lose, true},
        {{9, 0, 6, 10, 0}, 99, AI_Competitive_Lose, true},
        {{9, 5, 0, 0, 0}, 99, AI_Competitive_Lose, true},
        {{1, 5, 0, 0, 0}, 99, AI_Lose, true},
    };
    for (const Case& c : cases) {
        // The order matters: the room's draw is taken first, then the two limits.
        Random().Script({c.roomDraw, 5, 5});
        const OpponentPlan plan = PlanOpponent(AI_Competitive_Win, AI_Win, c.user);
        // The pointer difference is the row's index, which names the failing row.
        EXPECT_EQ(plan.difficulty, c.difficulty) << &c - cases;
        EXPECT_EQ(plan.skipsHumanSearch, c.skipsSearch) << &c - cases;
    }
    EXPECT_EQ(PlanOpponent(AI_Competitive_Win, AI_Win, {9, 0, 0, 10, 6}).difficulty, AI_Win)
        << "a room without bands";
}

TEST(Skills, RiseFromTheGradesFirstLevelToTheTop) {
    // A skill text holds its lowest and highest value, and level 15 is the top. Common starts at
    // level 1, so level 8 is halfway from 40 to 90, which is 65. Rare starts at 5, so 10 is its
    // halfway point, and level 4 runs on below the start to 35.
    const std::tuple<CardLevel, int, float> cases[] = {
        {CardLevel::Common, 1, 40},     {CardLevel::Common, 8, 65}, {CardLevel::Rare, 10, 65},
        {CardLevel::Legendary, 10, 40}, {CardLevel::Epic, 15, 90},  {CardLevel::Rare, 4, 35}};
    for (const auto& [grade, level, skill] : cases) {
        PlayerCard card{{.card_grade = grade}};
        card.bow_tech_med = "40/90";
        EXPECT_FLOAT_EQ(SkillsAtLevel(card, level).bow_tech_med, skill);
    }
}

TEST(Skills, TheBowlersStrongestKindDecidesTheContest) {
    // Spin and fast tie at 60, and spin wins the tie.
    const Player bowler{.bow_Spin = 60, .bow_Slow = 10, .bow_Fast = 60};
    EXPECT_EQ(Utility::getBowlerSkill(bowler), "spin");
    // Spin is compared with spin alone: 60 / (60 + 20) = 0.75. The batsman's 99 against fast
    // bowling plays no part.
    EXPECT_FLOAT_EQ(
        Utility::getComparisionValueBetweenBatsmenAndBowler(bowler, {.bat_Spin = 20, .bat_Fast = 99}), 0.75f);

    // Players of the team lists have only their overall skills; with none at all they are even, so a
    // batsman's timing can still be graded.
    const Player listedBowler{.battingSkill = 20, .bowlingSkill = 75};
    EXPECT_FLOAT_EQ(Utility::getComparisionValueBetweenBatsmenAndBowler(listedBowler, {.battingSkill = 25}),
                    0.75f);
    EXPECT_FLOAT_EQ(Utility::getComparisionValueBetweenBatsmenAndBowler({}, {}), 0.5f);
}

TEST(Chance, WeightsAndPercentagesHaveTheirEdges) {
    // The weights add up to 4. Draw 0 falls on index 0, and draws 1 to 3 on index 2, because an
    // entry of weight zero takes up no room.
    for (const auto& [draw, index] : {std::pair(0, 0), {1, 2}, {3, 2}}) {
        Random().Script({double(draw)});
        EXPECT_EQ(Utils::ChooseWeightedRandom(std::vector{1, 0, 3, 0}), index);
    }
    EXPECT_EQ(Utils::ChooseWeightedRandom(std::vector{0, 0}), 0);
    // The limit itself counts as a hit: 30 passes at 30 percent and 31 does not.
    Random().Script({30, 31});
    EXPECT_TRUE(Utility::ProbablityPercent(30));
    EXPECT_FALSE(Utility::ProbablityPercent(30));
}

TEST(Records, KitBagOffersRoundTheirDiscountUp) {
    // 850 down to 600 saves 29.4 percent, shown as 30. Equal prices, zeros, a single price or text
    // that is no number turn the offer off.
    const std::tuple<const char*, bool, float> cases[] = {
        {"850/680", true, 20}, {"850/600", true, 30}, {"1950/1300", true, 34}, {"250/250", false, 0},
        {"0/0", false, 0},     {"850", false, 0},     {"a/b", false, 0}};
    for (const auto& [text, isOn, discount] : cases) {
        const SingleKitBagOffer offer = SingleKitBagOffer::Parse("UK01", text);
        EXPECT_EQ(std::pair(offer.isOfferEnabled, offer.discountPercentage), std::pair(isOn, discount))
            << text;
    }
}

TEST(Records, TicketsStopAtZeroAndHistoryAtEightMatches) {
    TournamentTicketData tickets(1, -2, 5);
    // Bronze would fall to -2 and silver starts at -2; both end at 0.
    tickets.ReduceTickets(3, 0, 1);
    EXPECT_EQ(ToJsonText(tickets), R"({"bronzeTickets":0,"silverTickets":0,"goldTickets":4})");
    EXPECT_EQ(WithMatchAppended("1;2;3;4;5;6;7;8;", "9"), "2;3;4;5;6;7;8;9;");
}

TEST(Career, StagesCycleAndEveryFixtureHasAName) {
    using namespace GameData;
    // From stage 23 on, the ids repeat every eight: 23 and 31 agree, as do 22 and 30.
    for (const auto& [number, id] :
         {std::pair(1, "STREET_P"), {22, "WC_TC"}, {23, "BSL_TC"}, {30, "WC_TC"}, {31, "BSL_TC"}})
        EXPECT_EQ(CareerStageId(number), id);
    EXPECT_EQ(MYCAREER_MATCHTYPES_NAMES.size(), 109u);
    for (const auto& [id, stage] : MY_CAREER_STAGES) {
        for (const std::string& code : Split(MY_CAREER_STAGE_MATCHTYPES.at(id), ";"))
            EXPECT_TRUE(code.empty() || MYCAREER_MATCHTYPES_NAMES.contains(code)) << code;
    }
}

}  // namespace
}  // namespace game
