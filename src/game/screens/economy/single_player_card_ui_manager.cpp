/*
 * Draws a player card as a tile and decides what a tap on it opens. Every set-up goes through
 * Dress first, which resets the tile, and then through ShowOwned or ShowNotOwned for the part that
 * depends on ownership. The clickable set-ups finish by storing the card in one of two pointers,
 * and CardClicked reads those to choose the pop-up.
 */
#include "game/screens/economy/single_player_card_ui_manager.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

REGISTER_CONTROLLER(SinglePlayerCardUiManager);

void SinglePlayerCardUiManager::OnBind() {
    button->clicked.Add(this, &SinglePlayerCardUiManager::CardClicked);
}

void SinglePlayerCardUiManager::SetUpCard(UserPlayerCard* card, bool canClick) {
    Dress(*card->playerCard, card->properties.currentLevel, false, canClick);
    // A negative position means that the player is not in the eleven.
    ShowOwned(*card, UserDeckManager::Instance->PlayerPosInStartingEleven(card->playerCard->id) >= 0);
    levelUpArrow->SetActive(ProgressOf(*card).IsReady());
    // Must follow Dress, which clears both pointers. A tile that is not clickable keeps them null,
    // so CardClicked does nothing even if it is called directly.
    userPlayerCard = canClick ? card : nullptr;
}

void SinglePlayerCardUiManager::SetUpCard(PlayerCard* card, bool canClick) {
    Dress(*card, card->cur_level, true, canClick);
    ShowNotOwned(*card);
    cardFoundKitText->SetActive(true);
    playerCard = canClick ? card : nullptr;
}

void SinglePlayerCardUiManager::SetUpStoreCardOld(const UserPlayerCard* card) {
    Dress(*card->playerCard, card->properties.currentLevel, false, false);
    // Looks the player up with a different call from the squad tile, so the tick here can differ
    // from the one there.
    ShowOwned(*card, UserDeckManager::Instance->PlayerPosInStartingElevenInMain(card->playerCard->id) >= 0);
}

void SinglePlayerCardUiManager::SetUpStoreCardNew(const PlayerCard* card) {
    Dress(*card, card->cur_level, false, false);
    ShowNotOwned(*card);
}

void SinglePlayerCardUiManager::Dress(const PlayerCard& card, int level, bool isInShadow, bool canClick) {
    userPlayerCard = nullptr;
    playerCard = nullptr;
    SetTappable(*button, canClick);

    face->Show(ArtOf(card), isInShadow);
    playerTypeImg->SetPicture(RoleIcon(RoleOf(card), isInShadow));
    cardLevelText->Set(level);
    // Case does not matter, but any text other than "right", an empty one included, shows as LHB.
    txt_BattingStyle->Set(ToLower(card.battingstyle) == "right" ? "RHB" : "LHB");
    cardFoundKitText->Set(WhereToFind(card.card_grade));
    cardFoundKitText->SetActive(false);
    levelUpArrow->SetActive(false);
}

// Sets the same three nodes as ShowNotOwned, the opposite way for slider and grade, so a tile can
// change from one kind of card to the other.
void SinglePlayerCardUiManager::ShowOwned(const UserPlayerCard& card, bool isInEleven) {
    ShowProgress(*levelSlider, ProgressOf(card));
    levelSlider->SetActive(true);
    gradeText->SetActive(false);
    starting11Tick->SetActive(isInEleven);
}

void SinglePlayerCardUiManager::ShowNotOwned(const PlayerCard& card) {
    constexpr std::array GRADE_NAMES{"COMMON", "RARE", "EPIC", "LEGEND"};
    // The names must stay in the order of the grades' indices; a further grade needs a name here,
    // or the read runs past the array.
    gradeText->Set(GRADE_NAMES[IndexOf(card.card_grade)]);
    gradeText->color = ThemeColor(GradeStyle(card.card_grade));
    gradeText->SetActive(true);
    levelSlider->SetActive(false);
    starting11Tick->SetActive(false);
}

void SinglePlayerCardUiManager::CardClicked() {
    if (playerCard) return UiManager::Find()->OpenUncollectedCard(playerCard);
    if (!userPlayerCard) return;
    // Looked up at the tap, not at set-up, because the eleven may have changed since the tile was
    // drawn.
    const int place = UserDeckManager::Instance->PlayerPosInStartingEleven(userPlayerCard->playerCard->id);
    place < 0 ? UiManager::Find()->OpenSwappingPlayersPanel(userPlayerCard)
              : UiManager::Find()->OpenPlayerUpgradePanelForStartingEleven(place);
}

}  // namespace game
