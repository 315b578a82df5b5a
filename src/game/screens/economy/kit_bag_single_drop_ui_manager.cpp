/*
 * Switches a tray place between its question mark and its drop; ShowQuestionMark also wakes a
 * place that ShowEmpty had hidden, which ShowDrop does not.
 */
#include "game/screens/economy/kit_bag_single_drop_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/economy/burst.h"

namespace game {

REGISTER_CONTROLLER(KitBagSingleDropUiManager);

void KitBagSingleDropUiManager::ShowQuestionMark() {
    SetActive(true);
    questionMark->SetActive(true);
    face->SetActive(false);
}

void KitBagSingleDropUiManager::ShowDrop(const GrantedDrop& drop) {
    questionMark->SetActive(false);
    face->SetActive(true);
    face->Show(drop.art);
    // Money of 500 reads "+500", three cards read "x3".
    amountText->Set(fmt::format("{}{}", drop.isMoney ? "+" : "x", drop.quantity));
    obj_NewTag->SetActive(drop.isNew);
    Punch(node, 1.5f);
}

}  // namespace game
