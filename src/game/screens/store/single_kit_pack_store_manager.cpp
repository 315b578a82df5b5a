/*
 * Describes the three kit bags on sale and runs the tile that shows and sells one of them.
 * KitOnSale works out how a bag is paid for and its price, and the tile follows that answer twice:
 * in SetUp to choose the button and old price, and in BuyPressed to choose between a store
 * purchase and the player's cash. A cash purchase opens the bag as part of taking the cash.
 */
#include "game/screens/store/single_kit_pack_store_manager.h"

#include "engine/ui/layout.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/in_app_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;
using namespace KitBagBank;

// Any bag but the supreme one gets the ultimate bag's offer, the VIP bag included, so this file
// checks CostsMoney before it shows or charges a cash price. The string_view makes == compare the
// characters; two plain char pointers would compare addresses.
const SingleKitBagOffer& CashOfferOn(const KitOnSale& kit) {
    return kit.kitId == std::string_view(SUPREME_KIT) ? Deck().supremeKitBagOfferData
                                                      : Deck().ultimateKitBagofferData;
}

const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// The number in each entry is the cash price to fall back on when the offer data holds none.
const std::array<KitOnSale, 3> KITS_ON_SALE{{
    {SUPREME_KIT, ProductIds::IAP_SUPREME_KIT, 250, E_EVENT_NAME::InGame_SupremeKit, "supreme kit",
     "Buy Supreme Kit to Unlock New Epic & Rare Players to Boost up your Team Strength instantly."},
    {ULTIMATE_KIT, ProductIds::IAP_ULTIMATE_KIT, 850, E_EVENT_NAME::InGame_UltimateKit, "ultimate kit",
     "Buy Ultimate Kit to Unlock New Legend & Epic Players to Boost up your Team Strength instantly."},
    {VIP_KIT, ProductIds::IAP_VIP_KIT, 1950, E_EVENT_NAME::InGame_VipKit, "vip kit",
     "Buy VIP Kit to Unlock New Legend & Epic Players to Boost up your Team Strength instantly."},
}};

bool KitOnSale::CostsMoney() const {
    return kitId == std::string_view(VIP_KIT);
}

// A basePrice of 0 means that there is no offer data. The supreme kit then costs its default 250;
// with a basePrice of 300 and an actualPrice of 200 it costs 200.
int KitOnSale::Cash() const {
    const SingleKitBagOffer& offer = CashOfferOn(*this);
    return offer.basePrice != 0 ? offer.actualPrice : defaultCash;
}

std::string KitOnSale::Price() const {
    return CostsMoney() ? PriceOf(productId) : std::to_string(Cash());
}

// The result points into KITS_ON_SALE, so it stays valid for as long as the program runs.
const KitOnSale* KitOnSaleWithId(const std::string& kitId) {
    const auto found = std::ranges::find(KITS_ON_SALE, kitId, &KitOnSale::kitId);
    return found == KITS_ON_SALE.end() ? nullptr : &*found;
}

REGISTER_CONTROLLER(SingleKitPackStoreManager);

void SingleKitPackStoreManager::OnBind() {
    OnClick("buy", &SingleKitPackStoreManager::BuyPressed);
    OnClick("cash", &SingleKitPackStoreManager::BuyPressed);
}

void SingleKitPackStoreManager::SetUp(const KitOnSale& newKit) {
    // Keeps the address, not a copy, so newKit must outlive the tile, as the entries of
    // KITS_ON_SALE do.
    kit = &newKit;
    const KitBag& bag = *KitBagWithId(kit->kitId);
    mainImage->SetPicture("UI/KitBags/Closed/" + bag.kitId);
    titleText->Set(bag.name);
    totalCards->Set(bag.totalCards);
    // Panels go by grade index, so their order in the layout must match that of cardLevelSplit. A
    // grade without cards has its panel hidden.
    for (int grade = 0; grade < GRADE_COUNT; ++grade) {
        const int cards = bag.cardLevelSplit.at(grade).totalCards;
        cardGradePanels[grade]->SetActive(cards > 0);
        cardGradePanels[grade]->Find<Text>("count")->Set(fmt::format("x{}", cards));
    }

    objRealMoneyButton->SetActive(kit->CostsMoney());
    objCashButton->SetActive(!kit->CostsMoney());
    // A cash bag shows its old price just while it is reduced, whereas the money path below shows
    // one every time.
    if (!kit->CostsMoney()) return SetUpKitCash();
    objRealMoneyButton->SetLabel(kit->Price());
    oldPriceText->Set(PriceOf(OldPriceId(kit->productId)));
    oldPrice->SetActive(true);
    obj_OfferValue->SetActive(false);
}

void SingleKitPackStoreManager::SetUpKitCash() {
    const bool isReduced = Deck().IsSpecialOfferAvailableOnKitBag(kit->kitId);
    const SingleKitBagOffer& offer = CashOfferOn(*kit);
    objCashButton->SetLabel(kit->Price());
    oldPrice->SetActive(isReduced);
    oldPriceText->Set(offer.basePrice);
    obj_OfferValue->SetActive(isReduced);
    txt_OfferValue->Set(fmt::format("{}% OFF", offer.discountPercentage));
}

void SingleKitPackStoreManager::BuyPressed() {
    if (kit->CostsMoney()) return InAppManager::Instance->BuyKitBag(kit->kitId, kit->productId);
    Click();
    BuyUsingCash();
}

void SingleKitPackStoreManager::BuyUsingCash() {
    UiManager& ui = *UiManager::Find();
    // Must be read before the pop-up is closed below, as both the click report and the
    // not-enough-cash message depend on it.
    const bool isInOffer = ui.IsOffersPopUpOpen();
    Plugins().IapOrOffersClickedOrShowed(kit->kitId,
                                         isInOffer ? StoreSighting::OfferClicked : StoreSighting::Clicked);
    // Read once, so that the event below reports the very amount that was charged.
    const int cashPrice = kit->Cash();
    if (isInOffer) ui.OnCloseOffersPopUp();
    // The bag's drops go into the save that takes the cash.
    if (!Deck().ReduceGems(cashPrice, [&] { ui.OpenBoughtKitBag(kit->kitId); }))
        return ui.OpenNotEnoughCash(isInOffer);
    Plugins().SendEventData(kit->boughtForCash,
                            {fmt::format("Cash: {}", cashPrice),
                             fmt::format("Is_Logged_In: {}", TrueOrFalse(Deck().isFacebookAccount)),
                             "Country_Code: " + Deck().currencyCode,
                             fmt::format("Is_In_Offer: {}", TrueOrFalse(CashOfferOn(*kit).isOfferEnabled))});
}

}  // namespace game
