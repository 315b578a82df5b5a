/*
 * Builds the kit bags and the store's configuration from text tables and JSON documents. KitBagOf
 * makes a slot for each thing that a bag gives, through MoneySlot and CardSlot, and counts the
 * card slots of each grade on the way. Only when all are counted can ShareOut divide each grade's
 * cards among them. StoreConfiguration starts from store.json and appends the rooms, the daily
 * rewards and the packs to it.
 */
#include <algorithm>
#include <map>

#include "bake/data/content.h"
#include "base/strings.h"
#include "game/records/data/store_packs.h"

namespace bake {
namespace {

using namespace game;

/// Wide, because humans are few and a fair match matters less than a match.
constexpr int TROPHY_WINDOW = 1000;

/// "15m", "3h"
int Seconds(const std::string& duration) {
    static const std::map<char, int> UNITS{{'s', 1}, {'m', 60}, {'h', 3600}};
    // The last character is the unit and the rest the number: "15m" is 15 * 60 = 900. An unknown
    // unit throws.
    return Number(duration.substr(0, duration.size() - 1)) * UNITS.at(duration.back());
}

/// "60-90"
KitBagSlot MoneySlot(KitBagSlotItemType type, const std::string& range) {
    const auto ends = base::Split(range, "-");
    return {.slotItem = {{type, CardType::None, 1, Number(ends.at(0)), Number(ends.at(1))}}};
}

KitBagSlot CardSlot(const std::string& kind, CardLevel grade) {
    static const std::map<std::string, CardOwnership> OWNERSHIP{{"old", CardOwnership::Old},
                                                                {"new", CardOwnership::New},
                                                                {"any", CardOwnership::Any},
                                                                {"gear", CardOwnership::Any}};
    constexpr auto CARD = KitBagSlotItemType::Card;
    // Every kind starts out with a player card as its one item; "gear" swaps that for the three
    // kinds of equipment below.
    KitBagSlot slot{OWNERSHIP.at(kind), std::vector(GRADE_COUNT, 0), {{CARD, CardType::PlayerCard, 1}}};
    // The slot is certain of its grade: for index 2 the list begins 0, 0, 1.
    slot.cardLevelProbability[int(grade)] = 1;
    if (kind == "gear")
        slot.slotItem = {
            {CARD, CardType::BatCard, 5}, {CARD, CardType::JerseyCard, 4}, {CARD, CardType::HelmetCard, 2}};
    return slot;
}

/// Each drop is sure of two thirds of an even share; chance deals the rest.
void ShareOut(CardLevelSplit& split) {
    // A grade that no drop gives has nothing to share, and would divide by zero below.
    if (split.noOfSlots == 0) return;
    // With 20 cards in 3 slots, 40 / 9 gives each slot 4 and leaves 8 to chance. With 1 card in 1
    // slot the division gives 0, which is raised to 1.
    split.minimumPerSlot = std::max(1, split.totalCards * 2 / (3 * split.noOfSlots));
    split.variableForAllSlots = split.totalCards - split.minimumPerSlot * split.noOfSlots;
}

KitBag KitBagOf(const Row& row) {
    KitBag bag{.name = row.at("name"),
               .kitId = row.at("id"),
               .unlockTimeInSecs = Seconds(row.at("unlock")),
               .unlockNowGemCount = Number(row.at("price"))};
    // One count for each grade, in the order of the grades, because the position in this list
    // serves as the grade's index further down.
    for (const std::string& count : Words(row.at("cards"))) {
        bag.cardLevelSplit.push_back({.totalCards = Number(count)});
        bag.totalCards += Number(count);
    }

    bag.kitBagSlots.push_back(MoneySlot(KitBagSlotItemType::Coins, row.at("coins")));
    if (row.at("cash") != NONE)
        bag.kitBagSlots.push_back(MoneySlot(KitBagSlotItemType::Cash, row.at("cash")));
    for (const std::string& drop : base::Split(row.at("drops"), ",")) {
        const auto kindAndGrade = Words(drop);
        const CardLevel grade = Grade(kindAndGrade.at(1));
        bag.kitBagSlots.push_back(CardSlot(kindAndGrade.at(0), grade));
        // Throws if the cards column has no count for this grade.
        ++bag.cardLevelSplit.at(int(grade)).noOfSlots;
    }
    bag.kitBagSlots.push_back({.slotItem = {{KitBagSlotItemType::CoinReward, CardType::None, 1}}});

    // Has to follow the loop over the drops, since it divides by the number of slots counted
    // there.
    std::ranges::for_each(bag.cardLevelSplit, ShareOut);
    // The slots for coins, cash and the coin reward count here as well as the cards.
    bag.totalSlots = static_cast<int>(bag.kitBagSlots.size());
    return bag;
}

void AddRoom(StoreCardData& store, const Row& row) {
    const auto number = [&](const char* column) { return Number(row.at(column)); };
    // The winner gets twice the entry fee, so a fee of 100 pays 200. The sprite's name is the
    // room's in lower case without spaces: "Lord Park" becomes "lordpark".
    store.allRoomsData.roomInfos.push_back({
        .roomName = row.at("name"),
        .entryFee = number("fee"),
        .winAmount = 2 * number("fee"),
        .kitBagId = row.at("bag"),
        .unlockTrophies = number("unlock"),
        .winTrophyAmt = number("win"),
        .loseTrophyAmt = number("loss"),
        .maxTrophyAmt = number("cap"),
        .roomImgSpriteName = base::ReplaceAll(base::ToLower(row.at("name")), " ", ""),
        .overs = number("overs"),
        .onlinePlayerRandomValue = row.at("online"),
    });
    // Each room also gets an entry here, filled by position, with a trophy window that reaches
    // from -1000 to 1000.
    store.matchMakingController_v1.push_back({number("strength"), row.at("streak"), -TROPHY_WINDOW,
                                              TROPHY_WINDOW, number("at once"), number("to win"),
                                              row.at("name")});
}

}  // namespace

KitBagList KitBags(const Sources& sources) {
    KitBagList list;
    for (const Row& row : sources.Table("kit_bags.txt")) list.kitBags.push_back(KitBagOf(row));
    return list;
}

StoreCardData StoreConfiguration(const Sources& sources) {
    auto store = sources.Document<StoreCardData>("store.json");
    for (const Row& row : sources.Table("rooms.txt")) AddRoom(store, row);
    for (const Row& row : sources.Table("daily_rewards.txt")) {
        // 0 stands for no grade, so real grades move up by one: the grade with index 0 is written
        // as 1.
        const int grade = row.at("grade") == NONE ? 0 : int(Grade(row.at("grade"))) + 1;
        store.dailyRewardValues.push_back(
            {Number(row.at("day")), Number(row.at("amount")), row.at("reward"), grade});
    }

    // The server starts out selling what the app's own shelves show.
    const auto packs = sources.Document<StoreDataCreator>("store_packs.json");
    for (const CashPackData& pack : packs.cashPacks)
        store.cashStorePack.push_back({pack.cashAmount, pack.percentageExtra});
    for (const CoinPackData& pack : packs.coinPacks)
        store.coinsStorePack.push_back({pack.coinAmount, pack.cashReqAmount, pack.percentageExtra});
    return store;
}

}  // namespace bake
