// One player card in a list, a pop-up or the store: <PlayerTile> of "layouts/economy/cards.xml".
// A tap on a clickable tile opens the card's pop-up, or the swap pop-up for a card on the bench.
#pragma once

#include "game/screens/economy/card_face.h"

namespace game {

class SinglePlayerCardUiManager final : public Component {
public:
    void SetUpCard(UserPlayerCard* card, bool canClick);
    /// A card that the user has not collected.
    void SetUpCard(PlayerCard* card, bool canClick);
    /// The store's looks, which take no taps: an owned card, and one on sale.
    void SetUpStoreCardOld(const UserPlayerCard* card);
    void SetUpStoreCardNew(const PlayerCard* card);

    void CardClicked();

    Bound<Node> levelUpArrow{"arrow"};

private:
    void OnBind() override;
    void Dress(const PlayerCard& card, int level, bool isInShadow, bool canClick);
    void ShowOwned(const UserPlayerCard& card, bool isInEleven);
    void ShowNotOwned(const PlayerCard& card);

    Bound<Button> button{""};
    Bound<CardFace> face{"face"};
    Bound<Image> playerTypeImg{"role"};
    Bound<Text> cardLevelText{"level"}, txt_BattingStyle{"hand"}, gradeText{"grade"},
        cardFoundKitText{"hint"};
    Bound<Slider> levelSlider{"copies"};
    Bound<Node> starting11Tick{"tick"};

    /// What a tap opens; neither when it is not clickable.
    UserPlayerCard* userPlayerCard = nullptr;
    PlayerCard* playerCard = nullptr;
};

}  // namespace game
