#include "game/match/show/cameras/follow_cameras.h"

#include "engine/render/camera.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/cameras/bowler_camera.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// The chase's places, high enough to show the ball against the grass for most of its way.
// Those to one side are given for the right-hand button, which is -x on the ground.
constexpr Vec3 CHASE_REST{0, 110, 330};
constexpr Vec3 MIDDLE_PITCH{0, 150, 290};
constexpr Vec3 SIDE_FOCUS{90, 130, 320};
constexpr Vec3 LEG_UMPIRE_BEHIND{-120, 90, 130};
constexpr Vec3 LEG_UMPIRE_IN_FRONT{-120, 90, 60};

constexpr float SWOOP_FOV = 20;
constexpr float GLIDE_FOV = 30;
/// The share of the way that is covered in a second, taken a fixed step at a time.
constexpr float SWOOP_RATE = 3;
constexpr float GLIDE_RATE = 1;

constexpr Vec3 BROADCAST_REST{0, 106, -660};
constexpr float SHORT_FOCUS = 8;
constexpr float LONG_FOCUS = 40;

struct SixLength {
    StrikeResult result;
    int min;
    int max;
    bool countsSlowly;
};

constexpr SixLength SIX_LENGTHS[] = {
    {StrikeResult::bp6_flat, 67, 73, false},
    {StrikeResult::bp6_tower, 63, 75, true},
    {StrikeResult::bp6_parabola, 71, 86, true},
    {StrikeResult::bp6_longest, 99, 121, true},
};

bool ReachesTheRope(StrikeResult result) {
    using enum StrikeResult;
    return result == bp4_rolling || result == bp4_oneboune || result == bp4_twobounce ||
           std::ranges::count(SIX_LENGTHS, result, &SixLength::result) > 0;
}

}  // namespace

void FollowCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    CheckPosition();
}

void FollowCamera::BallReachedBoundary() {
    if (ball) ball->EnableBallIndicator(false);
}

void FollowCamera::BallHitStump(Vec3) {
    isTracking = false;
    CheckPosition();
}

ChasePattern ChooseChasePattern(StrikeResult result, float shotAngle) {
    if (!ReachesTheRope(result)) return ChasePattern::None;
    const bool isStraight = Utility::IsWithinRange(shotAngle, 140, 210);
    if (!isStraight && (result == StrikeResult::bp4_oneboune || RandomInt(0, 50) < 20))
        return ChasePattern::LegUmpire;
    return RandomInt(0, 2) == 0 ? ChasePattern::MiddlePitch : ChasePattern::Side;
}

ProChaseCamera::ProChaseCamera(Ref<Camera> camera) : FollowCamera(camera, CHASE_REST) {
    camera->fieldOfView = GLIDE_FOV;
}

void ProChaseCamera::Enable(bool enable) {
    const StrikeResult result = scene.battingController->LastStrikeResult();
    const float angle = scene.battingController->LastShotAngle();
    pattern = ChooseChasePattern(result, angle);
    isBehindWicket = angle < 90 || angle > 270;
    direction = BattingController::touchDirection;

    if (pattern != ChasePattern::None && ball && MultiplayerGameManager::isOnFire) {
        ball->objTrailEffects1->SetActive(true);
        ball->objTrailEffects2->SetActive(true);
    }
    if (pattern == ChasePattern::LegUmpire) {
        const Node& start = *scene.cameraManager->GetBowlerCamera().node;
        node->SetPosition(start.Position());
        node->SetRotation(start.Rotation());
    }
    // Every camera switch comes through here, the ones that turn this camera off too: only the one that
    // shows it may count the six, or the figure would hang over whatever the next camera shows.
    for (const SixLength& six : SIX_LENGTHS) {
        if (enable && six.result == result)
            scene.sixDistanceMeter->ShowSixDistance(six.min, six.max, six.countsSlowly);
    }
    SetActive(enable);
    isTracking = true;
}

void ProChaseCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    if (pattern != ChasePattern::LegUmpire) CheckPosition();
}

void ProChaseCamera::OnDisable() {
    if (scene.sixDistanceMeter) scene.sixDistanceMeter->HideSixDistance();
    isTracking = false;
}

Vec3 ProChaseCamera::Destination() const {
    if (pattern == ChasePattern::MiddlePitch) return MIDDLE_PITCH;
    if (direction == 0) return node->Position();
    const Vec3 place = pattern == ChasePattern::Side ? SIDE_FOCUS
                       : isBehindWicket              ? LEG_UMPIRE_BEHIND
                                                     : LEG_UMPIRE_IN_FRONT;
    return place * Vec3(direction, 1, 1);
}

// A frame holds a varying number of fixed steps, so moving by them would judder: the same glide is worked out
// for the frame's own length.
void ProChaseCamera::OnLateUpdate() {
    if (!isTracking || !ball || ball->IsHolded()) return;
    if (pattern == ChasePattern::None) {
        CheckPosition();
    } else {
        const bool glides = pattern == ChasePattern::LegUmpire;
        const float keptEachStep = 1 - (glides ? GLIDE_RATE : SWOOP_RATE) * Time::FIXED_STEP;
        node->SetPosition(
            Lerp(Destination(), node->Position(), std::pow(keptEachStep, Time::Delta() / Time::FIXED_STEP)));
        camera->fieldOfView = glides ? GLIDE_FOV : SWOOP_FOV;
    }
    node->LookAt(ball->DrawnPosition());
}

CricBroadcastCamera::CricBroadcastCamera(Ref<Camera> camera) : FollowCamera(camera, BROADCAST_REST) {
    camera->fieldOfView = SHORT_FOCUS;
}

void CricBroadcastCamera::Enable(bool enable) {
    isTracking = true;
    SetActive(enable);
}

void CricBroadcastCamera::SetDefaultRotation() {
    node->SetRotation(Euler(8, 0, 0));
}

void CricBroadcastCamera::OnLateUpdate() {
    constexpr float UNIT_DISTANCE = 100;
    constexpr float NEAR_THE_STUMPS = 50;
    float& fov = camera->fieldOfView;
    if (isTracking && ball) {
        const Vec3 position = ball->DrawnPosition();
        const float distance = glm::distance(node->Position(), position) / UNIT_DISTANCE;
        CheckPosition();
        if (!ball->IsHolded()) {
            node->LookAt(position);
            if (distance > 0) fov = Lerp(fov, LONG_FOCUS / distance, distance * Time::Delta() / 2);
        } else {
            fov = Lerp(fov, SHORT_FOCUS, distance * Time::Delta() / 4);
            if (std::abs(position.x) < NEAR_THE_STUMPS && position.z > NEAR_THE_STUMPS) SetDefaultRotation();
        }
    }
    fov = std::clamp(fov, SHORT_FOCUS, LONG_FOCUS);
}

}  // namespace game
