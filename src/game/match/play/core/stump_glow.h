// The lights in a set of stumps: they blink from the moment the stumps are struck until they stand again.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// One lit piece of the stumps.
class StumpGlow final : public Component {
public:
    static constexpr float GLOW_REPEAT_TIME = 0.5f;

    /// On: blinks at once and then every GLOW_REPEAT_TIME. Off: stops blinking, dark.
    void Glow(bool on);
    /// One blink: on when dark, dark when on.
    void StartGlow();
    void GlowOn();
    void GlowOff();
    void LightsOn(bool on);
    bool IsGlowing() const { return glowing; }

private:
    bool glowing = false;
};

/// The glows of one set, switched by the events of the stumps' hit and idle clips.
class StumpGlowController final : public Component {
public:
    std::vector<Ref<StumpGlow>> stumpGlows;

    /// On only while the stump lights are enabled in the settings; off always.
    void Glow(bool on);
    void StumpHitFrameReached() { Glow(true); }
    void IdleFrameReached() { Glow(false); }
    bool IsGlowing() const;
};

}  // namespace game
