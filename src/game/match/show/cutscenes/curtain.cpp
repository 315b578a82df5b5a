/*
 * Moves a two-part curtain with a picture in the middle. Everything drawn follows from one number,
 * `opening`, which runs from 0 for shut to 1 for open: `Shut` sets it at once, while `Close` and
 * `Open` tween it. `isClosed` changes when a move starts, not when it ends.
 */
#include "game/match/show/cutscenes/curtain.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/innings/multiplayer_game_manager.h"

namespace game {
namespace {

constexpr float MOVE_TIME = 0.6f;
/// Far enough to clear the widest screen, lean and all.
constexpr float TRAVEL = 1500;
constexpr float PICTURE_ZOOM = 0.6f;

}  // namespace

REGISTER_CONTROLLER(Curtain);

Curtain::Curtain() = default;

void Curtain::Shut(EventType eventType) {
    isClosed = true;
    ApplySprite(eventType);
    StopAnimation();
    SetOpening(0);
}

void Curtain::Close(EventType eventType) {
    isClosed = true;
    ApplySprite(eventType);
    MoveTo(0);
}

void Curtain::Open(EventType eventType) {
    if (!scene.mpGameManager->isDataSyncStart) return;
    isClosed = IsCurtainDontOverrideEnabled = false;
    ApplySprite(eventType);
    MoveTo(1);
}

void Curtain::ApplySprite(EventType eventType) {
    ShowOnly(pictures, static_cast<int>(eventType));
}

void Curtain::StopAnimation() {
    StopTweens(node);
}

bool Curtain::IsCurtainEventLive() const {
    return eventSpriteHolder->IsActiveSelf();
}

// Starts from the present `opening`, so a curtain turned round halfway moves on from where it
// stands without a jump.
void Curtain::MoveTo(float target) {
    StopAnimation();
    TweenValue(node, opening, target, [this](float share) { SetOpening(share); },
               {.time = MOVE_TIME, .ease = Ease::InOutQuad});
}

// At a share of 0.5 each half stands 750 out, and the picture is at 1.3 times its size and already
// fully faded. At 1 the parts are switched off.
void Curtain::SetOpening(float share) {
    opening = share;
    left->node->SetLocalPosition(-AXIS_RIGHT * TRAVEL * share);
    right->node->SetLocalPosition(AXIS_RIGHT * TRAVEL * share);
    eventSpriteHolder->node->SetLocalScale(Vec3(1 + PICTURE_ZOOM * share));
    eventSpriteHolder->alpha = Clamp01(1 - 2 * share);
    for (const Ref<Node>& part : node->Children()) part->SetActive(share < 1);
}

}  // namespace game
