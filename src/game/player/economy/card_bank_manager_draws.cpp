// Every card that the game hands out by chance is drawn here.
#include "base/random.h"
#include "base/strings.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

using CardIds = CardBankManager::CardIds;
using enum PlayerCardType;

// Cards are matched by id, not by address, so the list can hold ids gathered in earlier draws.
bool Holds(const CardIds& ids, const Card& card) {
    return std::ranges::count(ids, card.id) > 0;
}

/// One of the cards of that grade that pass the test, by drop weight; null when none does.
template <class Kind>
Kind* DrawWhere(std::vector<Kind>& cards, CardLevel grade, auto passes) {
    // The two lists grow in step, so the index drawn from `weights` also finds the card in
    // `candidates`. With weights 5 and 15, index 1 is the second card that passed, not the second
    // in `cards`.
    std::vector<Kind*> candidates;
    std::vector<int> weights;
    for (Kind& card : cards) {
        if (card.card_grade != grade || !passes(card)) continue;
        candidates.push_back(&card);
        weights.push_back(card.drop_weight);
    }
    // The empty case is settled first, so the weighted draw has at least one entry. The result
    // points into `cards` and holds only until that vector is changed in a way that moves its
    // elements.
    return candidates.empty() ? nullptr : candidates[Utils::ChooseWeightedRandom(weights)];
}

// Draws in two passes: first among cards that match the wished ownership, then, if there are none,
// among all allowed cards of the same grade. The grade itself is never relaxed, so the result is
// null when no card of that grade is allowed.
template <class Kind>
Card* DrawPreferring(std::vector<Kind>& cards, CardLevel grade, CardOwnership ownership,
                     const CardIds& skipped, bool (UserDeckManager::*owns)(const std::string&) const) {
    const UserDeckManager& user = *UserDeckManager::Instance;
    // A player card on offer in the starter pack is held back from chance draws. The test on
    // `Kind` limits this to player cards; equipment is checked against `skipped` alone.
    const auto isAllowed = [&](const Card& card) {
        const bool isHeldBack =
            std::is_same_v<Kind, PlayerCard> && !CardBankManager::isInStarterPackCardNotAvailable(card.id);
        return !isHeldBack && !Holds(skipped, card);
    };
    // For `Old`, an owned card passes even while the starter pack offers it, as the player has it
    // already. For an ownership other than `Old` or `New` nothing is preferred, so the second pass
    // decides.
    const auto isPreferred = [&](const Card& card) {
        if (ownership == CardOwnership::Old) return (user.*owns)(card.id) && !Holds(skipped, card);
        return ownership == CardOwnership::New && !(user.*owns)(card.id) && isAllowed(card);
    };
    Card* preferred = DrawWhere(cards, grade, isPreferred);
    return preferred ? preferred : DrawWhere(cards, grade, isAllowed);
}

/// Fills the first squad place by place. Each draw is among the cards that would do, so none is ever
/// repeated.
class FirstSquadPicker {
public:
    // Shares the eleven places among the roles, one of them for the keeper. With 5 batsmen and 3
    // bowlers, 11 - 5 - 3 - 1 leaves 2 all-rounders, and the blocks are 0 to 5, 5 to 7, 7 to 8 and
    // 8 to 11, each end exclusive.
    explicit FirstSquadPicker(std::vector<PlayerCard>& cards) : cards(cards) {
        const int batsmen = RandomInt(4, 6);
        const int bowlers = RandomInt(3, 5);
        const int allRounders = ELEVEN - batsmen - bowlers - 1;
        for (int first = 0;
             const auto& [role, count] :
             {std::pair(Batsman, batsmen), {AllRounder, allRounders}, {WicketKeeper, 1}, {Bowler, bowlers}}) {
            blocks[role] = {first, first + count};
            first += count;
        }
    }

    // Serves for one squad per picker, since it uses up the blocks and leaves its cards in
    // `squad`.
    CardBankManager::FirstSquad Pick(const std::string& country) {
        constexpr int RARE_PLACES = 2;
        // `place` counts draws and sets the grade; the card's role decides where it lands. The
        // rare cards are drawn first, while every block still has room, which gives the country
        // wish its best chance.
        for (int place = 0; place < ELEVEN; ++place) {
            PlayerCard* card =
                place < RARE_PLACES
                    ? DrawStarter(
                          CardLevel::Rare, [&](const PlayerCard& rare) { return rare.country == country; })
                    : DrawStarter(
                          CardLevel::Common,
                          [&](const PlayerCard& common) { return CanOpenIfNeeded(common); });
            squad[blocks[RoleOf(*card)].next++] = card;
        }
        // Reserves follow the eleven and may have any role. A place stays null once no unused
        // common card is left.
        for (int place = ELEVEN; place < std::ssize(squad); ++place) {
            squad[place] = DrawNew(CardLevel::Common, [](const PlayerCard&) { return true; });
        }
        return squad;
    }

private:
    struct Block {
        int next, end;
    };

    /// The last batsman is a right-hander, so that the tutorial always has one to open with.
    bool CanOpenIfNeeded(const PlayerCard& card) {
        // The rare draws fill at most two of the batsman places, so the last one is left to a
        // common draw, where this test applies. It is true when one place remains, for example
        // `next` 4 and `end` 5.
        const bool isLastBatsman = RoleOf(card) == Batsman && blocks[Batsman].end - blocks[Batsman].next == 1;
        return !isLastBatsman || card.battingstyle == "Right";
    }

    /// A catalogue that cannot meet the wish for a country or a hand still gives a squad.
    PlayerCard* DrawStarter(CardLevel grade, auto isWished) {
        // Keeps each role inside its block. A role without a block gets an empty one from the map,
        // 0 to 0, and so never has a place.
        const auto hasPlace = [&](const PlayerCard& card) {
            return blocks[RoleOf(card)].next < blocks[RoleOf(card)].end;
        };
        PlayerCard* card =
            DrawNew(grade, [&](const PlayerCard& one) { return hasPlace(one) && isWished(one); });
        // Drops the wish but keeps the need for a free place: first the same grade again, then
        // each grade from value 0 up. Only when all of them fail does the draw throw.
        for (int other = 0; !card && other <= GRADE_COUNT; ++other)
            card = DrawNew(other == 0 ? grade : CardLevel(other - 1), hasPlace);
        if (!card) throw std::runtime_error("the catalogue cannot fill a first squad");
        return card;
    }

    // Looks for the card's address in `squad`, which works because `cards` refers to the caller's
    // vector and is not a copy.
    PlayerCard* DrawNew(CardLevel grade, auto passes) {
        return DrawWhere(cards, grade, [&](const PlayerCard& card) {
            return std::ranges::count(squad, &card) == 0 && passes(card);
        });
    }

    std::vector<PlayerCard>& cards;
    std::map<PlayerCardType, Block> blocks;
    CardBankManager::FirstSquad squad{};
};

}  // namespace

// True means that chance may hand the card out. It is false only for a card listed in a pack that
// is enabled, unclaimed and unexpired; once the pack is claimed, it is true for every card.
bool CardBankManager::isInStarterPackCardNotAvailable(const std::string& cardID) {
    const StarterPackData& pack = UserDeckManager::Instance->starterPackData;
    const bool isOnOffer = pack.isEnabled != 0 && pack.isClaimed != 1 && pack.isExpired != 1;
    return !isOnOffer || std::ranges::count(pack.offerCardIds, cardID) == 0;
}

Card* CardBankManager::CardWithCardLevel(CardType cardType, CardLevel cardLevel, CardOwnership cardOwnership,
                                         const CardIds& skipped) {
    // Generic, because each pack holds its own card type; the deck's matching ownership test
    // travels with it.
    const auto draw = [&](auto& cards, auto owns) {
        return DrawPreferring(cards, cardLevel, cardOwnership, skipped, owns);
    };
    switch (cardType) {
        case CardType::PlayerCard:
            return draw(myPlayerCardPack.playerCards, &UserDeckManager::IsPlayerInMyPlayers);
        case CardType::BatCard: return draw(myBatCardPack.batCards, &UserDeckManager::IsBatAvailableInMyBats);
        case CardType::HelmetCard:
            return draw(myHelmetCardPack.helmetCards, &UserDeckManager::IsHelmetAvailableInMyHelmets);
        case CardType::JerseyCard:
            return draw(myJerseyCardPack.jerseyCards, &UserDeckManager::IsJerseyAvailableInMyJerseys);
        default: return nullptr;
    }
}

// Draws an unowned specialist and has no second pass, so null is a normal result. A specialist is
// known by the other skill being below `SPECIALIST_SKILL`: for a batsman, the bowling skill is
// tested.
PlayerCard* CardBankManager::CardWithCardLevelResultPage(CardType cardType, CardLevel cardLevel,
                                                         bool isBatsmen, const CardIds& skipped) {
    if (cardType != CardType::PlayerCard) return nullptr;
    return DrawWhere(myPlayerCardPack.playerCards, cardLevel, [&](const PlayerCard& card) {
        const int otherSkill = isBatsmen ? card.bowlingskill : card.battingskill;
        return otherSkill < SPECIALIST_SKILL && ToLower(card.wicketkeeper) != "yes" &&
               !UserDeckManager::Instance->IsPlayerInMyPlayers(card.id) &&
               isInStarterPackCardNotAvailable(card.id) && !Holds(skipped, card);
    });
}

// A new picker for each call gives a new split of roles and an empty squad. The pointers returned
// lead into the bank's own pack.
CardBankManager::FirstSquad CardBankManager::PickStartingEleven(const std::string& userCountry) {
    return FirstSquadPicker(myPlayerCardPack.playerCards).Pick(userCountry);
}

}  // namespace game
