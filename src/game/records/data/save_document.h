// The user's whole persistent state, as kept in the save file and on the server.
// A document is a snapshot: the live state belongs to UserDeckManager.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "game/records/data/cards.h"
#include "game/records/data/opponent_teams.h"
#include "game/records/data/subscription.h"
#include "game/records/data/user_store_state.h"

namespace game {

/// A reference to one owned card.
struct SaveCardData {
    // A default record has type None and an empty id, which is what `startingBat` and its
    // neighbours hold until a card is put there.
    CardType cardType = CardType::None;
    std::string cardId;
    CardProperties cardProperties;

    // Declared because the constructors below would otherwise suppress it, and the card members of
    // `UserPublicData` are default-constructed.
    SaveCardData() = default;
    // The overloads are explicit, so turning an owned card into a saved one has to be written out
    // and cannot happen unnoticed in a call.
    explicit SaveCardData(const UserPlayerCard& owned);
    explicit SaveCardData(const UserBatCard& owned);
    explicit SaveCardData(const UserHelmetCard& owned);
    explicit SaveCardData(const UserJerseyCard& owned);
    // A field added above has to be named in this list too; the same goes for the other records.
    RECORD(SaveCardData, cardType, cardId, cardProperties)
};

// One entry of `UserPublicData::facebookMatchWins`. The list does not keep ids unique, so look for
// the friend's entry before adding one.
struct FacebookFriendWins {
    std::string facebookId;
    int winCount = 0;
    RECORD(FacebookFriendWins, facebookId, winCount)
};

// The values run from 0 to 3 in this order, so a name inserted in the middle shifts those after
// it.
enum class KitBagSlotStatus { Empty, Locked, Running, Ready };

struct UserKitBagSingleSlotData {
    std::string kitId;
    KitBagSlotStatus slotStatus = KitBagSlotStatus::Empty;
    std::string unlockingTime;  ///< When the running timer ends.
    int watchVideoOnSlotCount = 0;
    RECORD(UserKitBagSingleSlotData, kitId, slotStatus, unlockingTime, watchVideoOnSlotCount)
};

struct UserKitBagData {
    // 0 is a slot like the others, so a test for "none" has to compare with -1.
    int currentOpenKitBagSlot = 0;  ///< The slot whose timer was started last, -1 for none.
    std::vector<UserKitBagSingleSlotData> kitBagSlotData;
    RECORD(UserKitBagData, currentOpenKitBagSlot, kitBagSlotData)
};

// All four are text, the memory size too, so convert it before comparing: as text, "4096" sorts
// after "16384".
struct LastPlayedDeviceData {
    std::string RAM;  ///< Megabytes.
    std::string Platform;
    std::string Model;
    std::string OS;
    RECORD(LastPlayedDeviceData, RAM, Platform, Model, OS)
};

/// The user's record in one room.
struct UserStadiumData {
    int isUnlocked = 0;
    int matchesPlayed = 0;
    int continuousLoss = 0;
    int continuousWin = 0;
    int trophyCount = 0;
    RECORD(UserStadiumData, isUnlocked, matchesPlayed, continuousLoss, continuousWin, trophyCount)
};

/// Presence and identity, which friends watch.
struct CurrentOnlineData {
    bool isOnline = false;
    bool isBusy = false;
    bool isFacebookAccount = false;
    std::string lastOnlineDateTime;
    // Text as well, in spite of the unit, so it needs parsing before any arithmetic.
    std::string lastOnlineDateTimeInMilliseconds;
    std::string myUserDeviceId;
    std::string myUserFacebookId;
    std::string myUserSaveId;
    std::string myUserTokenId;
    int trophies = 0;
    std::string nickName;
    std::string flagId;
    std::vector<int> userUnlockedRoomIndexList;
    // A float, so compare it with another float: 1.1 is held as about 1.10000002 and does not
    // equal the double 1.1.
    float playerSquadVersion = 0;
    int selectedAvatarProfilePic = 0;
    int totalPlayedDays = 0;
    RECORD(CurrentOnlineData, isOnline, isBusy, isFacebookAccount, lastOnlineDateTime,
           lastOnlineDateTimeInMilliseconds, myUserDeviceId, myUserFacebookId, myUserSaveId, myUserTokenId,
           trophies, nickName, flagId, userUnlockedRoomIndexList, playerSquadVersion,
           selectedAvatarProfilePic, totalPlayedDays)
};

/// Statistics, eleven and kit, which friends and opponents may read.
struct UserPublicData {
    std::string country;
    int totalMatches = 0;
    int totalWins = 0;
    int totalCoinsEarned = 0;
    int highestStreak = 0;
    // Nothing in the record raises `highestStreak` when this passes it; whoever writes one has to
    // see to the other.
    int currentStreak = 0;
    int bestScore = 0;
    int totalRuns = 0;
    int totalSixes = 0;
    int totalFours = 0;
    int totalWickets = 0;
    int achievementEventProgressValue = 0;
    int totalFriendsMatch = 0;
    int totalTournamentsPlayed = 0;
    int totalTournamentsWon = 0;
    // Held apart from `startingXiData`, so replacing the captain in that list does not change this
    // id.
    std::string playing11CaptainId;
    // The order is data, so sorting this list changes who bats when. The type does not fix its
    // length and a new record has no entries: check the size before indexing.
    std::vector<SaveCardData> startingXiData;  ///< In batting order.
    // Whole records, not links into `allCardData`: a change to a card's properties there does not
    // reach these or the eleven. In return, a friend's `UserPublicData` can be shown without the
    // private part.
    SaveCardData startingHelmet, startingJersey, startingBat;
    // Starts with three zeros, so the count of leagues 0 to 2 can be raised at once on a new
    // record. A further league needs a longer list here and in `tournamentWonInLeague`.
    std::vector<int> tournamentPlayedInLeague = {0, 0, 0};
    std::vector<int> tournamentWonInLeague = {0, 0, 0};
    std::vector<FacebookFriendWins> facebookMatchWins;
    RECORD(UserPublicData, country, totalMatches, totalWins, totalCoinsEarned, highestStreak, currentStreak,
           bestScore, totalRuns, totalSixes, totalFours, totalWickets, achievementEventProgressValue,
           totalFriendsMatch, totalTournamentsPlayed, totalTournamentsWon, playing11CaptainId, startingXiData,
           startingHelmet, startingJersey, startingBat, tournamentPlayedInLeague, tournamentWonInLeague,
           facebookMatchWins)
};

/// An online tournament's prize or ticket, from the sending of its claim. The server answers a claim again to
/// its claimer, whose answer may have been lost, so it is the game that grants it once.
struct TournamentClaim {
    std::string tournamentId;
    std::string form;  ///< The claim's.
    // False means claimed but not yet given. It is saved with the document, so the distinction
    // survives a restart between the claim and its answer.
    bool isGranted = false;
    RECORD(TournamentClaim, tournamentId, form, isGranted)
};

// The part of the document that `FriendData` does not carry: a value that friends need to see
// belongs in one of the other two parts.
struct UserPrivateData {
    int coins = 0;
    int gems = 0;  ///< Cash.
    // `kitBagData` has a field of the same name. They are separate values, and nothing in these
    // types keeps them equal.
    int currentOpenKitBagSlot = 0;
    std::string freeKitOpeningTime;
    // Players, bats, helmets and jerseys share this one list; `cardType` tells them apart, so a
    // reader has to sort the entries by it.
    std::vector<SaveCardData> allCardData;
    UserKitBagData kitBagData;
    std::string initialBatCardId;
    std::string initialJerseyCardId;
    std::vector<int> unlockedRoomTrophyCount;
    std::vector<int> unlockedRoomMatchesCount;
    std::vector<int> currentCashCardIndex;
    std::string currentOfferExpiry;
    std::vector<std::string> offerPlayerIds;
    std::string currentOfferPlayerId;
    float currentDataPackVersion = 0;
    bool isFtueComplete = false;
    bool isFtue1Complete = false;
    int watchVideoCount = 0;
    int inAppCount = 0;
    float totalInAppCost = 0;
    std::string currencyCode;
    std::string inappIds;
    std::string emailID;
    // Being text, it has to be compared with "true" and cannot be tested like the flags around it.
    std::string isNoAds;  ///< "true" or empty.
    int interstitialVideoCount = 0;
    std::string installDate_time;
    std::string installDate_time_InMilliseconds;
    int facebookFriendsRewardsClaimedCount = 0;
    std::vector<InAppPurchaseUserData> inappPurchaseData;
    LastPlayedDeviceData deviceData;
    UserDailyRewardData userDailyRewardData;
    UserDailyVideoRewardData userDailyVideoRewardData;
    UserDailyObjectivesData objectivesData;
    std::vector<ComboOffersData> userComboOfferData;
    std::vector<UserStadiumData> userStadiumDatas;
    StarterPackData starterPackData;
    // Add to it through `WithMatchAppended`, which holds the limit of eight. Since ";" closes an
    // entry, an entry must not contain that sign itself.
    std::string last8MatchesData;
    std::string firstInstallVersion;
    std::string devicePlatform;
    std::vector<int> registeredTournamentStartTimes;
    std::vector<TournamentClaim> tournamentClaims;
    int iCards1VideoCompletedCount = 0;
    int iCards2VideoCompletedCount = 0;
    // A value of its own, so a new offer in `StoreCardData::subscription` does not alter what the
    // user already holds.
    Subscription mySubscription;
    // True from the start, unlike the flags above, so that a new record counts as that of someone
    // who has not subscribed yet.
    bool isFirstTimeSubscriber = true;
    std::vector<Iplteam> myIplTeam;
    UserStoreBehaviour userStoreBehaviour;
    int storeNewOffersVersion = 0;
    RECORD(UserPrivateData, coins, gems, currentOpenKitBagSlot, freeKitOpeningTime, allCardData, kitBagData,
           initialBatCardId, initialJerseyCardId, unlockedRoomTrophyCount, unlockedRoomMatchesCount,
           currentCashCardIndex, currentOfferExpiry, offerPlayerIds, currentOfferPlayerId,
           currentDataPackVersion, isFtueComplete, isFtue1Complete, watchVideoCount, inAppCount,
           totalInAppCost, currencyCode, inappIds, emailID, isNoAds, interstitialVideoCount, installDate_time,
           installDate_time_InMilliseconds, facebookFriendsRewardsClaimedCount, inappPurchaseData, deviceData,
           userDailyRewardData, userDailyVideoRewardData, objectivesData, userComboOfferData,
           userStadiumDatas, starterPackData, last8MatchesData, firstInstallVersion, devicePlatform,
           registeredTournamentStartTimes, tournamentClaims, iCards1VideoCompletedCount,
           iCards2VideoCompletedCount, mySubscription, isFirstTimeSubscriber, myIplTeam, userStoreBehaviour,
           storeNewOffersVersion)
};

// The root of the save file, which `ReadSaveFile` and `WriteSaveFile` handle as a whole: to change
// one part, a writer must have the other two at hand, or their defaults replace what was stored.
struct UserPlayerCardSaveDataV2 {
    CurrentOnlineData onlineData;
    UserPublicData publicData;
    UserPrivateData privateData;
    RECORD(UserPlayerCardSaveDataV2, onlineData, publicData, privateData)
};

/// A friend as read from the server; never saved.
struct FriendData {
    // This type has no RECORD of its own, so the picture's path has no place in the document.
    std::string profilePic;  ///< Resource path of the picture.
    CurrentOnlineData onlineData;
    UserPublicData userPublicData;
};

/// `last8MatchesData` with one more entry (without its ";"), and its oldest gone if it held eight.
std::string WithMatchAppended(const std::string& last8MatchesData, const std::string& entry);

}  // namespace game
