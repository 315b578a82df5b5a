#include "game/match/show/cameras/cut_scene_camera.h"

#include "base/random.h"
#include "engine/render/camera.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting_controller.h"
#include "game/match/play/sides/fielder_controller.h"
#include "game/match/show/cameras/camera_move.h"

namespace game {
namespace {

using Shot = CutSceneCamera::Shot;

enum class Subject { Ground, Striker, Bowler, Dugout, Commentary };

// The duel's shots of one man film him from his side, with the stand across the ground behind him. From in
// front, the scoreboard and the welcome board high at that end would stand across the top of the picture: cut
// off by its edge and under the score's pills. They are too high to show whole above a man of that size at
// every ground, so the moves keep them out of the picture.
/// Far enough back that the whole man stands between the top of the screen and the caption under him.
constexpr CameraMove INTRO[] = {{{100, 64, 10, 9}, {90, 60, 10, 9}, 4.6f},
                                {{-100, 64, 10, 9}, {-90, 60, 10, 9}, 4.6f}};
constexpr CameraMove CELEBRATION[] = {{{100, 46, 16, 11}, {85, 40, 16, 11}, 4.6f},
                                      {{82, 40, 16, 11}, {98, 46, 15, 11}, 4.6f}};
constexpr CameraMove RELAXING[] = {{{-80, 52, 16, 9}, {-100, 44, 16, 9}, 7.5f},
                                   {{100, 44, 16, 9}, {80, 52, 16, 9}, 7.5f}};
constexpr CameraMove ROUND_THE_GROUND[] = {{{-25, 620, 170, 85}, {335, 620, 170, 85}, 110, true}};
constexpr CameraMove ONE_MAN[] = {{{-25, 48, 9, 10}, {15, 36, 11, 11}, 6}};
constexpr CameraMove CLOSE_UP[] = {{{15, 26, 15, 15}, {0, 20, 15.5f, 15.5f}, 4}};
constexpr CameraMove FROM_ABOVE[] = {{{20, 40, 30, 8}, {-20, 55, 38, 6}, 6}};
constexpr CameraMove FROM_BELOW[] = {{{-30, 30, 3, 13}, {25, 26, 4, 14}, 6}};
constexpr CameraMove GROUP[] = {{{-30, 120, 16, 9}, {10, 90, 22, 9}, 6},
                                {{35, 85, 10, 10}, {0, 115, 24, 9}, 6}};
constexpr CameraMove DOWN_THE_PITCH[] = {{{180, 210, 50, 0}, {170, 130, 26, 0}, 6}};
/// In front of the commentary box, both voices in the frame; the other language's desk from its other side.
constexpr CameraMove AT_THE_DESK[] = {{{-14, 42, 12, 8}, {-6, 36, 11, 8}, 6}};
constexpr CameraMove AT_THE_OTHER_DESK[] = {{{14, 42, 12, 8}, {6, 36, 11, 8}, 6}};

struct ShotPlan {
    Shot shot;
    Subject subject;
    std::span<const CameraMove> moves;
    float fov;
    /// How far the camera sits above its dolly.
    float lift = 0;
};

constexpr ShotPlan SHOTS[] = {
    {Shot::BowlerIntro, Subject::Bowler, INTRO, 40},
    {Shot::BowlerWicketCelebration, Subject::Bowler, CELEBRATION, 40},
    {Shot::StrikerRelaxing, Subject::Striker, RELAXING, 35, 2},
    {Shot::GroundCompleteView, Subject::Ground, ROUND_THE_GROUND, 50},
    {Shot::DRSBatsmenFocus, Subject::Striker, ONE_MAN, 35},
    {Shot::DRSFieldersFocus, Subject::Bowler, ONE_MAN, 35},
    {Shot::DRSBatsmenCloseUp, Subject::Striker, CLOSE_UP, 30},
    {Shot::DRSFieldersCloseUp, Subject::Bowler, CLOSE_UP, 30},
    {Shot::FieldersEntry, Subject::Ground, GROUP, 50},
    {Shot::BatsmenEntry, Subject::Ground, ONE_MAN, 50},
    {Shot::BatsmanEnter, Subject::Ground, FROM_BELOW, 50},
    {Shot::RetireBatsmanEnter, Subject::Ground, GROUP, 50},
    {Shot::RetireBatsmanExit, Subject::Ground, GROUP, 50},
    {Shot::BatsmanExitShame, Subject::Ground, FROM_ABOVE, 50},
    {Shot::BatsmanExitFrustrated, Subject::Ground, ONE_MAN, 50},
    {Shot::BatsmanExitProud, Subject::Ground, FROM_BELOW, 50},
    {Shot::BatsmenDiscussion, Subject::Ground, ONE_MAN, 50},
    {Shot::BowlerSledgingBatsman, Subject::Bowler, ONE_MAN, 50},
    {Shot::FocusPitchForMatchInfo, Subject::Ground, DOWN_THE_PITCH, 40},
    {Shot::FocusRainCover, Subject::Ground, DOWN_THE_PITCH, 60},
    {Shot::PlayersExit_Neutral, Subject::Ground, GROUP, 50},
    {Shot::PlayersExit_BattingTeamWon, Subject::Striker, FROM_BELOW, 50},
    {Shot::PlayersExit_BowlingTeamWon, Subject::Ground, GROUP, 50},
    {Shot::PlayersExit_HandShake, Subject::Ground, GROUP, 50},
    {Shot::PlayersExit_Rain, Subject::Ground, GROUP, 35},
    {Shot::BatsmanShowOff_HalfCentury, Subject::Striker, ONE_MAN, 50},
    {Shot::BatsmanShowOff_FullCentury, Subject::Striker, FROM_BELOW, 50},
    {Shot::BowlerShowOff_HatrickWickets, Subject::Bowler, FROM_BELOW, 70},
    {Shot::CheerLeadersDanceFocus, Subject::Dugout, ONE_MAN, 50},
    {Shot::DugoutFocus, Subject::Dugout, GROUP, 50},
    {Shot::CommentaryFocusEnglish, Subject::Commentary, AT_THE_DESK, 40},
    {Shot::CommentaryFocusHindi, Subject::Commentary, AT_THE_OTHER_DESK, 40},
};

Ref<Node> NodeOf(Subject subject, const MatchShow& scene, Ref<Node> commentaryBox) {
    switch (subject) {
        case Subject::Commentary: return commentaryBox;
        case Subject::Striker: return scene.battingController->GetStriker()->node;
        case Subject::Bowler: return scene.fielderController->GetBowler()->node;
        case Subject::Dugout: return scene.dugout;
        case Subject::Ground: break;
    }
    return nullptr;
}

/// Whether a man stands in the line of sight, close enough to hide part of the one it is aimed at.
bool Blocks(Vec3 eye, Vec3 aim, Vec3 other) {
    constexpr float BODY_RADIUS = 6;
    const Vec2 from{eye.x, eye.z}, to{aim.x, aim.z}, at{other.x, other.z};
    const Vec2 sight = to - from;
    const float along = glm::dot(at - from, sight) / glm::dot(sight, sight);
    return along > 0 && along < 1 && glm::distance(from + sight * along, at) < BODY_RADIUS;
}

}  // namespace

Ref<CutSceneCamera> CutSceneCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("CutSceneCamera");
    node->SetActive(false);
    return node->Add<CutSceneCamera>(AddGroundCamera(*node->AddChild("Lens")), node->Add<Dolly>());
}

void CutSceneCamera::Play(Shot shot) {
    Play(shot, NodeOf(std::ranges::find(SHOTS, shot, &ShotPlan::shot)->subject, scene, commentaryBox));
}

void CutSceneCamera::Play(Shot shot, Ref<Node> subject) {
    const ShotPlan& plan = *std::ranges::find(SHOTS, shot, &ShotPlan::shot);
    CameraMove move = Random().Pick(plan.moves);
    // The non-striker stands across the stumps from the bowler, so the bowler is filmed from his own side.
    if (shot == Shot::BowlerWicketCelebration && subject->Position().x * subject->Right().x < 0) {
        move.from.angle = -move.from.angle;
        move.to.angle = -move.to.angle;
    }
    dolly->Play(move, subject);
    camera->node->SetLocalPosition(AXIS_UP * plan.lift);
    camera->node->SetLocalRotation(NO_ROTATION);
    camera->fieldOfView = plan.fov;
}

void CutSceneCamera::BatsmanExit(BatsmanMood mood) {
    Play(mood == BatsmanMood::Shame   ? Shot::BatsmanExitShame
         : mood == BatsmanMood::Proud ? Shot::BatsmanExitProud
                                      : Shot::BatsmanExitFrustrated);
}

void CutSceneCamera::PlayerNotHappy(Ref<Node> player, Ref<Node> lookTarget) {
    StandBefore(*player, *lookTarget, {0, 10, 20}, 40);
}

void CutSceneCamera::BowlerFieldSetup(Ref<Node> player, Ref<Node> lookTarget) {
    StandBefore(*player, *lookTarget, {0, 15, 40}, 40);
}

void CutSceneCamera::CaptainBowlerDiscussion(Ref<Node> stage, Ref<Node> lookTarget) {
    // The camera stands on the stage itself.
    dolly->Stop();
    LookAt(stage->Position(), lookTarget->Position(), 25);
}

void CutSceneCamera::FaceToFace(const Node& one, const Node& other) {
    constexpr float SIDE = 40, HEIGHT = 12, AIM = 10, FOV = 32;
    const Vec3 middle = (one.Position() + other.Position()) * 0.5f;
    const Vec3 across = glm::normalize(glm::cross(AXIS_UP, other.Position() - one.Position()));
    dolly->Stop();
    LookAt(WithY(middle + across * SIDE, HEIGHT), WithY(middle, AIM), FOV);
}

void CutSceneCamera::StandBefore(const Node& player, const Node& lookTarget, Vec3 offset, float fov) {
    constexpr float AIM_SHARE = 0.85f;
    // Straight in front first; then further round him either way, until nobody stands in between.
    constexpr float TURNS[] = {0, 30, -30, 60, -60, 90, -90};
    constexpr float HIS_OWN = 3;
    const Vec3 aim = Lerp(player.Position(), lookTarget.Position(), AIM_SHARE);
    std::vector<Vec3> others;
    for (const Ref<Figure>& figure : FindAllOfType<Figure>()) {
        const Vec3 at = figure->node->Position();
        if (glm::distance(WithY(at, 0), WithY(player.Position(), 0)) > HIS_OWN) others.push_back(at);
    }
    Vec3 eye = player.Position() + player.Rotation() * offset;
    for (const float turn : TURNS) {
        const Vec3 candidate = player.Position() + player.Rotation() * (Euler({0, turn, 0}) * offset);
        if (std::ranges::none_of(others, [&](Vec3 other) { return Blocks(candidate, aim, other); })) {
            eye = candidate;
            break;
        }
    }
    dolly->Stop();
    LookAt(eye, aim, fov);
}

}  // namespace game
