/*
 * Draws one card of an eleven as a row and reports taps on it by place. SetUp stores the place
 * that Clicked later sends, so the rows must be set up again after each change of order.
 */
#include "game/screens/setup/single_starting_xi_controller.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/economy/card_art.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
REGISTER_CONTROLLER(SingleStartingXiController);

SingleStartingXiController::SingleStartingXiController() = default;

void SingleStartingXiController::OnBind() {
    OnClick("", [this] { Clicked(myStartIndex); });
}

void SingleStartingXiController::SetUp(const PlayerCard& card, int index, int playerLevel, bool isCaptain) {
    myStartIndex = index;
    playerNameText->SetLiteral(card.name);
    indexText->Set(index + 1);
    levelText->Set(playerLevel);
    // Case is ignored, and anything but "right" shows as LH, an empty text included.
    txt_BattingSide->Set(ToLower(card.battingstyle) == "right" ? "RH" : "LH");
    playerTypeImg->SetPicture(RoleIcon(RoleOf(card), /*isLocked=*/false));
    captainImgObj->SetActive(isCaptain);
    Restyle(img_grade, GradeStyle(card.card_grade));
    // Listeners must be added before this call to be counted.
    node->Require<Button>()->givesFeedback = Clicked.HasListeners();
    // Clears the mark left by the first tap of an exchange.
    ResetColor();
}

void ShowWorkingEleven(const std::vector<Ref<SingleStartingXiController>>& rows) {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    // The card's place indexes the rows directly, so there must be at least as many rows as cards.
    for (int place = 0; const UserPlayerCard* card : deck.tempStartingXI) {
        rows[place]->SetUp(*card->playerCard, place, card->properties.currentLevel,
                           card == deck.tempCaptainCard);
        ++place;
    }
}

std::string StrengthText(int strength) {
    return fmt::format("{}/{}", strength, ELEVEN * MAX_CARD_LEVEL);
}

}  // namespace game
