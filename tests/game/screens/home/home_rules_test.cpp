/*
 * Checks the rules behind the home screen by calling them directly, with no screen or deck set up.
 * Most tests are tables of inputs on either side of a limit, so a moved limit shows as one failing
 * row. The wheel and the gifts take their random draw as a function, which lets a test fix the
 * numbers drawn and see which range was asked for.
 */
#include <gtest/gtest.h>

#include "game/screens/home/home_ui_manager.h"
#include "game/screens/home/modes.h"
#include "game/screens/home/older_store.h"
#include "game/screens/home/quality_presets.h"
#include "game/screens/home/settings_ui_manager.h"
#include "game/screens/home/spin_wheel.h"
#include "game/screens/home/topbar_manager.h"
#include "game/screens/home/tournaments.h"

namespace game {
namespace {

TEST(HomeRules, TheTopBarShowsTheLevelAndItsProgress) {
    struct Case {
        int xp;
        const char* level;
        const char* progress;
        float fill;
    };
    // The text shows the total XP against the next level's mark, but the bar fills within the
    // level: 1000 is 300 past the 700 of level 2, hence 300 / 350. At exactly 350 the level rises
    // and the bar is empty.
    for (const Case& row :
         {Case{0, "Level 0", "0/350 XP", 0}, Case{349, "Level 0", "349/350 XP", 349 / 350.f},
          Case{350, "Level 1", "350/700 XP", 0}, Case{1000, "Level 2", "1000/1050 XP", 300 / 350.f}}) {
        const XpProgress shown = XpProgressOf(row.xp);
        EXPECT_EQ(shown.levelText, row.level) << row.xp;
        EXPECT_EQ(shown.progressText, row.progress) << row.xp;
        EXPECT_FLOAT_EQ(shown.fill, row.fill) << row.xp;
    }
    EXPECT_EQ(CountdownText(119.6f), "02:00") << "59.6 s round up to a whole minute";
    // The odd 1.2 seconds go down to 1, where the 59.6 above went up and carried into the minutes.
    EXPECT_EQ(CountdownText(61.2f), "01:01");
    EXPECT_EQ(CountdownText(0), "00:00");
}

TEST(HomeRules, TheUpdatePromptComparesVersionsNumberByNumber) {
    EXPECT_TRUE(home::ShowsUpdatePrompt("1.4.0", "1.3.8", false));
    EXPECT_FALSE(home::ShowsUpdatePrompt("1.4.0", "1.3.8", true)) << "put off";
    EXPECT_TRUE(home::ShowsUpdatePrompt("1.3.10", "1.3.9", false)) << "not 1310 against 139 either way";
    EXPECT_FALSE(home::ShowsUpdatePrompt("1.3.10", "1.4.0", false)) << "without the dots 1310 would beat 140";
    // An empty, padded, older or wordy version brings up no prompt, so a bad answer about the
    // newest version does not bother the player.
    for (const char* none : {"", "-1", " 1.3.8 ", "1.3.7", "later"})
        EXPECT_FALSE(home::ShowsUpdatePrompt(none, "1.3.8", false)) << none;
}

TEST(HomeRules, StatisticsGiveTheStrikeRateOnlyWithBalls) {
    // 37 runs from 29 balls is 127.586, rounded to two places.
    EXPECT_EQ(home::StrikeRateText(37, 29), "127.59");
    EXPECT_EQ(home::StrikeRateText(0, 4), "0.00");
    // No balls gives no text at all instead of a division by zero; 0 runs from 4 balls is still a
    // rate.
    EXPECT_EQ(home::StrikeRateText(12, 0), std::nullopt);
}

TEST(HomeRules, GraphicsFollowTheProcessorsAndThePresetsTheirNames) {
    // The limits are 8 and 5 processors: 7 falls to level 2, 4 to level 1.
    for (const auto [processors, level] : {std::pair{16, 3}, {8, 3}, {7, 2}, {5, 2}, {4, 1}, {1, 1}})
        EXPECT_EQ(FirstGraphicsLevel(processors), level) << processors;
    EXPECT_EQ(QualityPresetIndex("FASTEST"), 0);
    EXPECT_EQ(QualityPresetIndex("fast"), 1);
    EXPECT_EQ(QualityPresetIndex("Simple"), 2);
    // An unknown name gives -1, which callers must not use as an index.
    EXPECT_EQ(QualityPresetIndex("Beautiful"), -1);
}

TEST(HomeRules, SelectorsGoRound) {
    // Ids run from 1 to the count, not from 0, so going back from 1 lands on the count itself.
    EXPECT_EQ(settings::PreviousId(1, 4), 4);
    EXPECT_EQ(settings::NextId(4, 4), 1);
    EXPECT_EQ(settings::PreviousId(1, 2), 2) << "the camera's previous from PRO is BROADCAST";
    EXPECT_EQ(settings::NextId(1, 2), 2);
}

TEST(HomeRules, AFormatIsOfferedByItsOwnRuleAndNeverTwice) {
    using enum tournaments::Offer;
    struct Case {
        int format, level, coins;
        bool unlocked;
        tournaments::Offer offer;
    };
    // What a shortfall brings depends on the format: one coin too few is a pop-up for 3 but
    // nothing for 5, and a low level is a message for 17 but nothing for 9. Format 9 needs both,
    // and its level comes first: at 11 a million coins change nothing, at 12 the coins decide.
    // Formats 7 and 12 are still to come, even when marked as unlocked.
    const Case cases[] = {
        {11, 0, 0, false, UnlockPopup},         {3, 0, 349'999, false, NotEnoughPopup},
        {3, 0, 350'000, false, UnlockPopup},    {5, 0, 199'999, false, Nothing},
        {5, 0, 200'000, false, UnlockPopup},    {17, 5, 0, false, LevelMessage},
        {17, 6, 0, false, UnlockPopup},         {9, 11, 1'000'000, false, Nothing},
        {9, 12, 1'000'000, false, UnlockPopup}, {9, 12, 100'000, false, NotEnoughPopup},
        {7, 99, 9'999'999, false, ComingLater}, {12, 0, 0, true, ComingLater},
        {11, 0, 100'000, true, Nothing},        {8, 0, 700'000, true, Nothing},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(tournaments::OfferFor(row.format, row.level, row.coins, row.unlocked), row.offer)
            << row.format << " at level " << row.level << " with " << row.coins;
    }
    // The question spells out 0 coins where the price tag below says free.
    EXPECT_EQ(tournaments::UnlockQuestion(11), "WOULD YOU LIKE TO UNLOCK ASIAN CUP FOR 0 COINS?");
    EXPECT_EQ(tournaments::UnlockQuestion(9), "WOULD YOU LIKE TO UNLOCK WORLD T20 CUP FOR 500000 COINS?");
    EXPECT_EQ(tournaments::UnlockQuestion(17), "DO YOU WISH TO UNLOCK KVR CLASH OF FANS LEAGUE NOW?");
    EXPECT_EQ(tournaments::PriceTag(3, false), "350000 COINS");
    EXPECT_EQ(tournaments::PriceTag(11, false), "FREE TO UNLOCK");
    EXPECT_EQ(tournaments::PriceTag(9, false), "LEVEL 12 + 500000 COINS");
    EXPECT_EQ(tournaments::PriceTag(17, false), "LEVEL 6");
    EXPECT_TRUE(tournaments::PriceTag(3, true).find("UNLOCKED") != std::string::npos);
    EXPECT_EQ(tournaments::NotEnoughText(3),
              "TO UNLOCK PREMIER LEAGUE CUP YOU NEED 350000 COINS...\nPLEASE GO TO STORE FOR MORE OPTIONS!");
}

/// Hands out the draws it was given, in order.
spin::Draw Scripted(std::vector<int> draws) {
    // Ignores the range asked for. One draw more than was scripted makes at() throw and fails the
    // test, so an empty script also proves that nothing was drawn.
    return [draws = std::move(draws), next = size_t(0)](int, int) mutable { return draws.at(next++); };
}

TEST(SpinRules, TheFirstSpinsOfAPeriodAreScripted) {
    std::string check;
    // The leading 7 is the segment to fall back on when no script applies. The flag marks the
    // first spin ever, which goes by its own table whatever the count.
    EXPECT_EQ(spin::ChooseSegment(7, true, 0, check, Scripted({59})), 0);
    EXPECT_EQ(check, "0");
    EXPECT_EQ(spin::ChooseSegment(7, true, 2, check, Scripted({60})), 4) << "the first spin ever wins tokens";

    struct Case {
        int count;
        int draw;
        int segment;
    };
    // Each count has its own limits: 59 and 60 part segments 1 and 5 on the first spin, 69 and 70
    // part 9 and 0 on the second.
    for (const Case& row : {Case{0, 59, 1}, {0, 60, 5}, {0, 90, 11}, {1, 69, 9}, {1, 70, 0}, {1, 95, 4}}) {
        // Set anew for each row because the call appends its result to the string.
        check = "1";
        EXPECT_EQ(spin::ChooseSegment(7, false, row.count, check, Scripted({row.draw})), row.segment)
            << "count " << row.count << ", draw " << row.draw;
    }
    check = "1";
    spin::ChooseSegment(7, false, 1, check, Scripted({10}));
    EXPECT_EQ(check, "1/9");
    // From the fourth spin on, the given 7 comes back with no draw, and the record stays as it
    // was.
    EXPECT_EQ(spin::ChooseSegment(7, false, 3, check, Scripted({})), 7) << "then the weighted choice";
    EXPECT_EQ(check, "1/9");
}

TEST(SpinRules, TheThirdSpinIsCorrectedOnlyWithTwoEarlierResults) {
    std::string check = "0/4";
    // A first draw of 99 alone would give 10, as the loop at the end shows. After the pair 0/4 a
    // second draw decides instead: 49 gives 4, 50 gives 0.
    EXPECT_EQ(spin::ChooseSegment(7, false, 2, check, Scripted({99, 49})), 4);
    check = "0/4";
    EXPECT_EQ(spin::ChooseSegment(7, false, 2, check, Scripted({99, 50})), 0);
    check = "5/9";
    EXPECT_EQ(spin::ChooseSegment(7, false, 2, check, Scripted({10, 90})), 10);
    check = "0/0";
    EXPECT_EQ(spin::ChooseSegment(7, false, 2, check, Scripted({10, 89})), 4);
    EXPECT_EQ(check, "0/0/4");
    // Empty, a single result, or one that is no number: the correction is left out and just one
    // draw is taken, since a second would throw.
    for (const char* few : {"", "4", "x/9"}) {
        check = few;
        EXPECT_EQ(spin::ChooseSegment(7, false, 2, check, Scripted({99})), 10)
            << "'" << few << "' is no pair";
    }
}

TEST(SpinRules, TheWheelWeighsItsSegmentsAndSlowsToItsMark) {
    constexpr int CHANCES[] = {20, 20, 10, 5, 3, 10, 5, 3, 10, 10, 1, 1};
    EXPECT_EQ(spin::WeightedChoice(CHANCES, 0), 0);
    // The chances add up to 98, not 100, and the draw runs in thousandths of that sum. The first
    // segment therefore ends at 20 / 98, about 204: 203 is still inside, 205 is in the next.
    EXPECT_EQ(spin::WeightedChoice(CHANCES, 203), 0);
    EXPECT_EQ(spin::WeightedChoice(CHANCES, 205), 1);
    EXPECT_EQ(spin::WeightedChoice(CHANCES, 999), 11);
    EXPECT_TRUE(spin::PaysTokens(0));
    EXPECT_FALSE(spin::PaysTokens(11));
    // Full speed of 400 with 5 of 7 and the angle still off the mark; 40 once both pairs agree.
    EXPECT_FLOAT_EQ(spin::StoppingSpeed(400, 40, 5, 7, 0, -135), 400);
    EXPECT_FLOAT_EQ(spin::StoppingSpeed(400, 40, 7, 7, -135, -135), 40);
}

TEST(SpinRules, GiftsAreTokensEveryFifthAndCoinsByTheWallet) {
    // The count is of gifts opened before this one, so 4, 9 and 14 stand for the fifth, tenth and
    // fifteenth. The very first gives tokens too.
    for (const int opened : {0, 4, 9, 14})
        EXPECT_TRUE(spin::GiftFor(opened, 3, 0, Scripted({10})).tokens) << opened;
    for (const int opened : {1, 2, 3, 5}) EXPECT_FALSE(spin::GiftFor(opened, 3, 0, Scripted({250})).tokens);
    EXPECT_EQ(spin::GiftFor(0, 6, 0, Scripted({})).amount, 1) << "more than five tokens: one";
    // With five tokens or fewer the draw decides: 25 gives one, 26 gives two.
    EXPECT_EQ(spin::GiftFor(0, 5, 0, Scripted({26})).amount, 2);
    EXPECT_EQ(spin::GiftFor(0, -1, 0, Scripted({25})).amount, 1);

    int low = 0, high = 0;
    // The lambda packs the range it was asked for into one number, 200 and 500 into 200'500. The
    // upper end is exclusive, so 499 is the most that can be drawn.
    spin::GiftFor(1, 0, 20'000, [&](int min, int max) { return low = min * 1000 + max; });
    spin::GiftFor(1, 0, 20'001, [&](int min, int max) { return high = min * 1000 + max; });
    EXPECT_EQ(low, 200'500) << "200 to 499 at 20000 coins";
    EXPECT_EQ(high, 50'300) << "50 to 299 above";
}

TEST(OlderStoreRules, PlaceholdersAndOfferTimes) {
    EXPECT_TRUE(older_store::IsDefaultString("?"));
    // Some prices written like real ones count as placeholders too, while RS 250 does not, so the
    // look of a price is not enough to tell.
    EXPECT_TRUE(older_store::IsDefaultString("RS 1,999 ONLY"));
    EXPECT_TRUE(older_store::IsDefaultString("RS 100"));
    EXPECT_FALSE(older_store::IsDefaultString("RS 250"));
    EXPECT_FALSE(older_store::IsDefaultString("??"));
    // 26 hours split into 1 day and 2 hours. Under a day, the day part is dropped, but the hours
    // stay as 00.
    EXPECT_EQ(older_store::OfferTimeText(TimeSpan::FromSeconds(((1 * 24 + 2) * 60 + 3) * 60 + 4)),
              "01d :02hr :03m :04s");
    EXPECT_EQ(older_store::OfferTimeText(TimeSpan::FromSeconds(3 * 60 + 4)), "00hr :03m :04s");
    EXPECT_EQ(InAppData::InAppItemsRefId.at("prefs_iap_700000_coins"), 4);
}

}  // namespace
}  // namespace game
