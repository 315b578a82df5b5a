// The store and economy configuration that the server sends at every start.
// It is baked from assets/data. A list that the document lacks reads as empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "base/record.h"
#include "game/records/data/cards.h"
#include "game/records/data/subscription.h"

namespace game {

/// One stadium room of online play.
struct RoomInfo {
    std::string roomName;
    int entryFee = 0;
    int winAmount = 0;
    std::string kitBagId;
    int unlockTrophies = 0;
    int winTrophyAmt = 0;
    int loseTrophyAmt = 0;
    int maxTrophyAmt = 0;  ///< The most trophies a user can hold from this room.
    std::string roomImgSpriteName;
    int overs = 0;
    std::string onlinePlayerRandomValue;
    RECORD(RoomInfo, roomName, entryFee, winAmount, kitBagId, unlockTrophies, winTrophyAmt, loseTrophyAmt,
           maxTrophyAmt, roomImgSpriteName, overs, onlinePlayerRandomValue)
};

struct AllRoomsData {
    std::vector<RoomInfo> roomInfos;
    RECORD(AllRoomsData, roomInfos)
};

struct SingleStoreCardData {
    CardType cardType = CardType::None;
    std::string id;
    std::string isVideoUnlock;  ///< "true", in any letter case, when videos unlock the card.
    int watchVideoUnlockCount = 0;
    RECORD(SingleStoreCardData, cardType, id, isVideoUnlock, watchVideoUnlockCount)
};

struct StoreComboOffer {
    int coinsLimitToShowOffer = 0;
    int cashValue = 0;
    int coinValue = 0;
    int multiplierValue = 0;
    std::string expiryTime;
    RECORD(StoreComboOffer, coinsLimitToShowOffer, cashValue, coinValue, multiplierValue, expiryTime)
};

struct StoreNewComboOffer {
    int coinsMaximumLimitToShowOffer = 0;  ///< Excluded.
    int coinsMinimumLimitToShowOffer = 0;
    int cashValue = 0;
    int coinValue = 0;
    int multiplierValue = 0;
    std::string expiryTime;  ///< Seconds.
    std::string packName;
    std::string cardId;  ///< A card pack lists several, joined by "/".
    int cardCount = 0;
    RECORD(StoreNewComboOffer, coinsMaximumLimitToShowOffer, coinsMinimumLimitToShowOffer, cashValue,
           coinValue, multiplierValue, expiryTime, packName, cardId, cardCount)
};

struct CoinsStoreData {
    int coinCount = 0;
    int cashNeeded = 0;
    int extraPercentage = 0;
    RECORD(CoinsStoreData, coinCount, cashNeeded, extraPercentage)
};

struct CashStoreData {
    int cashCount = 0;
    int extraPercentage = 0;
    RECORD(CashStoreData, cashCount, extraPercentage)
};

struct NotEnoughCoinsStoreData {
    int coinReward = 0;
    RECORD(NotEnoughCoinsStoreData, coinReward)
};

struct MiniStoreCashData {
    int cashReward = 0;
    RECORD(MiniStoreCashData, cashReward)
};

struct FtueRewardsData {
    int coins = 0;
    int cash = 0;
    RECORD(FtueRewardsData, coins, cash)
};

struct DailyRewardData {
    int day = 0;
    int rewardValue = 0;
    std::string rewardType;
    int rewardGrade = 0;  ///< The grade + 1, for cards.
    RECORD(DailyRewardData, day, rewardValue, rewardType, rewardGrade)
};

/// The app's own reward calendar, which wins over the server's.
struct DailyRewardCheatData {
    std::vector<DailyRewardData> SheetForServer;
    RECORD(DailyRewardCheatData, SheetForServer)
};

/// The older matchmaking table; only its presence is tested.
struct MatchMakingControllerData {
    int strengthMin = 0, strengthMax = 0;
    int trophyMin = 0, trophyMax = 0;
    int AIConnectionPercentage = 0, AIWinPercentage = 0;
    RECORD(MatchMakingControllerData, strengthMin, strengthMax, trophyMin, trophyMax, AIConnectionPercentage,
           AIWinPercentage)
};

/// Matchmaking in one room.
struct MatchMakingControllerV1 {
    int MinPlayerStrength = 0;
    std::string MaxContinousWins;  ///< "a/b".
    int OppoTrophyMin = 0;         ///< Added to the user's trophies, so negative.
    int OppoTrophyMax = 0;
    int AIConn = 0;  ///< Per cent of matches that go straight to a computer opponent.
    int AIWin = 0;   ///< Per cent of those in which it plays to win.
    std::string Stadium;
    RECORD(MatchMakingControllerV1, MinPlayerStrength, MaxContinousWins, OppoTrophyMin, OppoTrophyMax, AIConn,
           AIWin, Stadium)
};

struct MatchTimingFactor {
    float mediumTiming = 0.35f;
    float hardTiming = 0.25f;
    float veryHardTiming = 0.2f;
    RECORD(MatchTimingFactor, mediumTiming, hardTiming, veryHardTiming)
};

/// The computer's chance of winning, per cent, in one tournament league.
struct AiForTournamentsData {
    int Round = 0;
    int Semi = 0;
    int Final = 0;
    std::string Tournament;
    RECORD(AiForTournamentsData, Round, Semi, Final, Tournament)
};

struct KitBagPrices {
    int SupremeKitBag = 0, UltimateKitBag = 0, VIPKitBag = 0;
    RECORD(KitBagPrices, SupremeKitBag, UltimateKitBag, VIPKitBag)
};

/// Each "base price/actual price", in cash.
struct KitBagOffers {
    std::string SupremeKitBag, UltimateKitBag, VIPKitBag;
    RECORD(KitBagOffers, SupremeKitBag, UltimateKitBag, VIPKitBag)
};

struct SingleKitBagOffer {
    int basePrice = 0;
    int actualPrice = 0;
    float discountPercentage = 0;
    bool isOfferEnabled = false;
    std::string kitBagName;  ///< The kit id.

    /// A malformed text gives no offer, at price 0.
    static SingleKitBagOffer Parse(const std::string& kitId, const std::string& prices);
};

struct StoreCardData {
    bool watchVideoForKitBag = false;
    int watchVideoForKitBagCount = 0;  ///< One-hour skips that a running slot may take.
    int watchVideoRewardCoins = 0;
    int menuCardDealsLastCardType = 0;  ///< 0 for batsmen, otherwise bowlers.
    std::string expiryTime;             ///< End of the card-deal period, UTC.
    std::string resultCardDealsTeamStrengthRange;
    std::vector<SingleStoreCardData> allCards;
    AllRoomsData allRoomsData;
    StoreComboOffer comboOffer;
    std::vector<CoinsStoreData> coinsStorePack;
    std::vector<CashStoreData> cashStorePack;
    std::vector<StoreNewComboOffer> newComboOffer;
    std::vector<NotEnoughCoinsStoreData> notEnoughCoinsStore;
    std::vector<MiniStoreCashData> miniStoreCash;
    std::vector<DailyRewardData> dailyRewardValues;
    std::vector<MatchMakingControllerData> matchMakingController;
    std::vector<MatchMakingControllerV1> matchMakingController_v1;  ///< By room.
    FtueRewardsData ftueKitBagReward;
    MatchTimingFactor matchTimingFactor;
    std::vector<AiForTournamentsData> AIForTournaments;  ///< By league.
    Subscription subscription;
    std::string ServerLogForAndroid;
    std::string ServerLogForiOS;
    KitBagPrices kitBagPrices;
    KitBagOffers kitBagOffers;
    int intersitialAdTriggerCount = 0;
    int cashcountToPlayPLC = 0;
    int storeNewComboOfferVersion = 0;
    int enableBotApi = 0;
    std::string accountPhoneNumber;

    /// Cash to enter the franchise league.
    int FranchiseLeagueFee() const;
    RECORD(StoreCardData, watchVideoForKitBag, watchVideoForKitBagCount, watchVideoRewardCoins,
           menuCardDealsLastCardType, expiryTime, resultCardDealsTeamStrengthRange, allCards, allRoomsData,
           comboOffer, coinsStorePack, cashStorePack, newComboOffer, notEnoughCoinsStore, miniStoreCash,
           dailyRewardValues, matchMakingController, matchMakingController_v1, ftueKitBagReward,
           matchTimingFactor, AIForTournaments, subscription, ServerLogForAndroid, ServerLogForiOS,
           kitBagPrices, kitBagOffers, intersitialAdTriggerCount, cashcountToPlayPLC,
           storeNewComboOfferVersion, enableBotApi, accountPhoneNumber)
};

/// The configuration as the game keeps it: a room is a card on the screen and a place in the save, so no more
/// rooms than either can take. None when the document is malformed.
std::optional<StoreCardData> StoreDataFrom(const base::Json& document);

}  // namespace game
