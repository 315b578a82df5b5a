/*
 * Draws the contents of one kit bag, slot by slot, when a `Draw` is constructed. Each slot picks
 * one of its items by weight; a card item then picks a grade, takes a share of that grade's budget
 * and is given a card. The budget, the ids already given and the earlier results carry over from
 * slot to slot, so the order of slots affects the outcome.
 */
#include "game/player/economy/kit_bag_opening_manager.h"

#include "base/random.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/records/data/utility.h"

namespace game::KitBagOpeningManager {
namespace {

using Item = KitBagSlotItemType;

/// Takes one drop's cards out of a grade's budget. The last drop gets all that is left.
int TakeShare(CardLevelSplit& split) {
    int count = split.totalCards;
    // Without a minimum per slot, the upper bound shrinks with the slots still waiting, to leave
    // cards for them. For 10 cards and 3 slots the bounds are 1 and 9.
    if (split.noOfSlots > 1 && split.minimumPerSlot < 1) {
        count = RandomInt(1, split.totalCards - split.noOfSlots + 2);
    } else if (split.noOfSlots > 1) {
        // The extras come from one pool shared by the grade's slots. With 9 cards, 3 slots, a
        // minimum of 2 and a pool of 3, extras of 1 and 1 give 3 and 3, and the last slot gets the
        // remaining 3.
        const int extra = RandomInt(0, split.variableForAllSlots);
        split.variableForAllSlots -= extra;
        count = split.minimumPerSlot + extra;
    }
    split.totalCards -= count;
    // At zero the grade is closed, and `DrawGrade` no longer offers it.
    --split.noOfSlots;
    return count;
}

/// One opening of a bag.
class Draw {
public:
    // The budget is a copy, so drawing uses it up without touching the bag's definition.
    explicit Draw(const KitBag& bag) : bag(bag), budget(bag.cardLevelSplit), result{bag.kitId} {
        // Limits the count to the slots that exist: a negative total gives 0, and a total of 6
        // with 4 slots listed gives 4.
        const size_t slots = std::min<size_t>(std::max(bag.totalSlots, 0), bag.kitBagSlots.size());
        for (const KitBagSlot& slot : std::span(bag.kitBagSlots).first(slots)) {
            // A slot that yields nothing is left out, so there may be fewer results than slots.
            if (const auto drop = DrawSlot(slot)) result.kitBagSlotResults.push_back(*drop);
        }
    }

    const KitBagOpeningResult& Result() const { return result; }

private:
    std::optional<KitBagSlotResult> DrawSlot(const KitBagSlot& slot) {
        if (slot.slotItem.empty()) return std::nullopt;
        std::vector<int> weights;
        for (const KitBagSlotSingleItem& item : slot.slotItem) weights.push_back(item.itemProbability);

        const KitBagSlotSingleItem& item = slot.slotItem[Utils::ChooseWeightedRandom(weights)];
        switch (item.itemType) {
            case Item::Coins:
            case Item::Cash:
                return KitBagSlotResult{.itemType = item.itemType,
                                        .itemQuantity = RandomInt(item.minProperty, item.maxProperty)};
            case Item::CoinReward:
                return KitBagSlotResult{.itemType = Item::CoinReward, .itemQuantity = OpeningCoins()};
            case Item::Card: return DrawCards(slot, item.cardType);
            default: return std::nullopt;
        }
    }

    /// The reward for a video is the bag's own coins once more.
    int OpeningCoins() const {
        // `front()` is valid because this runs only while a slot of the bag is being drawn. If the
        // first drop was 120 coins, the reward is 120; a bag that does not open with coins gives
        // 0.
        const std::vector<KitBagSlotSingleItem>& first = bag.kitBagSlots.front().slotItem;
        const bool opensWithCoins = !first.empty() && first.front().itemType == Item::Coins;
        return opensWithCoins && !result.kitBagSlotResults.empty()
                   ? result.kitBagSlotResults.front().itemQuantity
                   : 0;
    }

    std::optional<CardLevel> DrawGrade(const KitBagSlot& slot) const {
        std::vector<int> weights = slot.cardLevelProbability;
        // Makes the weights as long as the budget: missing grades get 0 and surplus ones are cut.
        // Weights 70, 25, 5 with the second grade used up become 70, 0, 5.
        weights.resize(budget.size());
        for (size_t grade = 0; grade < budget.size(); ++grade) {
            if (budget[grade].noOfSlots <= 0) weights[grade] = 0;
        }
        const int grade = Utils::ChooseWeightedRandom(weights);
        // A chosen weight of 0 means that no grade was open, so the slot gives no cards.
        return weights.empty() || weights[grade] <= 0 ? std::nullopt : std::optional(CardLevel(grade));
    }

    std::optional<KitBagSlotResult> DrawCards(const KitBagSlot& slot, CardType type) {
        const auto grade = DrawGrade(slot);
        if (!grade) return std::nullopt;

        // The share is taken before a card is sought and stays spent even if none is found.
        KitBagSlotResult drop{Item::Card, type, *grade, "", TakeShare(budget[static_cast<int>(*grade)])};
        if (Name(drop, slot.cardOwnership)) return drop;
        if (type == CardType::PlayerCard) return std::nullopt;

        // Equipment that cannot be found turns into a common player card, preferably an owned one,
        // with the same quantity.
        drop.cardType = CardType::PlayerCard;
        drop.cardLevel = CardLevel::Common;
        return Name(drop, CardOwnership::Old) ? std::optional(drop) : std::nullopt;
    }

    /// Gives the drop a card that this bag has not given yet.
    bool Name(KitBagSlotResult& drop, CardOwnership ownership) {
        // Ids are kept per card type, so the fallback to a player card is checked against the
        // player cards already given.
        std::vector<std::string>& given = givenIds[drop.cardType];
        const Card* card =
            CardBankManager::Instance->CardWithCardLevel(drop.cardType, drop.cardLevel, ownership, given);
        // Without a card the drop is left unchanged, so that `DrawCards` can try again with the
        // same one.
        if (card) drop.cardId = given.emplace_back(card->id);
        return card != nullptr;
    }

    const KitBag& bag;
    std::vector<CardLevelSplit> budget;
    std::map<CardType, std::vector<std::string>> givenIds;
    KitBagOpeningResult result;
};

}  // namespace

KitBagOpeningResult OpenKitBag(const KitBag& bag) {
    return Draw(bag).Result();
}

KitBagOpeningResult OpenKitBag(const std::string& kitId) {
    const KitBag* bag = KitBagBank::KitBagWithId(kitId);
    return bag ? OpenKitBag(*bag) : KitBagOpeningResult{kitId};
}

}  // namespace game::KitBagOpeningManager
