/*
 * Gives a fielder one timed close-up. SetPosition claims the shot by setting isCamActive, then
 * switches the camera on and poses it; Enable starts a routine that later restores the time scale
 * and switches the camera off. The routine leaves isCamActive set, so further requests are ignored
 * until the flag is cleared.
 */
#include "game/match/show/cameras/fielder_body_camera.h"

#include "engine/render/camera.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float SHOT_TIME = 1.5f;
constexpr float SLOW_MOTION = 0.3f;

struct BodyPose {
    FielderBodyCamera::CamPosition name;
    Vec3 position;
    Vec3 rotation;
};

constexpr BodyPose POSES[] = {
    {FielderBodyCamera::CamPosition::front_close, {9, 15, 27}, {9, 200, 0}},
    {FielderBodyCamera::CamPosition::back_close, {-2.5f, 10, -30}, {-2, 0, 0}},
    {FielderBodyCamera::CamPosition::back_long, {-2.5f, 10, -40}, {-2, 0, 0}},
};

}  // namespace

Ref<FielderBodyCamera> FielderBodyCamera::Create(Ref<Node> fielder) {
    const Ref<Node> node = fielder->AddChild("BodyCamera");
    const Ref<Camera> camera = AddGroundCamera(*node, MATCH_CAMERA_DEPTH + 1);
    camera->SetEnabled(false);
    return node->Add<FielderBodyCamera>(camera);
}

void FielderBodyCamera::SetPosition(CamPosition camPos, float fov, bool isSlowMotion) {
    // The exchange tests and claims in one step: the first request reads false and goes on, the
    // next reads true and leaves the running shot alone.
    if (std::exchange(isCamActive, true)) return;
    if (isSlowMotion) Time::SetScale(SLOW_MOTION);
    Enable(true);
    camera->fieldOfView = fov;
    if (const auto pose = std::ranges::find(POSES, camPos, &BodyPose::name); pose != std::end(POSES)) {
        node->SetLocalPosition(pose->position);
        node->SetLocalRotation(Euler(pose->rotation));
    }
}

void FielderBodyCamera::Enable(bool enable) {
    camera->SetEnabled(enable);
    if (enable) StartRoutine(DiableInADelay(SHOT_TIME));
}

Routine FielderBodyCamera::DiableInADelay(float delay) {
    co_await Seconds(delay);
    // This goes back to the default scale whether or not the shot was slowed. The call below
    // passes false, so it starts no second routine.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Enable(false);
}

}  // namespace game
