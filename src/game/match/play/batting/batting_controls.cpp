/*
 * Turns button presses and arrow keys into one onPressed event carrying the side. The arrow's dip
 * is not part of that path: it plays when Acknowledge is called.
 */
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/scoring/score_strips.h"

#include "engine/input/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float PRESSED_SCALE = 0.7f;
constexpr float SPRING_TIME = 1;
/// Between the buttons and the score strip under them, in layout units.
constexpr float ABOVE_STRIP = 16;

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
    // A spring still running from an earlier press would go on changing the scale, so it is
    // stopped before the new dip.
    StopTweens(arrow);
    arrow->SetLocalScale(Vec3(PRESSED_SCALE));
    TweenScale(arrow, Vec3(1), {.time = SPRING_TIME, .ease = Ease::OutBack});
}

void BattingControls::StandClearOfTheScoreStrip() {
    // Remembered once, before the first overwrite below, or the original height would be lost.
    if (!restingHeight) restingHeight = leftPlace->placement.inset[1].value;
    const Ref<ScoreStrip> scorePanel = FindOfType<ScoreStrip>();
    // On a canvas 1000 wide, a strip of 600 leaves 200 beside it; a left button with inset 40 and
    // size 180 reaches 220, so both buttons are raised.
    const float besideTheStrip = scorePanel ? (Canvas::Extent().x - scorePanel->Width()) / 2 : 0;
    const float buttonReach = leftPlace->placement.inset[0].value + leftPlace->placement.size[0].value;
    const bool isOnTheStrip = scorePanel && scorePanel->IsShown() && besideTheStrip < buttonReach;
    for (Widget* place : {&*leftPlace, &*rightPlace})
        place->placement.inset[1].value = isOnTheStrip ? scorePanel->Top() + ABOVE_STRIP : *restingHeight;
}

void BattingControls::ShowArrows(bool show) {
    // Placed before sliding in; on hiding, the height is left as it is.
    if (show) StandClearOfTheScoreStrip();
    leftButton->node->Require<Transition>()->SetOpen(show);
    rightButton->node->Require<Transition>()->SetOpen(show);
}

}  // namespace game
