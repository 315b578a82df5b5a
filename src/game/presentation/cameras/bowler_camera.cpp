/*
 * Moves the one match camera between fixed views and animates it during a delivery. `Enable` picks
 * `camType` from who is batting and the player's saved preference, and the later calls depend on
 * that choice: the lens moves and the shake run only in the broadcast view. `Place` sets a view at
 * once, while `MoveLens` and `Shake` work through tweens on the camera's node.
 */
#include "game/presentation/cameras/bowler_camera.h"

#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "game/batting/batsman.h"
#include "game/batting/batting_controller.h"
#include "game/batting/swipe_controller.h"
#include "game/bowling/bowling_types.h"
#include "game/data/game_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_controller.h"
#include "game/match/match_manager.h"

namespace game {
namespace {

constexpr world::View LEFT_HANDERS_VIEW{{4, 10, 125}, {0, 182, 0.5f}, 55};
/// From where the bowler stands.
constexpr world::View OVER_THE_SHOULDER{{-2, 22, -24}, {6, 0, 0}, 55};

// The long lens closes in on the batsman as the ball travels, and leans towards the side it came from.
constexpr float DELIVERY_PITCH = 7.7f;
// Turns the camera sideways; `PlayBowlingAnimation` negates it for a ball from the left.
constexpr float DELIVERY_LEAN = 0.08f;
constexpr float DELIVERY_FOV = 4.2f;
constexpr float PACE_MOVE_TIME = 0.6f;
constexpr float SPIN_MOVE_TIME = 1;

constexpr Vec3 PITCH_TARGET_ROTATION{8.2f, 0, 0};
constexpr float PITCH_TARGET_FOV = 3.6f;
constexpr float PITCH_TARGET_TIME = 0.5f;

constexpr float SHAKE_TIME = 0.4f;
// Full sine waves within one shake. A whole number makes the wave zero at both ends.
constexpr float SHAKE_SWINGS = 5;
constexpr float SHAKE_HEIGHT = 1.5f;

}  // namespace

bool IsBattingInProView(const MatchScene& scene) {
    using namespace GameData;
    return !scene.matchManager->IsAITeamBatting() &&
           Preferences::GetInt(PREFS_BATSMAN_CAM_ID, BATSMAN_PRO_CAM) == BATSMAN_PRO_CAM;
}

Ref<BowlerCamera> BowlerCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("BowlerCamera");
    const Ref<BowlerCamera> created = node->Add<BowlerCamera>(AddGroundCamera(*node));
    // `home` must be set before a later `Enable`, because the batting views are placed under it.
    created->home = parent;
    created->Place(parent, world::DUEL_VIEW);
    return created;
}

void BowlerCamera::Enable(bool enable) {
    SetActive(enable);
    const bool isBehindBatsman = IsBattingInProView(scene);
    const bool isOnBowler = scene.matchManager->IsAITeamBatting() &&
                            Preferences::GetInt(GameData::PREFS_BOWLER_CAM_ID,
                                                GameData::BOWLER_BROADCAST_CAM) == GameData::BOWLER_PRO_CAM;
    // The two pro views exclude each other, since one needs the computer to be batting and the
    // other needs it not to be.
    camType = isBehindBatsman ? CameraPos::BATSMAN_PRO_CAM
              : isOnBowler    ? CameraPos::BOWLER_PRO_CAM
                              : CameraPos::BATSMAN_BROADCAST_CAM;
    SwipeController::ReverseSwipeAngle(isBehindBatsman);
    // The bowler's pro view also starts from the broadcast placement here; the camera goes behind
    // the bowler when `PlayBowlingAnimation` runs.
    isBehindBatsman ? SetProCamProperties() : SetBroadCastCamProperties();
}

void BowlerCamera::Place(Ref<Node> parent, const world::View& view) {
    // A tween still running would overwrite the new pose on its next step.
    StopTweens(node);
    // The camera may be hanging from the bowler's node after the last delivery, so it is moved
    // back when the parent differs.
    if (node->Parent() != parent) node->SetParent(parent, Node::Keep::LocalPose);
    node->SetLocalPosition(view.position);
    node->SetLocalRotation(Euler(view.rotation));
    camera->fieldOfView = view.fieldOfView;
}

void BowlerCamera::SetProCamProperties() {
    const Ref<Batsman> striker = scene.battingController->GetStriker();
    // Without a striker yet, the right-hander's view is used.
    Place(home, striker && striker->IsLeftHand() ? LEFT_HANDERS_VIEW : world::DUEL_VIEW);
}

void BowlerCamera::SetBroadCastCamProperties() {
    Place(home, world::BROADCAST_VIEW);
}

void BowlerCamera::SetBowlerProCamProperties() {
    Place(scene.fielderController->GetBowler()->node, OVER_THE_SHOULDER);
}

void BowlerCamera::PlayBowlingAnimation(BowlingType bowlingType, BowlingSide bowlingSide) {
    // Done per delivery, so the camera follows whoever is bowling now. `MoveLens` then returns at
    // once for this view.
    if (camType == CameraPos::BOWLER_PRO_CAM) SetBowlerProCamProperties();
    MoveLens({DELIVERY_PITCH, bowlingSide == BowlingSide::Left ? -DELIVERY_LEAN : DELIVERY_LEAN, 0},
             DELIVERY_FOV, IsSpin(bowlingType) ? SPIN_MOVE_TIME : PACE_MOVE_TIME);
}

void BowlerCamera::FocusPitchTargetSelection() {
    MoveLens(PITCH_TARGET_ROTATION, PITCH_TARGET_FOV, PITCH_TARGET_TIME);
}

void BowlerCamera::MoveLens(Vec3 rotation, float fov, float seconds) {
    if (camType != CameraPos::BATSMAN_BROADCAST_CAM) return;
    StopTweens(node);
    // The start is captured when the move begins, so a move that interrupts another continues from
    // where the lens stands.
    const auto apply = [=, this, fromRotation = node->LocalRotation(),
                        fromFov = camera->fieldOfView](float share) {
        node->SetLocalRotation(Slerp(fromRotation, Euler(rotation), share));
        camera->fieldOfView = Lerp(fromFov, fov, share);
    };
    TweenValue(node, 0, 1, apply, {.time = seconds, .ease = Ease::InOutSine});
}

void BowlerCamera::Shake() {
    if (camType != CameraPos::BATSMAN_BROADCAST_CAM) return;
    const auto apply = [this](float left) {
        // `left` runs from 1 to 0, so the swings fade out and the camera ends exactly on the
        // broadcast position. At 0.95 the sine of 9.5 pi is -1, giving 1.5 * 0.95 * -1, about
        // -1.43.
        const float offset = SHAKE_HEIGHT * left * std::sin(left * SHAKE_SWINGS * 2 * PI);
        node->SetLocalPosition(world::BROADCAST_VIEW.position + AXIS_UP * offset);
    };
    TweenValue(node, 1, 0, apply, {.time = SHAKE_TIME});
}

}  // namespace game
