/*
 * Shows one piece of equipment and lets the user wear it. The SetUpCard overloads pick the art,
 * the upgrade table and the deck slot for their kind, then go through ShowOwned or ShowUncollected
 * to the shared Show. Those two also set or clear the isWorn and wear closures, which is how the
 * rest of the class tells an owned piece from an uncollected one without knowing its type.
 */
#include "game/screens/economy/single_other_card_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/economy/burst.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(SingleOtherCardUiManager);

void SingleOtherCardUiManager::OnBind() {
    button->clicked.Add(this, &SingleOtherCardUiManager::CardClicked);
}

/// The tick follows what is worn, so no tile needs to know which other one had it.
void SingleOtherCardUiManager::OnUpdate() {
    // An uncollected piece has an empty isWorn, and calling that would throw, so it is tested
    // first.
    tickMarkObj->SetActive(isWorn && isWorn());
}

void SingleOtherCardUiManager::SetUpCard(UserBatCard* card) {
    ShowOwned(card, ArtOf(card->batCard), Bank().batUpgradeConfig, Deck().startingBatCard);
    selectionAnimation = "bat";
}

void SingleOtherCardUiManager::SetUpCard(UserHelmetCard* card) {
    ShowOwned(card, ArtOf(card->myCard), Bank().helmetUpgradeConfig, Deck().startingHelmetCard);
    selectionAnimation = "helmet";
}

void SingleOtherCardUiManager::SetUpCard(UserJerseyCard* card) {
    ShowOwned(card, ArtOf(card->myCard), Bank().jerseyUpgradeConfig, Deck().startingJerseyCard);
    selectionAnimation = "";
}

void SingleOtherCardUiManager::SetUpCard(const BatCard* card) {
    ShowUncollected(*card, ArtOf(*card), Bank().batUpgradeConfig);
}
void SingleOtherCardUiManager::SetUpCard(const HelmetCard* card) {
    ShowUncollected(*card, ArtOf(*card), Bank().helmetUpgradeConfig);
}
void SingleOtherCardUiManager::SetUpCard(const JerseyCard* card) {
    ShowUncollected(*card, ArtOf(*card), Bank().jerseyUpgradeConfig);
}

// The closures hold the slot by reference and the piece by pointer, so both must outlive this
// tile's use of them. Wearing a piece writes the deck's own slot, and the tile that had the tick
// loses it at its next update.
template <class Piece>
void SingleOtherCardUiManager::ShowOwned(Piece* piece, const CardArt& art, const UnlockCardConfig& table,
                                         Piece*& worn) {
    isWorn = [piece, &worn] { return worn == piece; };
    wear = [piece, &worn] { worn = piece; };
    face->Show(art);
    Show(CardOf(*piece), piece->properties.currentLevel, {piece->properties, table});
}

void SingleOtherCardUiManager::ShowUncollected(const Card& card, const CardArt& art,
                                               const UnlockCardConfig& table) {
    // Clearing both matters when a tile that showed an owned piece is set up again; otherwise a
    // tap could still put on the old one.
    isWorn = nullptr;
    wear = nullptr;
    face->Show(art, true);
    const int needed = table.CardsNeededAt(card.cur_level);
    Show(card, card.cur_level, {0, needed});
    // Set after Show, so that this text replaces whatever label the progress display left.
    unlockSlider->node->Find<Text>("label")->Set(fmt::format(" 0 / {}", needed));
}

void SingleOtherCardUiManager::Show(const Card& card, int level, const CardProgress& progress) {
    // Reads wear, so the callers set or clear it before they call Show. With 3 copies held of 5
    // needed the piece stays locked, and the slider and hint show; at 5 of 5 both go and the tile
    // takes taps.
    const bool isUnlocked = wear && progress.held >= progress.needed;
    SetTappable(*button, isUnlocked);
    cardLevelText->Set(level);
    ShowProgress(*unlockSlider, progress);
    unlockSlider->SetActive(!isUnlocked);
    cardFoundKitText->Set(WhereToFind(card.card_grade));
    cardFoundKitText->SetActive(!isUnlocked);
    OnUpdate();
}

void SingleOtherCardUiManager::CardClicked() {
    // Tapping the worn piece again does nothing, so there is no needless save or animation.
    if (!wear || isWorn()) return;
    wear();
    Deck().SaveData();
    Click();
    Punch(face->node, 1.1f);

    const Ref<UiManager> uiManager = UiManager::Find();
    uiManager->SetSelectedObjectsForUICharacter();
    uiManager->PlaySelectionAnimation(selectionAnimation);
}

}  // namespace game
