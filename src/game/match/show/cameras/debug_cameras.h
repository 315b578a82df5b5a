// Small tools for moving or tuning a view by hand while working on a scene; nothing in the match uses them.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// Pushes the main camera forward while the first fire button (Control) is held, and back while the second
/// (Shift) is, a fixed step each frame.
class Cam final : public Component {
public:
    static constexpr float STEP = 3;

private:
    void OnUpdate() override;
};

/// The start of a mouse-look: it keeps its node's body from turning. The bodies of this engine never turn,
/// so there is nothing more to hold.
class BaseMouseLook : public Component {
public:
    float posX = 0;
    float posY = 0;
};

/// Sets the distance that the main camera holds in focus from a slider; the rest of its view softens.
class Sliders final : public Component {
public:
    /// The main camera when this started, its depth of field switched on.
    Ref<Camera> fmDof;

    void Focus(const Slider& slider);

private:
    void OnStart() override;
};

}  // namespace game
