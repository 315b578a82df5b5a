/*
 * Puts a light on the shared roster while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/scene/roster.h"

namespace engine {

void Light::OnEnable() {
    Roster<Light>::Join(this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(this);
}

}  // namespace engine
