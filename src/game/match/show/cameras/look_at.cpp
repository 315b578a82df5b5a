/*
 * Turns its objects towards the ball of the tagged copy in each late update, searching again for
 * as long as none is found.
 */
#include "game/match/show/cameras/look_at.h"

#include "engine/scene/time.h"

namespace game {

Ref<Node> FindUltraEdgeBall() {
    const Ref<Node> copy = FindWithTag(ULTRA_EDGE_BATSMAN_TAG);
    return copy ? copy->TryFind(ULTRA_EDGE_BALL) : nullptr;
}

void LookAtX::OnLateUpdate() {
    if (!target) target = FindUltraEdgeBall();
    if (!target) return;
    node->LookAt(target->Position());
}

void LookAtY::OnLateUpdate() {
    if (!target) target = FindUltraEdgeBall();
    if (!target) return;
    lookPos = target->Position() - node->Position();
    finalPos = {lookPos.x, 0, lookPos.z};
    // With the ball straight above or below there is no ground direction to face.
    if (finalPos == Vec3(0)) return;
    node->SetRotation(Slerp(node->Rotation(), LookRotation(finalPos), Time::Delta() * damping));
}

}  // namespace game
