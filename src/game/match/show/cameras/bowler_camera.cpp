#include "game/match/show/cameras/bowler_camera.h"

#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "game/match/play/batting/swipe_controller.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr world::View LEFT_HANDERS_VIEW{{4, 10, 125}, {0, 182, 0.5f}, 55};
/// From where the bowler stands.
constexpr world::View OVER_THE_SHOULDER{{-2, 22, -24}, {6, 0, 0}, 55};

/// One authored move for each kind of delivery and side of the wicket. Every move ends on the batsman: the
/// long lens tilts down the pitch and leans towards the side the ball comes from, more for a left-armer's
/// angle; the bowler's own view dips after the ball. Spin is slower through the air, so its moves are slower
/// too.
struct DeliveryMoves {
    /// Pitch and lean of the long lens from the far end, and its closing field of view.
    float pitch;
    float lean;
    float fov;
    /// Dip and turn of the bowler's own view, from over his shoulder.
    float dip;
    float turn;
    float bowlerFov;
    float seconds;
};

// clang-format off
constexpr DeliveryMoves DELIVERY_MOVES[] = {
    // pitch  lean   fov   dip  turn  bowlerFov seconds
    {7.7f,  0.08f, 4.2f, 3.0f, 1.0f, 47, 0.55f},  // right-arm fast
    {7.7f,  0.07f, 4.3f, 3.5f, 1.2f, 46, 0.65f},  // right-arm medium fast
    {7.7f,  0.12f, 4.2f, 3.0f, 1.8f, 47, 0.55f},  // left-arm fast
    {7.7f,  0.11f, 4.3f, 3.5f, 2.0f, 46, 0.65f},  // left-arm medium fast
    {8.0f,  0.05f, 4.0f, 5.0f, 0.6f, 44, 1.00f},  // right-arm off spin
    {8.0f,  0.06f, 3.9f, 5.5f, 0.8f, 43, 1.05f},  // right-arm leg spin
    {8.0f,  0.09f, 4.0f, 5.0f, 1.4f, 44, 1.00f},  // left-arm off spin
    {8.0f,  0.10f, 3.9f, 5.5f, 1.6f, 43, 1.05f},  // left-arm leg spin
};
// clang-format on

constexpr Vec3 PITCH_TARGET_ROTATION{8.2f, 0, 0};
constexpr float PITCH_TARGET_FOV = 3.6f;
constexpr float PITCH_TARGET_TIME = 0.5f;

constexpr float SHAKE_TIME = 0.4f;
constexpr float SHAKE_SWINGS = 5;
constexpr float SHAKE_HEIGHT = 1.5f;

}  // namespace

bool IsBattingInProView(const MatchShow& scene) {
    using namespace GameData;
    return !scene.facts.IsAITeamBatting() &&
           Preferences::GetInt(PREFS_BATSMAN_CAM_ID, BATSMAN_PRO_CAM) == BATSMAN_PRO_CAM;
}

Ref<BowlerCamera> BowlerCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("BowlerCamera");
    const Ref<BowlerCamera> created = node->Add<BowlerCamera>(AddGroundCamera(*node));
    created->home = parent;
    created->Place(parent, world::DUEL_VIEW);
    return created;
}

void BowlerCamera::Enable(bool enable) {
    SetActive(enable);
    const bool isBehindBatsman = IsBattingInProView(scene);
    const bool isOnBowler = scene.facts.IsAITeamBatting() &&
                            Preferences::GetInt(GameData::PREFS_BOWLER_CAM_ID,
                                                GameData::BOWLER_BROADCAST_CAM) == GameData::BOWLER_PRO_CAM;
    camType = isBehindBatsman ? CameraPos::BATSMAN_PRO_CAM
              : isOnBowler    ? CameraPos::BOWLER_PRO_CAM
                              : CameraPos::BATSMAN_BROADCAST_CAM;
    SwipeController::ReverseSwipeAngle(isBehindBatsman);
    isBehindBatsman ? SetProCamProperties() : SetBroadCastCamProperties();
}

void BowlerCamera::Place(Ref<Node> parent, const world::View& view) {
    StopTweens(node);
    if (node->Parent() != parent) node->SetParent(parent, Node::Keep::LocalPose);
    node->SetLocalPosition(view.position);
    node->SetLocalRotation(Euler(view.rotation));
    camera->fieldOfView = view.fieldOfView;
}

void BowlerCamera::SetProCamProperties() {
    const Ref<Batsman> striker = scene.battingController->GetStriker();
    Place(home, striker && striker->IsLeftHand() ? LEFT_HANDERS_VIEW : world::DUEL_VIEW);
}

void BowlerCamera::SetBroadCastCamProperties() {
    Place(home, world::BROADCAST_VIEW);
}

void BowlerCamera::SetBowlerProCamProperties() {
    Place(scene.fielderController->GetBowler()->node, OVER_THE_SHOULDER);
}

BowlerCamera::DeliveryMove BowlerCamera::DeliveryMoveOf(BowlingType bowlingType, BowlingSide bowlingSide,
                                                        CameraPos camType) {
    const auto type = static_cast<size_t>(bowlingType);
    if (type >= std::size(DELIVERY_MOVES) || camType == CameraPos::BATSMAN_PRO_CAM) return {};
    const DeliveryMoves& move = DELIVERY_MOVES[type];
    const float side = bowlingSide == BowlingSide::Left ? -1 : 1;
    if (camType == CameraPos::BOWLER_PRO_CAM) {
        return {OVER_THE_SHOULDER.rotation + Vec3(move.dip, side * move.turn, 0), move.bowlerFov,
                move.seconds};
    }
    return {{move.pitch, side * move.lean, 0}, move.fov, move.seconds};
}

void BowlerCamera::PlayBowlingAnimation(BowlingType bowlingType, BowlingSide bowlingSide) {
    if (camType == CameraPos::BOWLER_PRO_CAM) SetBowlerProCamProperties();
    const DeliveryMove move = DeliveryMoveOf(bowlingType, bowlingSide, camType);
    if (move.seconds > 0) MoveLens(move.rotation, move.fov, move.seconds);
}

void BowlerCamera::FocusPitchTargetSelection() {
    MoveLens(PITCH_TARGET_ROTATION, PITCH_TARGET_FOV, PITCH_TARGET_TIME);
}

void BowlerCamera::MoveLens(Vec3 rotation, float fov, float seconds) {
    if (camType == CameraPos::BATSMAN_PRO_CAM) return;
    StopTweens(node);
    const auto apply = [=, this, fromRotation = node->LocalRotation(),
                        fromFov = camera->fieldOfView](float share) {
        node->SetLocalRotation(Slerp(fromRotation, Euler(rotation), share));
        camera->fieldOfView = Lerp(fromFov, fov, share);
    };
    TweenValue(node, 0, 1, apply, {.time = seconds, .ease = Ease::InOutSine});
}

void BowlerCamera::Shake() {
    if (camType == CameraPos::BATSMAN_PRO_CAM) return;
    const Vec3 rest = camType == CameraPos::BOWLER_PRO_CAM && node->Parent() != home
                          ? OVER_THE_SHOULDER.position
                          : world::BROADCAST_VIEW.position;
    const auto apply = [this, rest](float left) {
        const float offset = SHAKE_HEIGHT * left * std::sin(left * SHAKE_SWINGS * 2 * PI);
        node->SetLocalPosition(rest + AXIS_UP * offset);
    };
    TweenValue(node, 1, 0, apply, {.time = SHAKE_TIME});
}

}  // namespace game
