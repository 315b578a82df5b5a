/*
 * Runs the carousel as one endless routine, Turn, which rests, glides to the next position and
 * finally jumps back to the first. A drag stops that routine and its tween, and the release starts
 * a new one that first snaps to a page. Both ways of moving end in MoveTo, which sets the exact
 * position and lights the matching dot.
 */
#include "game/screens/shell/ui_animation_handler.h"

#include "engine/input/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
namespace {

constexpr float PAGE_POSITIONS[] = {0, 0.5f, 1};
constexpr float PAGE_TIME = 4;
constexpr float TURN_TIME = 1.2f;
constexpr float SNAP_TIME = 0.25f;
constexpr float REST_AFTER_SNAP = 1;

}  // namespace

REGISTER_CONTROLLER(UIAnimationHandler);

// The resting positions 0, 0.5 and 1 give pages 0, 1 and 2, and so do values that overshoot either
// end. A release at 0.2 already counts as page 1.
int CarouselPageAt(float position) {
    return position < 0.15f ? 0 : position < 0.55f ? 1 : 2;
}

void UIAnimationHandler::OnBind() {
    scrollbar->dragBegan.Add(this, &UIAnimationHandler::OnPointerDown);
    scrollbar->dragEnded.Add(this, &UIAnimationHandler::OnPointerUp);
}

void UIAnimationHandler::OnEnable() {
    // An earlier glide would otherwise go on moving the view after the reset.
    StopTweens(node);
    MoveTo(0);
    StartRoutine(Turn(std::nullopt));
}

void UIAnimationHandler::OnStart() {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    if (deck.ActiveSubscription && deck.isIplModeFree()) {
        vipSubscription->interactable = vipBuyButton->interactable = false;
        vipBuyButton->SetLabel("Owned");
    }
    const Subscription& pass = deck.storeCardData.subscription;
    // A zero count leaves the layout's own text in place.
    if (pass.cashCount != 0) cashCount->Set(fmt::format("{} CASH +", pass.cashCount));
    if (pass.silverTicketCount != 0)
        silverTicketCount->Set(fmt::format("{} SILVER +", pass.silverTicketCount));
    if (pass.goldenTicketCount != 0) goldTicketCount->Set(fmt::format("{} GOLD", pass.goldenTicketCount));
}

void UIAnimationHandler::OnPointerDown() {
    // Both must stop: the tween would pull against the finger, and the routine would start the
    // next glide.
    StopAllRoutines();
    StopTweens(node);
}

void UIAnimationHandler::OnPointerUp() {
    StartRoutine(Turn(PAGE_POSITIONS[CarouselPageAt(scrollbar->NormalizedPosition())]));
}

Routine UIAnimationHandler::Turn(std::optional<float> snapTo) {
    if (snapTo) {
        Glide(*snapTo, SNAP_TIME);
        // Counted from the start of the snap, so 0.75 s remain once its 0.25 s are over.
        co_await Seconds(REST_AFTER_SNAP);
    }
    for (;;) {
        co_await Rest(PAGE_TIME);
        for (const float position : std::span(PAGE_POSITIONS).subspan(1)) {
            Glide(position, TURN_TIME);
            co_await Seconds(TURN_TIME);
            // The glide is part of the page's time: 1.2 s of turning and 2.8 s of rest make 4 s.
            co_await Rest(PAGE_TIME - TURN_TIME);
        }
        MoveTo(0);
    }
}

Wait UIAnimationHandler::Rest(float seconds) {
    return Until([this, seconds, rested = 0.0f]() mutable {
        rested = IsHeld() ? 0 : rested + Time::Delta();
        return rested >= seconds;
    });
}

bool UIAnimationHandler::IsHeld() {
    // Where a press began is judged once and remembered until release, so sliding off the carousel
    // still holds the page.
    if (Input::WasPointerPressed()) isPressedOnIt = IsUnderPointer();
    isPressedOnIt &= Input::IsPointerHeld();
    return isPressedOnIt || IsUnderPointer();
}

bool UIAnimationHandler::IsUnderPointer() const {
    const Widget* hit = PointerRouter::HitTest(Canvas::FromPixel(Input::PointerPosition()));
    // Climbing from the widget that was hit lets a button inside a page count as the carousel.
    for (const Node* at = hit ? hit->node : nullptr; at; at = at->Parent().Get()) {
        if (at == node) return true;
    }
    return false;
}

void UIAnimationHandler::Glide(float position, float seconds) {
    // The tween moves only the view, so the dots change when it completes.
    TweenValue(
        node, scrollbar->NormalizedPosition(), position,
        [this](float value) { scrollbar->SetNormalizedPosition(value); },
        {.time = seconds, .ease = Ease::OutElastic, .onComplete = [this, position] { MoveTo(position); }});
}

void UIAnimationHandler::MoveTo(float position) {
    scrollbar->SetNormalizedPosition(position);
    for (int page = 0; const Ref<Node>& dot : pageIndicator)
        dot->Child(0)->SetActive(page++ == CarouselPageAt(position));
}

}  // namespace game
