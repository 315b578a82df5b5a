// Scrolls a credits panel upwards for ever: it rises at a steady speed and starts again from below.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class CreditsLoop final : public Component {
public:
    float initYPos = -200;
    float endYPos = 1100;
    float speed = 120;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Vec3 initPos{0};
};

}  // namespace game
