/*
 * Puts a card's art, its response to taps and its progress in copies onto widgets that the layout
 * provides.
 */
#include "game/screens/economy/card_face.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(CardFace);

void CardFace::Show(const CardArt& art, bool isInShadow) {
    constexpr Color SHADOW = Color::FromHex(0x6A7394);
    const Color light = isInShadow ? SHADOW : colors::WHITE;
    frame->SetPicture(art.frame);
    frame->color = light;
    picture->SetPicture(art.picture);
    picture->color = light;
    name->Set(art.name);
    number->Set(art.number);
    // Multiplying keeps the number's own hue in shadow; in full light the factor is white and
    // changes nothing.
    number->color = art.numberColor * light;
    shine->SetActive(art.shines && !isInShadow);
}

void SetTappable(Button& tile, bool isTappable) {
    tile.node->Require<Widget>()->control = isTappable ? &tile : nullptr;
}

void ShowProgress(Slider& bar, const CardProgress& progress) {
    bar.SetValue(progress.Fill());
    bar.node->Find<Text>("label")->Set(progress.Label());
    // The top level is tested first, so gold wins over green when both hold.
    Restyle(bar.node->Find("fill"), progress.IsMaxed() ? "gold" : progress.IsReady() ? "green" : "blue");
}

}  // namespace game
