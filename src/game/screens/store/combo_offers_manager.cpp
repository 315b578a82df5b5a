/*
 * Keeps two offer buttons and their countdowns up to date, and opens the pop-up of combo packs.
 * Each update works out the time left and hides a button whose time has run out. The pop-up is
 * filled anew from the live combos whenever it opens.
 */
#include "game/screens/store/combo_offers_manager.h"

#include <ranges>

#include "engine/ui/layout.h"
#include "game/live/store/combo_offers.h"
#include "game/records/store/store_rules.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/single_combo_store_pack_manager.h"
#include "game/screens/store/starter_pack_handler.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;

// Applies to IsComboOfferAvailable alone. A combo with 10 seconds left is not offered there,
// though its button still counts down.
constexpr double LEAST_SECONDS_TO_OFFER = 25;

}  // namespace

REGISTER_CONTROLLER(ComboOffersManager);

bool ComboOffersManager::IsComboOfferAvailable() {
    return !LiveCombos(LEAST_SECONDS_TO_OFFER).empty();
}

void ComboOffersManager::OnBind() {
    OnClick("combos", &ComboOffersManager::ShowComboPack);
    OnClick("starter", [] { UiManager::Find()->popUps->starterPackHandler->ShowPack(true); });
    OnClick("/comboPacks/close", &ComboOffersManager::CloseComboPack);
    AnswerBackKey(BackLayer::ComboOffer, comboPopUp, [this] { CloseComboPack(); });
}

void ComboOffersManager::OnEnable() {
    // Must come before OnUpdate, which skips an inactive starter button and so can hide it but not
    // bring it back.
    starterPackButton->SetActive(StarterPackHandler::CheckIsStarterPackAvailable());
    OnUpdate();
}

void ComboOffersManager::OnUpdate() {
    // Stays zero when no combo is live, which hides the button. With one hour left on one combo
    // and three on another, it shows three.
    TimeSpan longest;
    for (const int index : LiveCombos())
        longest = std::max(longest, TimeUntil(Deck().userComboOffersData[index].comboEndDate));
    comboButton->SetActive(longest > TimeSpan());
    comboTime->Set(OfferCountdownText(longest));

    if (!starterPackButton->IsActiveSelf()) return;
    const TimeSpan left = StarterPackHandler::RunClock();
    starterPackButton->SetActive(left > TimeSpan());
    starterPackTime->Set(OfferCountdownText(left));
}

void ComboOffersManager::ShowComboPack() {
    Click();
    // Without this a second opening would show the packs twice.
    ClearClones(packTemplate);
    comboPopUp->SetActive(true);
    for (const int index : LiveCombos() | std::views::reverse)
        Clone(packTemplate)->Require<SingleComboStorePackManager>()->Show(index);
    comboPopUp->Find<ScrollView>("packs")->SetOffset(0);
}

}  // namespace game
