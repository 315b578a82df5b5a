/*
 * Works out what a card's stored data means in play: upgrade costs, grade, skills at a level and
 * role. Grades go through `IndexOf`, so one out of range is treated as Common in both the base
 * level and the name. Skills are computed from the card on each call and never stored.
 */
#include "game/records/data/cards.h"

#include <array>

#include "base/strings.h"
#include "game/records/data/team.h"

namespace game {
namespace {

int EntryForLevel(const std::vector<int>& table, int level) {
    // Entry 0 holds the cost of leaving level 1. The top level has no next one, so it costs 0, as
    // does a level beyond the table.
    return level >= 1 && level < MAX_CARD_LEVEL && level <= std::ssize(table) ? table[level - 1] : 0;
}

}  // namespace

int UnlockCardConfig::CardsNeededAt(int level) const {
    return EntryForLevel(cardsForNextLevelUpgrade, level);
}
int UnlockCardConfig::CoinsNeededAt(int level) const {
    return EntryForLevel(coinsForNextLevelUpgrade, level);
}

size_t IndexOf(CardLevel grade) {
    const auto index = static_cast<size_t>(grade);
    return index < GRADE_COUNT ? index : 0;
}

int BaseLevelOf(CardLevel grade) {
    return std::array{1, 5, 8, 10}[IndexOf(grade)];
}

const char* NameOf(CardLevel grade) {
    return std::array{"Common", "Rare", "Epic", "Legendary"}[IndexOf(grade)];
}

PlayerCurrentSkill SkillsAtLevel(const PlayerCard& card, int level) {
    const int baseLevel = BaseLevelOf(card.card_grade);
    const auto skill = [&](const std::string& range) {
        const std::vector<std::string> ends = base::Split(range, "/");
        const float min = base::ParseFloat(ends.front()).value_or(0);
        const float max = base::ParseFloat(ends.back()).value_or(min);
        // A range "40/80" on a Rare card gives 40 at level 5 and 80 at `MAX_CARD_LEVEL`, in even
        // steps. A single number stays the same at all levels. The level is not clamped.
        return min + (max - min) / static_cast<float>(MAX_CARD_LEVEL - baseLevel) *
                         static_cast<float>(level - baseLevel);
    };
    return {skill(card.bt_perf_spin),  skill(card.bt_perf_slow),  skill(card.bt_perf_med),
            skill(card.bt_perf_fast),  skill(card.bt_perf_swing), skill(card.bow_tech_spin),
            skill(card.bow_tech_slow), skill(card.bow_tech_med),  skill(card.bow_tech_fast),
            skill(card.bow_tech_swing)};
}

PlayerCardType RoleOf(const PlayerCard& card) {
    // The order matters: a wicketkeeper is one whatever the skills say, and the bowler test relies
    // on pure batsmen having been taken out.
    if (card.wicketkeeper == "Yes") return PlayerCardType::WicketKeeper;
    if (card.battingskill >= 1 && card.bowlingskill == 0) return PlayerCardType::Batsman;
    if (card.battingskill < SPECIALIST_SKILL && card.bowlingskill > 0) return PlayerCardType::Bowler;
    return PlayerCardType::AllRounder;
}

}  // namespace game
