#include "game/player/backend/user_save_load_manager.h"

#include "base/clock.h"
#include "base/strings.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/save_file.h"
#include "services/device.h"

namespace game {
namespace {

constexpr const char* PLATFORM = "Android";

/// Of the date as its text gives it, so without the fraction of a second.
std::string MillisecondsOf(const std::string& date) {
    return std::to_string(DateTime::Parse(date).value_or(DateTime()).UnixMilliseconds());
}

CurrentOnlineData OnlineDataOf(const UserDeckManager& deck) {
    const std::string now = WallClock().UtcNow().ToString();
    return {
        .isOnline = deck.isOnline,
        .isBusy = deck.isBusy,
        .isFacebookAccount = deck.isFacebookAccount,
        .lastOnlineDateTime = now,
        .lastOnlineDateTimeInMilliseconds = MillisecondsOf(now),
        .myUserDeviceId = deck.myUserDeviceId,
        .myUserFacebookId = FacebookController::GetAccessToekn(),
        .myUserSaveId = BackendManager2::GetUserID(),
        .myUserTokenId = deck.myUserTokenId,
        .trophies = deck.Trophies,
        .nickName = deck.NickName,
        .flagId = deck.FlagId,
        .userUnlockedRoomIndexList = deck.userUnlockedRoomIndexList,
        .playerSquadVersion = BackendManager2::Instance ? BackendManager2::Instance->onlineDataVersion : 0,
        .selectedAvatarProfilePic = deck.selectedProfilePic,
        .totalPlayedDays = deck.totalPlayDays,
    };
}

template <class Owned>
SaveCardData Reference(const Owned* card) {
    return card ? SaveCardData(*card) : SaveCardData();
}

UserPublicData PublicDataOf(const UserDeckManager& deck) {
    std::vector<SaveCardData> eleven;
    for (const UserPlayerCard* card : deck.MyStartingXi) {
        if (card) eleven.emplace_back(*card);
    }
    return {
        .country = deck.myCountryCode,
        .totalMatches = deck.TotalMatches,
        .totalWins = deck.TotalWins,
        .totalCoinsEarned = deck.TotalCoinsEarned,
        .highestStreak = deck.HighestStreak,
        .currentStreak = deck.CurrentStreak,
        .bestScore = deck.BestScore,
        .totalRuns = deck.TotalRuns,
        .totalSixes = deck.TotalSixes,
        .totalFours = deck.TotalFours,
        .totalWickets = deck.TotalWickets,
        .achievementEventProgressValue = deck.AchievementEventProgressValue,
        .totalFriendsMatch = deck.TotalFriendsMatch,
        .totalTournamentsPlayed = deck.TotalTournamentsPlayed,
        .totalTournamentsWon = deck.TotalTournamentsWon,
        .playing11CaptainId = Reference(deck.userCaptainCard).cardId,
        .startingXiData = eleven,
        .startingHelmet = Reference(deck.startingHelmetCard),
        .startingJersey = Reference(deck.startingJerseyCard),
        .startingBat = Reference(deck.startingBatCard),
        .tournamentPlayedInLeague = deck.TournamentsPlayedInLeague,
        .tournamentWonInLeague = deck.TournamentsWinInLeague,
        .facebookMatchWins = deck.facebookMatchWins,
    };
}

std::vector<SaveCardData> AllCardsOf(const UserDeckManager& deck) {
    std::vector<SaveCardData> all;
    const auto append = [&all](const auto& owned) {
        for (const auto& card : owned) all.emplace_back(card);
    };
    append(deck.MyPlayerCards);
    append(deck.MyBatCards);
    append(deck.MyHelmetCards);
    append(deck.MyJerseyCards);
    return all;
}

UserPrivateData PrivateDataOf(const UserDeckManager& deck) {
    const bool hasInstallDate = !deck.installDate_time.empty() && !Contains(deck.installDate_time, "0001");
    const std::string installDate = hasInstallDate ? deck.installDate_time : WallClock().UtcNow().ToString();
    const services::DeviceInfo device = services::TheDevice().Info();
    return {
        .coins = deck.Coins,
        .gems = deck.Cash,
        .currentOpenKitBagSlot = deck.currentOpenKitBagSlot,
        .freeKitOpeningTime = deck.freeKitBagOpeningTimeString,
        .allCardData = AllCardsOf(deck),
        .kitBagData = deck.kitBagData,
        .initialBatCardId = deck.initialBatCardId,
        .initialJerseyCardId = deck.initialJerseyCardId,
        .unlockedRoomTrophyCount = deck.unlockedRoomTrophyCount,
        .currentCashCardIndex = deck.currentCashCardIndex,
        .currentOfferExpiry = deck.currentOfferExpiry,
        .offerPlayerIds = deck.offerPlayerIds,
        .currentOfferPlayerId = deck.currentOfferPlayerId,
        .currentDataPackVersion = deck.currentDataPackVersion,
        .isFtueComplete = deck.isFtueComplete,
        .isFtue1Complete = deck.isFtue1_Complete,
        .watchVideoCount = deck.watchVideoCount,
        .inAppCount = deck.inAppCount,
        .totalInAppCost = deck.totalInAppCost,
        .currencyCode = deck.currencyCode,
        .inappIds = deck.inappIds,
        .emailID = deck.emailId,
        .isNoAds = deck.isNoAds,
        .interstitialVideoCount = deck.interstitialVideoCount,
        .installDate_time = installDate,
        .installDate_time_InMilliseconds = MillisecondsOf(installDate),
        .facebookFriendsRewardsClaimedCount = deck.facebookFriendsRewardsClaimedCount,
        .inappPurchaseData = deck.inappPurchaseUserData,
        .deviceData = {std::to_string(device.memoryMegabytes), PLATFORM, device.model,
                       device.operatingSystem},
        .userDailyRewardData = deck.userDailyRewardGameData,
        .userDailyVideoRewardData = deck.userDailyVideoRewardData,
        .objectivesData = deck.userDailyObjectivesData,
        .userComboOfferData = deck.userComboOffersData,
        .userStadiumDatas = deck.userStadiumDatas,
        .starterPackData = deck.starterPackData,
        .last8MatchesData = deck.last8MatchesData,
        .firstInstallVersion = deck.firstInstallVersion,
        .devicePlatform = PLATFORM,
        .registeredTournamentStartTimes = deck.registeredTournamentStartTimes,
        .iCards1VideoCompletedCount = deck.iCards1VideoCompletedCount,
        .iCards2VideoCompletedCount = deck.iCards2VideoCompletedCount,
        .mySubscription = deck.ActiveSubscription.value_or(Subscription()),
        .isFirstTimeSubscriber = deck.isFirstTimeSubscriber,
        .myIplTeam = deck.myIplTeams,
        .userStoreBehaviour = deck.userStoreBehaviour,
        .storeNewOffersVersion = deck.storeNewOffersVersion,
    };
}

void Load(const std::optional<UserPlayerCardSaveDataV2>& document) {
    if (!document) return;
    UserDeckManager::Instance->ResetAllMyData();
    UserDeckManager::Instance->LoadSaveDataV2(*document);
}

}  // namespace

UserPlayerCardSaveDataV2 UserSaveLoadManager::ConvertSaveDataToObject() const {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    return {OnlineDataOf(deck), PublicDataOf(deck), PrivateDataOf(deck)};
}

void UserSaveLoadManager::SaveData() {
    UserPlayerCardSaveDataV2 document = ConvertSaveDataToObject();
    document.onlineData.isFacebookAccount = FacebookController::isFBLoggedIn();
    document.privateData.emailID = FacebookController::isFBLoggedIn() ? FacebookController::getEmailID() : "";
    if (!UserDeckManager::Instance->noBackend) BackendManager2::Instance->StartSaveToDbV2(document);
    if (WriteSaveFile(document)) {
        isSavingStopped = false;
    } else if (!std::exchange(isSavingStopped, true)) {
        isSavingStoppedUntold = true;
        savingStopped();
    }
}

void UserSaveLoadManager::LoadDataFromLocal() {
    Load(LoadDataFromLocalToObject());
}

std::optional<UserPlayerCardSaveDataV2> UserSaveLoadManager::LoadDataFromLocalToObject() const {
    return ReadSaveFile();
}

void UserSaveLoadManager::LoadDataFromBackend() {
    Load(BackendManager2::Instance->saveDataFromOnlineV2);
}

}  // namespace game
