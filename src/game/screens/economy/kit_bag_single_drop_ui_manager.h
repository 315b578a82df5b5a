// One place in the opening screen's tray: face down until its drop has been revealed.
#pragma once

#include "game/player/economy/kit_bag_drops.h"
#include "game/screens/economy/card_face.h"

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
