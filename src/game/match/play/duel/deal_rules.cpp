/*
 * Draws the cards offered at a rematch and swaps a bought one into the eleven. Cards are sorted
 * into batsmen and bowlers by skill; the summed levels of the two suits steer the user's offers,
 * while the grade drawn steers the computer's. The draws leave the teams as they are, and
 * PutIntoEleven alone rewrites an eleven. Every entry of an eleven must be non-null and have its
 * playerCard, as both are dereferenced.
 */
#include "game/match/play/duel/deal_rules.h"

#include "base/strings.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr int SPECIALIST = 50;
constexpr int FIRST_MATCH_WITH_DEALS = 7;
constexpr int LAST_SHELTERED_MATCH = 10;
constexpr int STRUGGLING_PERCENT = 40;
constexpr std::array COMPUTER_GRADE_ODDS{50, 35, 15};

enum class Suit { Batsman, Bowler, Neither };

/// Keepers and all-rounders are never replaced.
Suit SuitOf(const PlayerCard& card) {
    if (card.wicketkeeper == "Yes") return Suit::Neither;
    // Low batting alone makes a bowler: batting 30 with bowling 20 is one too. Batting 70 with
    // bowling 60 ends as Neither.
    if (card.battingskill < SPECIALIST) return Suit::Bowler;
    return card.bowlingskill < SPECIALIST ? Suit::Batsman : Suit::Neither;
}

// Meant for the two real suits; Neither would come back as Batsman.
Suit Other(Suit suit) {
    return suit == Suit::Batsman ? Suit::Bowler : Suit::Batsman;
}

int StrengthOf(Suit suit, const UserState::Eleven& eleven) {
    int levels = 0;
    for (const UserPlayerCard* owned : eleven) {
        if (SuitOf(*owned->playerCard) == suit) levels += owned->properties.currentLevel;
    }
    return levels;
}

/// As in his dealt teams, the computer never plays with a card of the user's.
bool IsUsers(const PlayerCard& card) {
    if (!UserDeckManager::Instance) return false;
    return std::ranges::any_of(UserDeckManager::Instance->MyPlayerCards, [&](const UserPlayerCard& owned) {
        return owned.playerCard && owned.playerCard->id == card.id;
    });
}

const PlayerCard* getAICardBasedOnLogic(CardLevel grade, Suit suit, std::span<const Player> computerTeam) {
    std::vector<const PlayerCard*> cards;
    std::vector<int> weights;
    for (const PlayerCard* card : CardBankManager::Instance->GetCardByGrade(grade)) {
        if (SuitOf(*card) != suit ||
            std::ranges::count(computerTeam, card->jerseyname, &Player::jerseyName) > 0 || IsUsers(*card))
            continue;
        // Both lists grow together, so the index drawn from the weights picks the matching card.
        cards.push_back(card);
        weights.push_back(card->drop_weight);
    }
    return cards.empty() ? nullptr : cards[Utils::ChooseWeightedRandom(weights)];
}

}  // namespace

PlayerCard* DrawUserDeal(CardLevel grade, const UserState::Eleven& eleven) {
    // On equal sums the bowlers count as the weaker suit.
    const Suit weaker =
        StrengthOf(Suit::Batsman, eleven) < StrengthOf(Suit::Bowler, eleven) ? Suit::Batsman : Suit::Bowler;
    const Suit first = grade == CardLevel::Epic ? Other(weaker) : weaker;
    for (Suit suit : {first, Other(first)}) {
        // The card needs somebody of its suit whose grade is no higher than its own. Without one,
        // or without a card, the other suit is tried.
        const bool hasPlace = std::ranges::any_of(eleven, [&](const UserPlayerCard* owned) {
            return SuitOf(*owned->playerCard) == suit && owned->playerCard->card_grade <= grade;
        });
        PlayerCard* card = CardBankManager::Instance->CardWithCardLevelResultPage(CardType::PlayerCard, grade,
                                                                                  suit == Suit::Batsman);
        if (card && hasPlace) return card;
    }
    return nullptr;
}

std::optional<CardLevel> QuickDealGrade(int teamStrength, std::string_view thresholds) {
    constexpr std::array GRADES{CardLevel::Common, CardLevel::Rare, CardLevel::Epic, CardLevel::Legendary};
    const std::vector<std::string> fields = Split(thresholds, "/");
    if (fields.size() != GRADES.size()) return std::nullopt;
    std::array<int, GRADES.size()> limits{};
    for (size_t i = 0; i < limits.size(); ++i) {
        const std::optional<int> limit = ParseInt(fields[i]);
        if (!limit) return std::nullopt;
        limits[i] = *limit;
    }
    // The first limit above the strength decides, so the limits have to rise. With "10/20/30/40" a
    // strength of 20 is not below 10 or 20 but is below 30, which deals an epic.
    for (size_t grade = 0; grade < GRADES.size(); ++grade) {
        if (teamStrength < limits[grade]) return GRADES[grade];
    }
    return std::nullopt;
}

int TeamStrengthOf(const UserState::Eleven& eleven) {
    int levels = 0;
    for (const UserPlayerCard* owned : eleven) levels += owned->properties.currentLevel;
    return levels;
}

PlayerCard* DrawQuickDeal(CardLevel grade, const UserState::Eleven& eleven, bool flipped) {
    // Equal sums choose the batsmen here, unlike in DrawUserDeal.
    const bool batsmen = (StrengthOf(Suit::Batsman, eleven) <= StrengthOf(Suit::Bowler, eleven)) != flipped;
    return CardBankManager::Instance->CardWithCardLevelResultPage(CardType::PlayerCard, grade, batsmen);
}

const PlayerCard* DrawComputerDeal(std::span<const Player> computerTeam) {
    // The odds stand in the order of DEAL_GRADES: 50 for rare, 35 for epic, 15 for legendary.
    const CardLevel grade = DEAL_GRADES[Utils::ChooseWeightedRandom(COMPUTER_GRADE_ODDS)];
    const Suit first = grade == CardLevel::Epic ? Suit::Bowler : Suit::Batsman;
    const PlayerCard* card = getAICardBasedOnLogic(grade, first, computerTeam);
    return card ? card : getAICardBasedOnLogic(grade, Other(first), computerTeam);
}

bool MayComputerDeal(const UserState& user) {
    // This also keeps the division below from meeting zero matches.
    if (user.TotalMatches < FIRST_MATCH_WITH_DEALS) return false;
    const bool hasPaid = user.inAppCount > 0 || !user.inappPurchaseUserData.empty();
    // The percentage is cut to a whole number: 3 wins in 8 matches give 37 and miss the 40, while
    // 4 in 10 just reach it.
    return user.TotalMatches > LAST_SHELTERED_MATCH || hasPaid ||
           user.TotalWins * 100 / user.TotalMatches >= STRUGGLING_PERCENT;
}

void PutIntoEleven(UserState::Eleven& eleven, UserPlayerCard* bought) {
    // Batting is asked first, so an all-rounder goes in as a batsman although SuitOf calls him
    // Neither.
    const bool bats = bought->playerCard->battingskill >= SPECIALIST;
    if (!bats && bought->playerCard->bowlingskill < SPECIALIST) return;

    std::optional<size_t> weakest;
    for (size_t place = 0; place < eleven.size(); ++place) {
        if (SuitOf(*eleven[place]->playerCard) != (bats ? Suit::Batsman : Suit::Bowler)) continue;
        // Of equally weak players the later one drops out.
        if (!weakest || eleven[place]->properties.currentLevel <= eleven[*weakest]->properties.currentLevel)
            weakest = place;
    }
    UserPlayerCard*& end = bats ? eleven.front() : eleven.back();
    // The player at the end moves into the gap before the bought card takes his place; the other
    // order would lose him. When nobody has the suit, the gap is place 0.
    eleven[weakest.value_or(0)] = end;
    end = bought;
}

}  // namespace game
