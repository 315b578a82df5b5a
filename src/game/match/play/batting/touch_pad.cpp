/*
 * Keeps the position and last movement of one pointer, fed by the pad's button events or by direct
 * calls. PointerDown claims the pad, and drags and lifts count only from the pointer that claimed
 * it.
 */
#include "game/match/play/batting/touch_pad.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(TouchPad);

void TouchPad::OnBind() {
    pad->pressed.Add(this, [this] { PointerDown(MOUSE_POINTER, Input::PointerPosition()); });
    // The movement is measured against the stored position, which PointerDrag then overwrites, so
    // it has to be worked out before that.
    pad->dragged.Add(this, [this](Vec2 at) { PointerDrag(MOUSE_POINTER, at, at - position); });
    pad->released.Add(this, [this] { PointerUp(MOUSE_POINTER); });
}

void TouchPad::OnStart() {
    const Rect area = node->Require<Widget>()->ScreenRect();
    width = area.Size().x;
    height = area.Size().y;
}

// Sizes are zero until OnStart has measured the pad; a zero size gives a ratio of 0 instead of a
// division by zero.
Vec2 TouchPad::GetRatio() {
    ratio = Vec2(width > 0 ? position.x / width : 0, height > 0 ? position.y / height : 0);
    return ratio;
}

void TouchPad::PointerDown(int pointer, Vec2 at) {
    if (touched) return;
    touched = true;
    pointerID = pointer;
    position = at;
}

void TouchPad::PointerDrag(int pointer, Vec2 at, Vec2 frameDelta) {
    if (!touched || pointer != pointerID) return;
    delta = frameDelta;
    position = at;
}

// The last position survives the lift, while the movement is cleared so that nobody goes on
// reading an old drag.
void TouchPad::PointerUp(int pointer) {
    if (!touched || pointer != pointerID) return;
    delta = Vec2(0);
    touched = false;
}

void TouchPad::CrossFade(const std::string& state) {
    if (state.empty()) return;
    if (const Ref<Animator> animator = node->Get<Animator>()) animator->CrossFade(state, 0);
}

}  // namespace game
