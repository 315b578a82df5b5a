/*
 * Tests the random side of the economy by repeating draws and checking rules that must hold for
 * each of them. The parameterised tests open every listed bag and pick a first squad for every
 * listed country thousands of times. The plain tests then change the live Bank() and Deck() to see
 * what a draw falls back on when its wishes cannot be met.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/player/economy/kit_bag_opening_manager.h"
#include "game/records/data/built_in_data.h"
#include "support/economy_test.h"

namespace game {
namespace {

using Item = KitBagSlotItemType;
using enum PlayerCardType;

constexpr int DRAWS = 10'000;

class Draws : public support::EconomyTest {};
class BagDraws : public Draws, public testing::WithParamInterface<const char*> {};
class SquadDraws : public Draws, public testing::WithParamInterface<const char*> {};

TEST_P(BagDraws, AlwaysHoldWhatThePopUpPromises) {
    GrantSquad();
    // The result of the search is used without a check, so each id in the list of parameters must
    // exist among the built-in bags.
    const KitBag& bag = *std::ranges::find(BuiltIn::KitBags().kitBags, GetParam(), &KitBag::kitId);
    for (int draw = 0; draw < DRAWS; ++draw) {
        const auto drops = KitBagOpeningManager::OpenKitBag(bag).kitBagSlotResults;
        ASSERT_EQ(std::ssize(drops), bag.totalSlots);
        // The first and the last drop of a bag carry the same amount.
        ASSERT_EQ(drops.back().itemQuantity, drops.front().itemQuantity) << "the video doubles the coins";

        std::array<int, GRADE_COUNT> cards{};
        std::set<std::pair<CardType, std::string>> named;
        for (const KitBagSlotResult& drop : drops) {
            ASSERT_GT(drop.itemQuantity, 0);
            if (drop.itemType != Item::Card) continue;
            cards[IndexOf(drop.cardLevel)] += drop.itemQuantity;
            // emplace() reports false for a pair that is already there, so one card may not fill
            // two slots. The type is part of the pair because ids are only compared within a type.
            ASSERT_TRUE(!drop.cardId.empty() && named.emplace(drop.cardType, drop.cardId).second);
        }
        for (int grade = 0; grade < GRADE_COUNT; ++grade)
            ASSERT_EQ(cards[grade], bag.cardLevelSplit[grade].totalCards);
    }
}
INSTANTIATE_TEST_SUITE_P(Every, BagDraws,
                         testing::Values("P01", "P02", "MK01", "MK02", "PK01", "PK02", "FK01", "AK01", "SK01",
                                         "UK01", "VK01"));

TEST_P(SquadDraws, AlwaysGiveABalancedSide) {
    constexpr PlayerCardType BLOCKS[] = {Batsman, AllRounder, WicketKeeper, Bowler};
    // Gives the position of a card's role in BLOCKS, which serves as the sort key below.
    const auto block = [&](const PlayerCard* card) { return std::ranges::find(BLOCKS, RoleOf(*card)); };
    for (int draw = 0; draw < DRAWS; ++draw) {
        const CardBankManager::FirstSquad squad = Bank().PickStartingEleven(GetParam());
        // The squad is longer than a side; its first eleven cards are the ones that play.
        const std::span eleven = std::span(squad).first(ELEVEN);
        const auto count = [&](PlayerCardType role) {
            return std::ranges::count(eleven, role, [](auto* card) { return RoleOf(*card); });
        };
        ASSERT_EQ(std::set(squad.begin(), squad.end()).size(), squad.size());
        // Sorted by block means batsmen first, then all-rounders, the keeper and the bowlers.
        // Within a block any order will do.
        ASSERT_TRUE(std::ranges::is_sorted(eleven, {}, block));
        // With one keeper, four or five batsmen and three or four bowlers, one to three places are
        // left for all-rounders.
        ASSERT_TRUE(count(Batsman) >= 4 && count(Batsman) <= 5 && count(Bowler) >= 3 && count(Bowler) <= 4 &&
                    count(WicketKeeper) == 1);
        // The batsmen come first, so this index is the last of them: with four batsmen it is index
        // 3.
        ASSERT_EQ(squad[count(Batsman) - 1]->battingstyle, "Right");
        ASSERT_EQ(std::ranges::count_if(eleven,
                                        [](auto* card) {
                                            return card->card_grade == CardLevel::Rare &&
                                                   card->country == GetParam();
                                        }),
                  2);
        // Counted over the whole squad, reserves included, unlike the checks above.
        ASSERT_EQ(std::ranges::count(squad, CardLevel::Common, &Card::card_grade), 13);
    }
}
INSTANTIATE_TEST_SUITE_P(Every, SquadDraws, testing::Values("IND", "WI", "ENG", "AUS", "NZ", "RSA"));

TEST_F(Draws, ACatalogueWithoutTheCountryOrTheHandStillGivesASquad) {
    // With every card left-handed and a country that has no cards, neither wish of the draw can be
    // met, and still no place may stay empty.
    for (PlayerCard& card : Bank().myPlayerCardPack.playerCards) card.battingstyle = "Left";
    EXPECT_THAT(Bank().PickStartingEleven("MARS"), testing::Each(testing::NotNull()));
}

TEST_F(Draws, OwnershipIsAPreferenceAndTheStarterPackHoldsCardsBack) {
    const std::vector<PlayerCard*> legends = Bank().GetCardByGrade(CardLevel::Legendary);
    // Collects the different cards that turn up in 500 draws. The tests below rely on that being
    // enough for each possible legend to appear at least once.
    const auto drawn = [](CardOwnership ownership, const CardBankManager::CardIds& skipped = {}) {
        std::set<const Card*> cards;
        for (int i = 0; i < 500; ++i)
            cards.insert(
                Bank().CardWithCardLevel(CardType::PlayerCard, CardLevel::Legendary, ownership, skipped));
        return cards;
    };
    // Splits the legends in three: the first is owned, the second is on offer in the starter pack,
    // the rest are neither.
    Deck().AddPlayerCardToDeck(legends[0], 1);
    Deck().starterPackData = {.isEnabled = 1, .offerCardIds = {legends[1]->id}};
    const auto theRest = testing::UnorderedElementsAreArray(legends.begin() + 2, legends.end());

    EXPECT_THAT(drawn(CardOwnership::Old), testing::ElementsAre(legends[0]));
    EXPECT_THAT(drawn(CardOwnership::New), theRest);
    // The only owned legend is skipped, so a draw that prefers owned cards has to fall back on the
    // others, though still not on the one in the starter pack.
    EXPECT_THAT(drawn(CardOwnership::Old, {legends[0]->id}), theRest);
    // Once the pack has expired its card returns to the draws, so every legend can turn up again.
    Deck().starterPackData.isExpired = 1;
    EXPECT_EQ(drawn(CardOwnership::Any).size(), legends.size());
}

TEST_F(Draws, ABadlyMadeBagStillEnds) {
    const KitBagSlot bat{CardOwnership::Any, {1, 0, 0, 0}, {{Item::Card, CardType::BatCard, 1}}};
    const KitBagSlot reward{.slotItem = {{Item::CoinReward, CardType::None, 1}}};
    // With no bat in the catalogue, the two bat slots of the bag below cannot be filled as they
    // ask.
    Bank().myBatCardPack.batCards.clear();

    // The bag claims nine slots but lists four, one of them blank. Two drops are expected: the
    // coin reward with an amount of 0, and a single card drop with all 5 cards of the first grade.
    // The second bat slot and the 3 cards of the next grade bring nothing.
    const auto drops =
        KitBagOpeningManager::OpenKitBag(
            {.cardLevelSplit = {{5, 1}, {3, 1}}, .totalSlots = 9, .kitBagSlots = {reward, {}, bat, bat}})
            .kitBagSlotResults;
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].itemQuantity, 0);
    EXPECT_EQ(std::pair(drops[1].cardType, drops[1].itemQuantity), std::pair(CardType::PlayerCard, 5))
        << "players stand in for a missing bat";
    // An unknown id opens as an empty bag.
    EXPECT_TRUE(KitBagOpeningManager::OpenKitBag("none").kitBagSlotResults.empty());
}

}  // namespace
}  // namespace game
