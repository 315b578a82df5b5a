// The close look at broken stumps, and the two cameras far off the ground that look straight down on a
// miniature of the field: one for the fielders, one for the runners.
#pragma once

#include "game/match/show/cameras/match_camera.h"

namespace game {

class KitShop;

class StumpsHitCamera final : public MatchCamera {
public:
    using MatchCamera::MatchCamera;

    /// Far behind the bowler and high, for a long lens on whatever is appealed for.
    static constexpr Vec3 GetDefaultPosition() { return {0, 45, -400}; }
    /// Over the middle of the pitch, looking along it at either set of stumps.
    static constexpr Vec3 GetBowledFocusPosition() { return {0, 20, 0}; }
};

class RadarFieldersCamera final : public MatchCamera {
public:
    static constexpr float NORMAL_X = 3300, NORMAL_Y = 1000, NORMAL_Z = 1000;

    /// Off, under the match's cameras' parent.
    static Ref<RadarFieldersCamera> Create(Ref<Node> parent);
    using MatchCamera::MatchCamera;

    /// Above the miniature that the broadcast view's batsman sees, looking straight down.
    void SetBatsmanBroadcastCamProps();
    /// Above the other one, turned half round.
    void SetBatsmanProCamProps();
};

class RadarRunnerCamera final : public Component {
public:
    RadarRunnerCamera(Ref<KitShop> storeManager, Ref<Node> kitsButton)
        : KitsButton(kitsButton), storeManager(storeManager) {}

    /// The bat-kit button and this view are never on together.
    void Enable(bool enable);
    void SetAdButtonVisibility(bool visible);

private:
    Ref<Node> KitsButton;
    Ref<KitShop> storeManager;
};

}  // namespace game
