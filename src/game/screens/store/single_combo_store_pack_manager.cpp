/*
 * Shows one combo offer by its index, sells it and grants it when its purchase completes. Show
 * stores the index, which the buy button, the purchase listener and the countdown all read
 * afterwards. ShowTimeLeft runs again on each update, so the buy button gives way to the expired
 * one while the pack is on screen.
 */
#include "game/screens/store/single_combo_store_pack_manager.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/live/store/combo_offers.h"
#include "game/player/store/purchaser.h"
#include "game/records/store/store_rules.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;

constexpr int CARD_SLOTS = 3;

}  // namespace

REGISTER_CONTROLLER(SingleComboStorePackManager);

void SingleComboStorePackManager::OnBind() {
    // The index is read at the press, not at binding, so one component can show different combos
    // in turn. Show must have run by then, since value() throws on an empty index.
    OnClick("buy", [this] { Plugins().PurchaseInAppItem(ComboProduct(comboIndex.value())); });
}

void SingleComboStorePackManager::OnEnable() {
    // The event carries just a product id, so purchases of other products are filtered out here,
    // as is anything that arrives before Show.
    Purchaser::OnInappPurchaseCompleteEvent.Add(this, [this](const std::string& productId) {
        if (comboIndex && productId == ComboProduct(*comboIndex)) GrantCombo(*comboIndex);
    });
}

void SingleComboStorePackManager::OnDisable() {
    Purchaser::OnInappPurchaseCompleteEvent.Remove(this);
}

void SingleComboStorePackManager::Show(int index) {
    comboIndex = index;
    const StoreNewComboOffer& offer = Config().newComboOffer.at(index);
    const std::string productId = ComboProduct(index);
    const bool isCardPack = IsCardPack(index);
    // Background 0 is for a currency pack, 1 for an epic card pack and 2 for a card pack of any
    // other grade.
    ShowOnly(backgrounds, !isCardPack ? 0 : CardPackGrade(index) == CardLevel::Epic ? 1 : 2);
    title->Set(offer.packName);
    buyButton->SetLabel(PriceOf(productId));

    promise->SetActive(isCardPack);
    if (isCardPack)
        promise->Set(fmt::format("Every {} player, including", game::NameOf(CardPackGrade(index))));
    currencies->SetActive(!isCardPack);
    coins->Set(offer.coinValue);
    cash->Set(offer.cashValue);
    cardCount->Set(fmt::format("X{}", offer.cardCount));
    ShowCards(offer);

    oldPrice->SetActive(isCardPack);
    oldPriceText->Set(PriceOf(OldPriceId(productId)));
    discount->SetActive(isCardPack && offer.multiplierValue > 0);
    discountText->Set(fmt::format("{}% OFF", offer.multiplierValue));
    ShowTimeLeft();
}

// Ids come as one string split at "/", and those not in the catalogue are skipped. The counter
// goes on past the slots: four known cards give three clones and shown = 4. The "X" count appears
// just when exactly one card was found, standing for its copies.
void SingleComboStorePackManager::ShowCards(const StoreNewComboOffer& offer) {
    ClearClones(cardTemplate);
    int shown = 0;
    for (const std::string& id : Split(offer.cardId, "/")) {
        PlayerCard* card = CatalogueCard(id);
        if (card && shown++ < CARD_SLOTS)
            Clone(cardTemplate)->Require<SinglePlayerCardUiManager>()->SetUpStoreCardNew(card);
    }
    cardCount->SetActive(shown == 1);
}

void SingleComboStorePackManager::ShowTimeLeft() {
    // Updates can come before the first Show, when there is no combo to look up.
    if (!comboIndex) return;
    const bool isLive = IsComboLive(*comboIndex);
    const ComboOffersData& state = Deck().userComboOffersData.at(*comboIndex);
    countdown->Set(isLive ? "offer ends in " + OfferCountdownText(TimeUntil(state.comboEndDate)) : "");
    buyButton->SetActive(isLive);
    expiredButton->SetActive(!isLive);
    expiredButton->SetLabel(state.isClaimed ? "BOUGHT" : "EXPIRED");
}

}  // namespace game
