// Everything that is sold, bought through the screen that sells it: granted once if paid, and not at all if
// not.
#include "base/json.h"
#include "engine/ui/layout.h"
#include "game/live/store/combo_offers.h"
#include "game/match/show/duel/result_offers.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/store/purchaser.h"
#include "game/records/data/save_file.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/store/offer_panel_manager.h"
#include "game/screens/store/starter_pack_handler.h"
#include "game/screens/store/store_panel_manager.h"
#include "services/billing.h"
#include "support/store_test.h"

namespace game {
namespace {

class Purchases : public support::StoreTest {
protected:
    // Can be called from the home page or from the store, as it opens the store only when needed.
    // The section's enum value is used as the position of its tab, so the two orders must agree.
    Ref<Node> Tile(StoreSection section, int index) {
        if (!Menu().isInStorePage()) Touch("home/store");
        Touch(At("storePanel/tabs")->Child(static_cast<int>(section)));
        return At("storePanel/tiles")->Child(index);
    }

    static const StoreCardData& Config() { return Deck().storeCardData; }

    // -1 means that the card is not owned, which keeps it apart from an owned card with no spare
    // copies.
    static int CopiesOf(const std::string& cardId) {
        const UserPlayerCard* owned = Deck().PlayerCardWithId(cardId);
        return owned ? owned->properties.currentCardsForNextLevel : -1;
    }

    /// What one copy of a card that is new to the user leaves CopiesOf at.
    static constexpr int JUST_FOUND = 1;
};

TEST_F(Purchases, EveryProductHasAPriceAndEveryOldPriceIsDearer) {
    const auto catalogue = ProductCatalogue();
    // The exact number makes a product that is added or dropped by accident show up. A deliberate
    // change to the catalogue has to be made here too.
    EXPECT_EQ(catalogue.size(), 78u);
    for (const auto& product : catalogue) {
        const double price = Hub().getCostFromDecimal(product.id);
        const double oldPrice = Hub().getCostFromDecimal(OldPriceId(product.id));
        EXPECT_GT(price, 0) << product.id;
        // An old price of 0 means that the product has none. Any other must be above the price, or
        // the crossed-out figure would promise a saving that isn't there.
        EXPECT_TRUE(oldPrice == 0 || oldPrice > price) << product.id;
    }
}

TEST_F(Purchases, EveryDiscountOnAnOfferIsTheOneItsTwoPricesShow) {
    int discounted = 0;
    // The first tile serves only to reach its parent, whose children are all the tiles of the
    // section.
    for (const Ref<Node>& tile : Tile(StoreSection::Combos, 0)->Parent()->Children()) {
        if (!tile->Find("discount")->IsActiveSelf()) continue;
        ++discounted;
        const double price = std::stod(tile->Find<Text>("buy/label")->Value());
        const double oldPrice = std::stod(tile->Find<Text>("oldPrice/label")->Value());
        const int percent = std::stoi(tile->Find<Text>("discount/label")->Value());
        // With a price of 4 and an old price of 8 the label should say 50. The tolerance of 1
        // leaves room for rounding to a whole percent.
        EXPECT_NEAR(100 * (1 - price / oldPrice), percent, 1) << tile->Find<Text>("title")->Value();
    }
    // Guards the loop above, which would pass without checking anything if no tile showed a
    // discount.
    EXPECT_EQ(discounted, 2) << "the two card packs";
}

TEST_F(Purchases, CashIsGrantedOnceAndSurvivesARestart) {
    const int before = Deck().Cash;
    Touch("topPanel/cash");
    const Ref<Node> buy = At("storePanel/tiles")->Child(0)->Find("buy");
    EXPECT_EQ(buy->Find<Text>("label")->Value(), "0.99 USD");

    // The cancelled attempt comes first, on the same button: it must grant nothing, keep the
    // support button hidden and leave the pack free to be bought.
    Purchase(buy, "cancel");
    EXPECT_EQ(Deck().Cash, before);
    EXPECT_FALSE(At("home/support")->IsActiveSelf());
    Purchase(buy);
    EXPECT_TRUE(At("home/support")->IsActiveSelf());

    // Both the cash and the support button must come back from the save.
    Launch();
    EXPECT_EQ(Deck().Cash, before + Config().cashStorePack[0].cashCount);
    EXPECT_TRUE(At("home/support")->IsActiveSelf());
}

TEST_F(Purchases, AnAttemptThatWasGivenUpIsNotGrantedWithALaterOne) {
    const int before = Deck().Cash;
    const int pack = Config().cashStorePack[0].cashCount;
    // The attempt given up here is for the same pack that is then bought on another screen. If it
    // were still waiting, the later payment would grant it too and the cash would rise by two
    // packs.
    Purchase(Tile(StoreSection::Cash, 0)->Find("buy"), "cancel");
    PressBack();
    Menu().ShowBuyCashIapOnMenuButtonClick();
    RunFor(SETTLING_TIME);
    Purchase(At("buyCash/buy"));
    EXPECT_EQ(Deck().Cash, before + pack);

    // The same the other way round: given up in the pop-up, bought on the shelf. Four attempts
    // with two payments make two packs.
    Menu().ShowBuyCashIapOnMenuButtonClick();
    RunFor(SETTLING_TIME);
    Purchase(At("buyCash/buy"), "cancel");
    PressBack();
    Purchase(Tile(StoreSection::Cash, 0)->Find("buy"));
    EXPECT_EQ(Deck().Cash, before + 2 * pack);
}

TEST_F(Purchases, TheBackKeyCannotCloseTheSellerWhileThePlayerPays) {
    Menu().ShowOffersInHomePage("Combo_1");
    RunFor(SETTLING_TIME);
    const int before = Deck().Coins;
    // Only touched, not paid, so the back key arrives while the store's answer is outstanding.
    Touch("offers/combo/buy");
    PressBack();
    RunFor(ANSWER_TIME);
    // This needs the panel to be still open. One coinValue in the end shows that the first touch
    // granted nothing.
    Purchase(At("offers/combo/buy"));
    EXPECT_EQ(Deck().Coins, before + Config().newComboOffer[0].coinValue);
}

TEST_F(Purchases, AFailedStoreGrantsNothingAndLeavesNoCover) {
    const int before = Deck().Cash;
    Settings::Set("billing_stand_in", "fail");
    Touch(Tile(StoreSection::Cash, 1)->Find("buy"));
    RunFor(ANSWER_TIME);
    // The failure is reported once, and the loading cover that would block further touches is
    // gone.
    EXPECT_EQ(Reported("IAP_Failed"), 1);
    EXPECT_FALSE(Hub().obj_CommonLoadingPopUp->IsActive());

    WriteFile(profile / "settings.ini", "billing_stand_in = fail_to_initialise\n");
    Launch();
    CloseGreetings();
    const Ref<Node> buy = Tile(StoreSection::Cash, 0)->Find("buy");
    // A store that never started has no prices to give, so the button falls back to a plain word.
    // Touching it must not raise a cover that no answer would take away.
    EXPECT_EQ(buy->Find<Text>("label")->Value(), "BUY");
    Touch(buy);
    EXPECT_FALSE(Hub().obj_CommonLoadingPopUp->IsActive());
    EXPECT_EQ(Deck().Cash, before);
}

TEST_F(Purchases, TicketsReachTheServer) {
    const Ref<Node> goldPack = Tile(StoreSection::Tickets, 6);
    EXPECT_EQ(At("storePanel/tiles")->ChildCount(), 9);
    Purchase(goldPack->Find("buy"));
    // The counter is read before the relaunch and the deck after it, so both the display and the
    // stored tickets are checked.
    EXPECT_EQ(Says("ticketCounts/gold"), "3");
    Launch();
    EXPECT_EQ(ToJsonText(Deck().ticketData), ToJsonText(TournamentTicketData(0, 0, 3)));
}

TEST_F(Purchases, CoinsAndKitBagsCostCashAndAreRefusedWithoutIt) {
    const CoinsStoreData pack = Config().coinsStorePack[0];
    const int coins = Deck().Coins;
    // Exactly the price of one pack: the first touch takes the cash to 0, and the second must be
    // refused without adding coins or going below zero.
    Deck().Cash = pack.cashNeeded;
    const Ref<Node> buy = Tile(StoreSection::Coins, 0)->Find("buy");
    Touch(buy);
    Touch(buy);
    EXPECT_EQ(Deck().Coins, coins + pack.coinCount);
    EXPECT_EQ(Deck().Cash, 0);
    EXPECT_TRUE(Shows("notEnoughCash"));
    PressBack();

    Deck().Cash = Deck().ultimateKitBagofferData.actualPrice;
    Touch(Tile(StoreSection::KitBags, 1)->Find("cash"));
    EXPECT_EQ(Deck().Cash, 0);
    EXPECT_TRUE(Menu().isInKitBagResults);
    // The results cover the store, so they have to be tapped away before the next tile can be
    // reached.
    TapThroughKitBag();
    // The cash is at 0 here, so this kit bag can only have been paid for with money.
    Purchase(Tile(StoreSection::KitBags, 2)->Find("buy"));
    EXPECT_TRUE(Menu().isInKitBagResults);
}

TEST_F(Purchases, AKitOfferComesBackAfterATripToTheStore) {
    // With no cash the first touch on the offer is sure to lead to the shortage pop-up, and from
    // there to the store.
    Deck().Cash = 0;
    Menu().ShowOffersInHomePage("UK01");
    RunFor(SETTLING_TIME);
    Touch("offers/kit/cash");
    Touch("notEnoughCash/visit");
    Purchase(At("storePanel/tiles")->Child(2)->Find("buy"));
    // Going back from the store must bring up the kit offer again, not the bare home page. Its
    // button, refused before, now goes through with the cash just bought.
    PressBack();
    Touch("offers/kit/cash");
    EXPECT_TRUE(Menu().isInKitBagResults);
}

TEST_F(Purchases, CardDealsSellForVideosMoneyAndThenCash) {
    // The first squad may hold the Rare card that is on sale.
    Deck().storeCardData.allCards[0].id = Bank().GetCardByGrade(CardLevel::Legendary).front()->id;
    // Copies, taken after the id was replaced, so the checks below do not depend on the live store
    // data, which a relaunch may load anew.
    const SingleStoreCardData byVideo = Config().allCards[0], byMoney = Config().allCards[1];
    Touch(Tile(StoreSection::Cards, 0)->Find("video"));
    // A cancelled video must not count towards the unlock. If it did, the card would arrive one
    // video early and the first check in the loop's last round would fail.
    Watch("storePlayerPopUp/watchVideo", "cancel");
    for (int video = 0; video < byVideo.watchVideoUnlockCount; ++video) {
        // Checked before every video, so the card may come only with the last one.
        EXPECT_EQ(CopiesOf(byVideo.id), -1);
        Watch("storePlayerPopUp/watchVideo");
    }
    EXPECT_EQ(CopiesOf(byVideo.id), JUST_FOUND);

    ReenterMenu();
    CloseGreetings();
    Touch("home/deals");
    Touch(At("cardDeals/cards")->Child(1)->Find("buy"));
    Purchase(At("storePlayerPopUp/buyWithMoney"));
    Launch();
    CloseGreetings();
    EXPECT_EQ(CopiesOf(byMoney.id), JUST_FOUND);

    // The card is owned by now, and the same deal offers it for cash. Buying adds to the copies,
    // and the exact number is left open.
    Deck().Cash = 10'000;
    Touch("home/deals");
    Touch(At("cardDeals/cards")->Child(1)->Find("cash"));
    Touch("storePlayerPopUp/buyWithCash");
    EXPECT_GT(CopiesOf(byMoney.id), JUST_FOUND);
    EXPECT_LT(Deck().Cash, 10'000);
}

TEST_F(Purchases, TheDealsPanelTakesItsCardsInTurnAndSellsTheLastForCash) {
    using enum OfferPanelManager::OfferCardType;
    OfferPanelManager& offers = *Menu().popUps->offerPanelManager;
    // Puts the visible buttons and their labels into one string, always in the order buy, cash,
    // video. One comparison thus also proves that the other buttons are hidden.
    const auto buttons = [](const Ref<SingleCardStorePackManager>& card) {
        std::string shown;
        for (const char* button : {"buy", "cash", "video"}) {
            const Ref<Node> found = card->node->Find(button);
            if (!found->IsActiveSelf()) continue;
            shown += fmt::format("{}={} ", button, found->Find<Text>("label")->Value());
        }
        return shown;
    };
    // The panel remembers whose turn it is, so the count is set to the start before the first card
    // is asked for.
    offers.ResetMyIndex();
    const Ref<SingleCardStorePackManager> first = offers.GetNextPlayerOfferCard(RealMoney, "1.99 USD");
    EXPECT_EQ(first->node, At("cardDeals/cards")->Child(0));
    EXPECT_EQ(buttons(first), "buy=1.99 USD ");
    EXPECT_EQ(buttons(offers.GetNextPlayerOfferCard(Cash, "0")), "cash=BUY ") << "a maxed-out card";
    // Asked for as a video deal, but the last card in the row sells for cash whatever the type.
    EXPECT_EQ(buttons(offers.GetNextPlayerOfferCard(WatchVideo, "3")), "cash=3 ");
    // The fourth request wraps round to the first card. It must lose its money button and show
    // only the cash one.
    EXPECT_EQ(offers.GetNextPlayerOfferCard(Cash, "250"), first);
    EXPECT_EQ(buttons(first), "cash=250 ");
    // The first card has just been handed out again, so the next in turn, and the one switched
    // off, is the second.
    offers.SwitchOffNextPlayerOfferCard();
    EXPECT_FALSE(At("cardDeals/cards")->Child(1)->IsActiveSelf());
}

TEST_F(Purchases, AComboOnShowTwiceIsGrantedOnce) {
    const StoreNewComboOffer offer = Config().newComboOffer[0];
    const int cash = Deck().Cash;
    // The combo is opened on the shelf first and then as an offer above it, so that two buttons
    // for it exist at once.
    Tile(StoreSection::Combos, 0);
    Menu().ShowOffersInHomePage("Combo_1");
    RunFor(SETTLING_TIME);
    Purchase(At("offers/combo/buy"));
    // The tile below was drawn before the offer was bought. Trying it as well must not add a
    // second cashValue.
    Purchase(At("storePanel/tiles")->Child(0)->Find("buy"));

    Launch();
    EXPECT_EQ(Deck().Cash, cash + offer.cashValue);
    EXPECT_TRUE(Deck().IsPlayerInMyPlayers(offer.cardId));
    for (const PlayerCard* legend : Bank().GetCardByGrade(CardLevel::Legendary))
        EXPECT_TRUE(Deck().IsPlayerInMyPlayers(legend->id));
    // Index 0 has been sold and is gone, while the other four stay on sale until time takes them
    // off.
    EXPECT_EQ(LiveCombos(), (std::vector{1, 2, 3, 4}));
    ComeBackAfter(49);
    EXPECT_TRUE(LiveCombos().empty());
}

TEST_F(Purchases, TheTournamentShopSellsTheKitItIsAskedForAndSupremeForAnyOther) {
    // Opens the shop for one kit and returns its description and title. The panel must settle
    // before its texts are read.
    const auto show = [this](int kitBag) {
        Menu().ShowNotEnoughCardsForTournament(kitBag, false);
        RunFor(SETTLING_TIME);
        return std::pair(TextOf("tournamentShop/description"), TextOf("tournamentShop/kit/title"));
    };
    const std::string ultimate =
        "Buy Ultimate Kit to Unlock New Legend & Epic Players to Boost up your Team Strength instantly.";
    EXPECT_EQ(show(1), std::pair(ultimate, std::string("Ultimate kitbag")));
    for (const int other : {3, -1})
        EXPECT_EQ(show(other), std::pair(ultimate, std::string("Supreme kitbag")));
    EXPECT_EQ(show(0).first,
              "Buy Supreme Kit to Unlock New Epic & Rare Players to Boost up your Team Strength instantly.");
}

TEST_F(Purchases, TheStarterPackIsSoldOnce) {
    ASSERT_TRUE(StarterPackHandler::CheckIsStarterPackAvailable());
    const size_t owned = Deck().MyPlayerCards.size();
    Menu().popUps->starterPackHandler->ShowPack(true);
    RunFor(SETTLING_TIME);
    Purchase(At("starterPack/buy"));
    // The button has to go at once, not only after the next start, or the pack could be bought
    // twice in one session.
    EXPECT_FALSE(At("starterPack/buy")->IsActive());
    Launch();
    // Counted after the relaunch, so the four cards must have been saved.
    EXPECT_EQ(Deck().MyPlayerCards.size(), owned + 4);
    EXPECT_FALSE(StarterPackHandler::CheckIsStarterPackAvailable());
}

TEST_F(Purchases, AStarterPackCardGoneFromTheCatalogueLeavesTheRestGranted) {
    ASSERT_TRUE(StarterPackHandler::CheckIsStarterPackAvailable());
    const size_t owned = Deck().MyPlayerCards.size();
    Menu().popUps->starterPackHandler->ShowPack(true);
    RunFor(SETTLING_TIME);
    // Taken out of the catalogue between the offer and the purchase.
    Deck().starterPackData.offerCardIds.at(1) = "no-such-card";
    Purchase(At("starterPack/buy"));
    Launch();
    // Of the four cards only the one with the unknown id is skipped, and those after it are still
    // granted.
    EXPECT_EQ(Deck().MyPlayerCards.size(), owned + 3);
    EXPECT_FALSE(StarterPackHandler::CheckIsStarterPackAvailable()) << "bought, all the same";
}

TEST_F(Purchases, NoSaveHoldsAPurchaseWithoutWhatItBought) {
    ASSERT_TRUE(StarterPackHandler::CheckIsStarterPackAvailable());
    // As a game killed the moment the purchase completes would find its save: the booking and the goods
    // together, or neither.
    std::vector<std::pair<int, size_t>> onDisk;
    // Reads the save from disk and notes purchases and cards side by side. The assertion leaves
    // only this lambda, so a save that cannot be read adds no entry and is caught by the size
    // check further down.
    const auto look = [&] {
        const std::optional<UserPlayerCardSaveDataV2> saved = ReadSaveFile();
        ASSERT_TRUE(saved);
        onDisk.emplace_back(saved->privateData.inAppCount, saved->privateData.allCardData.size());
    };
    // Gives the test a save to start from, with the counts before the purchase.
    Deck().SaveData();
    look();
    // Copied out of the vector, because later entries may move its storage and would leave
    // references dangling.
    const auto [bought, owned] = onDisk.front();
    const Tracked watcher;
    // Looks at the disk from inside the completion event, the moment at which a booking without
    // its goods could be found.
    Purchaser::OnInappPurchaseCompleteEvent.Add(&watcher, [&](const std::string&) { look(); });
    Menu().popUps->starterPackHandler->ShowPack(true);
    RunFor(SETTLING_TIME);
    Purchase(At("starterPack/buy"));
    look();
    // One look before the purchase, one during the event and one at the end. Fewer means that the
    // event did not fire or a save was unreadable, more that it fired twice.
    ASSERT_EQ(onDisk.size(), 3u);
    for (const auto& [count, cards] : onDisk)
        EXPECT_EQ(count == bought, cards == owned) << count << " " << cards;
    // The loop above would also accept a purchase that changed nothing, so the last save must show
    // one more purchase and four more cards.
    EXPECT_EQ(onDisk.back(), std::pair(bought + 1, owned + 4));
}

TEST_F(Purchases, ThePassPaysItsGiftAndLetsTheLeagueEntryProceed) {
    const int cash = Deck().Cash;
    Touch("home/play");
    Menu().OpenIplMode();
    // The placement key tells the panel what the player was about to do, so that after the payment
    // the game can go on to the room types.
    Menu().ShowSubscriptionPanel(PlacementKeys::ADS_KEY_WATCH_VIDEO_PLAY_IPL);
    RunFor(SETTLING_TIME);
    EXPECT_EQ(Says("pass/cashCount") + Says("pass/silverCount") + Says("pass/goldCount"),
              "500 CASH +3 SILVER +2 GOLD");
    Purchase(At("pass/buy"));
    EXPECT_TRUE(Shows("roomType"));

    Launch();
    EXPECT_EQ(Deck().Cash, cash + 500);
    EXPECT_EQ(ToJsonText(Deck().ticketData), ToJsonText(TournamentTicketData(0, 3, 2)));
    // Opened with no placement, the panel must show the pass as owned after the restart.
    Menu().ShowSubscriptionPanel("");
    EXPECT_EQ(Says("pass/buy"), "Owned");
    // A newcomer is shown no interstitial anyway. With the matches raised, it is the pass that has
    // to hold the ad back.
    Deck().TotalMatches = 50;
    Hub().ShowAdNetworkInterstitialAd();
    EXPECT_FALSE(GameData::isAdsPlaying);
}

TEST_F(Purchases, ThePhonesStoreHasKeptItsTransactionBeforeThePackIsDelivered) {
    Settings::Set("billing_stand_in", "succeed");
    std::vector<std::string> onDisk;
    for (int purchase = 0; purchase < 2; ++purchase) {
        // Goes to the billing service directly, so that the callback runs at the very moment of
        // the answer.
        services::TheBilling()
            .Purchase({.id = ProductCatalogue().front().id})
            .Then([&](const Task<std::string>& answer) {
                // As a game killed now would find the profile.
                const Json stored =
                    base::ParseJson(ReadFile(profile / "preferences.json").value_or("")).value_or(Json());
                // Joins the transaction's id with the number found on disk at that moment. A
                // number that lagged behind, such as "TEST-000001 0", would mean that a game
                // killed there had an answer the store knew nothing about.
                onDisk.push_back(answer.Result() + " " +
                                 stored.value("stand_in_billing_transactions", Json()).dump());
            });
        // Each purchase is answered before the next is made, while the list that the callback
        // writes to still exists.
        RunFor(ANSWER_TIME);
    }
    EXPECT_EQ(onDisk, (std::vector<std::string>{"TEST-000001 1", "TEST-000002 2"}));
}

TEST_F(Purchases, EveryPackOnTheShelvesPaysWhatItsTileSays) {
    Settings::Set("billing_stand_in", "succeed");
    // The three kinds are added up, so one check serves every ticket tile, whichever kind it
    // sells.
    const auto tickets = [] {
        return Deck().ticketData.bronzeTickets + Deck().ticketData.silverTickets +
               Deck().ticketData.goldTickets;
    };
    // Pairs each section with a way to read the balance that it should raise.
    const std::pair<StoreSection, std::function<int()>> shelves[] = {
        {StoreSection::Cash, [] { return Deck().Cash; }},
        {StoreSection::Coins, [] { return Deck().Coins; }},
        {StoreSection::Tickets, tickets}};
    // The coin packs are paid for out of this. With too little cash they would be refused and the
    // check on their amount would fail.
    Deck().Cash = 100'000;
    for (const auto& [section, held] : shelves) {
        for (const Ref<Node>& tile : Tile(section, 0)->Parent()->Children()) {
            // Read anew for each tile, so the difference belongs to that pack alone, however many
            // were bought before it.
            const int before = held();
            Touch(tile->Find("buy"));
            RunFor(ANSWER_TIME);
            EXPECT_EQ(held() - before, std::stoi(tile->Find<Text>("amount")->Value()))
                << tile->Find<Text>("title")->Value();
        }
    }
    for (const Ref<Node>& tile : Tile(StoreSection::Combos, 0)->Parent()->Children()) {
        Touch(tile->Find("buy"));
        RunFor(ANSWER_TIME);
    }

    // Holds the values as they are now, not references, so the comparison after the relaunch is
    // with the deck before it.
    const std::tuple bought(Deck().Cash, Deck().Coins, tickets(), Deck().MyPlayerCards.size());
    Launch();
    EXPECT_EQ(std::tuple(Deck().Cash, Deck().Coins, tickets(), Deck().MyPlayerCards.size()), bought);
    EXPECT_TRUE(LiveCombos().empty());
    // One for each purchase made with money. The coin packs are bought with the game's own cash
    // and add nothing.
    EXPECT_EQ(Deck().inAppCount, 6 + 9 + 6);
}

TEST_F(Purchases, TheResultPageSellsCashAndTheMissingCoins) {
    const auto offers = LoadLayout("online/result_offers")->Require<ResultOffers>();
    const StoreCardData& store = Deck().storeCardData;
    int cash = Deck().Cash;
    for (int pack = 0; pack < 3; ++pack) {
        offers->ShowCashPurchasePage();
        RunFor(SETTLING_TIME);
        const Ref<Node> buy = offers->node->Find("cashStore/packs")->Child(pack)->Find("buy");
        // Each pack is cancelled once and then bought from the same button, so its reward may be
        // added only once to the expected cash.
        Purchase(buy, "cancel");
        Purchase(buy);
        cash += store.miniStoreCash[pack].cashReward;
    }

    const int coins = Deck().Coins + store.notEnoughCoinsStore[1].coinReward;
    // One coin more than the first pack gives, so that pack would not do and the second must be
    // offered. If the first gave 1000, for example, the shortage would be 1001.
    offers->NotEnoughCoinsInRoomSelection(store.notEnoughCoinsStore[0].coinReward + 1);
    RunFor(SETTLING_TIME);
    Purchase(offers->node->Find("coinStore/buy"));
    Launch();
    EXPECT_EQ(Deck().Cash, cash);
    EXPECT_EQ(Deck().Coins, coins);
}

TEST_F(Purchases, AnOfferedCardIsGrantedOnce) {
    const std::string cardId = Config().allCards[1].id;
    Menu().ShowOffersInHomePage(cardId);
    RunFor(SETTLING_TIME);
    // The cancelled attempt must leave the offer open for the second one. After payment it closes,
    // and exactly one copy is found.
    Purchase(At("cardOffer/buy"), "cancel");
    Purchase(At("cardOffer/buy"));
    EXPECT_FALSE(Shows("offers"));
    Launch();
    EXPECT_EQ(CopiesOf(cardId), JUST_FOUND);
}

TEST_F(Purchases, BeingSignedOutInTheStoreLeavesNothingOpenForTheNextPlayer) {
    // The store is deliberately left open on a tab when the user is signed out.
    Tile(StoreSection::Combos, 0);
    BackendManager2::Instance->LogoutToMainLogin();
    RunFor(1);
    Tap("loggedOut/ok");
    Tap("login/guest");
    ASSERT_TRUE(RunUntil([] { return CanTap("dataChoice/online"); }));
    Tap("dataChoice/online");
    // Waits until a menu exists again after the new login, as the checks below reach into it.
    ASSERT_TRUE(RunUntil([] { return bool(UiManager::Find()); }));
    EXPECT_FALSE(Menu().isInStorePage());
    CloseGreetings();
}

TEST_F(Purchases, TheHomePagesOwnButtonsSellToo) {
    Purchase(At("home/noAds"));
    // The flag is kept as text, so it is compared with the word and not with a boolean.
    EXPECT_EQ(Deck().isNoAds, "true");
    EXPECT_FALSE(At("home/noAds")->IsActive());

    Menu().OnSubscriptionBuyClick();
    RunFor(ANSWER_TIME);
    Touch("purchase/buy");
    EXPECT_TRUE(Deck().isIplModeFree());

    // With no coins at all, the pack on offer must cover the whole entry fee of room 5 by itself.
    Deck().Coins = 0;
    Menu().NotEnoughCoinsInRoomSelection(5);
    RunFor(SETTLING_TIME);
    Purchase(At("coinPack/buy"));
    EXPECT_GE(Deck().Coins, Bank().allRoomsData.roomInfos[5].entryFee);
}

TEST_F(Purchases, ATournamentsMissingCardIsSoldAndLeadsToTheSquad) {
    // A Rare card with no text brings up a plain message. The legend with a text, further down,
    // opens the shop instead.
    Menu().ShowPurchaseCardForTournament(Bank().GetCardByGrade(CardLevel::Rare).front(), "");
    EXPECT_TRUE(Shows("message"));
    RunFor(SETTLING_TIME);
    PressBack();

    const size_t owned = Deck().MyPlayerCards.size();
    // The squad must not hold this card yet, or the copy count and the number of cards checked
    // below would both be off.
    PlayerCard* legend = Bank().GetCardByGrade(CardLevel::Legendary).back();
    Menu().ShowPurchaseCardForTournament(legend, "You need a legend.");
    RunFor(SETTLING_TIME);
    Purchase(At("tournamentCardShop/buy"));
    EXPECT_EQ(CopiesOf(legend->id), JUST_FOUND);
    EXPECT_EQ(Deck().MyPlayerCards.size(), owned + 1);
    // After the payment the player lands in the starting eleven, where the new card can be put to
    // use.
    EXPECT_TRUE(Shows("startingEleven"));
}

}  // namespace
}  // namespace game
