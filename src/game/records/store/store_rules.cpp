/*
 * Works out prices, choices and texts from the arguments alone and keeps no state between calls.
 * When nothing fits, the choosers answer an empty id or 0. They give the same answer for an empty
 * list, so a 0 does not prove that there is a row.
 */
#include "game/records/store/store_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

CopiesForCash StepPrice(const SingleStepCashCardData& step, CardLevel grade, CardProperties card,
                        const UnlockCardConfig& upgrades, Division division) {
    // Starts below zero by the copies already held, then adds what each remaining level takes.
    // With 3 held and levels needing 10 and 20, 27 are still needed.
    int stillNeeded = -card.currentCardsForNextLevel;
    for (int level = card.currentLevel; level < MAX_CARD_LEVEL; ++level)
        stillNeeded += upgrades.CardsNeededAt(level);
    if (stillNeeded <= 0) return {};

    const int cash = step.cashForCardGrade.at(static_cast<size_t>(grade));
    if (stillNeeded >= step.noOfCards) return {step.noOfCards, cash};

    // The rate is cards per cash, so a last handful usually costs what the whole step would.
    float rate = cash > 0 ? static_cast<float>(step.noOfCards) / static_cast<float>(cash) : 0;
    // Any rate below 1 becomes 0 here, and the full step price is then charged. A rate of 2.5
    // becomes 2, so 10 copies cost 20 instead of 25.
    if (division == Division::Whole) rate = std::floor(rate);
    const int reduced = static_cast<int>(std::rint(rate * static_cast<float>(stillNeeded)));
    return {stillNeeded, reduced > 0 ? reduced : cash};
}

std::string ChooseOfferPlayer(const std::deque<UserPlayerCard>& owned, const StoreCardData& config,
                              const std::vector<std::string>& recentIds) {
    const PlayerCardType role =
        config.menuCardDealsLastCardType == 0 ? PlayerCardType::Batsman : PlayerCardType::Bowler;
    const auto playsRole = [&](const UserPlayerCard& card) { return RoleOf(*card.playerCard) == role; };
    // If nobody owned has the wanted role, the role is ignored instead of leaving the offer empty.
    const bool anyRoleWillDo = std::ranges::none_of(owned, playsRole);

    const UserPlayerCard* best = nullptr;
    for (const UserPlayerCard& card : owned) {
        const std::string& id = card.playerCard->id;
        const int level = card.properties.currentLevel;
        if (!(anyRoleWillDo || playsRole(card)) || level >= MAX_CARD_LEVEL) continue;
        if (std::ranges::count(recentIds, id) +
                std::ranges::count(config.allCards, id, &SingleStoreCardData::id) >
            0)
            continue;
        // Strictly greater, so the first of several cards at the same level wins.
        if (!best || level > best->properties.currentLevel) best = &card;
    }
    return best ? best->playerCard->id : "";
}

int CoinRowFor(int shortfall, std::span<const NotEnoughCoinsStoreData> rows) {
    std::optional<int> best;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int coins = rows[row].coinReward;
        // On equal rewards the later row wins. A shortfall of 500 against 300, 600, 1000 picks row
        // 1.
        if (coins >= shortfall && (!best || coins <= rows[*best].coinReward)) best = row;
    }
    return best.value_or(0);
}

int ComboForCoins(int coins, std::span<const StoreNewComboOffer> offers) {
    // Offer 0 is not tested, being the fallback anyway. The lower limit is included and the upper
    // one is not.
    for (int i = static_cast<int>(offers.size()) - 1; i > 0; --i) {
        if (coins >= offers[i].coinsMinimumLimitToShowOffer && coins < offers[i].coinsMaximumLimitToShowOffer)
            return i;
    }
    return 0;
}

std::string DealCountdownText(base::TimeSpan left) {
    std::string text;
    // The totals decide whether a part appears, and the parts are what is printed. That keeps the
    // "0h:" in a span of 1 day and 3 minutes, whose total hours exceed 1.
    if (left.TotalDays() >= 1) text += fmt::format("{}d:", left.Days());
    if (left.TotalHours() >= 1) text += fmt::format("{}h:", left.Hours());
    if (left.TotalMinutes() >= 1) text += fmt::format("{}m:", left.Minutes());
    return text + fmt::format("{}s", left.Seconds());
}

std::string OfferCountdownText(base::TimeSpan left) {
    if (left.Days() < 1) return ClockText(left);
    return fmt::format("{}d : {}h : {}m", left.Days(), left.Hours(), left.Minutes());
}

std::string ClockText(base::TimeSpan left) {
    // Days are not printed, so this suits spans under a day.
    return fmt::format("{}h : {}m : {}s", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace game
