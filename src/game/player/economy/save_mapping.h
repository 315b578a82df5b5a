// The fields that the save document and the live state share one for one, listed once: the load copies them
// from the document, the save copies them back. What is more than a copy (the cards, the blanks made good,
// what the device or the clock writes afresh) stays beside each of the two.
#pragma once

#include <tuple>
#include <utility>

#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/save_document.h"

namespace game::save_mapping {

// Each pair puts the live member first and the document member second, and Load and Save both read
// the same pair, so one new line here covers both directions. A list serves a single document
// class, here CurrentOnlineData, because Load and Save take one `saved` object for all its pairs.
// Keep at least two pairs in a list: std::tuple built from a lone std::pair deduces a tuple of the
// pair's two members, and `pair.first` would no longer compile.
inline constexpr std::tuple IDENTITY{
    std::pair{&UserState::NickName, &CurrentOnlineData::nickName},
    std::pair{&UserState::FlagId, &CurrentOnlineData::flagId},
    std::pair{&UserState::Trophies, &CurrentOnlineData::trophies},
    std::pair{&UserState::isFacebookAccount, &CurrentOnlineData::isFacebookAccount},
    std::pair{&UserState::selectedProfilePic, &CurrentOnlineData::selectedAvatarProfilePic},
    std::pair{&UserState::userUnlockedRoomIndexList, &CurrentOnlineData::userUnlockedRoomIndexList},
    std::pair{&UserState::totalPlayDays, &CurrentOnlineData::totalPlayedDays},
};

// These go to UserPublicData. SessionMatches and SessionLossStreak have no pair, so ResetAllMyData
// zeroes them itself. Most of the fields here are plain counters of like type, so a pair that
// crosses two of them still compiles and even survives a save and load, while documents already
// written are read into the wrong fields.
inline constexpr std::tuple RECORD{
    std::pair{&UserState::TotalMatches, &UserPublicData::totalMatches},
    std::pair{&UserState::TotalWins, &UserPublicData::totalWins},
    std::pair{&UserState::TotalFriendsMatch, &UserPublicData::totalFriendsMatch},
    std::pair{&UserState::TotalTournamentsPlayed, &UserPublicData::totalTournamentsPlayed},
    std::pair{&UserState::TotalTournamentsWon, &UserPublicData::totalTournamentsWon},
    std::pair{&UserState::TournamentsPlayedInLeague, &UserPublicData::tournamentPlayedInLeague},
    std::pair{&UserState::TournamentsWinInLeague, &UserPublicData::tournamentWonInLeague},
    std::pair{&UserState::TotalCoinsEarned, &UserPublicData::totalCoinsEarned},
    std::pair{&UserState::HighestStreak, &UserPublicData::highestStreak},
    std::pair{&UserState::CurrentStreak, &UserPublicData::currentStreak},
    std::pair{&UserState::BestScore, &UserPublicData::bestScore},
    std::pair{&UserState::TotalRuns, &UserPublicData::totalRuns},
    std::pair{&UserState::TotalSixes, &UserPublicData::totalSixes},
    std::pair{&UserState::TotalFours, &UserPublicData::totalFours},
    std::pair{&UserState::TotalWickets, &UserPublicData::totalWickets},
    std::pair{&UserState::AchievementEventProgressValue, &UserPublicData::achievementEventProgressValue},
    std::pair{&UserState::facebookMatchWins, &UserPublicData::facebookMatchWins},
};

// The names on the two sides may differ, as Cash and gems do; the pairing alone decides what goes
// where. The two starter card ids are listed here, which is how ResetAllMyData can keep them: it
// writes them into the blank document that it then loads.
inline constexpr std::tuple PROGRESS{
    std::pair{&UserState::Coins, &UserPrivateData::coins},
    std::pair{&UserState::Cash, &UserPrivateData::gems},
    std::pair{&UserState::currentOpenKitBagSlot, &UserPrivateData::currentOpenKitBagSlot},
    std::pair{&UserState::freeKitBagOpeningTimeString, &UserPrivateData::freeKitOpeningTime},
    std::pair{&UserState::kitBagData, &UserPrivateData::kitBagData},
    std::pair{&UserState::unlockedRoomTrophyCount, &UserPrivateData::unlockedRoomTrophyCount},
    std::pair{&UserState::userStadiumDatas, &UserPrivateData::userStadiumDatas},
    std::pair{&UserState::currentDataPackVersion, &UserPrivateData::currentDataPackVersion},
    std::pair{&UserState::last8MatchesData, &UserPrivateData::last8MatchesData},
    std::pair{&UserState::firstInstallVersion, &UserPrivateData::firstInstallVersion},
    std::pair{&UserState::registeredTournamentStartTimes, &UserPrivateData::registeredTournamentStartTimes},
    std::pair{&UserState::tournamentClaims, &UserPrivateData::tournamentClaims},
    std::pair{&UserState::isFtueComplete, &UserPrivateData::isFtueComplete},
    std::pair{&UserState::isFtue1_Complete, &UserPrivateData::isFtue1Complete},
    std::pair{&UserState::initialBatCardId, &UserPrivateData::initialBatCardId},
    std::pair{&UserState::initialJerseyCardId, &UserPrivateData::initialJerseyCardId},
    std::pair{&UserState::myIplTeams, &UserPrivateData::myIplTeam},
};

// These share UserPrivateData with PROGRESS, so the private part is complete only when both lists
// are applied. No field stands in both, so the order of the two does not matter.
// ActiveSubscription has no pair, and this list neither loads nor saves it.
inline constexpr std::tuple STORE{
    std::pair{&UserState::currentCashCardIndex, &UserPrivateData::currentCashCardIndex},
    std::pair{&UserState::currentOfferExpiry, &UserPrivateData::currentOfferExpiry},
    std::pair{&UserState::currentOfferPlayerId, &UserPrivateData::currentOfferPlayerId},
    std::pair{&UserState::offerPlayerIds, &UserPrivateData::offerPlayerIds},
    std::pair{&UserState::inappPurchaseUserData, &UserPrivateData::inappPurchaseData},
    std::pair{&UserState::userDailyRewardGameData, &UserPrivateData::userDailyRewardData},
    std::pair{&UserState::userDailyObjectivesData, &UserPrivateData::objectivesData},
    std::pair{&UserState::userDailyVideoRewardData, &UserPrivateData::userDailyVideoRewardData},
    std::pair{&UserState::starterPackData, &UserPrivateData::starterPackData},
    std::pair{&UserState::userComboOffersData, &UserPrivateData::userComboOfferData},
    std::pair{&UserState::watchVideoCount, &UserPrivateData::watchVideoCount},
    std::pair{&UserState::inAppCount, &UserPrivateData::inAppCount},
    std::pair{&UserState::interstitialVideoCount, &UserPrivateData::interstitialVideoCount},
    std::pair{&UserState::facebookFriendsRewardsClaimedCount,
              &UserPrivateData::facebookFriendsRewardsClaimedCount},
    std::pair{&UserState::isNoAds, &UserPrivateData::isNoAds},
    std::pair{&UserState::totalInAppCost, &UserPrivateData::totalInAppCost},
    std::pair{&UserState::inappIds, &UserPrivateData::inappIds},
    std::pair{&UserState::currencyCode, &UserPrivateData::currencyCode},
    std::pair{&UserState::iCards1VideoCompletedCount, &UserPrivateData::iCards1VideoCompletedCount},
    std::pair{&UserState::iCards2VideoCompletedCount, &UserPrivateData::iCards2VideoCompletedCount},
    std::pair{&UserState::isFirstTimeSubscriber, &UserPrivateData::isFirstTimeSubscriber},
    std::pair{&UserState::storeNewOffersVersion, &UserPrivateData::storeNewOffersVersion},
    std::pair{&UserState::userStoreBehaviour, &UserPrivateData::userStoreBehaviour},
};

/// From the document into the live state.
template <class Saved, class... Pairs>
void Load(UserState& user, const Saved& saved, const std::tuple<Pairs...>& fields) {
    // The fold assigns pair by pair in the order listed. `saved` is const, so each value is copied
    // and the document stays whole; a vector is replaced, not added to, and an empty one empties
    // the live one. With gems at 50 in the document, PROGRESS leaves Cash at 50.
    std::apply([&](const auto&... pair) { ((user.*pair.first = saved.*pair.second), ...); }, fields);
}

/// From the live state into the document.
template <class Saved, class... Pairs>
void Save(const UserState& user, Saved& saved, const std::tuple<Pairs...>& fields) {
    // The same fold with the sides exchanged: Cash at 30 writes gems as 30. Document fields
    // without a pair keep what they held, so the caller must fill those itself. The arguments
    // stand in the same order as in Load, and only the function's name tells the direction.
    std::apply([&](const auto&... pair) { ((saved.*pair.second = user.*pair.first), ...); }, fields);
}

}  // namespace game::save_mapping
