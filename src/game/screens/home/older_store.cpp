/*
 * Runs the offline store's tabs, offer panel and price labels, and the buttons of the token and
 * overs panels. A buy button is known by its node's tag: one that starts with "prefs_iap_" is
 * wired up, and the tag travels to the handler as the product id. Those handlers play the click
 * and do nothing more. Whether the offer has been shown is kept in Preferences, so it outlasts the
 * scene.
 */
#include "game/screens/home/older_store.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/screens/home/home_ui_manager.h"
#include "game/screens/home/topbar_manager.h"

namespace game {
namespace {

constexpr const char* OFFER_SHOWN = "PREFS_IAP_OFFER_SHOWN";
constexpr const char* OFFER_PERCENT = "PREFS_OFFER_IAP_OFFPERCENT";
constexpr float OFFER_CLOSE_DELAY = 1;

}  // namespace

REGISTER_CONTROLLER(StoreManager);
REGISTER_CONTROLLER(TokensIAPManager);
REGISTER_CONTROLLER(OversIAPManager);

// This map and the two after it list the same eight products, so a new product belongs in all
// three. Amounts are text, not numbers. The maps are built during static initialisation, so
// another file's static initialisers must not count on them.
const std::map<std::string, std::string> InAppData::InAppItemsDefIntlCost = {
    {"prefs_iap_2overs", "0.99"},       {"prefs_iap_5overs", "0.99"},
    {"prefs_iap_addon", "2.99"},        {"prefs_iap_all_stadiums", "9.99"},
    {"prefs_iap_75000_coins", "0.99"},  {"prefs_iap_180000_coins", "1.99"},
    {"prefs_iap_350000_coins", "3.99"}, {"prefs_iap_700000_coins", "9.99"},
};
const std::map<std::string, std::string> InAppData::InAppItemsDefPriceTier = {
    {"prefs_iap_2overs", "1"},        {"prefs_iap_5overs", "1"},        {"prefs_iap_addon", "4"},
    {"prefs_iap_all_stadiums", "10"}, {"prefs_iap_75000_coins", "1"},   {"prefs_iap_180000_coins", "2"},
    {"prefs_iap_350000_coins", "4"},  {"prefs_iap_700000_coins", "10"},
};
const std::map<std::string, std::string> InAppData::InAppItemsDefLocalCost = {
    {"prefs_iap_2overs", "50"},        {"prefs_iap_5overs", "50"},        {"prefs_iap_addon", "190"},
    {"prefs_iap_all_stadiums", "690"}, {"prefs_iap_75000_coins", "40"},   {"prefs_iap_180000_coins", "140"},
    {"prefs_iap_350000_coins", "270"}, {"prefs_iap_700000_coins", "690"},
};
// Numbers the offer's picture: "prefs_iap_350000_coins" gives "UI/Packs/coins_3". A product
// without a row leaves the picture as it is.
const std::map<std::string, int> InAppData::InAppItemsRefId = {
    {"prefs_iap_addon", 1},
    {"prefs_iap_all_stadiums", 2},
    {"prefs_iap_350000_coins", 3},
    {"prefs_iap_700000_coins", 4},
};

namespace older_store {

// The question mark must be the whole text, while the two amounts may stand anywhere in it: "Now
// RS 100" counts, "50?" does not.
bool IsDefaultString(std::string_view text) {
    return text == "?" || base::Contains(text, "RS 1,999") || base::Contains(text, "RS 100");
}

// Each part is padded to two digits. A span of 93,784 seconds is 1 day, 2 hours, 3 minutes and 4
// seconds and gives "01d :02hr :03m :04s"; 3 hours, 5 minutes and 9 seconds give "03hr :05m :09s".
std::string OfferTimeText(TimeSpan span) {
    const std::string time =
        fmt::format("{:02}hr :{:02}m :{:02}s", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() >= 1 ? fmt::format("{:02}d :{}", span.Days(), time) : time;
}

}  // namespace older_store

void StoreManager::OnBind() {
    for (const Ref<Toggle>& toggle : toggles) toggle->changed.Add(this, [this](bool) { UpdateUI(); });
    OnClick("offer/close", &StoreManager::CloseOffer);
    for (const Ref<Button>& buy : node->GetAllInChildren<Button>()) {
        const std::string product = buy->node->tag;
        if (product.starts_with("prefs_iap_"))
            buy->clicked.Add(this, [this, product] { OnPurchaseClicked(product); });
    }
}

void StoreManager::OnCreate() {
    // With no product named, CheckForIAPOffer returns at once until offerIAP is set.
    offerIAP.clear();
    // Nothing is bought here, so there is nothing to restore.
    restoreButton->SetActive(false);
    UpdateCostIfNoIDPresent();
}

void StoreManager::OnStart() {
    if (const Ref<HomeUIManager> home = HomeUIManager::Find())
        topBar = home->node->Find<TopbarManager>("topBar");
    // The store opens on its last tab, so the list must hold at least one.
    toggles.back()->SetOn(true);
    RefershStoreUI();
}

// Tabs and panels are matched by position and must keep the same order. With no tab on, the panels
// stay as they are.
void StoreManager::UpdateUI() {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        if (!toggles[i]->IsOn()) continue;
        ShowOnly(panels, i);
        return;
    }
}

void StoreManager::CheckForIAPOffer() {
    if (offerIAP.empty() || Preferences::GetInt(OFFER_SHOWN) != 0) return;
    const auto id = InAppData::InAppItemsRefId.find(offerIAP);
    if (id != InAppData::InAppItemsRefId.end())
        offerImage->SetPicture(fmt::format("UI/Packs/coins_{}", id->second));
    offerPanel->SetActive(true);
    offerPercent->Set(fmt::format("{}% Off", Preferences::GetInt(OFFER_PERCENT)));
    // Marked on showing, not on closing, so an offer still open when the game ends is not shown
    // again.
    Preferences::SetInt(OFFER_SHOWN, 1);
}

void StoreManager::CloseOffer() {
    offerPanel->SetActive(false);
}

void StoreManager::CloseOfferAfterADelay() {
    Invoke(&StoreManager::CloseOffer, OFFER_CLOSE_DELAY);
}

// Only texts on nodes named "price" are touched, and only while they hold a placeholder. A real
// price survives, and a second call changes nothing.
void StoreManager::UpdateCostIfNoIDPresent() {
    for (const Ref<Text>& price : node->GetAllInChildren<Text>()) {
        if (price->node->name == "price" && older_store::IsDefaultString(price->Value())) price->Set("BUY");
    }
}

// The time goes to the first child of the panel's second child. A panel built otherwise is left
// alone.
void StoreManager::SetTimeForOffer(TimeSpan span, const Ref<Node>& panel) {
    if (panel->ChildCount() < 2 || panel->Child(1)->ChildCount() < 1) return;
    if (const Ref<Text> text = panel->Child(1)->Child(0)->Get<Text>())
        text->Set(older_store::OfferTimeText(span));
}

void StoreManager::OnPurchaseClicked(const std::string&) {
    MiscManager::PlayButtonClickSound();
}

void StoreManager::RefershStoreUI() {
    if (topBar) topBar->UpdateTopBar();
}

void TokensIAPManager::OnBind() {
    for (const Ref<Button>& buy : node->GetAllInChildren<Button>()) {
        const std::string product = buy->node->tag;
        if (product.starts_with("prefs_iap_"))
            buy->clicked.Add(this, [this, product] { PurchaseIAP(product); });
    }
    OnClick("video", &TokensIAPManager::WatchVideo);
}

void TokensIAPManager::PurchaseSuccessful() {
    if (topBar) topBar->UpdateTopBar();
}

void TokensIAPManager::PurchaseIAP(const std::string&) {
    MiscManager::PlayButtonClickSound();
}

void TokensIAPManager::WatchVideo() {
    MiscManager::PlayButtonClickSound();
}

void OversIAPManager::OnBind() {
    OnClick("unlock", &OversIAPManager::LevelsCheck);
}

void OversIAPManager::LevelsCheck() {
    // Calling an empty std::function would throw, and a screen may have set no check.
    if (levelCheck) levelCheck();
}

}  // namespace game
