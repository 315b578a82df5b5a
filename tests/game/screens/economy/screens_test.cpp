/*
 * Plays the game's economy through its screens: the tests touch widgets by path, then compare what
 * the labels say with what the deck holds. The fixture's helpers work on the one deck behind
 * Deck(), so a touch, a direct grant and a relaunch act on the same balances and bag slots. Most
 * tests first grant bags, cards or money directly, then open a page, and the order counts, since
 * labels are read as the page shows them. Those about saving relaunch, or read the save file,
 * before their last checks.
 */
#include <gmock/gmock.h>

#include "engine/ui/widget.h"
#include "game/player/economy/card_art.h"
#include "game/records/data/save_file.h"
#include "game/screens/economy/kit_bag_single_drop_ui_manager.h"
#include "game/screens/store/store_panel_manager.h"
#include "support/store_test.h"

namespace game {
namespace {

using Item = KitBagSlotItemType;
using testing::HasSubstr;

class EconomyScreens : public support::StoreTest {
protected:
    // The timed tests rest on this bag's figures: its slot says 3h, and opening it at once costs
    // 60 cash.
    static constexpr const char* THREE_HOUR_BAG = "P02";
    // Passed to TapScreen where a tap turns up a drop that needs time to show itself; 0.1 is
    // enough for the other taps.
    static constexpr float REVEAL_TIME = 2.5f;

    static KitBagSlotStatus Status(int slot) { return Deck().KitBagSlotStatusAtSlot(slot); }
    // Adds the difference instead of writing the field, so the change takes the deck's own route.
    // With 100 held, SetCash(59) adds -41.
    static void SetCash(int cash) { Deck().AddCash(cash - Deck().Cash); }
    static void SetCoins(int coins) { Deck().AddCoins(coins - Deck().Coins); }

    // Taps one fixed point whatever is on screen, then lets the game run, so the wait must cover
    // what the tap sets off.
    void TapScreen(float wait) {
        TapAt({960, 540});
        RunFor(wait);
    }

    // Closes the greetings as well, so that a test can go straight on to the home screen's own
    // widgets.
    void Relaunch(double hoursLater = 0) {
        ComeBackAfter(hoursLater);
        CloseGreetings();
    }
};

TEST_F(EconomyScreens, ABagsTimerIsCutByVideosAndRunsOnWhileTheGameIsClosed) {
    Deck().AddNewKitBag(THREE_HOUR_BAG);
    EXPECT_THAT(TextOf("slot0/locked"), HasSubstr("3h"));
    Touch("slot0/locked");
    EXPECT_EQ(Says("kitBagPopUp/price"), "60");
    Touch("kitBagPopUp/startTimer");
    // Waits for the first tick instead of reading at once: the label is compared to the second.
    ASSERT_TRUE(RunUntil([] { return Says("kitBagPopUp/timer/time") == "2h:59m:59s"; }, 2));
    EXPECT_EQ(Says("kitBagPopUp/skipTimer/label"), "SKIP 1 hr");

    Watch("kitBagPopUp/skipTimer");
    // One video takes an hour off, from 2h:59m to 1h:59m. The seconds are left open because time
    // also runs while the video is watched.
    EXPECT_THAT(Says("kitBagPopUp/timer/time"), testing::StartsWith("1h:59m:"));
    // Less than two hours remain here, so two hours away must carry the timer past its end with no
    // screen open to count it down.
    Relaunch(2);
    ASSERT_EQ(Status(0), KitBagSlotStatus::Ready);
    Touch("slot0/ready");
    EXPECT_TRUE(Menu().isInKitBagResults);
    EXPECT_EQ(Status(0), KitBagSlotStatus::Empty);
}

TEST_F(EconomyScreens, ASecondTimerNeedsAVideoAndTheLastHourOpensForOne) {
    Deck().AddNewKitBag(THREE_HOUR_BAG);
    Deck().AddNewKitBag("P01");
    Touch("slot0/locked");
    Touch("kitBagPopUp/startTimer");
    PressBack();

    Touch("slot1/locked");
    // While slot 0 is running, the second bag offers neither the cash price nor a plain start,
    // which leaves the video as the way in.
    EXPECT_FALSE(Shows("kitBagPopUp/openNow") || Shows("kitBagPopUp/startTimer"));
    Watch("kitBagPopUp/unlockParallel");
    EXPECT_EQ(std::pair(Status(0), Status(1)),
              std::pair(KitBagSlotStatus::Running, KitBagSlotStatus::Running));
    // The same button said SKIP 1 hr for the three-hour bag. Here what is left fits into one
    // video's cut, so it opens the bag.
    EXPECT_EQ(Says("kitBagPopUp/skipTimer/label"), "OPEN NOW");
    Watch("kitBagPopUp/skipTimer");
    EXPECT_TRUE(Menu().isInKitBagResults);
    // The video must act on the bag whose pop-up is open: slot 1 is emptied, and slot 0 keeps its
    // timer.
    EXPECT_EQ(std::pair(Status(0), Status(1)), std::pair(KitBagSlotStatus::Running, KitBagSlotStatus::Empty));
}

TEST_F(EconomyScreens, OpeningForCashTakesExactlyThePriceOrNothing) {
    Deck().AddNewKitBag(THREE_HOUR_BAG);
    // One less than the price of 60, so this is the highest balance that must still be refused.
    SetCash(59);
    Touch("slot0/locked");
    Touch("kitBagPopUp/openNow");
    EXPECT_EQ(Menu().currentUserLocation, UILoc::notEnoughCash);
    // Cash and slot are compared together: a refusal may neither take part of the price nor touch
    // the bag.
    EXPECT_EQ(std::pair(Deck().Cash, Status(0)), std::pair(59, KitBagSlotStatus::Locked));

    PressBack();
    SetCash(60);
    // The bag's own cash comes with the opening, after the price.
    std::vector<int> balances;
    const Tracked listener;
    // Added after SetCash(60), so the top-up itself is not recorded and the first entry is the
    // balance after the price.
    Deck().UpdateGems.Add(&listener, [&](int cash) { balances.push_back(cash); });
    Touch("slot0/locked");
    Touch("kitBagPopUp/openNow");
    ASSERT_FALSE(balances.empty());
    // The front entry has to be 60 - 60 = 0. A later one may already include the cash found in the
    // bag.
    EXPECT_EQ(std::pair(balances.front(), Status(0)), std::pair(0, KitBagSlotStatus::Empty));
}

TEST_F(EconomyScreens, EveryDropIsGrantedOnceWhetherWatchedOrSkipped) {
    const int coins = Deck().Coins;
    const PlayerCard& star = *Bank().GetCardByGrade(CardLevel::Legendary).front();
    const BatCard& bestBat = Bank().myBatCardPack.batCards.back();
    // The ids are copied as strings because the last checks look the cards up again after a
    // relaunch.
    const std::string starId = star.id, batId = bestBat.id;
    Menu().ShowResultsOfKitBagOpening(
        {"VK01",
         {
             {.itemType = Item::Coins, .itemQuantity = 100},
             {Item::Card, CardType::PlayerCard, CardLevel::Legendary, starId, 3},
             {Item::Card, CardType::PlayerCard, CardLevel::Common, "none", 3},
             {Item::Card, CardType::BatCard, CardLevel::Legendary, batId, 99},
             {.itemType = Item::CoinReward, .itemQuantity = 20},
             {.itemType = Item::CoinReward, .itemQuantity = 7},
         }});
    TapScreen(0.1f);
    TapScreen(0.1f);
    EXPECT_EQ(Says("drop0/amount"), "+100");

    TapScreen(REVEAL_TIME);
    EXPECT_TRUE(Shows("kitBagOpening/card/new"));
    // The legendary card is new and came as 3 copies, so the label sets 3 against the number its
    // current level needs.
    EXPECT_EQ(Says("details/progress/label"),
              fmt::format("3/{}", Bank().playerUpgradeConfig.CardsNeededAt(star.cur_level)));
    TapScreen(0.1f);
    TapScreen(REVEAL_TIME);
    EXPECT_TRUE(Shows("details/unlocked"));

    TapScreen(REVEAL_TIME);
    TapScreen(0.1f);
    // Back must not end the opening: the reward's video is still there to be watched right after
    // it.
    PressBack();
    Watch("details/watchVideo");
    TapScreen(REVEAL_TIME);
    Touch("details/decline");
    TapScreen(0.1f);
    EXPECT_FALSE(Menu().isInKitBagResults);
    // 100 from the plain coins and 20 from the watched reward make 120. The declined 7 must not be
    // in the sum.
    EXPECT_EQ(Deck().Coins, coins + 120);

    // The balance was compared before this. The cards are checked after it, so they must have been
    // saved as well as granted.
    Relaunch();
    EXPECT_EQ(Deck().PlayerCardWithId(starId)->properties.currentCardsForNextLevel, 3);
    EXPECT_EQ(Deck().startingBatCard->batCard.id, batId) << "a better bat is taken up at once";
}

// Runs the name of each player, bat, helmet and jersey in the catalogue through one drop tile, so
// a new card with a long name fails here. The opening of 100 coins merely puts such a tile on
// screen.
TEST_F(EconomyScreens, TheRowOfDropsNamesEveryCardAtAReadableSize) {
    Menu().ShowResultsOfKitBagOpening({"VK01", {{.itemType = Item::Coins, .itemQuantity = 100}}});
    RunFor(SETTLING_TIME);
    ASSERT_TRUE(Shows("kitBagOpening/drops"));
    const Ref<KitBagSingleDropUiManager> drop =
        At("kitBagOpening/drops/drop0")->GetInChildren<KitBagSingleDropUiManager>();
    std::vector<CardArt> arts;
    for (const PlayerCard& card : Bank().myPlayerCardPack.playerCards) arts.push_back(ArtOf(card));
    for (const BatCard& card : Bank().myBatCardPack.batCards) arts.push_back(ArtOf(card));
    for (const HelmetCard& card : Bank().myHelmetCardPack.helmetCards) arts.push_back(ArtOf(card));
    for (const JerseyCard& card : Bank().myJerseyCardPack.jerseyCards) arts.push_back(ArtOf(card));
    Widget& name = *drop->node->Find<Widget>("face/name");
    for (const CardArt& art : arts) {
        drop->ShowDrop({.art = art, .quantity = 1});
        // The frame and the layout pass come before measuring, so that the name's extent belongs
        // to the card just shown.
        RunFrame();
        // Laying out what is on screen.
        engine::UiSystem::Report();
        // The text gets the widget's extent less its padding; measuring in the full extent would
        // allow a larger font than the tile has room for.
        const TextBlock& block = name.text->SetIn(name.extent - name.placement.padding.Total());
        EXPECT_GE(block.fontSize, 24) << art.name;
    }
}

// Measures the gap between each round seal and the words of its tile's title, not the title's box,
// which may be much wider than the words.
TEST_F(EconomyScreens, ThePacksSealsKeepTheirDistanceFromThePacksTitles) {
    constexpr float SPACING = 8;
    int seals = 0;
    Touch("home/store");
    // The seal's node is called offer on the bags' tiles and tag on those of the two kinds of
    // money.
    for (const auto& [section, sealId] : {std::pair(StoreSection::KitBags, "offer"),
                                          {StoreSection::Cash, "tag"},
                                          {StoreSection::Coins, "tag"}}) {
        Touch(At("storePanel/tabs")->Child(static_cast<int>(section)));
        for (const Ref<Node>& tile : At("storePanel/tiles")->Children()) {
            Widget& seal = *tile->Find<Widget>(sealId);
            // Tiles whose seal is switched off have nothing to measure. The count after the loops
            // keeps the test from passing with no seal seen.
            if (!seal.node->IsActive()) continue;
            ++seals;
            engine::UiSystem::Report();
            Widget& title = *tile->Find<Widget>("title");
            const TextBlock& words = title.text->SetIn(title.extent);
            // The room left over is shared out by the alignment: words 120 wide in a box of 200,
            // aligned at 0.5, begin at 40.
            const Vec2 wordsAt = (title.extent - words.size) * title.text->format.align;
            const Area set = title.toCanvas.Bounds({wordsAt, wordsAt + words.size});
            // The seal is round, whatever its turn.
            const Vec2 centre = seal.CanvasArea().Centre();
            const float radius = seal.extent.x / 2 * seal.toCanvas.Scale();
            // Clamping the centre to the words' area gives the nearest point of that area. A
            // centre 50 away with a radius of 40 leaves a gap of 10, which passes. A centre inside
            // the area has distance 0, so the gap is negative and fails.
            const float gap = glm::distance(centre, glm::clamp(centre, set.min, set.max)) - radius;
            EXPECT_GE(gap, SPACING) << title.text->Value() << ": " << seal.node->Find<Text>("label")->Shown();
        }
    }
    EXPECT_GE(seals, 4) << "the most popular and the best value of each shelf of money";
}

TEST_F(EconomyScreens, QuittingDuringAnOpeningLosesNothingAndDoublesNothing) {
    const int coins = Deck().Coins;
    const std::string starId = Bank().GetCardByGrade(CardLevel::Legendary).front()->id;
    Menu().ShowResultsOfKitBagOpening({"VK01",
                                       {{.itemType = Item::Coins, .itemQuantity = 100},
                                        {Item::Card, CardType::PlayerCard, CardLevel::Legendary, starId, 3},
                                        {.itemType = Item::CoinReward, .itemQuantity = 20}}});
    TapScreen(0.1f);
    // The launch comes one tap into the opening, before the star card has been revealed or the
    // reward decided on.
    Launch();
    // The 100 coins count once. The 20 of the reward hang on a choice that was not made, so they
    // are missing from the sum.
    EXPECT_EQ(Deck().Coins, coins + 100);
    EXPECT_TRUE(Deck().IsPlayerInMyPlayers(starId));
}

TEST_F(EconomyScreens, TheFreeBagComesEveryTwoHoursAndTheSixesBagAtThirty) {
    EXPECT_FALSE(Shows("freeBag/open") || Shows("sixesBag/open"));
    Deck().AchievementEventProgressValue = 30;
    // The progress is written straight into the field, so it has to be saved by hand for the
    // relaunch to find it.
    Deck().SaveData();
    Relaunch(2);
    for (const char* bag : {"freeBag/open", "sixesBag/open"}) {
        Touch(bag);
        ASSERT_TRUE(Menu().isInKitBagResults) << bag;
        ASSERT_TRUE(RunUntil([&] {
            // What the bags hold is not fixed, so the loop declines whatever is offered and
            // otherwise taps on until the results close.
            Shows("details/decline") ? Touch("details/decline") : TapScreen(0.1f);
            return !Menu().isInKitBagResults;
        }));
    }
    Relaunch();
    // Opening a bag uses up what earned it: the free one waits again, and the sixes go from 30
    // back to 0.
    EXPECT_FALSE(Shows("freeBag/open"));
    EXPECT_EQ(Says("sixesBag/sixes/label"), "0/30");
}

// Nothing else is saved meanwhile: the bag's clock must keep its start across the restarts.
TEST_F(EconomyScreens, TheFreeBagsClockRunsOnAcrossRestarts) {
    Relaunch(1);
    EXPECT_FALSE(Shows("freeBag/open"));
    // Neither absence is long enough alone: 1 hour and 1.01 hours pass the two-hour mark only when
    // added up. A clock that began anew at each launch would leave the bag shut.
    Relaunch(1.01);
    ASSERT_TRUE(Shows("freeBag/open"));
    Touch("freeBag/open");
    ASSERT_TRUE(RunUntil([&] {
        Shows("details/decline") ? Touch("details/decline") : TapScreen(0.1f);
        return !Menu().isInKitBagResults;
    }));
    // The same pair of absences again, now for the wait that began with the opening instead of the
    // first launch.
    Relaunch(1);
    EXPECT_FALSE(Shows("freeBag/open"));
    Relaunch(1.01);
    EXPECT_TRUE(Shows("freeBag/open"));
}

// The computer slept with the game open: no frame ran, and the clock moved on.
TEST_F(EconomyScreens, TheFreeBagIsReadyAfterTheComputerSleptThroughItsWait) {
    EXPECT_FALSE(Shows("freeBag/open"));
    WallClock().Skip(TimeSpan::FromHours(2.1));
    // The clock jumped 2.1 hours in one step; these frames let the running game notice it without
    // a relaunch.
    RunFor(5);
    EXPECT_TRUE(Shows("freeBag/open"));
}

TEST_F(EconomyScreens, AnUpgradeNeedsEveryCoinAndEveryCopy) {
    // Needs a level 1 card in the starting eleven, because the result of the search is used
    // unchecked. The first star yields the pointer, the second the card.
    UserPlayerCard& card = **std::ranges::find(Deck().MyStartingXi, 1,
                                               [](auto* owned) { return owned->properties.currentLevel; });
    const int price = Bank().playerUpgradeConfig.CoinsNeededAt(1);
    const int needed = Bank().playerUpgradeConfig.CardsNeededAt(1);
    const float skill = card.skillProps.bt_perf_fast;
    Deck().AddPlayerCardToDeck(card.playerCard, 6);
    // One coin short, with the copies already there, so that coins alone can be the reason for the
    // refusal.
    SetCoins(price - 1);
    Menu().OpenMainScreen();
    // The badge counts the card although the coins do not suffice: copies decide here.
    EXPECT_EQ(Says("home/squad/upgrades"), "1");

    Touch("home/squad");
    Touch(At("playerCards/owned")->Child(1));
    EXPECT_EQ(Says("playerPopUp/title"), "PLAYER DETAILS");
    EXPECT_EQ(Says("playerPopUp/copies"), fmt::format("7 / {}", needed));
    Touch("playerPopUp/upgrade");
    EXPECT_EQ(Menu().currentUserLocation, UILoc::notEnoughCoin);
    EXPECT_EQ(card.properties.currentLevel, 1);

    PressBack();
    SetCoins(price);
    Touch("playerPopUp/upgrade");
    // Paid to the last coin, with the copies used up and not reset: if 4 of the 7 were needed, 3
    // would stay towards level 3.
    EXPECT_EQ(
        std::tuple(Deck().Coins, card.properties.currentLevel, card.properties.currentCardsForNextLevel),
        std::tuple(0, 2, 7 - needed));
    EXPECT_GT(card.skillProps.bt_perf_fast, skill);
    EXPECT_TRUE(Shows("playerPopUp/levelUp"));

    SetCoins(1'000'000);
    // The reverse case: coins in plenty, but 199 copies where level 2 needs 200. The list counts
    // from 0, so entry 1 belongs to level 2.
    Bank().playerUpgradeConfig.cardsForNextLevelUpgrade[1] = 200;
    card.properties.currentCardsForNextLevel = 199;
    Menu().UpgradeCard(&card, false, true);
    EXPECT_EQ(card.properties.currentLevel, 2);
}

TEST_F(EconomyScreens, CardsBoughtWithCashAreSavedWithThePayment) {
    UserPlayerCard& owned = *Deck().MyStartingXi[0];
    const std::string ownedId = owned.playerCard->id;
    // A deal on a card that is owned already sells copies for cash.
    Deck().storeCardData.allCards[1].id = ownedId;
    SetCash(10'000);
    const int copies = owned.properties.currentCardsForNextLevel;
    Touch("home/deals");
    // Child 1 is the deal whose id was replaced above; the two indices must stay the same.
    Touch(At("cardDeals/cards")->Child(1)->Find("cash"));
    Touch("storePlayerPopUp/buyWithCash");
    const int bought = owned.properties.currentCardsForNextLevel;
    const int cash = Deck().Cash;
    ASSERT_GT(bought, copies);
    ASSERT_LT(cash, 10'000);

    // What a killed game would come back to.
    const std::optional<UserPlayerCardSaveDataV2> saved = ReadSaveFile();
    ASSERT_TRUE(saved);
    // The file keeps cash under the name gems. Payment and copies must both be in it already, with
    // no relaunch or further save between.
    EXPECT_EQ(saved->privateData.gems, cash);
    const auto& cards = saved->privateData.allCardData;
    const auto entry = std::ranges::find(cards, ownedId, &SaveCardData::cardId);
    ASSERT_NE(entry, cards.end());
    EXPECT_EQ(entry->cardProperties.currentCardsForNextLevel, bought);
}

TEST_F(EconomyScreens, TheEquipmentPageGivesEachRowOfTilesItsHeightAndCountsNoCopiesOfAnUncollectedCard) {
    // Five bats worn or to wear, of the catalogue's; the rest are still to collect.
    const std::vector<BatCard>& bats = Bank().myBatCardPack.batCards;
    // Five bats are made sure of below, so seven leave some for the lower grid, as long as the
    // deck does not own them too.
    ASSERT_GE(bats.size(), 7u);
    for (size_t bat = 0; bat < 5; ++bat) {
        if (!Deck().IsBatAvailableInMyBats(bats[bat].id)) Deck().AddBatCardToDeck(bats[bat], 99);
    }
    Touch("home/squad");
    Touch("squadPage/bats");
    const auto tiles = [](const std::string& grid) {
        std::vector<Ref<Node>> shown;
        // Inactive children take up no room, so they must not count towards the rows.
        for (const Ref<Node>& tile : At(grid)->Children())
            if (tile->IsActiveSelf()) shown.push_back(tile);
        return shown;
    };
    const std::vector<Ref<Node>> upper = tiles("otherCards/unlocked"), lower = tiles("otherCards/locked");
    // Rounds up to rows of four: 5 and 8 tiles make 2 rows, 9 make 3.
    const auto rows = [](size_t count) { return static_cast<float>((count + 3) / 4); };
    const auto height = [](const std::string& panel) { return At(panel)->Require<Widget>()->extent.y; };
    ASSERT_GE(upper.size(), 5u);
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(height("otherCards/myCards"), rows(upper.size()) * 400 + 100);
    EXPECT_EQ(height("otherCards/lockedCards"), rows(lower.size()) * 400 + 100);
    // The content holds both panels, each with its extra 100: 2 rows above and 1 below make 3 *
    // 400 + 200 = 1400.
    EXPECT_EQ(height("otherCards/content"), (rows(upper.size()) + rows(lower.size())) * 400 + 200);
    for (const auto& [panel, shown] :
         {std::pair{"otherCards/myCards", upper}, {"otherCards/lockedCards", lower}}) {
        const Area room = At(panel)->Require<Widget>()->CanvasArea();
        for (const Ref<Node>& tile : shown) {
            const Area area = tile->Require<Widget>()->CanvasArea();
            // Half a unit of slack absorbs rounding in the conversion to canvas coordinates.
            EXPECT_TRUE(area.min.y >= room.min.y - 0.5f && area.max.y <= room.max.y + 0.5f)
                << panel << ": a tile from " << area.min.y << " to " << area.max.y;
        }
    }

    // An uncollected bat: none of the copies its level needs.
    const BatCard& uncollected = *std::ranges::find_if(bats | std::views::reverse, [](const BatCard& bat) {
        return !Deck().IsBatAvailableInMyBats(bat.id);
    });
    const int needed = Bank().batUpgradeConfig.CardsNeededAt(uncollected.cur_level);
    EXPECT_EQ(lower.back()->Find<Text>("copies/label")->Value(), fmt::format(" 0 / {}", needed));
}

TEST_F(EconomyScreens, ANewCaptainAndHelmetAreKept) {
    // Takes the last of the eleven, or the one before if the last is captain already, so that the
    // choice is a real change.
    const std::string captainId =
        Deck().MyStartingXi[10]->playerCard->id == Deck().userCaptainCard->playerCard->id
            ? Deck().MyStartingXi[9]->playerCard->id
            : Deck().MyStartingXi[10]->playerCard->id;
    // A copy, not a reference, since its id is compared after the relaunch.
    const HelmetCard helmet = Bank().myHelmetCardPack.helmetCards.back();
    Deck().AddHelmetCardToDeck(helmet, 99);

    Touch("home/squad");
    Menu().OpenPlayerUpgradePanelForStartingEleven(Deck().PlayerPosInStartingEleven(captainId));
    RunFor(SETTLING_TIME);
    Touch("playerPopUp/makeCaptain");
    PressBack();
    Touch("squadPage/helmets");
    Touch(At("otherCards/unlocked")->Children().back());
    PressBack();
    EXPECT_TRUE(CanTap("home/play"));

    Relaunch();
    EXPECT_EQ(Deck().userCaptainCard->playerCard->id, captainId);
    EXPECT_EQ(Deck().startingHelmetCard->myCard.id, helmet.id);
}

}  // namespace
}  // namespace game
