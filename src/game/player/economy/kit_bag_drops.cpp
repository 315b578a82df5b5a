/*
 * Turns the drops of an opened bag into changes to the player's deck and into descriptions for the
 * reveal. `GrantOpening` runs `GrantDrop` over the drops in order, and that pays money itself or
 * passes cards to `GrantCards`. Balances and copies are read after each grant, so a description
 * shows the new total. Bunches and coin rewards change nothing in the deck here.
 */
#include "game/player/economy/kit_bag_drops.h"

#include "base/strings.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
namespace {

using Counter = GrantedDrop::Counter;

// The currency must come in lower case as the frame's path uses it: "coins" gives the frame
// "UI/Cards/CardGrade/coins" and the caption "COINS".
GrantedDrop Money(const char* currency, const char* heap, const char* glow, int quantity) {
    return {.art = {.frame = fmt::format("UI/Cards/CardGrade/{}", currency),
                    .picture = heap,
                    .name = ToUpper(currency)},
            .caption = ToUpper(currency),
            .glow = glow,
            .quantity = quantity,
            .isMoney = true};
}

GrantedDrop Coins(int quantity) {
    return Money("coins", "UI/Packs/coins_3", "gold", quantity);
}

// Adds what the reveal counts up. A drop that does not pass through here keeps `Counter::None`, as
// bunches and coin rewards do.
GrantedDrop Counted(GrantedDrop drop, Counter counter, CardProgress total) {
    drop.counter = counter;
    drop.total = total;
    return drop;
}

GrantedDrop Cards(CardArt art, CardLevel grade, const char* kind, int quantity, bool isNew) {
    return {.art = std::move(art),
            .caption = fmt::format("{} {}", ToUpper(NameOf(grade)), kind),
            .glow = grade == CardLevel::Common ? "sky" : GradeStyle(grade),
            .quantity = quantity,
            .isNew = isNew};
}

/// Whoever made the drop has given these cards already.
GrantedDrop Bunch(const KitBagSlotResult& drop) {
    // A bunch has only two looks, so every grade other than Common is shown as Rare.
    const CardLevel grade = drop.cardLevel == CardLevel::Common ? CardLevel::Common : CardLevel::Rare;
    return Cards({.frame = GradeFrame(grade), .picture = "UI/Currency/cards", .name = "PLAYERS"}, grade,
                 "PLAYER CARDS", drop.itemQuantity, false);
}

std::optional<GrantedDrop> GrantPlayer(PlayerCard* card, int quantity) {
    if (!card) return std::nullopt;
    UserDeckManager& deck = *UserDeckManager::Instance;
    // Has to be asked before the cards are added, as afterwards the player owns the card in any
    // case.
    const bool isNew = !deck.IsPlayerInMyPlayers(card->id);
    const UserPlayerCard* owned = deck.AddPlayerCardToDeck(card, quantity);
    return Counted(Cards(ArtOf(*card), card->card_grade, "PLAYER", quantity, isNew), Counter::PlayerCopies,
                   ProgressOf(*owned));
}

std::optional<GrantedDrop> GrantCards(const KitBagSlotResult& drop, bool mayEquip) {
    UserDeckManager& deck = *UserDeckManager::Instance;
    CardBankManager& bank = *CardBankManager::Instance;
    // One path for bats, helmets and jerseys. `add` is the deck's method for the kind, and `worn`
    // refers to the deck's own pointer, so assigning to it changes what is worn.
    const auto equipment = [&](const auto* card, const char* kind, auto add, const UnlockCardConfig& table,
                               auto*& worn) -> std::optional<GrantedDrop> {
        if (!card) return std::nullopt;
        auto* piece = (deck.*add)(*card, drop.itemQuantity);
        // Read after the add, so `held` includes this drop: 3 copies on top of 2 make 5, which
        // differs from 3, and the piece is not new.
        const CardProgress progress(piece->properties, table);
        // Only a strictly higher `cur_level` replaces the worn piece, so equals stay on. When
        // nothing is worn, nothing is put on.
        if (mayEquip && progress.IsReady() && worn && card->cur_level > CardOf(*worn).cur_level) worn = piece;
        // Equipment never spends its copies, so these are its first if they are all it has.
        const bool isNew = progress.held == drop.itemQuantity;
        return Counted(Cards(ArtOf(*card), card->card_grade, kind, drop.itemQuantity, isNew),
                       Counter::EquipmentCopies, progress);
    };
    switch (drop.cardType) {
        case CardType::PlayerCard: return GrantPlayer(bank.PlayerCardWithId(drop.cardId), drop.itemQuantity);
        case CardType::BatCard:
            return equipment(bank.BatCardWithId(drop.cardId), "BAT", &UserDeckManager::AddBatCardToDeck,
                             bank.batUpgradeConfig, deck.startingBatCard);
        case CardType::HelmetCard:
            return equipment(bank.HelmetCardWithId(drop.cardId), "HELMET",
                             &UserDeckManager::AddHelmetCardToDeck, bank.helmetUpgradeConfig,
                             deck.startingHelmetCard);
        case CardType::JerseyCard:
            return equipment(bank.JerseyCardWithId(drop.cardId), "JERSEY",
                             &UserDeckManager::AddJerseyCardToDeck, bank.jerseyUpgradeConfig,
                             deck.startingJerseyCard);
        default: return std::nullopt;
    }
}

}  // namespace

// Changes the balance and reports the gain together, so that the ledger follows the coins paid
// from bags.
void GrantBagCoins(int coins) {
    UserDeckManager::Instance->AddCoins(coins);
    reports::CoinsGained(coins, "KitBag", "KitBagOpen");
}

std::optional<GrantedDrop> GrantDrop(const KitBagSlotResult& drop, bool mayEquip) {
    UserDeckManager& deck = *UserDeckManager::Instance;
    switch (drop.itemType) {
        case KitBagSlotItemType::Coins:
            GrantBagCoins(drop.itemQuantity);
            // `Coins` is read after the payment, so the count ends at the new balance. The 0
            // stands where cards have their needed copies, as money has no such goal.
            return Counted(Coins(drop.itemQuantity), Counter::Coins, {deck.Coins, 0});
        case KitBagSlotItemType::Cash:
            deck.AddCash(drop.itemQuantity);
            return Counted(Money("cash", "UI/Packs/cash_2", "green", drop.itemQuantity), Counter::Cash,
                           {deck.Cash, 0});
        case KitBagSlotItemType::Card: return GrantCards(drop, mayEquip);
        case KitBagSlotItemType::BunchOfCards: return Bunch(drop);
        case KitBagSlotItemType::CoinReward: {
            // Built like paid coins but without a payment or a counter, because the balance has
            // not moved.
            GrantedDrop offer = Coins(drop.itemQuantity);
            offer.caption = "BONUS COINS";
            return offer;
        }
    }
    return std::nullopt;
}

std::vector<std::optional<GrantedDrop>> GrantOpening(const KitBagOpeningResult& opening, bool mayEquip) {
    // Has to stay a named local. An unnamed result would be destroyed at the end of this
    // statement, before the first grant.
    const auto held = UserDeckManager::Instance->HoldSaves();
    std::vector<std::optional<GrantedDrop>> drops;
    // An empty entry is kept, so entry n always belongs to drop n. Order matters too: if two drops
    // name the same player, only the first can be new.
    for (const KitBagSlotResult& drop : opening.kitBagSlotResults) drops.push_back(GrantDrop(drop, mayEquip));
    UserDeckManager::Instance->SaveData();
    return drops;
}

}  // namespace game
