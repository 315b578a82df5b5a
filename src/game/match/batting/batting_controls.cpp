/*
 * Turns presses of the two buttons and of the arrow keys into one event that carries the shot's
 * side, and animates the buttons. Pressing does not move an arrow by itself; whoever handles the
 * event calls Acknowledge.
 */
#include "game/match/batting/batting_controls.h"

#include "engine/input/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float PRESSED_SCALE = 0.7f;
constexpr float SPRING_TIME = 1;

}  // namespace

REGISTER_CONTROLLER(BattingControls);

void BattingControls::OnBind() {
    leftButton->pressed.Add(this, [this] { onPressed(ShotSide::Left); });
    rightButton->pressed.Add(this, [this] { onPressed(ShotSide::Right); });
}

void BattingControls::OnUpdate() {
    if (Input::WasKeyPressed(Key::Left)) onPressed(ShotSide::Left);
    if (Input::WasKeyPressed(Key::Right)) onPressed(ShotSide::Right);
}

void BattingControls::Acknowledge(ShotSide side) {
    const Ref<Node> arrow = side == ShotSide::Left ? obj_LeftArrow : obj_RightArrow;
    // A spring still running from an earlier press would fight the new one over the scale.
    StopTweens(arrow);
    arrow->SetLocalScale(Vec3(PRESSED_SCALE));
    TweenScale(arrow, Vec3(1), {.time = SPRING_TIME, .ease = Ease::OutBack});
}

void BattingControls::ShowArrows(bool show) {
    leftButton->node->Require<Transition>()->SetOpen(show);
    rightButton->node->Require<Transition>()->SetOpen(show);
}

}  // namespace game
