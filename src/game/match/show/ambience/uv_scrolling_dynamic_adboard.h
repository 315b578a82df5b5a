// The perimeter boards. Their advertisements scroll for ever; for a four or a six they slide to a banner, and
// the fireworks go up.
#pragma once

#include "game/match/play/core/stadium_parts.h"
#include "game/records/fwd.h"

namespace game {

class UVScrollingDynamicAdboard final : public BoundaryBoard {
public:
    /// 4 or 6 when a banner comes up, and 0 when it goes.
    static inline Event<int> onHittingBoundaryCallBack;

    /// Drives every "Boards" material below `scenery`. A firework's sound is on its fourth child.
    UVScrollingDynamicAdboard(Ref<Node> scenery, std::vector<Ref<Node>> fireworks)
        : scenery(scenery), FireworkFX(std::move(fireworks)) {}

    void SetValueFor4() override { ShowBanner(4, -BANNER_OFFSET); }
    void SetValueFor6() override { ShowBanner(6, BANNER_OFFSET); }
    void ResetValue();
    Vec2 Offset() const { return offSet; }

private:
    static constexpr float BANNER_OFFSET = 0.33f;

    void OnStart() override;
    Routine UVRotation();
    void ShowBanner(int runs, float offset);
    void Slide(int axis, float from, float to, float seconds);
    void SetFireworksVisibility(bool isVisible);

    Ref<Node> scenery;
    std::vector<Ref<Node>> FireworkFX;
    Vec2 offSet{0};
};

}  // namespace game
