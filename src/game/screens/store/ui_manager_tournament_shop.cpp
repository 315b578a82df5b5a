// For a squad that falls short of a tournament's rules: a kit bag, the starter pack or the one missing card.
// Each purchase ends on the squad page, where the new cards can be put to use.
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/single_kit_pack_store_manager.h"
#include "game/screens/store/starter_pack_handler.h"
#include "game/screens/store/store_context.h"

namespace game {

using namespace store;

void UiManager::BindTournamentShop() {
    for (const auto& [popUp, layer] :
         {std::pair{Ref<Node>(pages->tournamentShop), BackLayer::TournamentNoCards},
          std::pair{Ref<Node>(pages->tournamentCardShop), BackLayer::TournamentCardPurchase}}) {
        const auto close = [popUp] { popUp->SetActive(false); };
        popUp->Find<Button>("close")->clicked.Add(this, close);
        AnswerBackKey(layer, popUp, close);
    }
    kitBagOpeningEnded.Add(this, &UiManager::OnKitBagOpenSuccessForTournamentPurchase);
    OnClick("tournamentShop/unlock", [this] { popUps->starterPackHandler->ShowPack(false); });
    OnClick("tournamentShop/upgrade", &UiManager::OnUpgradePlayerForTournamentClick);
}

// A kit that is not on sale gets the Supreme tile, under whatever the pop-up said the last time.
void UiManager::ShowNotEnoughCardsForTournament(int kitBag, bool checkStarterPack) {
    const bool isOnSale = kitBag >= 0 && kitBag < std::ssize(KITS_ON_SALE);
    const KitOnSale& kit = KITS_ON_SALE[isOnSale ? kitBag : 0];
    const bool offersStarterPack = checkStarterPack && StarterPackHandler::CheckIsStarterPackAvailable();
    pages->tournamentShop->Find("starterGroup")->SetActive(offersStarterPack);
    pages->tournamentShop->Find("kit")->SetActive(!offersStarterPack);
    pages->tournamentShop->Find<SingleKitPackStoreManager>("kit")->SetUp(kit);
    Text& description = *pages->tournamentShop->Find<Text>("description");
    if (offersStarterPack) {
        description.Set("Four new players for your squad, in one pack.");
    } else if (isOnSale) {
        description.Set(kit.tournamentPitch);
    }
    pages->tournamentShop->SetActive(true);
}

void UiManager::ShowPurchaseCardForTournament(PlayerCard* card, const std::string& description) {
    constexpr int LEGENDARY_SLOT = 0, EPIC_SLOT = 1;
    // No product sells a lesser card.
    if (card->card_grade < CardLevel::Epic)
        return ShowMessagePopUp(UI_MESSAGE_TYPE::TournamentTeamStrength, description);
    pages->tournamentCardShop->Find<Text>("description")->Set(description);
    SellCard(*pages->tournamentCardShop, card,
             card->card_grade == CardLevel::Epic ? EPIC_SLOT : LEGENDARY_SLOT,
             [this] { OnUpgradePlayerForTournamentClick(); });
}

void UiManager::OnUpgradePlayerForTournamentClick() {
    LeaveTournamentShop();
    OpenCardsPanelFromHome("Tournament");
}

void UiManager::LeaveTournamentShop() {
    pages->tournamentShop->SetActive(false);
    pages->tournamentCardShop->SetActive(false);
    CloseTournaments();
    BackPressedFromModesPanel();
}

void UiManager::OpenBoughtKitBag(const std::string& kitId) {
    isFromTournamentStore = pages->tournamentShop->IsActiveSelf();
    if (isFromTournamentStore) LeaveTournamentShop();
    OpenKitBagWithKitId(kitId);
}

void UiManager::OnKitBagOpenSuccessForTournamentPurchase() {
    if (std::exchange(isFromTournamentStore, false)) OpenCardsPanelFromHome("Menu");
}

}  // namespace game
