// One place in the opening screen's tray: face down until its drop has been revealed.
#pragma once

#include "game/economy/card_face.h"
#include "game/economy/kit_bag_drops.h"

namespace game {

class KitBagSingleDropUiManager final : public Component {
public:
    void ShowEmpty() { SetActive(false); }
    void ShowQuestionMark();
    void ShowDrop(const GrantedDrop& drop);

private:
    Bound<Node> questionMark{"unknown"}, obj_NewTag{"new"};
    Bound<CardFace> face{"face"};
    Bound<Text> amountText{"amount"};
};

}  // namespace game
