// The captain in the user's kit, standing in a widget of the squad page. A drag turns him round.
// His camera draws over the menu, so it is switched off while a pop-up covers the widget.
#pragma once

#include <string_view>

#include "engine/ui/widgets.h"
#include "game/records/data/cards.h"
#include "game/records/fwd.h"

namespace game {

class Figure;

class MenuCharacter final : public Component {
public:
    void Dress();
    /// Moves the camera to where that kind of equipment is best seen.
    void Frame(CardType equipment);
    /// "bat" and "helmet" have a gesture of their own.
    void PlaySelectionAnimation(std::string_view piece);

private:
    struct View {
        float height;
        float distance;
    };

    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Bound<Widget> window{""};
    Bound<Button> handle{""};
    Ref<Node> stage;
    Ref<Figure> figure;
    Ref<Camera> camera;

    View view{};
    View wantedView{};
    float turn = 0;
    std::optional<float> lastDragX;
};

}  // namespace game
