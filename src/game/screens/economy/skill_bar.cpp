/*
 * Draws a skill as three fills on a scale of 100, with its value and the gain of the next level.
 */
#include "game/screens/economy/skill_bar.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float FULL_SKILL = 100;
constexpr float GROW_TIME = 0.7f;

}  // namespace

REGISTER_CONTROLLER(SkillBar);

void SkillBar::Show(float current, float next, float top, bool grows) {
    topBar->fill = top / FULL_SKILL;
    nextBar->fill = next / FULL_SKILL;
    // Rounds each side first, so the gain agrees with the numbers shown: 62.4 to 64.6 gives +3. A
    // `next` of 0 gives no text.
    const int gained = RoundToInt(next) - RoundToInt(current);
    gain->Set(gained > 0 ? fmt::format("+{}", gained) : "");

    // A tween still running would overwrite the new value.
    StopTweens(node);
    if (!grows) return ShowValue(current);
    // Starts from the value last drawn, so an interrupted growth carries on from where it stopped.
    TweenValue(node, shown, current, [this](float skill) { ShowValue(skill); },
               {.time = GROW_TIME, .ease = Ease::OutCubic});
}

void SkillBar::ShowValue(float skill) {
    shown = skill;
    currentBar->fill = skill / FULL_SKILL;
    value->Set(skill > 0 ? std::to_string(RoundToInt(skill)) : "-");
}

}  // namespace game
