// The collection, card levels and the starting eleven.
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
namespace {

template <class Collection>
auto* Owned(Collection& cards, const std::string& id) {
    // Gives a pointer into the collection itself, or null when no card has that id. A const
    // collection yields a pointer to const, which the Is... queries turn into a bool.
    const auto found = std::ranges::find_if(cards, [&](const auto& owned) { return CardOf(owned).id == id; });
    return found == cards.end() ? nullptr : &*found;
}

template <class Piece, class Kind>
Piece* AddEquipment(std::deque<Piece>& pieces, const Kind& card, int count) {
    Piece* piece = Owned(pieces, card.id);
    // Growing a deque at its end moves no element, so the starting equipment pointers stay good.
    // New or owned, the piece then gets `count` copies.
    if (!piece) piece = &pieces.emplace_back(card, CardProperties{.currentLevel = card.cur_level});
    piece->properties.currentCardsForNextLevel += count;
    return piece;
}

int PlaceOf(const UserState::Eleven& eleven, const std::string& id) {
    const auto found = std::ranges::find_if(
        eleven, [&](const UserPlayerCard* card) { return card && card->playerCard->id == id; });
    return found == eleven.end() ? -1 : static_cast<int>(found - eleven.begin());
}

}  // namespace

UserPlayerCard* UserDeckManager::AddNewPlayerCard(PlayerCard* card, CardProperties properties) {
    // The captain's mark sits on the catalogue's card, which the owned card only points to, so a
    // mark left there earlier is cleared on adding.
    card->captain = YesNo(false);
    return &MyPlayerCards.emplace_back(card, properties, SkillsAtLevel(*card, properties.currentLevel));
}

UserPlayerCard* UserDeckManager::AddPlayerCardToDeck(PlayerCard* card, int count) {
    if (UserPlayerCard* owned = PlayerCardWithId(card->id)) {
        owned->properties.currentCardsForNextLevel += count;
        return owned;
    }
    constexpr std::array GRADE_WORDS{"common", "rare", "epic", "legend"};
    // Reached only for a card not yet owned, so more copies of an owned card send no unlock event.
    reports::Send(E_EVENT_NAME::PlayerCard_Unlock, {card->name, GRADE_WORDS[IndexOf(card->card_grade)]});
    return AddNewPlayerCard(card, {card->cur_level, count});
}

void UserDeckManager::AddPlayerCardsToDeck(const std::vector<PlayerCard*>& cards, int count) {
    for (PlayerCard* card : cards) {
        // A new card goes round AddPlayerCardToDeck here, and so sends no unlock event. If a new
        // card is listed twice with a count of 5, the first adds it with one copy and the second
        // brings it to 6.
        IsPlayerInMyPlayers(card->id) ? AddPlayerCardToDeck(card, count)
                                      : AddNewPlayerCard(card, {card->cur_level, 1});
    }
}

UserBatCard* UserDeckManager::AddBatCardToDeck(const BatCard& card, int count) {
    return AddEquipment(MyBatCards, card, count);
}
UserHelmetCard* UserDeckManager::AddHelmetCardToDeck(const HelmetCard& card, int count) {
    return AddEquipment(MyHelmetCards, card, count);
}
UserJerseyCard* UserDeckManager::AddJerseyCardToDeck(const JerseyCard& card, int count) {
    return AddEquipment(MyJerseyCards, card, count);
}

void UserDeckManager::UpgradePlayerCard(UserPlayerCard* card) {
    auto& [level, copies] = card->properties;
    if (level >= MAX_CARD_LEVEL) return;
    // The price is that of the level being left, so it must be read before `++level`. If level 3
    // asks for 10 copies, a card with 12 ends at level 4 with 2. `level` and `copies` are
    // references into the card.
    copies -= CardBankManager::Instance->playerUpgradeConfig.CardsNeededAt(level);
    card->skillProps = SkillsAtLevel(*card->playerCard, ++level);
    SaveData();
}

void UserDeckManager::GrantFirstSquad(CardBankManager& bank, const std::string& country) {
    for (PlayerCard* card : bank.PickStartingEleven(country)) AddPlayerCardToDeck(card, 1);
    AddBatCardToDeck(bank.initialBatCard, 1);
    AddHelmetCardToDeck(bank.initialHelmetCard, 1);
    AddJerseyCardToDeck(bank.initialJerseyCard, 1);
    // Must come after the grants, and on a state that held no cards: it takes the first eleven
    // players and the first piece of each kind, whatever they are. `at` throws if there are too
    // few.
    SetUpInitialItems();
}

void UserDeckManager::SetUpInitialItems() {
    UpdateUserProfile();
    for (int place = 0; place < ELEVEN; ++place) MyStartingXi[place] = &MyPlayerCards.at(place);

    const auto rare = std::ranges::find(MyStartingXi, CardLevel::Rare, [](const UserPlayerCard* card) {
        return card->playerCard->card_grade;
    });
    // The captain is the first rare card of the eleven, or whoever stands first if there is none.
    userCaptainCard = rare == MyStartingXi.end() ? MyStartingXi.front() : *rare;
    userCaptainCard->playerCard->captain = YesNo(true);
    PutRightHanderFirst();

    userUnlockedRoomIndexList = {0};
    unlockedRoomTrophyCount = {0};
    startingBatCard = &MyBatCards.at(0);
    startingHelmetCard = &MyHelmetCards.at(0);
    startingJerseyCard = &MyJerseyCards.at(0);
    // Has to be last: SaveData does nothing until HasSquad finds the eleven, captain and equipment
    // all set.
    SaveData();
}

/// The first match's scripted deliveries and hints are made for a right-hander.
void UserDeckManager::PutRightHanderFirst() {
    const auto opener = std::ranges::find_if(MyStartingXi, [](const UserPlayerCard* card) {
        return card->playerCard->battingskill > SPECIALIST_SKILL && card->playerCard->battingstyle == "Right";
    });
    // With the right-hander already first, or none skilled enough, the order stays as it is.
    if (opener == MyStartingXi.begin() || opener == MyStartingXi.end()) return;
    LogInfo("player {} is first right batsman in starting elven", (*opener)->playerCard->name);

    // A displaced opener above the first level stays in the top three.
    std::swap(*opener, MyStartingXi[0]);
    // After the first swap `opener` points at the displaced card. If the right-hander came from
    // sixth place, that card goes on to third and the third card drops to sixth. If he came from
    // third, it is there already, so it changes with second instead.
    const bool wasInThirdPlace = opener == MyStartingXi.begin() + 2;
    if ((*opener)->properties.currentLevel > 1) std::swap(*opener, MyStartingXi[wasInThirdPlace ? 1 : 2]);
}

void UserDeckManager::StartingElevenEditingStart() {
    tempStartingXI = MyStartingXi;
    tempCaptainCard = userCaptainCard;
}

void UserDeckManager::StartingElevenEditingComplete() {
    // With no edit under way there is nothing to take over.
    if (std::ranges::count(tempStartingXI, nullptr) > 0) return;
    // The working copy is not cleared afterwards, so a second call without a new
    // StartingElevenEditingStart applies the same eleven again.
    MyStartingXi = tempStartingXI;
    userCaptainCard = tempCaptainCard;
    for (UserPlayerCard* card : MyStartingXi) card->playerCard->captain = YesNo(card == userCaptainCard);
    SaveData();
}

int UserDeckManager::PlayerPosInStartingEleven(const std::string& id) const {
    // Before the first edit the working copy is all null, and every id gives -1.
    return PlaceOf(tempStartingXI, id);
}
int UserDeckManager::PlayerPosInStartingElevenInMain(const std::string& id) const {
    return PlaceOf(MyStartingXi, id);
}

bool UserDeckManager::HasSquad() const {
    // SaveData asks this before each write, so a single null place or missing piece of equipment
    // holds back the whole save.
    return std::ranges::count(MyStartingXi, nullptr) == 0 && userCaptainCard && startingBatCard &&
           startingHelmetCard && startingJerseyCard;
}

UserPlayerCard* UserDeckManager::PlayerCardWithId(const std::string& id) {
    return Owned(MyPlayerCards, id);
}

PlayerCard* UserDeckManager::GetUserPlayerCard(const std::string& id) {
    if (const UserPlayerCard* owned = PlayerCardWithId(id)) return owned->playerCard;
    LogInfo("User card returning null for id: >> {}", id);
    return nullptr;
}

bool UserDeckManager::IsPlayerInMyPlayers(const std::string& id) const {
    return Owned(MyPlayerCards, id);
}
bool UserDeckManager::IsBatAvailableInMyBats(const std::string& id) const {
    return Owned(MyBatCards, id);
}
bool UserDeckManager::IsHelmetAvailableInMyHelmets(const std::string& id) const {
    return Owned(MyHelmetCards, id);
}
bool UserDeckManager::IsJerseyAvailableInMyJerseys(const std::string& id) const {
    return Owned(MyJerseyCards, id);
}

}  // namespace game
