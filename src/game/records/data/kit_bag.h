// What a kit bag may hold, and what came out of one.
// The definitions are in assets/data/kit_bags.txt; KitBagOpeningManager draws from them.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "game/records/data/cards.h"

namespace game {

/// A preference, not a promise: when the preferred side has no card left, any card of the grade may come.
enum class CardOwnership { Any = 1, Old, New };
enum class KitBagSlotItemType { Coins, Cash, Card, BunchOfCards, CoinReward };

/// A bag's budget of cards of one grade.
struct CardLevelSplit {
    int totalCards = 0;
    int noOfSlots = 0;
    int minimumPerSlot = 0;
    int variableForAllSlots = 0;
    RECORD(CardLevelSplit, totalCards, noOfSlots, minimumPerSlot, variableForAllSlots)
};

struct KitBagSlotSingleItem {
    KitBagSlotItemType itemType = KitBagSlotItemType::Coins;
    CardType cardType = CardType::None;
    int itemProbability = 0;
    int minProperty = 0;
    int maxProperty = 0;  ///< Excluded.
    RECORD(KitBagSlotSingleItem, itemType, cardType, itemProbability, minProperty, maxProperty)
};

struct KitBagSlot {
    CardOwnership cardOwnership = CardOwnership::Any;
    std::vector<int> cardLevelProbability;  ///< Weights by grade.
    std::vector<KitBagSlotSingleItem> slotItem;
    RECORD(KitBagSlot, cardOwnership, cardLevelProbability, slotItem)
};

struct KitBag {
    std::string name;
    std::string kitId;
    int totalCards = 0;
    std::vector<CardLevelSplit> cardLevelSplit;  ///< By grade.
    int unlockTimeInSecs = 0;
    int unlockNowGemCount = 0;
    int totalSlots = 0;
    std::vector<KitBagSlot> kitBagSlots;
    RECORD(KitBag, name, kitId, totalCards, cardLevelSplit, unlockTimeInSecs, unlockNowGemCount, totalSlots,
           kitBagSlots)
};

struct KitBagList {
    std::vector<KitBag> kitBags;
    RECORD(KitBagList, kitBags)
};

struct KitBagSlotResult {
    KitBagSlotItemType itemType = KitBagSlotItemType::Coins;
    CardType cardType = CardType::None;
    CardLevel cardLevel = CardLevel::Common;
    std::string cardId;
    int itemQuantity = 0;
};

struct KitBagOpeningResult {
    std::string kitId;
    std::vector<KitBagSlotResult> kitBagSlotResults;
};

}  // namespace game
