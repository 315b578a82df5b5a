// The squad page: the edit of the eleven that lasts while it is open, its pop-ups, and paying for upgrades.
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/economy/economy_reports.h"
#include "game/records/data/preference_keys.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/economy/squad_page.h"
#include "game/screens/economy/swapping_player_panel_manager.h"
#include "game/screens/setup/starting_xi_ui_manager.h"
#include "game/screens/setup/starting_xi_ui_manager_ipl.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

// With the IPL preference at 1 this returns before an edit is started or the source is stored.
// Otherwise it begins the edit that CloseCardsPanel completes, and remembers where to go back to.
void UiManager::OpenCardsPanelFromHome(const std::string& source) {
    if (Preferences::GetInt(GameData::PREFS_KVR_NEW_MODE_IPL) == 1) return OpenIplMode();
    Deck().StartingElevenEditingStart();
    pages->cardsPanel->playerCardsUiManager->ForgetFilter();
    cardsPageSource = source;
    ShowHomePanels(false);
    pages->cardsPanel->Show(CardType::PlayerCard);
}

void UiManager::OpenBatCardsPanel() {
    pages->cardsPanel->Show(CardType::BatCard);
}
void UiManager::OpenHelmetCardsPanel() {
    pages->cardsPanel->Show(CardType::HelmetCard);
}
void UiManager::OpenJerseyCardsPanel() {
    pages->cardsPanel->Show(CardType::JerseyCard);
}

// Finishes the edit, leaves a reorder that is still going on, hides the pages and then returns to
// where the player came from.
void UiManager::CloseCardsPanel() {
    Click();
    // Has to be asked before HideCardsPanels, which switches the page off; after that the edit
    // would not be completed.
    if (pages->cardsPanel->IsActive()) Deck().StartingElevenEditingComplete();
    if (pages->startingXiUiManager->isInReOrder()) pages->startingXiUiManager->ReOrderClicked();
    if (pages->startingXiUiManagerIPL->isInReOrder()) pages->startingXiUiManagerIPL->ReOrderClicked();
    HideCardsPanels();
    pages->iplPanel->SetActive(false);
    // Without this reset the next OpenCardsPanelFromHome would go to the IPL page again.
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, 0);
    currentUserLocation = UILoc::mainpage;

    // Case is ignored, so the "Play" passed after a kit bag leads to the mode selection. A source
    // other than "play" or "tournament" ends on the main screen.
    const std::string source = ToLower(cardsPageSource);
    if (source == "play") return EnterModeSelectionPage();
    source == "tournament" ? OpenTournaments() : OpenMainScreen();
}

void UiManager::HideCardsPanels() {
    pages->cardsPanel->SetActive(false);
    popUps->playerUpgradePopUpManager->SetActive(false);
}

void UiManager::RefreshPlayerCardPanel() {
    pages->cardsPanel->playerCardsUiManager->FillUpUserPlayerCards();
    pages->startingXiUiManager->FillUpList();
}

// Refuses silently when the card is not ready, and with the not-enough-coins pop-up when the coins
// fall short. Nothing is changed until both tests have passed.
void UiManager::UpgradeCard(UserPlayerCard* card, bool isFromSwap, bool isFirstPlayer) {
    if (!ProgressOf(*card).IsReady()) return;
    // Taken before the upgrade, since it depends on the level the card is leaving.
    const int price = Bank().playerUpgradeConfig.CoinsNeededAt(card->properties.currentLevel);
    if (Deck().Coins < price) return OpenNotEnoughCoins();

    Deck().UpgradePlayerCard(card);
    Deck().ReduceCoins(price);
    Deck().isUpgradedBeforeMatch = true;
    RefreshPlayerCardPanel();

    // Read again after the upgrade. A card that goes from level 3 to 4 pays the price for 3 and is
    // reported as "newLevel_4".
    const int level = card->properties.currentLevel;
    reports::CoinsSpent(price, "CardUpgrade", "CardsPage");
    reports::Send(E_EVENT_NAME::PlayerCard_Upgrade,
                  {card->playerCard->name, fmt::format("newLevel_{}", level),
                   fmt::format("{}_{}", game::NameOf(card->playerCard->card_grade), level)});

    // The pop-up the upgrade came from is filled again with the new values. The swap panel takes
    // its first card as a pointer but its second as a place in the eleven, hence the lookup.
    const int place = Deck().PlayerPosInStartingEleven(card->playerCard->id);
    if (isFromSwap) {
        isFirstPlayer ? popUps->swappingPlayersPopUpPanel->SetUp(card)
                      : popUps->swappingPlayersPopUpPanel->SecondPlayerSelected(place);
    } else if (!isInFtueFlow) {
        popUps->playerUpgradePopUpManager->SetUpPanel(card);
    }
}

// The index counts within tempStartingXI, the eleven being edited.
void UiManager::OpenPlayerUpgradePanelForStartingEleven(int startingIndex) {
    Click();
    popUps->playerUpgradePopUpManager->SetUpPanel(Deck().tempStartingXI.at(startingIndex));
    currentUserLocation = UILoc::singlePlayerPopUp;
}

void UiManager::OpenUncollectedCard(PlayerCard* card) {
    Click();
    popUps->playerUpgradePopUpManager->SetUpPanel(card);
    currentUserLocation = UILoc::singlePlayerPopUp;
}

void UiManager::OpenSwappingPlayersPanel(UserPlayerCard* card) {
    Click();
    // The first match's lesson is made for the eleven as it was dealt, so a reserve is only shown.
    if (isInFtueFlow) return popUps->playerUpgradePopUpManager->SetUpPanel(card);
    // The lesson's early return above leaves currentUserLocation as it was; only the real swap
    // panel changes it.
    popUps->swappingPlayersPopUpPanel->SetActive(true);
    popUps->swappingPlayersPopUpPanel->SetUp(card);
    currentUserLocation = UILoc::doublePlayerPopUp;
}

// The choice goes into the deck's temporary captain, as part of the edit of the eleven.
void UiManager::MakePlayerCaptain(UserPlayerCard* card) {
    Deck().tempCaptainCard = card;
}

// Counts cards with the same IsReady test that UpgradeCard makes first; the coins are not looked
// at here. With no ready card the badge is hidden, though its text is still set to 0.
void UiManager::CheckForCardPop() {
    const auto upgrades = std::ranges::count_if(
        Deck().MyPlayerCards, [](const UserPlayerCard& card) { return ProgressOf(card).IsReady(); });
    cardsInfoPop->SetActive(upgrades > 0);
    cardsInfoPopText->Set(static_cast<int>(upgrades));
    SetSelectedObjectsForUICharacter();
}

void UiManager::SetSelectedObjectsForUICharacter() {
    pages->cardsPanel->character->Dress();
}
void UiManager::PlaySelectionAnimation(std::string_view piece) {
    pages->cardsPanel->character->PlaySelectionAnimation(piece);
}

}  // namespace game
