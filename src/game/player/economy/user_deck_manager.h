// The player's whole state while the game runs: wallet, cards, eleven, kit bags, rooms, offers and presence.
// It outlives every scene. Whatever must survive a restart is followed by SaveData.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "game/records/data/save_document.h"
#include "game/records/data/store_card_data.h"
#include "game/records/data/stored_value.h"
#include "game/records/data/team.h"
#include "game/records/data/tournament_ticket_data.h"
#include "game/records/fwd.h"

namespace game {

class CardBankManager;
class StartUpChain;

/// All that a reset clears and a save document fills.
struct UserState {
    static constexpr int KIT_BAG_SLOTS = 4;
    /// In batting order. The places are null until the first run has granted a squad.
    using Eleven = std::array<UserPlayerCard*, ELEVEN>;

    // Wallet and profile: change them through the manager's operations, which tell the screens and save.
    int Coins = 0;
    int Cash = 0;
    int Trophies = 0;
    std::string NickName;
    std::string FlagId;
    int selectedProfilePic = 0;
    bool isFacebookAccount = false;
    std::string myUserFacebookId;

    // Record
    int TotalMatches = 0, TotalWins = 0, TotalFriendsMatch = 0, TotalCoinsEarned = 0;
    int HighestStreak = 0, CurrentStreak = 0, BestScore = 0;
    int TotalFours = 0, TotalSixes = 0, TotalWickets = 0, TotalRuns = 0;
    int SessionMatches = 0, SessionLossStreak = 0;  ///< Not saved.
    int TotalTournamentsWon = 0, TotalTournamentsPlayed = 0;
    std::vector<int> TournamentsPlayedInLeague, TournamentsWinInLeague;  ///< Three each.
    std::vector<int> registeredTournamentStartTimes;
    std::vector<TournamentClaim> tournamentClaims;
    std::vector<FacebookFriendWins> facebookMatchWins;
    std::string last8MatchesData;
    int AchievementEventProgressValue = 0;

    // Cards. They are only ever added, so a pointer to one holds until the next reset.
    std::deque<UserPlayerCard> MyPlayerCards;
    std::deque<UserBatCard> MyBatCards;
    std::deque<UserHelmetCard> MyHelmetCards;
    std::deque<UserJerseyCard> MyJerseyCards;
    Eleven MyStartingXi{};
    UserPlayerCard* userCaptainCard = nullptr;
    Eleven tempStartingXI{};  ///< The working copy that the squad page edits.
    UserPlayerCard* tempCaptainCard = nullptr;
    UserBatCard* startingBatCard = nullptr;
    UserHelmetCard* startingHelmetCard = nullptr;
    UserJerseyCard* startingJerseyCard = nullptr;
    std::string initialBatCardId, initialJerseyCardId;
    std::vector<Iplteam> myIplTeams;
    float currentDataPackVersion = 0;

    // Kit bags
    UserKitBagData kitBagData;
    int currentOpenKitBagSlot = 0;  ///< Only carried from load to save; the slots use kitBagData's.
    std::string freeKitBagOpeningTimeString;

    // Rooms, each by room index
    std::vector<int> userUnlockedRoomIndexList;
    std::vector<int> unlockedRoomTrophyCount;
    std::vector<UserStadiumData> userStadiumDatas;

    // Store
    std::vector<int> currentCashCardIndex;  ///< The price step of each of the three card tiles.
    std::string currentOfferExpiry;
    std::string currentOfferPlayerId;
    std::vector<std::string> offerPlayerIds;
    int iCards1VideoCompletedCount = 0, iCards2VideoCompletedCount = 0;
    std::vector<InAppPurchaseUserData> inappPurchaseUserData;
    std::vector<ComboOffersData> userComboOffersData;
    StarterPackData starterPackData;
    int storeNewOffersVersion = 0;
    UserDailyRewardData userDailyRewardGameData;
    UserDailyVideoRewardData userDailyVideoRewardData;
    UserDailyObjectivesData userDailyObjectivesData;
    UserStoreBehaviour userStoreBehaviour;
    std::optional<Subscription> ActiveSubscription;
    bool isFirstTimeSubscriber = true;
    std::string isNoAds;  ///< "true" or empty.
    int watchVideoCount = 0, interstitialVideoCount = 0, inAppCount = 0;
    float totalInAppCost = 0;
    std::string inappIds, currencyCode;
    int facebookFriendsRewardsClaimedCount = 0;

    // History
    bool isFtue1_Complete = false;  ///< The first match has been played.
    bool isFtueComplete = false;    ///< The tutorial's kit bag has been opened.
    std::string firstInstallVersion;
    std::string installDate_time;
    std::string lastOnlineDate;
    int totalPlayDays = 0;
};

class UserDeckManager : public Component, public UserState {
public:
    static inline Ref<UserDeckManager> Instance;

    /// The first three carry the new total.
    Event<int> UpdateCoins, UpdateGems, UpdateTrophies;
    Event<> UpdateKitBags, UpdateUserProfile;
    /// The state is ready and the clock is known. A menu that is shown starts from here; without one, the
    /// state loads the menu itself.
    Event<> ReadyForMenu;
    /// For the sign-in chain above: this state goes away, or the app quits, and the listeners to the social
    /// network stop; the app comes back from a pause, and the user is online again.
    static inline Event<> closing, resumed;
    void DataUpdatesForUi();

    /// Does nothing until the first run has granted a squad and written "player_present".
    void SaveData();

    /// While one is held, the saves that changes ask for wait, and are written as one when the last is let
    /// go: what belongs together then reaches the disk together, or not at all.
    class HeldSaves {
    public:
        explicit HeldSaves(UserDeckManager& deck) : deck(deck) { ++deck.savesHeld; }
        ~HeldSaves() {
            if (--deck.savesHeld == 0 && std::exchange(deck.isSaveWanted, false)) deck.SaveData();
        }
        HeldSaves(const HeldSaves&) = delete;
        HeldSaves& operator=(const HeldSaves&) = delete;

    private:
        UserDeckManager& deck;
    };
    [[nodiscard]] HeldSaves HoldSaves() { return HeldSaves(*this); }
    /// `keepStarterItems` is for the first run, whose starter bat and jersey have already been drawn.
    void ResetAllMyData(bool keepStarterItems = false);

    // Start-up (user_deck_manager_start.cpp, user_deck_manager_load.cpp)

    void StartLoad();
    void LoadSaveDataV2(const UserPlayerCardSaveDataV2& document);
    void StartCalculating();

    // Presence and identity

    void UserOnlineStatusChange();
    void UserBusyStatusChange(bool busy);
    void SetUserDeviceId(const std::string& id) { myUserDeviceId = id; }
    void SetUserTokenId(const std::string& token) { myUserTokenId = token; }
    void SetUserFacebookId(const std::string& id, const std::string& email);
    void SetUserFacebookAccount(bool isLinked) { isFacebookAccount = isLinked; }
    void SetUserAppleAccount(bool isApple) { isAppleUser = isApple; }
    void FacebookLoggedIn() { SaveData(); }
    void FacebookLogOut();

    // Wallet and profile. Spending coins is not refused: callers check the balance first.

    void AddCoins(int amount);
    void ReduceCoins(int amount);
    void AddCash(int amount);
    /// Takes that much cash for what `bought` then grants, both in one save; short of it, or for a price
    /// below zero, takes and grants nothing and says false.
    [[nodiscard]] bool ReduceGems(int amount, const std::function<void()>& bought = {});
    void AddTrophies(int amount);
    void ReduceTrophies(int amount);
    int GetCoinsValue() const { return Coins; }
    int GetCashValue() const { return Cash; }
    int GetTrophyValue() const { return Trophies; }
    void ChangeNickName(const std::string& name);
    void ChangeFlagId(const std::string& flagId);
    bool isIntersitialAdActive() const { return TotalMatches > storeCardData.intersitialAdTriggerCount; }

    // Cards (user_deck_manager_cards.cpp). Adding cards does not save.

    /// `card` is the catalogue's own.
    UserPlayerCard* AddPlayerCardToDeck(PlayerCard* card, int count);
    /// A card that is new starts with one copy, whatever the count.
    void AddPlayerCardsToDeck(const std::vector<PlayerCard*>& cards, int count);
    UserBatCard* AddBatCardToDeck(const BatCard& card, int count);
    UserHelmetCard* AddHelmetCardToDeck(const HelmetCard& card, int count);
    UserJerseyCard* AddJerseyCardToDeck(const JerseyCard& card, int count);
    /// Takes the copies; the caller takes the coins.
    void UpgradePlayerCard(UserPlayerCard* card);

    /// The first run's cards, eleven players of `country` with the first bat, helmet and shirt, and then the
    /// eleven, room and equipment made from them.
    void GrantFirstSquad(CardBankManager& bank, const std::string& country);
    /// The first run's eleven, room and equipment, from the cards just granted.
    void SetUpInitialItems();
    void StartingElevenEditingStart();
    void StartingElevenEditingComplete();
    /// The place in the working copy, or in the saved eleven; -1 for none.
    int PlayerPosInStartingEleven(const std::string& id) const;
    int PlayerPosInStartingElevenInMain(const std::string& id) const;
    /// A full eleven, a captain and equipment: nothing less can play or be saved.
    bool HasSquad() const;

    UserPlayerCard* PlayerCardWithId(const std::string& id);
    PlayerCard* GetUserPlayerCard(const std::string& id);
    bool IsPlayerInMyPlayers(const std::string& id) const;
    bool IsBatAvailableInMyBats(const std::string& id) const;
    bool IsHelmetAvailableInMyHelmets(const std::string& id) const;
    bool IsJerseyAvailableInMyJerseys(const std::string& id) const;
    void SetStartingBat(UserBatCard* card) { startingBatCard = card; }
    void SetStartingHelmet(UserHelmetCard* card) { startingHelmetCard = card; }
    void SetStartingJersey(UserJerseyCard* card) { startingJerseyCard = card; }

    // Kit bags (user_deck_manager_kit_bags.cpp)

    /// A bag that finds no free slot is lost.
    void AddNewKitBag(const std::string& kitId);
    /// Starts the slot's timer.
    void OpenedKitBag(int slot, const std::string& unlockingTime);
    void ReduceKitBagTimer(int slot, TimeSpan span);
    void KitBagRunOver(int slot);
    void KitBagCleared(int slot);
    void KitOpenCompleted() { SaveData(); }
    std::string KitBagIdAtSlot(int slot) const;
    DateTime KitBagUnlockTimeAtSlot(int slot) const;
    KitBagSlotStatus KitBagSlotStatusAtSlot(int slot) const;
    bool isKitBagSlotAvailable() const { return totalKitSlotsEmpty() > 0; }
    bool isNoKitBagSlotRunning() const;
    int totalKitSlotsEmpty() const;
    /// Restarts the free bag's clock, and answers when it runs out.
    DateTime FreeKitUnlockedNow();

    // Matches (user_deck_manager_matches.cpp)

    void GameStartingInRoomIndex(int roomIndex, bool isAgainstFbFriend, const std::string& friendId);
    void EnteringTournamentGame(const std::string& tournamentId, const std::string& round,
                                const std::string& roomName, int roomIndex, const std::string& opponentId,
                                int leagueId);
    /// These two only record the result; MatchCompletedFromRoomId applies it.
    void MatchLose(int score);
    void MatchWin(int score);
    /// From now on, leaving the match is a loss, until its result is booked.
    void BeginGamePlay() {
        isGamePlayStarted = true;
        matchUnderWay = TotalMatches + 1;
    }
    /// A match began and its result never reached the save. The save and these preferences are written apart,
    /// so the match may be booked while the preferences still hold it under way.
    bool IsGamePlayInterrupted() const {
        return isGamePlayStarted && (matchUnderWay == 0 || TotalMatches < matchUnderWay);
    }
    void MatchCompletedFromRoomId(bool won, int score);
    void MatchCompleted(bool won, int score, int coinsWon);
    void UnlockRoomsWithTrophies();
    void MatchWinAgainstFbOpponent();

    // The match in progress is kept in the preferences, so that killing the app still loses it.
    // Each reads and assigns like a plain field: `deck.isInGame = false`.
    StoredValue<int> CurrentPlayRoomIndex{"kvrlive_ingame4"};
    StoredValue<bool> isInGame{"kvrlive_ingame"};
    StoredValue<bool> isWin{"kvrlive_ingame_1"};
    StoredValue<bool> isGamePlayStarted{"kvrlive_ingame2"};
    /// One more than the matches counted when the one under way began; 0 when that is not known.
    StoredValue<int> matchUnderWay{"kvrlive_ingame5"};
    StoredValue<int> matchScore{"kvrlive_ingame3"};
    StoredValue<bool> isUpgradedBeforeMatch{"gamevalue_1"};
    StoredValue<std::string> initialMatchesData{"kvrlive_ingame99"};

    // The pass and the offers (user_deck_manager_offers.cpp)

    bool isRewardVideoFree() const;
    bool isIplModeFree() const;
    /// For good once "no ads" has been bought; from a pass, only while it runs.
    bool IsAdFree() const;
    void SubscriptionPurchaseSucessFul(const Subscription& pass);
    void ResetNewOfferData();
    void SetUpKitBagOffers();
    bool IsSpecialOfferAvailableOnKitBag(const std::string& kitId);

    // What a reset leaves alone

    StoreCardData storeCardData;
    SingleKitBagOffer supremeKitBagOfferData, ultimateKitBagofferData, vipKitBagOfferData;
    bool isStoreClosed = false;
    TournamentTicketData ticketData;

    std::string myUserDeviceId, myUserTokenId, myCountryCode, emailId;
    bool isAppleUser = false;
    bool isOnline = false, isBusy = false;

    bool isFbGame = false;
    std::string CurrentFbOpponentId;
    bool isInTourneyGame = false;
    std::string TournamentId, CurrentRound, TourneyRoomId, CurrentTournamentOpponentId;
    int TournamentLeagueID = 0;

    bool startWithFtue = false;   ///< The first run's first stage: the first bag and the first match.
    bool startWithFtue2 = false;  ///< Its second: the tutorial bag.
    bool isLoadComplete = false;
    /// Plays on the built-in catalogue and configuration, with no server. Set it before the first frame.
    bool noBackend = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void LoadUser(Ref<StartUpChain> chain);
    void ForgetCards();
    void LoadOwnedCards(const UserPlayerCardSaveDataV2& document);
    void MendSquad();
    void PutRightHanderFirst();
    UserPlayerCard* AddNewPlayerCard(PlayerCard* card, CardProperties properties);
    void ApplyWin(const RoomInfo& room, int score);
    void ApplyLoss(const RoomInfo& room, int score);
    bool HasPass() const;

    int savesHeld = 0;
    bool isSaveWanted = false;
};

}  // namespace game
