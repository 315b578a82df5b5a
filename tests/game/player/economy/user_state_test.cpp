#include <gmock/gmock.h>

#include "game/live/store/card_deals.h"
#include "game/player/economy/card_lists.h"
#include "game/player/economy/kit_bag_times.h"
#include "game/player/economy/signed_in_account.h"
#include "game/records/data/save_file.h"
#include "support/economy_test.h"

namespace game {
namespace {

using enum KitBagSlotStatus;

class UserStateTest : public support::EconomyTest {
protected:
    // Plays one match in the order the deck expects: start in a room, record the result, then
    // complete. The result comes before the completion because that call is handed the matchScore.
    // No entry fee is taken here.
    static void Play(bool wins, int room = 0) {
        Deck().GameStartingInRoomIndex(room, false, "");
        wins ? Deck().MatchWin(20) : Deck().MatchLose(5);
        Deck().MatchCompletedFromRoomId(wins, Deck().matchScore);
    }

    // Converts the live state without touching the file, so two calls can be compared across a
    // relaunch.
    static std::string State() {
        return ToJsonText(UserSaveLoadManager::Instance->ConvertSaveDataToObject());
    }
};

TEST_F(UserStateTest, NothingIsSavedWithoutASquadAndEverythingWithOne) {
    // During the first run a change to the coins must not create a save file.
    Preferences::SetInt(GameData::PLAYER_PRESENT, GameData::IN_FIRST_RUN);
    Deck().AddCoins(500);
    EXPECT_FALSE(FileExists(SaveFilePath()));

    GrantSquad();
    // The edits are made on temporary copies, tempStartingXI and tempCaptainCard, and reach the
    // real eleven when the editing is completed.
    Deck().StartingElevenEditingStart();
    std::swap(Deck().tempStartingXI[0], Deck().tempStartingXI[7]);
    Deck().tempCaptainCard = Deck().tempStartingXI[9];
    Deck().StartingElevenEditingComplete();
    // Twenty more copies of a card that is already held, followed by an upgrade, so the saved
    // state has a level and a count that differ from the granted ones.
    Deck().UpgradePlayerCard(Deck().AddPlayerCardToDeck(Deck().MyStartingXi[9]->playerCard, 20));
    Deck().ChangeNickName("Zoë");
    Deck().ChangeFlagId("NZ");
    Play(true);
    Play(false);

    // Must be taken before Launch(), which replaces the live state by what the file holds.
    const std::string before = State();
    Launch();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(Deck().startWithFtue || Deck().startWithFtue2);
    EXPECT_EQ(std::ranges::count(Bank().myBatCardPack.batCards, Deck().initialBatCardId, &Card::id), 0)
        << "the starter bat is out of the draws";
}

TEST_F(UserStateTest, CashIsSpentOnlyWhenItIsHeldAndInOneSaveWithWhatItBuys) {
    GrantSquad();
    Deck().AddCash(50);
    const int coins = Deck().Coins;
    // Reads the file anew at each call, so the checks see what was written and not what is in
    // memory.
    const auto stored = [] {
        return std::pair(ReadSaveFile()->privateData.gems, ReadSaveFile()->privateData.coins);
    };
    // 51 is one more than is held. A negative price would add cash if it were simply subtracted.
    for (const int price : {51, -5}) {
        bool bought = false;
        EXPECT_FALSE(Deck().ReduceGems(price, [&] { bought = true; })) << price;
        EXPECT_FALSE(bought) << price;
        EXPECT_EQ(Deck().Cash, 50) << price;
    }
    EXPECT_EQ(stored(), std::pair(50, coins));

    // The callback runs before the save. Inside it the file still shows 50 and the old coins, even
    // after AddCoins(), so a stop halfway cannot leave a purchase without its payment or the other
    // way round.
    const bool paid = Deck().ReduceGems(50, [&] {
        EXPECT_EQ(stored(), std::pair(50, coins)) << "the payment waits for what it buys";
        Deck().AddCoins(300);
        EXPECT_EQ(stored(), std::pair(50, coins)) << "and that waits for the payment";
    });
    EXPECT_TRUE(paid);
    EXPECT_EQ(stored(), std::pair(0, coins + 300)) << "one save";
    EXPECT_FALSE(Deck().ReduceGems(1)) << "never below zero";
    EXPECT_EQ(Deck().Cash, 0);
}

TEST_F(UserStateTest, ADocumentWithHolesIsMadeWhole) {
    GrantSquad();
    UserPlayerCardSaveDataV2 document = *ReadSaveFile();
    // Nine cards are fewer than an eleven needs, and one of them gets an unknown id just below, so
    // the load has to find further players by itself.
    document.privateData.allCardData.resize(9);
    document.privateData.allCardData[2].cardId = "9999";
    document.privateData.kitBagData.kitBagSlotData = {{"GONE", Running}};
    document.publicData.startingXiData.resize(5);
    // One man twice: the set built after the relaunch would be smaller than eleven if both were
    // kept.
    document.publicData.startingXiData[4] = document.publicData.startingXiData[3];
    document.publicData.playing11CaptainId = "9999";
    // Assigning a braced value resets every other field of onlineData, so the flag is lost as
    // well. A nickname of a single blank counts as none.
    document.onlineData = {.nickName = " "};
    WriteSaveFile(document);

    Launch();
    ASSERT_TRUE(Deck().HasSquad());
    EXPECT_EQ(std::set(Deck().MyStartingXi.begin(), Deck().MyStartingXi.end()).size(), ELEVEN);
    // The saved list had one slot, with a bag that does not exist. It comes back as four slots,
    // all empty.
    EXPECT_EQ(Deck().totalKitSlotsEmpty(), 4);
    EXPECT_EQ(Deck().NickName + Deck().FlagId, "PlayerGO");
    EXPECT_EQ(Deck().userUnlockedRoomIndexList, std::vector{0});
}

TEST_F(UserStateTest, ARoomGivesTrophiesUpToItsCapAndTakesBackOnlyThose) {
    GrantSquad();
    RoomInfo& room = Bank().allRoomsData.roomInfos[0];
    room.winTrophyAmt = 30;
    room.loseTrophyAmt = 25;
    room.maxTrophyAmt = 40;
    Deck().Trophies = 100;
    // From 100 a win adds 30 and gives 130. The next would give 160, but the room's cap of 40
    // stops it at 140, and a third adds nothing. A loss takes 25 and gives 115, the next can take
    // only the 15 that are left, and the last takes nothing.
    for (const auto& [wins, trophies] :
         {std::pair(true, 130), {true, 140}, {true, 140}, {false, 115}, {false, 100}, {false, 100}}) {
        Play(wins);
        EXPECT_EQ(Deck().Trophies, trophies);
        EXPECT_EQ(ReadSaveFile()->privateData.unlockedRoomTrophyCount[0], trophies - 100);
    }
    EXPECT_EQ(Deck().userUnlockedRoomIndexList, std::vector({0, 1, 2}));
    EXPECT_EQ(
        std::tuple(Deck().TotalMatches, Deck().TotalWins, Deck().HighestStreak, Deck().SessionLossStreak),
        std::tuple(6, 3, 3, 3));
    // Only the three wins paid coins.
    EXPECT_EQ(Deck().Coins, 3 * room.winAmount);
    EXPECT_FALSE(Deck().isInGame);
}

TEST_F(UserStateTest, TheFirstRunKeepsItsSlotAndFullSlotsLoseTheBag) {
    GrantSquad();
    Deck().startWithFtue = true;
    Deck().isFtueComplete = false;
    const auto taken = [] {
        std::string slots;
        for (const auto& slot : Deck().kitBagData.kitBagSlotData)
            slots += slot.slotStatus == Empty ? '.' : '#';
        return slots;
    };
    // A dot is an empty slot. The first win leaves all four empty, the second fills the second
    // slot, and the first slot is filled only by the third win. After five wins the row is full,
    // and the bag of the sixth is lost without pushing out another.
    for (const char* slots : {"....", ".#..", "##..", "###.", "####", "####"}) {
        Play(true);
        EXPECT_EQ(taken(), slots);
    }
    EXPECT_FALSE(Deck().startWithFtue2);
}

TEST_F(UserStateTest, TheOpenerIsARightHander) {
    struct Case {
        int rightHanderAt, openerLevel;
        std::string order;
    };
    // The right-hander changes places with the first man: 1234 becomes 4231 when he is fourth. At
    // level 5 the man he displaced then changes places once more, with the man before him, or with
    // the man after him if he stands second: 4231 becomes 4213, 3214 becomes 3124 and 2134 becomes
    // 2314.
    for (const Case& c :
         {Case{0, 1, "1234"}, {3, 1, "4231"}, {2, 5, "3124"}, {3, 5, "4213"}, {1, 5, "2314"}}) {
        Deck().ResetAllMyData();
        for (int i = 0; i < ELEVEN; ++i) {
            PlayerCard& card = Bank().myPlayerCardPack.playerCards[i];
            card.battingstyle = i == c.rightHanderAt ? "Right" : "Left";
            Deck().AddPlayerCardToDeck(&card, 1)->properties.currentLevel = c.openerLevel;
        }
        // The kit has to be in the deck before SetUpInitialItems() is called, just like the eleven
        // cards.
        Deck().AddBatCardToDeck(Bank().initialBatCard, 1);
        Deck().AddHelmetCardToDeck(Bank().initialHelmetCard, 1);
        Deck().AddJerseyCardToDeck(Bank().initialJerseyCard, 1);
        Deck().SetUpInitialItems();

        std::string order;
        for (int place = 0; place < 4; ++place) order += Deck().MyStartingXi[place]->playerCard->id;
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(UserStateTest, ThePassEndsOnItsLastDayAndDealsRenewWithTheirPeriod) {
    GrantSquad();
    Deck().SubscriptionPurchaseSucessFul({.numberOfDays = 30});
    Deck().currentCashCardIndex = {2, 1, 0};
    // The line above writes straight to a field, so the save has to be asked for before the
    // relaunch.
    Deck().SaveData();
    WallClock().Skip(TimeSpan::FromDays(29));
    Launch();
    EXPECT_TRUE(Deck().isRewardVideoFree() && Deck().isIplModeFree() && Deck().IsAdFree());
    EXPECT_EQ(Deck().currentCashCardIndex[0], 2);
    // Day 30 of a pass of 30 days. All three benefits end as the clock moves, with no relaunch in
    // between.
    WallClock().Skip(TimeSpan::FromDays(1));
    EXPECT_FALSE(Deck().isRewardVideoFree() || Deck().isIplModeFree() || Deck().IsAdFree());
    // This purchase frees the user from advertisements on its own, without a running pass.
    Deck().inappPurchaseUserData.push_back({.inappID = "prefs_iap_removeads"});
    EXPECT_TRUE(Deck().IsAdFree());

    // A different expiry time means a new period, so the position in the deals, 2 until now, goes
    // back to 0. One day later that period is over too and the store closes.
    Deck().storeCardData.expiryTime = WallClock().UtcNow().AddDays(1).ToString();
    Deck().ResetNewOfferData();
    EXPECT_EQ(Deck().currentCashCardIndex[0], 0);
    EXPECT_FALSE(Deck().isStoreClosed);
    WallClock().Skip(TimeSpan::FromDays(1));
    Deck().ResetNewOfferData();
    EXPECT_TRUE(Deck().isStoreClosed);
}

/// A server whose clock is some way off the device's, as after the operator moves it on.
class ServerClockOff : public base::Tracked, public SignedInAccount {
public:
    // Remembers the account that was there before it registers itself, and the destructor puts
    // that one back. Two of these must therefore end in the reverse order of their start, as
    // scoped objects do.
    explicit ServerClockOff(TimeSpan off) : off(off), before(signedInAccount) { signedInAccount = this; }
    ~ServerClockOff() { signedInAccount = before; }

    DateTime ServerNow() const override { return WallClock().UtcNow() + off; }
    std::string UserId() const override { return "someone"; }

private:
    TimeSpan off;
    Ref<SignedInAccount> before;
};

TEST_F(UserStateTest, TheDealsRunOnTheServersClock) {
    GrantSquad();
    // Three days are far more than the ten hours of the deal. Judged by the device's clock, the
    // deal would be long over with -3 and would have 82 hours to run with 3.
    for (const int daysOff : {-3, 3}) {
        SCOPED_TRACE(daysOff);
        const ServerClockOff server(TimeSpan::FromDays(daysOff));
        Deck().isStoreClosed = false;
        Deck().storeCardData.expiryTime = ServerDateTime().AddHours(10).ToString();
        Deck().ResetNewOfferData();
        EXPECT_FALSE(Deck().isStoreClosed);
        // The tolerance of 0.01 hours is 36 seconds, for the time that passes while the test runs.
        EXPECT_NEAR(RunDealClock().TotalHours(), 10, 0.01);
        EXPECT_FALSE(Deck().isStoreClosed);

        // One second past the end by the server's clock is enough to close the store.
        Deck().storeCardData.expiryTime = ServerDateTime().AddSeconds(-1).ToString();
        Deck().ResetNewOfferData();
        EXPECT_TRUE(Deck().isStoreClosed);
    }
}

TEST_F(UserStateTest, CardsReadyToUpgradeAreListedFirst) {
    // Cards 3, 9 and 10 are ready and come first, the higher level ahead. 9 stands before 10
    // although 10 was added earlier and would sort first as text. Card 2 at level 15 is not ready
    // despite its 99 copies, nor is card 1, which has none.
    for (const auto& [id, level, copies] :
         {std::tuple("1", 9, 0), {"10", 2, 99}, {"9", 2, 99}, {"2", 15, 99}, {"3", 3, 99}}) {
        Deck().AddPlayerCardToDeck(Bank().PlayerCardWithId(id), copies)->properties.currentLevel = level;
    }
    std::string order;
    for (const UserPlayerCard* card : InListOrder(Deck().MyPlayerCards, Bank().playerUpgradeConfig))
        order += card->playerCard->id + " ";
    EXPECT_EQ(order, "3 9 10 2 1 ");
}

TEST(KitBagTimes, AreWrittenAndPricedByWhatIsLeft) {
    // The price shrinks with the time left: of 60 for 10800 seconds, 5400 seconds make 30, plus
    // one gives 31. At 60 seconds the share is below one and only the 1 remains. The duration
    // leaves out parts that are zero and the countdown keeps them.
    const std::tuple<int, const char*, const char*, int> cases[] = {{10800, "3h", "3h:0m:0s", 61},
                                                                    {5400, "1.5h", "1h:30m:0s", 31},
                                                                    {1800, "30m", "30m:0s", 11},
                                                                    {60, "1m", "1m:0s", 1},
                                                                    {9, "9s", "9s", 1}};
    for (const auto& [seconds, duration, countdown, price] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(DurationText(span), duration);
        EXPECT_EQ(CountdownText(span), countdown);
        EXPECT_EQ(OpenNowPrice(span, 10800, 60), price);
    }
}

TEST(KitBagTimes, PlayTurnsToTheMostPressingSlot) {
    const UserKitBagSingleSlotData none, quick{"P01", Locked}, slow{"PK02", Locked}, ready{"P01", Ready};
    const UserKitBagSingleSlotData soon{"P01", Running, "1/1/2031 1:00:00 PM"},
        late{"P01", Running, "1/1/2031 2:00:00 PM"};
    // A ready bag goes before one that is running, and of the two ready ones the later slot wins.
    EXPECT_EQ(MostPressingSlot({0, {soon, ready, quick, ready}}), 3);
    // The slots at 0 and 2 finish together, an hour before the other, and again the later one is
    // chosen.
    EXPECT_EQ(MostPressingSlot({0, {soon, late, soon, quick}}), 2);
    // With nothing ready or running, the locked bag that opens faster is chosen, not the first in
    // the row.
    EXPECT_EQ(MostPressingSlot({0, {slow, quick, slow, none}}), 1);
    EXPECT_EQ(MostPressingSlot({0, {none, none, none, none}}), std::nullopt);
}

}  // namespace
}  // namespace game
