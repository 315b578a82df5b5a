// The squad screen's dressing room: the player being customised stands in his team's kit, a batsman with
// his bat and a bowler turning the ball over, drawn by a camera of their own over the room's widget.
#pragma once

#include <string_view>

#include "engine/ui/widgets.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class Figure;

class DressingRoomPreview final : public Component {
public:
    /// A batsman when his batting makes him one, else a bowler.
    void Show(const Player& player);
    /// The shirt's lettering, as it is typed; a Test side wears none.
    void Letter(std::string_view name, int number);

    bool ShowsBatsman() const;
    /// The figure on show; none before the first player.
    Ref<Figure> Shown() const { return ShowsBatsman() ? batsman : bowler; }

private:
    void OnCreate() override;
    void Build();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    Bound<Widget> window{""};
    Ref<Node> stage;
    Ref<Figure> batsman;
    Ref<Figure> bowler;
    Ref<Camera> camera;
    bool lettered = true;
};

}  // namespace game
