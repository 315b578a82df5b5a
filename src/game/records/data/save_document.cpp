/*
 * Reduces owned cards to type, id and properties for saving, and keeps a chain of the latest
 * matches.
 */
#include "game/records/data/save_document.h"

#include <algorithm>

namespace game {

// playerCard is followed as a pointer, so it must be set.
SaveCardData::SaveCardData(const UserPlayerCard& owned)
    : cardType(CardType::PlayerCard), cardId(owned.playerCard->id), cardProperties(owned.properties) {}

SaveCardData::SaveCardData(const UserBatCard& owned)
    : cardType(CardType::BatCard), cardId(owned.batCard.id), cardProperties(owned.properties) {}

SaveCardData::SaveCardData(const UserHelmetCard& owned)
    : cardType(CardType::HelmetCard), cardId(owned.myCard.id), cardProperties(owned.properties) {}

SaveCardData::SaveCardData(const UserJerseyCard& owned)
    : cardType(CardType::JerseyCard), cardId(owned.myCard.id), cardProperties(owned.properties) {}

// Entries are counted by their ";", so an entry must not contain one. Adding a ninth to eight
// erases the oldest, at the front.
std::string WithMatchAppended(const std::string& last8MatchesData, const std::string& entry) {
    constexpr int MATCHES_KEPT = 8;
    std::string chain = last8MatchesData + entry + ';';
    while (std::ranges::count(chain, ';') > MATCHES_KEPT) chain.erase(0, chain.find(';') + 1);
    return chain;
}

}  // namespace game
