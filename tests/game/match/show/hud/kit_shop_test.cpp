/*
 * Plays the in-match kit shop through its buttons, from opening it to buying, being refused and
 * closing it. Each test first waits for a ball that is ready, then sets the wallet to a known sum
 * so that the price of each purchase can be read from what is left. While the shop is open the
 * time scale is 0, and closing it must give the match its normal speed back. Tests that open it
 * repeatedly depend on that, as the next tap needs the shop closed.
 */
#include <functional>

#include "game/match/play/scoring/preference_utility.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/hud/game_scene_store_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

class KitShop : public support::MatchTest {
protected:
    KitShop() { Load({.format = GameData::TEST, .overs = 5, .teamType = "TEST"}); }

    // Waits until the ball is ready and the game has started as well, confirming prompts on the
    // way, and gives up after 120.
    bool ReachBall() {
        return PlayConfirming(
            [this] {
                return Match().CurrentState() == BallState::Ready &&
                       Match().CurrentGameStatus() == GameStatus::GameStarted;
            },
            120);
    }
};

TEST_F(KitShop, TheBattingUserBuysACapOnceAndCannotAffordTheDearestItems) {
    ASSERT_TRUE(ReachBall());
    ASSERT_TRUE(Match().IsPlayerTeamBatting()) << "the fixture takes the bat at the toss";
    ASSERT_TRUE(RunUntil([] { return CanTap("kitShop/kitButton"); }, 2)) << "shown while the user bats";
    // Adding the difference sets the wallet to exactly 300 whatever it held before; the amount is
    // negative if it held more.
    PreferenceUtility::AddCoins(300 - PreferenceUtility::GetCurrentCoins());
    Tap("kitShop/kitButton");
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0) << "the match stands still while the shop is open";
    Tap("kitShop/kits/cap");
    RunFor(1);
    EXPECT_EQ(TextOf("kitShop/purchase/question"),
              "WOULD YOU LIKE TO USE THE SELECTED ITEM FOR 250 COINS TO THE STRIKER BATSMAN?");
    Tap("kitShop/purchase/yes");
    RunFor(1);
    // 300 less the 250 asked is 50. A confirmation handled twice would show up here as a second
    // charge.
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 50) << "taken once";
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_FALSE(OnScreen("kitShop/kits/cap"));

    Tap("kitShop/kitButton");
    RunFor(1);
    // The 50 coins left do not cover this bat, so the shop answers with the refusal panel and
    // leaves the wallet alone.
    Tap("kitShop/kits/bat3");
    RunFor(1);
    EXPECT_TRUE(CanTap("kitShop/notEnough/close"));
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 50);
}

TEST_F(KitShop, DrinksRaiseTheStrikersConfidenceUntilTheDrinkIsOffAtTheTop) {
    ASSERT_TRUE(ReachBall());
    ASSERT_TRUE(RunUntil([] { return CanTap("kitShop/kitButton"); }, 2));
    // At 1000 a drink this pays for exactly ten, so lack of money cannot end the loop before its
    // own limit does.
    PreferenceUtility::AddCoins(10000 - PreferenceUtility::GetCurrentCoins());
    float confidence = scene.battingController->GetCurBatsmanConfidence();
    int drinks = 0;
    for (; drinks < 10; ++drinks) {
        Tap("kitShop/kitButton");
        RunFor(1);
        // Leaves the loop with the shop still open, which the check on the cap below relies on.
        // The break also skips the increment, so the counter holds only drinks that were bought:
        // after three of them the wallet must read 7000.
        if (!CanTap("kitShop/kits/drink")) break;
        Tap("kitShop/kits/drink");
        RunFor(1);
        Tap("kitShop/purchase/yes");
        RunFor(1);
        const float now = scene.battingController->GetCurBatsmanConfidence();
        EXPECT_GT(now, confidence) << "drink " << drinks + 1;
        confidence = now;
    }
    EXPECT_LT(drinks, 10) << "the drink is never locked";
    EXPECT_EQ(confidence, 100);
    EXPECT_TRUE(CanTap("kitShop/kits/cap")) << "the rest stay on";
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 10000 - 1000 * drinks);
}

TEST_F(KitShop, TheEnergyDrinkPanelStartsHiddenAndGoesWithItsCloseTheShopsCloseOrAHat) {
    ASSERT_TRUE(ReachBall());
    ASSERT_TRUE(RunUntil([] { return CanTap("kitShop/kitButton"); }, 2));
    PreferenceUtility::AddCoins(10000 - PreferenceUtility::GetCurrentCoins());
    GameSceneStoreManager& shop = *scene.storeManager;
    EXPECT_FALSE(shop.IsEnergyDrinkPanelActive());
    // Activates the panel's node directly, without buying a drink. A failed ASSERT inside leaves
    // only this lambda, not the whole test.
    const auto showPanel = [&] {
        shop.node->Find("energyDrink")->SetActive(true);
        RunFor(1);
        ASSERT_TRUE(shop.IsEnergyDrinkPanelActive());
    };
    // The panel is modal, so each way is set up first and the panel comes over it last.
    const struct {
        const char* way;
        std::vector<std::string> before;
        std::function<void()> close;
    } ways[] = {
        {"its own close", {}, [this] { Tap("kitShop/energyDrink/close"); }},
        {"the shop's close", {"kitShop/kitButton"}, [&] { shop.CloseKitsPanel(); }},
        {"a hat", {"kitShop/kitButton", "kitShop/kits/hat"}, [&] { shop.OnUnlockYesClicked(); }},
    };
    // The ways share one match, so each has to leave the shop closed and time running for the next
    // one's first tap.
    for (const auto& [way, before, close] : ways) {
        SCOPED_TRACE(way);
        for (const std::string& tap : before) {
            ASSERT_TRUE(CanTap(tap)) << tap;
            Tap(tap);
            RunFor(1);
        }
        showPanel();
        close();
        RunFor(1);
        EXPECT_FALSE(shop.IsEnergyDrinkPanelActive());
        EXPECT_FALSE(OnScreen("kitShop/energyDrink"));
        EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    }
    // Only the hat was paid for, and once; the other two ways of closing the panel cost nothing.
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 10000 - GameSceneStoreManager::ITEMS_COST[1]);
}

}  // namespace
}  // namespace game
