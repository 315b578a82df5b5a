/*
 * Works each figure out afresh from UserDeckManager::Instance and stores nothing, so a change of
 * squad shows at the next call; the manager must exist by then.
 */
#include "game/player/economy/squad_figures.h"

#include "base/strings.h"
#include "game/player/economy/user_deck_manager.h"

namespace game::Utility {

int getTeamStrength() {
    int strength = 0;
    for (const UserPlayerCard* card : UserDeckManager::Instance->MyStartingXi) {
        if (card) strength += card->properties.currentLevel;
    }
    return strength;
}

// Null places are skipped, so an eleven not yet granted gives Common's value.
int getMaximumGradePlayer() {
    CardLevel best = CardLevel::Common;
    for (const UserPlayerCard* card : UserDeckManager::Instance->MyStartingXi) {
        if (card) best = std::max(best, card->playerCard->card_grade);
    }
    return static_cast<int>(best);
}

int getNumberOfPlayerWithGrade(int gradeVal) {
    // A value outside 0 to GRADE_COUNT - 1 is counted as Legendary, not refused.
    const CardLevel grade =
        gradeVal >= 0 && gradeVal < GRADE_COUNT ? CardLevel(gradeVal) : CardLevel::Legendary;
    return static_cast<int>(std::ranges::count_if(
        UserDeckManager::Instance->MyPlayerCards,
        [&](const UserPlayerCard& card) { return card.playerCard->card_grade == grade; }));
}

bool isVersionNumberIsGreaterForComboOffer() {
    constexpr int LAST_VERSION_WITHOUT_COMBOS = 23;
    return ParseInt(ReplaceAll(UserDeckManager::Instance->firstInstallVersion, ".", "")) >
           LAST_VERSION_WITHOUT_COMBOS;
}

}  // namespace game::Utility
