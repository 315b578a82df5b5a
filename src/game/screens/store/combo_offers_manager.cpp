#include "game/store/combo_offers_manager.h"

#include <ranges>

#include "engine/ui/layout.h"
#include "game/shell/back_key.h"
#include "game/shell/ui_manager.h"
#include "game/store/combo_offers.h"
#include "game/store/single_combo_store_pack_manager.h"
#include "game/store/starter_pack_handler.h"
#include "game/store/store_context.h"
#include "game/store/store_rules.h"

namespace game {
namespace {

using namespace store;

constexpr double LEAST_SECONDS_TO_OFFER = 25;

}  // namespace

REGISTER_CONTROLLER(ComboOffersManager);

bool ComboOffersManager::IsComboOfferAvailable() {
    return !LiveCombos(LEAST_SECONDS_TO_OFFER).empty();
}

void ComboOffersManager::OnBind() {
    OnClick("combos", &ComboOffersManager::ShowComboPack);
    OnClick("starter", [] { UiManager::Find()->starterPackHandler->ShowPack(true); });
    OnClick("/comboPacks/close", &ComboOffersManager::CloseComboPack);
    AnswerBackKey(BackLayer::ComboOffer, comboPopUp, [this] { CloseComboPack(); });
}

void ComboOffersManager::OnEnable() {
    const bool isFirstRun = UiManager::Find()->isInFtueFlow;
    starterPackButton->SetActive(!isFirstRun && StarterPackHandler::CheckIsStarterPackAvailable());
    OnUpdate();
}

void ComboOffersManager::OnUpdate() {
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
    ClearClones(packTemplate);
    comboPopUp->SetActive(true);
    for (const int index : LiveCombos() | std::views::reverse)
        Clone(packTemplate)->Require<SingleComboStorePackManager>()->Show(index);
    comboPopUp->Find<ScrollView>("packs")->SetOffset(0);
}

}  // namespace game
