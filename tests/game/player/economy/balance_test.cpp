// Plays the economy as someone who wins every other match, never pays and watches no videos.
#include "game/player/economy/kit_bag_drops.h"
#include "game/player/economy/kit_bag_opening_manager.h"
#include "game/player/economy/squad_figures.h"
#include "game/records/data/utility.h"
#include "support/economy_test.h"

namespace game {
namespace {

// The helpers follow the course of one match: choose a room that can be paid for, open a bag now
// and then, put the best cards in the eleven and spend what is left on upgrades. They all act on
// the live Deck(), so each sees what the one before it changed.
class Balance : public support::EconomyTest {
protected:
    /// A careful player keeps this many fees in hand.
    static constexpr int FEES_IN_HAND = 4;
    static constexpr int MATCHES_A_BAG = 6;

    static const RoomInfo& Room(int index) { return Bank().allRoomsData.roomInfos[index]; }

    // Steps down from the room unlocked last. With an entry fee of 100 a room needs 400 coins in
    // hand. Room 0 is returned even when it is too dear, which is why the test checks the fee
    // again before paying.
    static int BestAffordableRoom() {
        int room = Deck().userUnlockedRoomIndexList.back();
        while (room > 0 && Deck().Coins < FEES_IN_HAND * Room(room).entryFee) --room;
        return room;
    }

    static void OpenABag() {
        for (const KitBagSlotResult& drop :
             KitBagOpeningManager::OpenKitBag(Deck().KitBagIdAtSlot(0)).kitBagSlotResults)
            GrantDrop(drop, true);
        Deck().KitBagCleared(0);
    }

    /// A higher card takes the place of one of the same role.
    static void PickTheEleven() {
        // A reference to the pointer, so that an assignment changes the deck's own eleven. The
        // check of the position keeps a card that already plays from filling a second place.
        for (UserPlayerCard*& chosen : Deck().MyStartingXi) {
            for (UserPlayerCard& card : Deck().MyPlayerCards) {
                const bool isBetter = RoleOf(*card.playerCard) == RoleOf(*chosen->playerCard) &&
                                      card.properties.currentLevel > chosen->properties.currentLevel;
                if (isBetter && Deck().PlayerPosInStartingElevenInMain(card.playerCard->id) < 0)
                    chosen = &card;
            }
        }
    }

    static void UpgradeTheEleven() {
        // Measured by the dearest open room and not by the one being played, so upgrades do not
        // eat up the fees needed to move on.
        const int reserve = FEES_IN_HAND * Room(Deck().userUnlockedRoomIndexList.back()).entryFee;
        for (UserPlayerCard* card : Deck().MyStartingXi) {
            const int price = Bank().playerUpgradeConfig.CoinsNeededAt(card->properties.currentLevel);
            if (!ProgressOf(*card).IsReady() || Deck().Coins - price < reserve) continue;
            Deck().ReduceCoins(price);
            Deck().UpgradePlayerCard(card);
        }
    }
};

TEST_F(Balance, WinningHalfPaysForEveryMatchAndReachesTheLastRoom) {
    constexpr int PATIENCE = 600;
    constexpr size_t ROOMS = 6;
    GrantSquad();
    Preferences::DeleteKey(GameData::PLAYER_PRESENT);
    Deck().AddCoins(Deck().storeCardData.ftueKitBagReward.coins);

    for (int match = 1; Deck().userUnlockedRoomIndexList.size() < ROOMS; ++match) {
        // Ends the test if the economy stalls, since the loop stops by itself only when the sixth
        // room opens.
        ASSERT_LT(match, PATIENCE);
        const int room = BestAffordableRoom();
        ASSERT_GE(Deck().Coins, Room(room).entryFee) << "match " << match;
        Deck().ReduceCoins(Room(room).entryFee);
        Deck().GameStartingInRoomIndex(room, false, "");
        // Odd matches are won, so the first match is a win and every second one is a loss.
        Deck().MatchCompletedFromRoomId(match % 2 == 1, 0);
        if (match % MATCHES_A_BAG == 0) OpenABag();
        PickTheEleven();
        UpgradeTheEleven();
    }
    EXPECT_GE(Utility::getTeamStrength(),
              Deck().storeCardData.matchMakingController_v1[ROOMS - 2].MinPlayerStrength);
}

}  // namespace
}  // namespace game
