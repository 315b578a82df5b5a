// A touch area that follows one finger's drag. A second finger is ignored until the first one lifts.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class TouchPad final : public Component {
public:
    /// The mouse and the first finger are one pointer, so the pad's own events all come as this one.
    static constexpr int MOUSE_POINTER = 0;

    bool IsTouched() const { return touched; }
    /// In pixels, as measured when the pad started.
    float Width() const { return width; }
    float Height() const { return height; }
    Vec2 GetDelta() const { return delta; }
    Vec2 GetPosition() const { return position; }
    /// Where the finger is as a share of the pad's size.
    Vec2 GetRatio();
    void ConsumeDelta() { delta = Vec2(0); }
    void Show() { CrossFade(showState); }
    void Hide() { CrossFade(hideState); }

    void PointerDown(int pointer, Vec2 at);
    void PointerDrag(int pointer, Vec2 at, Vec2 frameDelta);
    void PointerUp(int pointer);

    /// Animator states of the pad's own look; with none named, showing and hiding change nothing.
    std::string showState;
    std::string hideState;

private:
    void OnBind() override;
    void OnStart() override;
    void CrossFade(const std::string& state);

    Bound<Button> pad{""};
    bool touched = false;
    int pointerID = -1;
    Vec2 delta{0};
    Vec2 position{0};
    Vec2 ratio{0};
    float width = 0;
    float height = 0;
};

}  // namespace game
