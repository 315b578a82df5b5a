/*
 * Raises the node by speed times the frame time and puts it back at initPos once it has passed
 * endYPos or is enabled again.
 */
#include "game/screens/home/credits_loop.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(CreditsLoop);

void CreditsLoop::OnStart() {
    initPos = Vec3(0, initYPos, 0);
    node->SetLocalPosition(initPos);
}

void CreditsLoop::OnEnable() {
    node->SetLocalPosition(initPos);
}

void CreditsLoop::OnLateUpdate() {
    // With the default values a round covers 1300 units at 120 a second, about 10.8 seconds.
    if (node->LocalPosition().y > endYPos) node->SetLocalPosition(initPos);
    node->SetLocalPosition(node->LocalPosition() + Vec3(0, speed * Time::Delta(), 0));
}

}  // namespace game
