// What comes over the two-innings result screen: a rating request, else a gift, else the offers; and the
// match's earnings counted into the older top bar.
#include <functional>

#include <gtest/gtest.h>

#include "engine/host/preferences.h"
#include "game/match/show/hud/in_game_offer_handler.h"
#include "game/match/show/hud/rate_us_script.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/game_data.h"
#include "game/screens/home/spin_wheel.h"
#include "support/ui_test.h"

namespace game {
namespace {

// Loads the result screen's layout by itself, with no match behind it, so that a case can set the
// record and the result directly. Open and Close bracket a case, and each case gets a fresh
// layout.
class ResultPrompts : public support::UiTest {
protected:
    /// The screen and the offers as a match leaves them, the record read before this match is counted.
    StatsMenu& Open(StatsMenu::Result result, int matchesWon, int matchesPlayed) {
        // The record is stored before the layout loads, so whatever the screen reads as it starts
        // or shows finds the figures of this case.
        Preferences::SetInt("S_MATCHES_WON", matchesWon);
        Preferences::SetInt("S_MATCHES_PLAYED", matchesPlayed);
        screen = LoadLayout("match/stats_menu");
        offers = screen->GetInChildren<InGameOfferHandler>();
        RunFrame();
        StatsMenu& menu = *screen->GetInChildren<StatsMenu>();
        // The result has to be in place before the screen is shown, as what comes up over it
        // depends on how the match ended.
        menu.SetResult(result);
        menu.Show(true);
        RunFor(SETTLING_TIME);
        return menu;
    }

    void Close() {
        screen->Destroy();
        // Lets the destruction take effect before the next case loads widgets under the same
        // paths.
        RunFrame();
    }

    Ref<Node> screen;
    Ref<InGameOfferHandler> offers;
};

TEST_F(ResultPrompts, ARatingComesFirstThenAGiftAndTheOffersOnlyWhenNeitherIsUp) {
    using enum StatsMenu::Result;
    struct Case {
        StatsMenu::Result result;
        int won, played;
        // The last two columns are the state of the offers before and after the gift step. A row
        // without a gift skips that step, so its two values are equal.
        bool rating, gift, offersAtOnce, offersAfterTheGift;
    } const cases[] = {
        {Win, 6, 9, true, false, false, false},     {Win, 2, 9, false, true, false, true},
        {Tied, 6, 10, false, true, false, false},   {Loose, 6, 9, false, false, true, true},
        {Loose, 6, 10, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.result) << " after " << c.won << " won of " << c.played);
        Open(c.result, c.won, c.played);
        EXPECT_EQ(CanTap("rateUs/star1"), c.rating);
        EXPECT_EQ(CanTap("PanelGift/closedGift"), c.gift);
        EXPECT_EQ(offers->IsActive(), c.offersAtOnce);
        if (c.gift) {
            Tap("PanelGift/closedGift");
            // Waits out the delay on the gift's close button, so that the tap below finds it
            // ready.
            RunFor(GiftHandler::CLOSE_BUTTON_DELAY);
            Tap("PanelGift/close");
            EXPECT_FALSE(CanTap("PanelGift/close"));
        }
        EXPECT_EQ(offers->IsActive(), c.offersAfterTheGift);
        Close();
    }
}

TEST_F(ResultPrompts, TheOlderRatingNamesWhatItsButtonWouldDoAndWaitsForAStar) {
    Preferences::SetInt("PREFS_RATED", 0);
    // One win in one match brings the rating up too, like the 6 of 9 in the table above.
    Open(StatsMenu::Result::Win, 1, 1);
    EXPECT_EQ(TextOf("rateUs/rate/label"), "Select Stars");
    EXPECT_FALSE(CanTap("rateUs/rate"));
    // The order 3, 5, 1 changes the label in both directions, and ends on the single star that
    // rateStarCount is checked for.
    for (const auto& [star, label] :
         {std::pair{"star3", "Feedback"}, {"star5", "Rate"}, {"star1", "Feedback"}}) {
        Tap(std::string("rateUs/") + star);
        EXPECT_EQ(TextOf("rateUs/rate/label"), label) << star;
    }
    EXPECT_EQ(screen->GetInChildren<RateUsScript>()->rateStarCount, 1);
    Tap("rateUs/rate");
    EXPECT_TRUE(CanTap("rateUs/close")) << "its rate button does nothing";
    Tap("rateUs/close");
    EXPECT_FALSE(CanTap("rateUs/star1"));
    Close();
}

TEST_F(ResultPrompts, TheMatchsEarningsAreStoredAsTheyAreShownAndCountedIntoTheTopBar) {
    const struct {
        const char* why;
        StatsMenu::Result result;
        // A function, because the two modes report their figures through different pairs of calls.
        // It runs twice in a case, the second time to show that nothing is paid again.
        std::function<void(StatsMenu&)> earn;
        int coins;
        int points;
    } cases[] = {
        {"a side: 2 x (3 x 2 + 1 x 3), from an empty wallet", StatsMenu::Result::Loose,
         [](StatsMenu& menu) {
             menu.SetXPsEarned(40, 2, 3);
             menu.SetPlayerTeamScoreInfo(2, 5, 3, 1);
         },
         18, 46},
        {"a career player: 2 x (38 + 2 + 3) + 150, the tie halving 75 to 38", StatsMenu::Result::Tied,
         [](StatsMenu& menu) {
             // Half of 75 is 37.5 and counts as 38, so the coins are 2 x 43 + 150 = 236. Rounded
             // down, they would be 234.
             menu.SetMyCareerXPsEarned(15, 1, 1, true);
             menu.SetMyCareerPlayerScoreInfo(2, 12, 15, 1, 1, true);
         },
         236, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StatsMenu& menu = Open(c.result, 0, 1);
        // Both totals are set once the screen is up but before anything is earned, which makes
        // them the known starting points: 340 + 46 = 386 points in the first case.
        Preferences::SetInt(GameData::S_PREFS_TOTAL_XPS, 340);
        MyXMLPrefs().SavePrefsCoins(0);
        c.earn(menu);
        EXPECT_EQ(Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS), 340 + c.points) << "stored as shown";
        EXPECT_EQ(MyXMLPrefs().GetPrefsCoins(), c.coins);
        // No frame has run since the earnings were reported, so the wallet already holds the new
        // total while the bar still shows the old one.
        EXPECT_EQ(TextOf("topBar/coins/amount"), "0") << "counted up from the total before the match";
        RunFor(2);
        EXPECT_EQ(TextOf("earnedCoins/amount"), std::to_string(c.coins)) << "the match's own line";
        EXPECT_EQ(TextOf("earnedXp/amount"), "+" + std::to_string(c.points));
        EXPECT_EQ(TextOf("topBar/coins/amount"), std::to_string(c.coins));
        // Both cases stay under the 700 points of the bar, at 386 and 410, so the level does not
        // change.
        EXPECT_EQ(TextOf("topBar/level"), "Level 1");
        EXPECT_EQ(TextOf("topBar/xpBar/label"), std::to_string(340 + c.points) + "/700 XP");
        EXPECT_EQ(menu.CoinsEarned(), c.coins);
        EXPECT_EQ(menu.XPsEarned(), c.points);
        // The same figures on the same menu: a second payment would bring the first case to 340 +
        // 92 = 432 points.
        c.earn(menu);
        EXPECT_EQ(Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS), 340 + c.points)
            << "shown again, paid once";
        EXPECT_EQ(MyXMLPrefs().GetPrefsCoins(), c.coins);
        Close();
    }
}

TEST_F(ResultPrompts, AGiftOpenedOverTheScreenKeepsTheMatchsEarningsInTheTopBar) {
    StatsMenu& menu = Open(StatsMenu::Result::Win, 2, 9);
    Preferences::SetInt(GameData::S_PREFS_TOTAL_XPS, 340);
    menu.SetXPsEarned(40, 2, 3);
    menu.SetPlayerTeamScoreInfo(2, 5, 3, 1);
    RunFor(2);
    const std::string points = TextOf("topBar/xpBar/label");
    // The shown and the stored coins are noted separately and only their increases are compared,
    // so the check holds whatever amount the gift pays.
    const int shownCoins = std::stoi(TextOf("topBar/coins/amount"));
    const int walletCoins = MyXMLPrefs().GetPrefsCoins();
    // Guards the comparison below: if the points had not been counted in yet, an unchanged label
    // would prove nothing.
    ASSERT_NE(points, "340/700 XP") << "counted in";

    Tap("PanelGift/closedGift");
    EXPECT_EQ(TextOf("topBar/xpBar/label"), points) << "the gift refreshes the bar and brings no points";
    EXPECT_EQ(std::stoi(TextOf("topBar/coins/amount")) - shownCoins,
              MyXMLPrefs().GetPrefsCoins() - walletCoins)
        << "only what the gift paid is added";
    Close();
}

}  // namespace
}  // namespace game
