/*
 * Decides which role tab a player card belongs to and sorts the lists of owned and uncollected
 * cards. Both sorts are stable and move only pointers, so ties keep their earlier order and the
 * cards stay where they are.
 */
#include "game/player/economy/card_lists.h"

#include "base/strings.h"
#include "game/player/economy/card_art.h"
#include "game/records/data/team.h"

namespace game {

// The four role tabs do not overlap. A bowling outfielder whose batting equals `SPECIALIST_SKILL`
// is an all-rounder, one point less makes a bowler.
bool IsListedUnder(RoleTab tab, const PlayerCard& card) {
    const bool isOutfielder = card.wicketkeeper == YesNo(false);
    const bool bowls = card.bowlingskill > 0;
    switch (tab) {
        case RoleTab::Batsmen: return isOutfielder && !bowls;
        case RoleTab::AllRounders: return isOutfielder && bowls && card.battingskill >= SPECIALIST_SKILL;
        case RoleTab::WicketKeepers: return card.wicketkeeper == YesNo(true);
        case RoleTab::Bowlers: return isOutfielder && bowls && card.battingskill < SPECIALIST_SKILL;
        default: return true;
    }
}

std::vector<UserPlayerCard*> InListOrder(std::deque<UserPlayerCard>& owned, const UnlockCardConfig& table) {
    std::vector<UserPlayerCard*> cards;
    for (UserPlayerCard& card : owned) cards.push_back(&card);
    // Every key runs from high to low. The id counts only among ready cards and compares as text,
    // so "9" comes before "10".
    std::ranges::stable_sort(cards, std::greater(), [&](const UserPlayerCard* card) {
        const bool isReady = CardProgress(card->properties, table).IsReady();
        return std::tuple(isReady, card->properties.currentLevel, isReady ? card->playerCard->id : "",
                          card->playerCard->battingorder);
    });
    return cards;
}

void SortUncollected(std::vector<PlayerCard*>& cards, RoleTab tab) {
    std::ranges::stable_sort(cards, {}, [&](const PlayerCard* card) {
        // Keepers run upwards by numeric id, with 0 for an id that is no number; the minus sign
        // makes the others run downwards by batting order.
        return tab == RoleTab::WicketKeepers ? ParseInt(card->id).value_or(0) : -card->battingorder;
    });
}

}  // namespace game
