// The view that follows a struck ball. It chooses the chase or the broadcast follower by the same preference
// as the bowler-end camera, and passes every request on to the one in use.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"

namespace game {

class FollowCamera;

class FielderCameraController final : public Component {
public:
    enum class CameraType {
        SpiderCamera,
        CameraRigSpiderCamera,
        BroadCastCamera,
        CricBroadcastCamera,
        ProChaseCamera
    };

    static Ref<FielderCameraController> Create(Ref<Node> parent);

    CameraType cameraType = CameraType::BroadCastCamera;
    /// A kind kept over the preference at every switch on; the match itself never holds one.
    std::optional<CameraType> heldType;

    void Enable(bool enable);
    void TrackBall(Ref<Ball> ball);
    void LookAt(Vec3 position, Vec3 target, float fov);
    void BallReachedBoundary();
    void BallHitStump(Vec3 hitPosition);

    FollowCamera& InUse() const;

private:
    const MatchShow& scene = CurrentShow();
    Ref<FollowCamera> cricBroadcastCamera;
    Ref<FollowCamera> proChaseCamera;
    Ref<FollowCamera> spiderCamera;
    Ref<FollowCamera> cameraRigSpiderCamera;
    Ref<FollowCamera> broadCastCamera;
};

}  // namespace game
