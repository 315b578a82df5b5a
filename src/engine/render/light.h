// The daylight of a scene, shining along its node's +z. It lights the cameras that see its node's layer.
// A camera that sees no light gets a portrait light from over its shoulder, and no shadows.
#pragma once

#include "engine/scene/component.h"

namespace engine {

struct Lighting {
    Color sun = Color::FromHex(0xDCD2BE);
    /// From above and from below, on every surface.
    Color fill = Color::FromHex(0xA8B4D0);
    Color bounce = Color::FromHex(0x8A8C94);
    /// Shadows fall on the ground, y = 0. At 0 there are none.
    float shadowStrength = 0.42f;
    /// Distant things fade towards the sky's colour at the horizon.
    Color horizon = Color::FromHex(0xBFE0F8);
    float hazeStart = 500;
    float hazeEnd = 6000;

    bool operator==(const Lighting&) const = default;
};

class Light final : public Component {
public:
    explicit Light(Lighting lighting = {}) : lighting(lighting) {}

    Lighting lighting;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
