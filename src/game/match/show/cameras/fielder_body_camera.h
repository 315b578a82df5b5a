// A brief close-up that rides with a fielder as he throws. It goes over whichever match camera is on.
// All fielders share one turn a ball: the fielding side clears `isCamActive` when it makes them ready.
#pragma once

#include "game/match/play/fielding/throw_close_up.h"
#include "game/match/show/cameras/match_camera.h"

namespace game {

class FielderBodyCamera final : public MatchCamera, public ThrowCloseUp {
public:
    static Ref<FielderBodyCamera> Create(Ref<Node> fielder);
    using MatchCamera::MatchCamera;

    /// A position with no pose of its own keeps the last one.
    void SetPosition(CamPosition camPos, float fov, bool isSlowMotion) override;
    void Enable(bool enable) override;

private:
    Routine DiableInADelay(float delay);
};

}  // namespace game
