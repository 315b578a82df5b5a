// From a save document to the live state. A document may be old, cut short or from another catalogue:
// whatever it lacks is made good here, so that the rest of the game can count on a whole state.
#include "base/strings.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/save_mapping.h"
#include "game/player/economy/signed_in_account.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
namespace {

constexpr int LEAGUES = 3;
constexpr int CARD_TILES = 3;
/// Far beyond any career, and far enough from the largest int that adding to a count cannot overflow.
constexpr int LARGEST_COUNT = 999'999'999;

// Walks a record of any depth. Whole numbers are clamped, records are entered through VisitFields
// and containers item by item; a field of another type passes untouched. Strings are ranges too,
// so they are ruled out by name.
template <class Field>
void HoldCounts(Field& field) {
    if constexpr (std::is_same_v<Field, int>) {
        // A saved 2,000,000,000 becomes 999,999,999. Even two such counts add up to 1,999,999,998,
        // still below the largest 32-bit int.
        field = std::clamp(field, -LARGEST_COUNT, LARGEST_COUNT);
    } else if constexpr (base::record::Record<Field>) {
        field.VisitFields([](std::string_view, auto&... members) { (HoldCounts(members), ...); });
    } else if constexpr (std::ranges::range<Field> && !std::is_same_v<Field, std::string>) {
        for (auto& item : field) HoldCounts(item);
    }
}

UserPlayerCardSaveDataV2 WithCountsHeld(const UserPlayerCardSaveDataV2& saved) {
    UserPlayerCardSaveDataV2 held = saved;
    // The walk makes no exceptions, so the start times have to be put back after it, from the
    // untouched original.
    HoldCounts(held);
    // The only numbers that are dates.
    held.privateData.registeredTournamentStartTimes = saved.privateData.registeredTournamentStartTimes;
    return held;
}

std::string UnlessBlank(const std::string& text, const char* fallback) {
    // Only an empty text or exactly one space counts as blank; two spaces are kept.
    return text.empty() || text == " " ? fallback : text;
}

void LoadIdentity(UserState& user, const CurrentOnlineData& online) {
    save_mapping::Load(user, online, save_mapping::IDENTITY);
    user.NickName = UnlessBlank(user.NickName, "Player");
    user.FlagId = UnlessBlank(user.FlagId, "GO");
    user.myUserFacebookId = online.myUserFacebookId;
    user.lastOnlineDate = online.lastOnlineDateTime;
}

void LoadRecord(UserState& user, const UserPublicData& record) {
    save_mapping::Load(user, record, save_mapping::RECORD);
    // A list that is too short is padded with default entries and a longer one is cut, so that
    // each league has its place whatever the document held.
    user.TournamentsPlayedInLeague.resize(LEAGUES);
    user.TournamentsWinInLeague.resize(LEAGUES);
}

void LoadProgress(UserState& user, const UserPrivateData& saved) {
    save_mapping::Load(user, saved, save_mapping::PROGRESS);
    user.installDate_time = saved.installDate_time;

    user.kitBagData.kitBagSlotData.resize(UserState::KIT_BAG_SLOTS);
    for (UserKitBagSingleSlotData& slot : user.kitBagData.kitBagSlotData) {
        // A bag that the catalogue doesn't know takes its status and timer with it, as the whole
        // slot is reset.
        if (!KitBagBank::KitBagWithId(slot.kitId)) slot = {};
        // The status may hold a number outside the enumeration. The bag itself is known by now, so
        // it is kept and merely goes back to Locked.
        if (slot.slotStatus < KitBagSlotStatus::Empty || slot.slotStatus > KitBagSlotStatus::Ready)
            slot.slotStatus = KitBagSlotStatus::Locked;
    }
    // The zero date is what an older build wrote for "unknown".
    if (user.installDate_time.empty() || Contains(user.installDate_time, "0001"))
        user.installDate_time = ServerDateTime().ToString();
}

void LoadStoreState(UserState& user, const UserPrivateData& saved) {
    save_mapping::Load(user, saved, save_mapping::STORE);
    // Only the saved flag is judged here. Whether the end time has passed is left to HasPass,
    // which asks the server's clock each time.
    user.ActiveSubscription =
        saved.mySubscription.isActive ? std::optional(saved.mySubscription) : std::nullopt;
    user.currentCashCardIndex.resize(CARD_TILES);
}

/// Takes in a saved piece of equipment, and puts it on if it is the one that was worn.
template <class Piece, class Kind>
void LoadPiece(std::deque<Piece>& pieces, Piece*& worn, const Kind* card, CardProperties properties,
               const SaveCardData& wornEntry) {
    // A card that has left the catalogue is skipped; WearSomething makes up for it if nothing is
    // worn in the end.
    if (!card) return;
    // Adding at the end of a deque leaves references to its elements valid, so the worn pointer
    // survives the pieces that follow. A vector could move them.
    Piece& piece = pieces.emplace_back(*card, properties);
    if (card->id == wornEntry.cardId) worn = &piece;
}

// Guarantees one worn piece of a kind. Without any piece the catalogue's first entry is given, at
// its own level; with pieces but none worn, the first is put on. The catalogue must not be empty,
// or at(0) throws.
template <class Piece, class Kind>
void WearSomething(std::deque<Piece>& pieces, Piece*& worn, const std::vector<Kind>& catalogue,
                   const UnlockCardConfig& table) {
    if (pieces.empty()) {
        const Kind& plainest = catalogue.at(0);
        pieces.emplace_back(plainest,
                            CardProperties{plainest.cur_level, table.CardsNeededAt(plainest.cur_level)});
    }
    if (!worn) worn = &pieces.front();
}

}  // namespace

// Runs on a clamped copy. The plain fields come first, then the cards, whose pointers are rebuilt
// from the saved ids.
void UserDeckManager::LoadSaveDataV2(const UserPlayerCardSaveDataV2& saved) {
    const UserPlayerCardSaveDataV2 document = WithCountsHeld(saved);
    LoadIdentity(*this, document.onlineData);
    LoadRecord(*this, document.publicData);
    LoadProgress(*this, document.privateData);
    LoadStoreState(*this, document.privateData);
    LogInfo("Install date time :{}-", installDate_time);

    // This comes before the early return, so a document without cards leaves the user with none
    // instead of the previous user's, and without a mended squad either.
    ForgetCards();
    if (document.privateData.allCardData.empty()) return;
    LoadOwnedCards(document);
    MendSquad();
}

// The pointers lead into the lists below, so both have to go together; a pointer kept past clear()
// would dangle.
void UserDeckManager::ForgetCards() {
    MyStartingXi = tempStartingXI = {};
    userCaptainCard = tempCaptainCard = nullptr;
    startingBatCard = nullptr;
    startingHelmetCard = nullptr;
    startingJerseyCard = nullptr;
    MyPlayerCards.clear();
    MyBatCards.clear();
    MyHelmetCards.clear();
    MyJerseyCards.clear();
}

void UserDeckManager::LoadOwnedCards(const UserPlayerCardSaveDataV2& document) {
    CardBankManager& bank = *CardBankManager::Instance;
    const UserPublicData& chosen = document.publicData;
    // The entry is taken by value, so its level can be corrected while the document stays
    // constant.
    for (auto [type, id, properties] : document.privateData.allCardData) {
        // A level of 0 is raised to 1 before the skills are worked out from it.
        properties.currentLevel = std::clamp(properties.currentLevel, 1, MAX_CARD_LEVEL);
        switch (type) {
            case CardType::PlayerCard:
                // A player listed twice is overwritten in place: the later entry's properties win
                // and no second card appears.
                if (UserPlayerCard* earlier = PlayerCardWithId(id)) {
                    *earlier = {earlier->playerCard, properties,
                                SkillsAtLevel(*earlier->playerCard, properties.currentLevel)};
                } else if (PlayerCard* card = bank.PlayerCardWithId(id)) {
                    AddNewPlayerCard(card, properties);
                }
                break;
            case CardType::BatCard:
                LoadPiece(MyBatCards, startingBatCard, bank.BatCardWithId(id), properties,
                          chosen.startingBat);
                break;
            case CardType::HelmetCard:
                LoadPiece(MyHelmetCards, startingHelmetCard, bank.HelmetCardWithId(id), properties,
                          chosen.startingHelmet);
                break;
            case CardType::JerseyCard:
                LoadPiece(MyJerseyCards, startingJerseyCard, bank.JerseyCardWithId(id), properties,
                          chosen.startingJersey);
                break;
            default: break;
        }
    }

    for (size_t place = 0; place < std::min<size_t>(ELEVEN, chosen.startingXiData.size()); ++place) {
        const std::string& id = chosen.startingXiData[place].cardId;
        // With saved ids A, B, A the third place stays null, as does a place whose player isn't
        // owned. MendSquad fills both.
        if (PlayerPosInStartingElevenInMain(id) < 0) MyStartingXi[place] = PlayerCardWithId(id);
    }
    userCaptainCard = PlayerCardWithId(chosen.playing11CaptainId);
}

void UserDeckManager::MendSquad() {
    CardBankManager& bank = *CardBankManager::Instance;
    for (PlayerCard* card : bank.GetCardByGrade(CardLevel::Common)) {
        // A user with eight players gets up to three Common ones that he lacks; with eleven or
        // more nothing is added.
        if (MyPlayerCards.size() < ELEVEN && !IsPlayerInMyPlayers(card->id))
            AddNewPlayerCard(card, {card->cur_level, 1});
    }
    for (UserPlayerCard& card : MyPlayerCards) {
        // The first gap is looked up afresh for each card, since the one before may have filled
        // it. Cards already in the eleven are passed over.
        const auto gap = std::ranges::find(MyStartingXi, nullptr);
        if (gap != MyStartingXi.end() && std::ranges::count(MyStartingXi, &card) == 0) *gap = &card;
    }
    // This has to follow the filling of the gaps, as the next line uses the captain without a test
    // for null.
    if (!userCaptainCard) userCaptainCard = MyStartingXi.front();
    userCaptainCard->playerCard->captain = YesNo(true);

    WearSomething(MyBatCards, startingBatCard, bank.myBatCardPack.batCards, bank.batUpgradeConfig);
    WearSomething(MyHelmetCards, startingHelmetCard, bank.myHelmetCardPack.helmetCards,
                  bank.helmetUpgradeConfig);
    WearSomething(MyJerseyCards, startingJerseyCard, bank.myJerseyCardPack.jerseyCards,
                  bank.jerseyUpgradeConfig);

    // Room 0 is open to everyone. The trophy counts run parallel to the unlocked rooms, so they
    // must have the same length.
    if (userUnlockedRoomIndexList.empty()) userUnlockedRoomIndexList = {0};
    unlockedRoomTrophyCount.resize(userUnlockedRoomIndexList.size());
}

}  // namespace game
