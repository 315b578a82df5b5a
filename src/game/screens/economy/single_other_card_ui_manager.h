// One bat, helmet or jersey: <OtherTile> of "layouts/economy/cards.xml".
// A tap on a piece that has been unlocked puts it on.
#pragma once

#include <functional>

#include "game/screens/economy/card_face.h"

namespace game {

class SingleOtherCardUiManager final : public Component {
public:
    void SetUpCard(UserBatCard* card);
    void SetUpCard(UserHelmetCard* card);
    void SetUpCard(UserJerseyCard* card);
    /// A piece of which the user has no copy.
    void SetUpCard(const BatCard* card);
    void SetUpCard(const HelmetCard* card);
    void SetUpCard(const JerseyCard* card);

    void CardClicked();

private:
    void OnBind() override;
    void OnUpdate() override;
    template <class Piece>
    void ShowOwned(Piece* piece, const CardArt& art, const UnlockCardConfig& table, Piece*& worn);
    void ShowUncollected(const Card& card, const CardArt& art, const UnlockCardConfig& table);
    void Show(const Card& card, int level, const CardProgress& progress);

    Bound<Button> button{""};
    Bound<CardFace> face{"face"};
    Bound<Text> cardLevelText{"level"}, cardFoundKitText{"hint"};
    Bound<Slider> unlockSlider{"copies"};
    Bound<Node> tickMarkObj{"tick"};

    /// Both are empty for a piece that is not owned.
    std::function<bool()> isWorn;
    std::function<void()> wear;
    const char* selectionAnimation = "";
};

}  // namespace game
