// The store's shelves as they ship with the app: titles, pictures and fall-back amounts.
// `mainImg` is a resource path. Read them through built_in_data.h.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "game/records/data/cards.h"

namespace game {

// `cardType` and `cardId` together name the card, as they do in `SaveCardData`.
struct CardPackData {
    std::string title;
    CardType cardType = CardType::None;
    std::string cardId;
    int cashReqAmount = 0;
    RECORD(CardPackData, title, cardType, cardId, cashReqAmount)
};

// Unlike `CoinPackData` it has no price field, so the price has to come from elsewhere.
struct CashPackData {
    std::string title;
    std::string mainImg;
    int cashAmount = 0;
    int percentageExtra = 0;
    // Independent of the next flag: the type allows both on one pack, or neither.
    bool isBestValuePack = false;
    bool isMostPopularPack = false;
    RECORD(CashPackData, title, mainImg, cashAmount, percentageExtra, isBestValuePack, isMostPopularPack)
};

struct CoinPackData {
    std::string title;
    std::string mainImg;
    int coinAmount = 0;
    // The price in cash; `coinAmount` is what the buyer gets for it.
    int cashReqAmount = 0;
    int percentageExtra = 0;
    bool isBestValuePack = false;
    bool isMostPopularPack = false;
    RECORD(CoinPackData, title, mainImg, coinAmount, cashReqAmount, percentageExtra, isBestValuePack,
           isMostPopularPack)
};

// Just the id, because prices and offers for kit bags are in `StoreCardData`, under `kitBagPrices`
// and `kitBagOffers`.
struct KitPackData {
    std::string kitId;
    RECORD(KitPackData, kitId)
};

// Bronze is 0 and the default, so a pack that sets no type is a bronze one.
enum class TicketType { Bronze, Silver, Gold };

struct TicketPackData {
    std::string title;
    std::string mainImg;
    TicketType ticketType = TicketType::Bronze;
    int ticketAmount = 0;
    int percentageExtra = 0;
    bool isBestValuePack = false;
    bool isMostPopularPack = false;
    RECORD(TicketPackData, title, mainImg, ticketType, ticketAmount, percentageExtra, isBestValuePack,
           isMostPopularPack)
};

// Each shelf is a list that starts empty, so a reader has to cope with a shelf that has no packs.
struct StoreDataCreator {
    std::vector<CashPackData> cashPacks;
    std::vector<CoinPackData> coinPacks;
    std::vector<CardPackData> cardPacks;
    std::vector<KitPackData> kitPacks;
    std::vector<TicketPackData> ticketPacks;
    RECORD(StoreDataCreator, cashPacks, coinPacks, cardPacks, kitPacks, ticketPacks)
};

/// Copies of an owned card get dearer with every purchase in a deal period.
struct SingleStepCashCardData {
    int noOfCards = 0;
    std::vector<int> cashForCardGrade;
    RECORD(SingleStepCashCardData, noOfCards, cashForCardGrade)
};

// The price steps. Since copies get dearer from one purchase to the next, the order of the entries
// matters, and a step number has to be checked against the length of the list.
struct CashForCardData {
    std::vector<SingleStepCashCardData> allCashCardData;
    RECORD(CashForCardData, allCashCardData)
};

}  // namespace game
