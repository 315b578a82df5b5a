// The quick deal over the duel's result page: one card, its grade set by the strength of the user's eleven.
#include <ranges>
#include <set>

#include "base/random.h"
#include "game/match/play/duel/deal_rules.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/show/duel/rematch_deals.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/store/product_ids.h"
#include "support/match_test.h"

namespace game {
namespace {

// Each test starts on the result page of a duel against the computer, reached through the real
// menus. The constructor gives the user a score, forces the result and waits for the home button
// before a test may ask for a deal.
class QuickDealPage : public support::MatchTest {
protected:
    QuickDealPage() {
        ReachHome();
        Deck().TotalMatches = Deck().TotalWins = 11;
        Deck().Coins = 5000;
        GameData::isConnectToAI = true;
        Menu().PlayEnterInRoom(0, false);
        // These waits use EXPECT because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == scenes::LOADING_MATCH; }));
        EXPECT_TRUE(RunUntil([] { return OnScreen("intro/opponent/name").has_value(); }, 60));
        RunFor(1);
        scene.mpGameManager->KVRLive_UpdatePlayerScore(6, 0, 1);
        scene.mpGameManager->CheckForResult_KVRLive();
        EXPECT_TRUE(RunUntil([] { return OnScreen("buttons/home").has_value(); }, 60));
        // Fixes the grade boundaries for the tests, so the strengths they use do not depend on the
        // stored setting.
        Deck().storeCardData.resultCardDealsTeamStrengthRange = "20/40/60/80";
    }

    /// The eleven's levels add up to `strength`: one card carries all but the ten levels of the others.
    static void MakeElevenOf(int strength) {
        UserState::Eleven& eleven = Deck().MyStartingXi;
        for (UserPlayerCard* owned : eleven) owned->properties.currentLevel = 1;
        // For a strength of 19 the ten others hold 10 levels and the front card gets 9. A strength
        // below 11 would leave the front card without a level.
        eleven.front()->properties.currentLevel = strength - static_cast<int>(eleven.size() - 1);
    }

    RematchDeals& Deals() { return *FindOfType<RematchDeals>(); }
    bool PageShown() { return Deals().node->Find("quickDeal")->IsActiveSelf(); }
};

TEST_F(QuickDealPage, TheElevensStrengthChoosesTheGradeAndTheStrongestGetNone) {
    // The strengths sit on both sides of each boundary: 19 is still Common and 20 is already Rare,
    // so a boundary belongs to the grade above it. At 80 there is no grade left.
    const struct {
        int strength;
        std::optional<CardLevel> grade;
    } cases[] = {
        {19, CardLevel::Common},    {20, CardLevel::Rare}, {39, CardLevel::Rare},
        {40, CardLevel::Epic},      {59, CardLevel::Epic}, {60, CardLevel::Legendary},
        {79, CardLevel::Legendary}, {80, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        MakeElevenOf(c.strength);
        Deals().ShowCardsDealsPage();
        RunFor(SETTLING_TIME);
        ASSERT_EQ(PageShown(), c.grade.has_value());
        if (!c.grade) {
            // The case before this one had a deal, so null here also shows that the old deal was
            // dropped and not merely hidden.
            EXPECT_EQ(Deals().QuickDeal(), nullptr);
            continue;
        }
        ASSERT_NE(Deals().QuickDeal(), nullptr);
        EXPECT_EQ(Deals().QuickDeal()->card_grade, *c.grade);
        EXPECT_EQ(Deck().PlayerCardWithId(Deals().QuickDeal()->id), nullptr) << "a card the user lacks";
        // The grade's number is the index into the product list, so the order of CardLevel and
        // that of IAP_CARDDEALS have to match.
        const std::string product = ProductIds::IAP_CARDDEALS[static_cast<size_t>(*c.grade)];
        EXPECT_EQ(TextOf("quickDeal/tile/buy"), MyPluginManager::instance->GetCostForIAPID(product));
        // The page must be closed before the next round, or PageShown would be true there without
        // a new deal having opened it.
        Tap("quickDeal/close");
        RunFor(SETTLING_TIME);
        EXPECT_FALSE(PageShown());
    }
}

TEST_F(QuickDealPage, ABoughtDealOfAnyGradeJoinsTheUsersCards) {
    MakeElevenOf(19);
    Deals().ShowCardsDealsPage();
    RunFor(SETTLING_TIME);
    ASSERT_TRUE(PageShown());
    const PlayerCard* card = Deals().QuickDeal();
    ASSERT_EQ(card->card_grade, CardLevel::Common) << "a common deal is paid for like the others";
    Tap("quickDeal/tile/buy");
    // The tile's button only opens the purchase dialog, and the second tap is the one that pays.
    ASSERT_TRUE(RunUntil([] { return CanTap("purchase/buy"); }, 5));
    Tap("purchase/buy");
    RunFor(3);
    EXPECT_NE(Deck().PlayerCardWithId(card->id), nullptr);
    EXPECT_FALSE(PageShown());
}

// The rematch's computer buys by the rule that deals his teams: never a card the user holds.
using RematchPage = QuickDealPage;
TEST_F(RematchPage, TheComputersBoughtCardIsNeverOneTheUserHolds) {
    std::set<std::string> spare;
    for (CardLevel grade : DEAL_GRADES) {
        const std::vector<PlayerCard*> cards = CardBankManager::Instance->GetCardByGrade(grade);
        ASSERT_GE(cards.size(), 2u);
        spare.insert(cards.front()->id);
        // Hands the user each grade's cards except the first, so a draw that ignored his deck
        // would soon hit a card he holds. The draw is random, hence the forty tries.
        for (PlayerCard* card : cards | std::views::drop(1)) {
            if (!Deck().PlayerCardWithId(card->id)) Deck().AddPlayerCardToDeck(card, 1);
        }
    }
    for (int draw = 0; draw < 40; ++draw) {
        const PlayerCard* card = DrawComputerDeal({});
        ASSERT_NE(card, nullptr) << "one card of each grade is still free";
        EXPECT_TRUE(spare.contains(card->id)) << card->name << " is the user's";
    }
}

TEST(QuickDeal, ARangeThatDoesNotReadDealsNothing) {
    // Strength 5 reads as Common with a good range, so the nullopt results below come from the
    // range text alone: empty, too short, not a number, or too long.
    EXPECT_EQ(QuickDealGrade(5, "20/40/60/80"), CardLevel::Common);
    for (const char* range : {"", "20/40/60", "20/40/x/80", "20/40/60/80/99"}) {
        EXPECT_EQ(QuickDealGrade(5, range), std::nullopt) << range;
    }
}

}  // namespace
}  // namespace game
