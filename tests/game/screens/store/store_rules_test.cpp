/*
 * Tests the rules behind the store: card prices, offers, countdowns, purchase reports, the daily
 * calendar and the daily objectives. The functions get their time, records and catalogue as
 * arguments, so a test can stand exactly on an edge. The calendar and objectives functions also
 * change the record they are given, and their tests rely on the order of the calls. The home offer
 * draws from the shared random source, which is scripted for each case.
 */
#include "game/records/store/store_rules.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "game/live/store/daily_calendar.h"
#include "game/live/store/home_offer_choice.h"
#include "game/player/store/purchaser.h"
#include "game/screens/store/daily_objectives_manager.h"

namespace game {
namespace {

// Four hours before midnight, which the objectives test counts on.
const DateTime MONDAY_EVENING({.year = 2030, .month = 6, .day = 3, .hour = 20});

TEST(StoreRules, TheLastCopiesOfACardAreNeverOversold) {
    // Fourteen steps of 20 cards each, so level 14 has the last step and level 15 is the top. With
    // 17 of 20 cards at level 14 only 3 copies are still of use, and with 16 only 4. At level 13
    // the whole step of 10 is sold, since more levels follow.
    const UnlockCardConfig upgrades{std::vector(14, 20), std::vector(14, 1)};
    struct Case {
        CardProperties card;
        int stepCash;
        Division division;
        CopiesForCash expected;
    };
    const Case cases[] = {
        {{13, 17}, 100, Division::Whole, {10, 100}}, {{14, 17}, 100, Division::Whole, {3, 100}},
        {{14, 17}, 100, Division::Exact, {3, 100}},  {{14, 17}, 4, Division::Whole, {3, 6}},
        {{14, 16}, 4, Division::Exact, {4, 10}},     {{14, 25}, 100, Division::Whole, {}},
        {{15, 0}, 100, Division::Whole, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepPrice({10, {c.stepCash}}, CardLevel::Common, c.card, upgrades, c.division), c.expected)
            << "level " << c.card.currentLevel << " with " << c.card.currentCardsForNextLevel;
    }
}

TEST(StoreRules, TheOfferPlayerIsTheBestWhoIsNotRuledOut) {
    // The owned cards point into this catalogue while it grows. A deque keeps its elements in
    // place when one is added at the end, where a vector could move them and leave the pointers
    // dangling.
    std::deque<PlayerCard> catalogue;
    std::deque<UserPlayerCard> owned;
    for (const int level : {15, 9, 7, 7, 2}) {
        PlayerCard& card = catalogue.emplace_back();
        card.id = std::to_string(catalogue.size());
        card.battingskill = 80;
        owned.push_back({&card, {level, 0}, {}});
    }
    StoreCardData config;
    config.allCards.emplace_back().id = "2";
    // Card 1 is at the top level and card 2 is already in the store's list. Cards 3 and 4 tie at
    // level 7, and the earlier one wins.
    EXPECT_EQ(ChooseOfferPlayer(owned, config, {}), "3");
    EXPECT_EQ(ChooseOfferPlayer(owned, config, {"3", "4"}), "5");
    EXPECT_EQ(ChooseOfferPlayer(owned, config, {"3", "4", "5"}), "");
    config.menuCardDealsLastCardType = 1;
    EXPECT_EQ(ChooseOfferPlayer(owned, config, {}), "3") << "with no bowlers, anyone will do";
}

TEST(StoreRules, TheCoinPackIsTheSmallestThatCovers) {
    const NotEnoughCoinsStoreData rows[] = {{1000}, {2000}, {5000}, {2000}};
    // Two rows of 2000 cover 1800, and the later one is taken. When no row covers the sum, as with
    // 5001, the answer is 0.
    EXPECT_EQ(CoinRowFor(1800, rows), 3);
    EXPECT_EQ(CoinRowFor(5000, rows), 2);
    EXPECT_EQ(CoinRowFor(5001, rows), 0);
}

TEST(StoreRules, CountdownsKeepTheZerosInTheMiddle) {
    // 86584 seconds are 1 day, 0 hours, 3 minutes and 4 seconds. The deal text leaves out leading
    // units that are zero but keeps the 0h after a day. The offer text has three units in both
    // cases: it drops the seconds when there is a day, and otherwise keeps even a leading 0h.
    EXPECT_EQ(DealCountdownText(TimeSpan::FromSeconds(86400 + 184)), "1d:0h:3m:4s");
    EXPECT_EQ(DealCountdownText(TimeSpan::FromSeconds(309)), "5m:9s");
    EXPECT_EQ(OfferCountdownText(TimeSpan::FromSeconds(86400 + 184)), "1d : 0h : 3m");
    EXPECT_EQ(OfferCountdownText(TimeSpan::FromSeconds(309)), "0h : 5m : 9s");
}

TEST(StoreRules, TheHomeOfferFollowsThePlayersExperience) {
    struct Case {
        OfferSituation situation;
        std::initializer_list<double> rolls;
        const char* expected;
    };
    const Case cases[] = {
        {{.matchesPlayed = 2, .combo = "Combo_1", .hasStarterPack = true}, {0}, "Combo_1"},
        {{.matchesPlayed = 3, .combo = "Combo_1", .hasStarterPack = true}, {0}, STARTER_PACK_OFFER},
        {{.matchesPlayed = 3, .combo = "Combo_1"}, {0}, "none"},
        {{.matchesPlayed = 4, .combo = "Combo_1", .kitIds = {"VK01"}}, {59}, "VK01"},
        {{.matchesPlayed = 10, .combo = "Combo_1", .kitIds = {"VK01"}, .hasStarterPack = true},
         {60, 80},
         STARTER_PACK_OFFER},
        {{.matchesPlayed = 5, .cardIds = {"7"}, .kitIds = {"UK01"}}, {0, 1}, "UK01"},
        {{.matchesPlayed = 5, .hasChosenBefore = true, .combo = "Combo_2"}, {0, 90}, "none"},
        {{.matchesPlayed = 11, .cardIds = {"7"}}, {0, 50}, "SK01"},
        {{.matchesPlayed = 11, .hasChosenBefore = true, .combo = "Combo_1", .cardIds = {"7", "8"}},
         {0, 69, 50, 50},
         "8"},
    };
    for (const Case& c : cases) {
        Random().Seed(1);
        // The rolls are given anew for each case, in the order the choice draws them. A 59 leads
        // to the kit, while a 60 followed by an 80 leads to the starter pack.
        Random().Script(c.rolls);
        EXPECT_EQ(ChooseHomeOffer(c.situation).value_or("none"), c.expected) << "case " << &c - cases;
    }
}

TEST(StoreRules, APurchaseReportsItsCountCountryAndFamily) {
    using enum E_EVENT_NAME;
    // The expected lists stand in parentheses because the macro would otherwise split them at the
    // commas inside the braces. Their order counts too.
    EXPECT_EQ(PurchaseEvents("prefs_iap_cash_5", 1, "IN"),
              (std::vector{IAP_Cash_Pack5, PurchaseCount_1, PurchaseCountry_IND, CashPack5_Success}));
    // A sixth purchase reports both that it is over 2 and that it is over 5. GB adds no country
    // event.
    EXPECT_EQ(PurchaseEvents("prefs_iap_gold_4", 6, "GB"),
              (std::vector{PurchaseCount_GreaterThan2, PurchaseCount_GreaterThan5, Tickets_Gold_Success,
                           GoldPack3_Success}));
    EXPECT_EQ(PurchaseEvents("prefs_iap_vip_kit_offer_25", 2, ""),
              (std::vector{PurchaseCount_2, KitBag_VIP_Success}));
}

TEST(DailyCalendar, AClaimIsDueAfterADayAndTheStreakLastsTwo) {
    struct Case {
        double hoursLater;
        bool isDue;
        int nextRow;
    };
    for (const Case& c : {Case{23.99, false, 5}, {24, true, 5}, {47.99, true, 5}, {48, true, 0}}) {
        UserDailyRewardData record;
        record.claimedDaysCount = 4;
        // Claiming row 4 moves the record on to row 5, which stays next until two full days have
        // passed.
        ClaimDay(record, MONDAY_EVENING, 28);
        // The check comes before the count is read, because it is the check that sends a broken
        // streak back to row 0.
        EXPECT_EQ(CheckDue(record, MONDAY_EVENING.AddHours(c.hoursLater), 28), c.isDue) << c.hoursLater;
        EXPECT_EQ(record.claimedDaysCount, c.nextRow) << c.hoursLater;
    }
}

TEST(DailyCalendar, ItWrapsAndSurvivesADamagedRecord) {
    // Neither the unreadable date nor a row of 99 in a calendar of 28 may stop the player: a claim
    // is due, and it starts from row 0.
    UserDailyRewardData record{"not a date", "", 99};
    StartCalendar(record, MONDAY_EVENING);
    EXPECT_TRUE(CheckDue(record, MONDAY_EVENING, 28));
    EXPECT_EQ(record.claimedDaysCount, 0);

    record.claimedDaysCount = 27;
    // The claim returns the row that was claimed, here the last one, and the record wraps to the
    // first.
    EXPECT_EQ(ClaimDay(record, MONDAY_EVENING, 28), 27);
    EXPECT_EQ(record.claimedDaysCount, 0);
}

TEST(DailyCalendar, RemindersNameTheNextRewardAndMilestone) {
    std::vector<DailyRewardData> calendar(28, {1, 4, "bat", 1});
    // Row 6 is the milestone. Seen from row 2 it is 4 days off, which is the number in the third
    // message.
    calendar[6] = {7, 3, "player", 4};
    const auto ordinary = DailyReminders(calendar, 2);
    ASSERT_EQ(ordinary.size(), 3u);
    EXPECT_EQ(ordinary[1].message, "Claim your 4 COMMON BAT CARD reward now!");
    EXPECT_EQ(ordinary[2].message, "Just 4 more days to Claim your NEW LEGEND PLAYER CARD");

    const auto milestone = DailyReminders(calendar, 6);
    ASSERT_EQ(milestone.size(), 2u);
    // At the milestone itself there is no countdown left to send, and the two reminders share one
    // id.
    EXPECT_EQ(milestone[0].id, milestone[1].id);
}

TEST(DailyObjectives, ASetLastsUntilMidnightExactly) {
    UserDailyObjectivesData objectives;
    const DateTime midnight = RefreshObjectives(objectives, MONDAY_EVENING);
    EXPECT_EQ(midnight, MONDAY_EVENING.AddHours(4));

    objectives.objOneComplete = objectives.objTwoComplete = objectives.objThreeComplete = true;
    // One second before midnight the set still stands, and this refresh is what completes the
    // fourth objective once the other three are done. At midnight itself all of them are cleared
    // and the next end is a day later.
    RefreshObjectives(objectives, midnight.AddSeconds(-1));
    EXPECT_TRUE(objectives.objFourComplete);
    EXPECT_EQ(RefreshObjectives(objectives, midnight), midnight.AddDays(1));
    EXPECT_FALSE(objectives.objOneComplete || objectives.objFourComplete);
}

}  // namespace
}  // namespace game
