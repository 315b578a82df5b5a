/*
 * Picks at most one offer by the number of matches played, and then by dice rolls over what the
 * situation holds. ChooseHomeOffer first rolls for the VIP kit and hands the result to the
 * newcomer or old-hand rules, where the order of the checks decides which offer goes first.
 * Nothing is remembered between calls, so the caller has to report an earlier choice in
 * hasChosenBefore.
 */
#include "game/live/store/home_offer_choice.h"

#include <algorithm>

#include "base/random.h"
#include "game/player/economy/kit_bag_bank.h"

namespace game {
namespace {

using namespace KitBagBank;
using Offer = std::optional<std::string>;

constexpr int COMBO_MATCH = 2;
constexpr int STARTER_PACK_MATCH = 3;
constexpr int LAST_NEWCOMER_MATCH = 10;

int Roll() {
    return base::RandomInt(0, 100);
}

bool Chance(int percent) {
    return Roll() < percent;
}

Offer ComboOrStarterPack(const OfferSituation& situation, int comboPercent) {
    // The roll matters only when both packs are at hand; a combo without a starter pack always
    // wins.
    if (situation.combo && (!situation.hasStarterPack || Chance(comboPercent))) return situation.combo;
    return situation.hasStarterPack ? Offer(STARTER_PACK_OFFER) : std::nullopt;
}

Offer ForNewcomer(const OfferSituation& situation, const Offer& vipKit) {
    if (situation.hasChosenBefore) {
        if (!Chance(90)) return std::nullopt;
        const Offer pack = ComboOrStarterPack(situation, 90);
        return pack ? pack : vipKit;
    }
    if (vipKit) return vipKit;
    if (const Offer pack = ComboOrStarterPack(situation, 80)) return pack;
    // Getting here means that there is neither a combo nor a starter pack, so the required
    // candidate must be a card or a kit, and the list is not empty.
    std::vector<std::string> rest = situation.cardIds;
    rest.insert(rest.end(), situation.kitIds.begin(), situation.kitIds.end());
    return base::Random().Pick(rest);
}

Offer ForOldHand(const OfferSituation& situation, const Offer& vipKit) {
    if (situation.hasChosenBefore) {
        if (!Chance(70)) return std::nullopt;
        if (situation.combo && Chance(50)) return situation.combo;
        if (vipKit || situation.cardIds.empty()) return vipKit;
        // Only the first two cards compete, and a single card needs no roll.
        return situation.cardIds[situation.cardIds.size() == 1 || Chance(50) ? 0 : 1];
    }
    if (vipKit) return vipKit;
    if (situation.combo && Chance(70)) return situation.combo;
    const int roll = Roll();
    // 0 to 49 gives the ultimate kit, 50 to 79 the supreme kit, and the rest the VIP kit.
    return roll < 50 ? ULTIMATE_KIT : roll < 80 ? SUPREME_KIT : VIP_KIT;
}

}  // namespace

std::optional<std::string> ChooseHomeOffer(const OfferSituation& situation) {
    const bool pushesVipKit = Chance(60) && std::ranges::count(situation.kitIds, VIP_KIT) > 0;
    const Offer vipKit = pushesVipKit ? Offer(VIP_KIT) : std::nullopt;

    // From match 11 on the old-hand rules hold, and from 4 to 10 the newcomer rules. At 3 without
    // a starter pack, as at 0 or 1, there is no offer.
    if (situation.matchesPlayed > LAST_NEWCOMER_MATCH) return ForOldHand(situation, vipKit);
    if (situation.matchesPlayed > STARTER_PACK_MATCH) return ForNewcomer(situation, vipKit);
    if (situation.matchesPlayed == STARTER_PACK_MATCH && situation.hasStarterPack) return STARTER_PACK_OFFER;
    return situation.matchesPlayed == COMBO_MATCH ? situation.combo : std::nullopt;
}

}  // namespace game
