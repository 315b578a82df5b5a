/*
 * Drives the squad and franchise screens by taps and then compares what they show with the user's
 * deck and the card bank. The deck holds two elevens: tempStartingXI, which the screen edits, and
 * MyStartingXi, which is the saved one. Several tests turn on when the first may become the
 * second. Those about lasting changes relaunch the game and read the order again.
 */
#include "engine/host/application.h"
#include "engine/ui/widget.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/economy/swapping_player_panel_manager.h"
#include "game/screens/setup/composition.h"
#include "support/menu_test.h"

namespace game {
namespace {

class ElevenTest : public support::MenuTest {
protected:
    void SetUp() override {
        ReachHome();
        MainLoaderUIManager::Instance->showLoginPopup = false;
    }

    static std::vector<std::string> SavedOrder() {
        std::vector<std::string> ids;
        for (const UserPlayerCard* card : Deck().MyStartingXi) ids.push_back(card->playerCard->id);
        return ids;
    }

    // Searches the eleven being edited, not the saved one. If nobody has the role, the result is
    // the eleven's size, which is no valid place.
    static int PlaceOf(PlayerCardType role) {
        const auto& eleven = Deck().tempStartingXI;
        return int(std::ranges::find(eleven, role, [](auto* card) { return RoleOf(*card->playerCard); }) -
                   eleven.begin());
    }

    // The bank must still hold a card of this role that the user does not own. The deck is given a
    // pointer into the bank itself, not to a copy.
    static UserPlayerCard* SignNew(PlayerCardType role) {
        auto& cards = Bank().myPlayerCardPack.playerCards;
        const auto isWanted = [&](const PlayerCard& card) {
            return RoleOf(card) == role && !Deck().IsPlayerInMyPlayers(card.id);
        };
        return Deck().AddPlayerCardToDeck(&*std::ranges::find_if(cards, isWanted), 1);
    }

    // Places count from 0 and the panel's rows from 1, so place 0 is row1.
    void SwapIn(UserPlayerCard* card, int place) {
        Menu().OpenSwappingPlayersPanel(card);
        RunFor(SETTLING_TIME);
        Tap(fmt::format("choosing/rows/row{}", place + 1));
        Tap("actions/swap");
    }

    void OpenLeagueMode() {
        Tap("home/play");
        Tap("franchise");
    }
};

// The counts stand in the order batsmen, bowlers, keepers, all-rounders. Each refused row adds up
// to eleven and falls short in just one role.
TEST(Composition, NeedsThreeBatsmenThreeBowlersAKeeperAndAnAllRounder) {
    EXPECT_TRUE(IsSoundComposition({3, 3, 1, 4}));
    for (const RoleCounts counts : {RoleCounts{2, 7, 1, 1}, {7, 2, 1, 1}, {5, 5, 0, 1}, {5, 5, 1, 0}}) {
        EXPECT_FALSE(IsSoundComposition(counts));
    }
}

TEST_F(ElevenTest, AnUnbalancedElevenIsNeitherSavedNorLeft) {
    Tap("home/squad");
    // Brings the batsmen down to three, the fewest allowed, so that the next swap breaks the rule.
    // The failure check ends the loop if a swap does not work; otherwise the count would never
    // fall.
    while (CountRoles(Deck().tempStartingXI)[0] > 3 && !HasFailure()) {
        SwapIn(SignNew(PlayerCardType::Bowler), PlaceOf(PlayerCardType::Batsman));
    }
    const std::vector<std::string> balanced = SavedOrder();
    const int place = PlaceOf(PlayerCardType::Batsman);

    SwapIn(SignNew(PlayerCardType::Bowler), place);
    EXPECT_EQ(TextOf("batsmen/count"), "2/3");
    PressBack();
    PressBack();
    Tap("composition/ok");
    EXPECT_TRUE(Shows("startingEleven"));
    EXPECT_FALSE(CanTap("startingEleven/done"));
    EXPECT_EQ(SavedOrder(), balanced);

    // Leaving by way of the settings must not save the unbalanced eleven either.
    Tap("topPanel/settings");
    Tap("tours");
    Tap("tourChoice/cards");
    PressBack();
    EXPECT_EQ(SavedOrder(), balanced);

    Tap("home/squad");
    UserPlayerCard* batsman = SignNew(PlayerCardType::Batsman);
    // A batsman in the place where the bowler went makes three again, and the swap is saved before
    // done is tapped.
    SwapIn(batsman, place);
    EXPECT_EQ(Deck().MyStartingXi[place], batsman);
    Tap("startingEleven/done");
    EXPECT_TRUE(CanTap("home/play"));
}

TEST_F(ElevenTest, TheCaptaincyPassesToWhoeverReplacesTheCaptain) {
    Tap("home/squad");
    const PlayerCard& captain = *Deck().userCaptainCard->playerCard;
    // The same role keeps the eleven balanced, so the swap cannot be refused for its composition.
    UserPlayerCard* successor = SignNew(RoleOf(captain));
    SwapIn(successor, Deck().PlayerPosInStartingEleven(captain.id));
    EXPECT_EQ(Deck().userCaptainCard, successor);
}

TEST_F(ElevenTest, EveryCardsNameReadsOnTheSquadsTilesAtEitherEndOfTheScreensShapes) {
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1024, 768), Vec2(2400, 1080)}) {
        Application::FitScreenTo(size);
        RunFor(SETTLING_TIME);
        Tap("home/squad");
        const Ref<Node> tile = Menu().node->Find("owned")->Children().at(1);
        ASSERT_TRUE(tile->IsActive());
        Widget& name = *tile->Find<Widget>("face/name");
        for (const PlayerCard& card : Bank().myPlayerCardPack.playerCards) {
            // One tile serves for all cards: each name is set into it and laid out in the space
            // left inside the padding, and the resulting font size must not drop below 24.
            name.text->Set(card.name);
            const TextBlock& block = name.text->SetIn(name.extent - name.placement.padding.Total());
            EXPECT_GE(block.fontSize, 24) << card.name << " at " << size.x << "x" << size.y;
        }
        Tap("startingEleven/done");
    }
    Application::FitScreenTo(window);
}

TEST_F(ElevenTest, ANewBattingOrderOutlastsTheGame) {
    std::vector<std::string> order = SavedOrder();
    std::swap(order[1], order[8]);
    Tap("home/squad");
    Tap("startingEleven/reorder");
    Tap("row2");
    Tap("row9");
    // Rows 2 and 9 have changed places, matching indices 1 and 8 above. This tap begins another
    // exchange that is never finished, and done stays closed meanwhile.
    Tap("row5");
    EXPECT_FALSE(CanTap("startingEleven/done"));
    Tap("kinds/bats");
    PressBack();
    EXPECT_TRUE(CanTap("home/play"));

    Launch();
    EXPECT_EQ(SavedOrder(), order);
}

TEST_F(ElevenTest, BrowsingTheFranchisesPublishesEachAndLeavesTheUsersCardsAlone) {
    const std::string before = ToJsonText(Bank().myPlayerCardPack);
    OpenLeagueMode();
    EXPECT_FALSE(CanTap("previous"));
    for (const std::string jersey : GameData::FRANCHISE_JERSEY_IDS) {
        EXPECT_EQ(Bank().IPL_TeamToSendAndReceive.jerseyid, jersey);
        EXPECT_EQ(Bank().IPL_playerSelectedPlayers.size(), 11u);
        if (jersey != GameData::FRANCHISE_JERSEY_IDS.back()) Tap("next");
    }
    EXPECT_FALSE(CanTap("next"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole card packs.
    EXPECT_TRUE(ToJsonText(Bank().myPlayerCardPack) == before);
}

TEST_F(ElevenTest, AFranchisesOrderIsKeptAndItsFeeOpensTheRooms) {
    OpenLeagueMode();
    // The id is copied because the list is read again after a relaunch. Exchanging rows 1 and 3
    // must bring this player to index 0.
    const std::string third = Bank().IPL_playerSelectedPlayers[2].id;
    Tap("reorder");
    Tap("row1");
    Tap("row3");
    PressBack();
    Tap("reorder");

    Launch();
    CloseGreetings();
    MainLoaderUIManager::Instance->showLoginPopup = false;
    OpenLeagueMode();
    // Exactly one fee: the first payment leaves 0, so the second one below must be turned down.
    Deck().Cash = Deck().storeCardData.FranchiseLeagueFee();
    Menu().PlayIplWithCash();
    EXPECT_EQ(Deck().Cash, 0);
    EXPECT_TRUE(Shows("roomType"));

    PressBack();
    EXPECT_EQ(Bank().IPL_playerSelectedPlayers.at(0).id, third);
    Menu().PlayIplWithCash();
    EXPECT_EQ(Menu().currentUserLocation, UILoc::notEnoughCash);
}

}  // namespace
}  // namespace game
