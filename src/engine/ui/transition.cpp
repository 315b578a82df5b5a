/*
 * Works out a panel's progress from the clock on each call, keeping only its direction, when the
 * last change began and how far along it was then.
 */
#include "engine/ui/transition.h"

#include "engine/scene/tween.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float SMALLEST_POP = 0.6f;

}  // namespace

void Transition::OnBind() {
    node->Require<Widget>()->transition = this;
}

void Transition::OnEnable() {
    progressAtChange = 0;
    if (opensByItself || isOpen) Replay();
}

void Transition::Replay() {
    isOpen = true;
    progressAtChange = 0;
    changedAt = Time::PreciseRealNow() + delay;
}

void Transition::SetOpen(bool open) {
    if (open == isOpen) return;
    // Must come before the lines that alter what Progress reads. Closed 0.1 s into the entry, the
    // panel starts back from 0.5 and is shut after another 0.1 s.
    progressAtChange = Progress();
    changedAt = Time::PreciseRealNow() + (open ? delay : 0);
    isOpen = open;
}

void Transition::CloseAndHide() {
    SetOpen(false);
    IsActive() ? void(StartRoutine(HideWhenClosed())) : SetActive(false);
}

Routine Transition::HideWhenClosed() {
    co_await RealSeconds(DURATION);
    if (!isOpen) SetActive(false);
}

float Transition::Progress() const {
    // During a delay `changedAt` lies ahead, and the max holds the progress still.
    const float travelled = std::max(float(Time::PreciseRealNow() - changedAt), 0.f) / DURATION;
    return Clamp01(progressAtChange + (isOpen ? travelled : -travelled));
}

float Transition::PopScale() const {
    return glm::mix(SMALLEST_POP, 1.f, Eased(Ease::OutBack, Progress()));
}

Vec2 Transition::Offset(const Area& place, Vec2 parentSize) const {
    // Fully closed, a panel at x 100 to 300 in a parent 1000 wide moves by -300 or 900, just past
    // the edge.
    const float away = 1 - Eased(Ease::OutCubic, Progress());
    switch (kind) {
        case Kind::Left: return {-place.max.x * away, 0};
        case Kind::Right: return {(parentSize.x - place.min.x) * away, 0};
        case Kind::Top: return {0, -place.max.y * away};
        case Kind::Bottom: return {0, (parentSize.y - place.min.y) * away};
        default: return Vec2(0);
    }
}

}  // namespace engine
