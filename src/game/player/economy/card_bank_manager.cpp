/*
 * Fills the catalogue in use, takes the starter kit out of it and finds cards by id, name or
 * grade. CardBankStart has to come first, since SetUpInitialItems draws from its lists and then
 * builds the franchise teams. Both work with UserDeckManager's data, so its instance must already
 * exist. The card pointers given out aim into these lists and end when a list is replaced or
 * erased from.
 */
#include "game/player/economy/card_bank_manager.h"

#include "base/random.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/built_in_data.h"

namespace game {
namespace {

/// A new player's bat and jersey are among the first few of their lists.
constexpr int STARTER_BATS = 3;
constexpr int STARTER_JERSEYS = 5;

template <class Kind>
void TakeList(std::vector<Kind>& inUse, const std::vector<Kind>& downloaded, const std::vector<Kind>& builtIn,
              const char* listName) {
    // It is one list or the other, never a mixture: a single downloaded card is enough to shut out
    // the built-in list.
    inUse = downloaded.empty() ? builtIn : downloaded;
    if (downloaded.empty())
        LogInfo("<color=blue> Assigning {} because the count is zero after backend fetch.. </color>",
                listName);
}

// The card set aside is no longer in the list, so it is tried last. An empty id does not match it,
// because before SetUpInitialItems its own id is empty too.
template <class Kind>
const Kind* WithId(const std::vector<Kind>& cards, const Kind& setAside, const std::string& id) {
    const auto found = std::ranges::find(cards, id, &Card::id);
    if (found != cards.end()) return &*found;
    return !id.empty() && setAside.id == id ? &setAside : nullptr;
}

template <class Kind>
std::string DrawStarterId(const std::vector<Kind>& cards, int starters) {
    // The smaller number keeps the draw inside a short list: with 2 bats the bound is 2, not 3. An
    // empty list makes at() throw.
    return cards.at(RandomInt(0, std::min(starters, static_cast<int>(cards.size())))).id;
}

template <class Kind>
void SetAside(std::vector<Kind>& cards, Kind& starter, const std::string& id) {
    // The starter is copied before the erase, which would leave this pointer dangling. A repeat
    // with the same id finds the card in `starter` itself and keeps it; an unknown id leaves an
    // empty card.
    const Kind* card = WithId(cards, starter, id);
    starter = card ? *card : Kind{};
    std::erase_if(cards, [&](const Kind& other) { return other.id == id; });
}

}  // namespace

void CardBankManager::OnCreate() {
    if (!BecomeSingleton(Instance)) return;
    const UpgradeTables& tables = BuiltIn::Upgrades();
    playerUpgradeConfig = tables.player;
    batUpgradeConfig = tables.bat;
    jerseyUpgradeConfig = tables.jersey;
    helmetUpgradeConfig = tables.helmet;
}

void CardBankManager::CardBankStart(const AllDataPack& source) {
    const AllDataPack& builtIn = BuiltIn::Catalogue();
    // The franchise lists point into playerCards, which the next step replaces, so they are
    // emptied first and stay empty until PopulateIplDatas.
    IPL_TeamBasedPlayerDatas.clear();
    TakeList(myPlayerCardPack.playerCards, source.myPlayerCardPack.playerCards,
             builtIn.myPlayerCardPack.playerCards, "players cards");
    TakeList(myHelmetCardPack.helmetCards, source.myHelmetCardPack.helmetCards,
             builtIn.myHelmetCardPack.helmetCards, "helmetCards");
    TakeList(myJerseyCardPack.jerseyCards, source.myJerseyCardPack.jerseyCards,
             builtIn.myJerseyCardPack.jerseyCards, "jerseyCards ");
    TakeList(myBatCardPack.batCards, source.myBatCardPack.batCards, builtIn.myBatCardPack.batCards,
             "batCards");
    allRoomsData = UserDeckManager::Instance->storeCardData.allRoomsData;
}

void CardBankManager::SetUpInitialItems() {
    UserDeckManager& user = *UserDeckManager::Instance;
    // Only the first run draws; later runs use the ids the user already has.
    if (user.startWithFtue) {
        user.initialBatCardId = DrawStarterId(myBatCardPack.batCards, STARTER_BATS);
        user.initialJerseyCardId = DrawStarterId(myJerseyCardPack.jerseyCards, STARTER_JERSEYS);
    }
    SetAside(myBatCardPack.batCards, initialBatCard, user.initialBatCardId);
    SetAside(myJerseyCardPack.jerseyCards, initialJerseyCard, user.initialJerseyCardId);

    // The first run takes the helmet out of the list itself, once the squad has been confirmed.
    std::vector<HelmetCard>& helmets = myHelmetCardPack.helmetCards;
    // The helmet is not drawn: it is the head of the list. After the first run, each call erases
    // that head, so the list must be fresh from CardBankStart, or the next helmet would be taken
    // as well.
    initialHelmetCard = helmets.at(0);
    if (!user.startWithFtue) helmets.erase(helmets.begin());

    PopulateIplDatas();
}

void CardBankManager::PopulateIplDatas() {
    allIplTeams = BuiltIn::FranchiseTeams().iplteams;
    LogInfo("<color=green> All teams ipl count>> : </color>{}", allIplTeams.size());

    IPL_TeamBasedPlayerDatas.clear();
    for (const Iplteam& team : allIplTeams) {
        std::vector<PlayerCard*> cards;
        for (const IplPlayer& player : team.players) {
            // The franchise's data is applied to the catalogue card itself, not to a copy. Players
            // without a card are left out.
            if (PlayerCard* card = PlayerCardWithId(std::to_string(player.id)))
                player.ApplyTo(*cards.emplace_back(card));
        }
        IPL_TeamBasedPlayerDatas.emplace(team.teamname, std::move(cards));
    }

    UserDeckManager& user = *UserDeckManager::Instance;
    // The user's teams are filled in and saved only while there are none, so existing ones are not
    // overwritten.
    if (!user.myIplTeams.empty()) return;
    user.myIplTeams = allIplTeams;
    user.SaveData();
}

PlayerCard* CardBankManager::PlayerCardWithId(const std::string& id) {
    const auto found = std::ranges::find(myPlayerCardPack.playerCards, id, &Card::id);
    if (found != myPlayerCardPack.playerCards.end()) return &*found;
    LogInfo("<color=red> Return card is null... returning null </color>");
    return nullptr;
}

PlayerCard* CardBankManager::OppoCardWithName(const std::string& name) {
    // The name must match exactly, capitals included; the first card with it is taken.
    const auto found = std::ranges::find(myPlayerCardPack.playerCards, name, &Card::name);
    return found == myPlayerCardPack.playerCards.end() ? nullptr : &*found;
}

const BatCard* CardBankManager::BatCardWithId(const std::string& id) const {
    return WithId(myBatCardPack.batCards, initialBatCard, id);
}
const HelmetCard* CardBankManager::HelmetCardWithId(const std::string& id) const {
    return WithId(myHelmetCardPack.helmetCards, initialHelmetCard, id);
}
const JerseyCard* CardBankManager::JerseyCardWithId(const std::string& id) const {
    return WithId(myJerseyCardPack.jerseyCards, initialJerseyCard, id);
}

std::vector<PlayerCard*> CardBankManager::GetCardByGrade(CardLevel grade) {
    std::vector<PlayerCard*> cards;
    for (PlayerCard& card : myPlayerCardPack.playerCards) {
        if (card.card_grade == grade) cards.push_back(&card);
    }
    return cards;
}

}  // namespace game
