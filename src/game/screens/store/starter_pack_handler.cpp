#include "game/screens/store/starter_pack_handler.h"

#include "base/random.h"
#include "engine/ui/layout.h"
#include "game/player/economy/squad_figures.h"
#include "game/player/store/purchaser.h"
#include "game/records/data/utility.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/store/single_card_store_pack_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;

constexpr std::array GRADES{CardLevel::Rare, CardLevel::Rare, CardLevel::Common, CardLevel::Common};
constexpr int DAYS_ON_OFFER = 7;
constexpr TimeSpan LEAST_TIME_TO_OFFER = TimeSpan::FromMinutes(2);
constexpr int STRENGTH_PROMISED = 12;

StarterPackData& Pack() {
    return Deck().starterPackData;
}

bool IsOnSale() {
    return Pack().isEnabled && !Pack().isClaimed && !Pack().isExpired &&
           Pack().offerCardIds.size() >= GRADES.size();
}

/// A card that is drawn twice leaves the pack short, and then it is never offered.
void StartOffer() {
    // The home page starts the clock on the way to a match, and the draws of a seeded match must not depend
    // on whether it did: the picks are made from the source as it stands, which is then put back.
    const base::RandomSource play = base::Random();
    std::vector<std::string>& ids = Pack().offerCardIds;
    for (const CardLevel grade : GRADES) {
        const Card* card = Bank().CardWithCardLevel(CardType::PlayerCard, grade, CardOwnership::New);
        if (card && std::ranges::count(ids, card->id) == 0) ids.push_back(card->id);
    }
    base::Random() = play;
    Pack().comboStartDate = ServerNow().ToString();
    Pack().comboEndDate = ServerNow().AddDays(DAYS_ON_OFFER).ToString();
    Pack().isEnabled = ids.size() >= GRADES.size();
    Deck().SaveData();
}

}  // namespace

REGISTER_CONTROLLER(StarterPackHandler);

bool StarterPackHandler::CheckIsStarterPackAvailable() {
    if (Pack().isClaimed || Pack().isExpired) return false;
    if (Pack().comboEndDate.empty()) StartOffer();
    return IsOnSale() && TimeUntil(Pack().comboEndDate) > LEAST_TIME_TO_OFFER;
}

// A pack whose clock has not started, as after the first run's fresh squad, has not run out either.
TimeSpan StarterPackHandler::RunClock() {
    if (Pack().comboEndDate.empty()) return TimeSpan();
    const TimeSpan left = TimeUntil(Pack().comboEndDate);
    if (left <= TimeSpan()) Pack().isExpired = 1;
    return IsOnSale() ? left : TimeSpan();
}

void StarterPackHandler::OnBind() {
    OnClick("close", &StarterPackHandler::CloseStarterPack);
    AnswerBackKey(BackLayer::StarterPack, node, [this] { CloseStarterPack(); });
    OnClick("buy", [] {
        Plugins().SendEventData(E_EVENT_NAME::StarterPack_Purchase_Click);
        Plugins().PurchaseInAppItem(ProductIds::IAP_NEW_STARTER_PACK);
    });
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->Find<Button>("open")->clicked.Add(this, [i] {
            if (PlayerCard* card = CatalogueCard(Pack().offerCardIds.at(i))) ShowCardDetails(card);
        });
    }
}

void StarterPackHandler::OnEnable() {
    Purchaser::OnInappPurchaseCompleteEvent.Add(this, &StarterPackHandler::OnPurchaseSuccess);
}

void StarterPackHandler::OnDisable() {
    Purchaser::OnInappPurchaseCompleteEvent.Remove(this);
}

void StarterPackHandler::ShowPack(bool fromButton) {
    if (!IsOnSale()) return;
    if (fromButton) Plugins().SendEventData(E_EVENT_NAME::StarterPack_Button_Click);
    for (size_t i = 0; i < cards.size(); ++i) {
        PlayerCard* card = CatalogueCard(Pack().offerCardIds[i]);
        if (!card) return;
        cards[i]->Find<SinglePlayerCardUiManager>("card")->SetUpStoreCardNew(card);
    }
    description->Set(fmt::format(
        "INCREASE YOUR TEAM STRENGTH TO {} INSTATNTLY!\nLIMITED TIME OFFER.GRAB IT BEFORE IT EXPIRES.",
        Utility::getTeamStrength() + STRENGTH_PROMISED));
    buyButton->SetLabel(PriceOf(ProductIds::IAP_NEW_STARTER_PACK));
    SetActive(true);
    OnUpdate();
}

void StarterPackHandler::OnUpdate() {
    const TimeSpan left = RunClock();
    countdown->Set(IsOnSale() ? "offer ends in " + OfferCountdownText(left) : "");
    buyButton->SetActive(IsOnSale());
    expiredButton->SetActive(!IsOnSale());
    expiredButton->SetLabel(Pack().isClaimed ? "BOUGHT" : "EXPIRED");
}

void StarterPackHandler::OnPurchaseSuccess(const std::string& productId) {
    if (productId != ProductIds::IAP_NEW_STARTER_PACK) return;
    Plugins().SendEventData(E_EVENT_NAME::StarterPack_Purchase_Success);
    Pack().isClaimed = Pack().isExpired = 1;
    for (const std::string& id : Pack().offerCardIds) {
        // A card taken out of the catalogue since the offer was made cannot be dealt; the others still are.
        PlayerCard* card = CatalogueCard(id);
        if (!card) {
            LogError("the starter pack's card {} is no longer in the catalogue", id);
            continue;
        }
        Deck().AddPlayerCardToDeck(card, 1)->playerCard->captain = YesNo(false);
    }
    Deck().SaveData();
}

}  // namespace game
