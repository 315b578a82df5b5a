/*
 * Frames cut scenes in two ways. A moving shot finds its row in SHOTS, picks one of the row's
 * clips at random and gives it to the dolly, which carries the node while a child node holds the
 * lens. A still shot works out an eye and an aim from the staging table and calls LookAt. Still
 * shots stop the dolly first, or its next update would go on moving the camera.
 */
#include "game/match/show/cameras/cut_scene_camera.h"

#include "base/random.h"
#include "engine/render/camera.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_move.h"
#include "game/match/show/core/staging_table.h"

namespace game {
namespace {

using Shot = CutSceneCamera::Shot;

// Whom a shot follows when the caller names nobody.
enum class Subject { Ground, Striker, Bowler, Dugout, Commentary };

/// The shots' clip lists, by the names of the camera table.
const std::vector<CameraMove>& Clips(const std::string& list) {
    // Read on first use and kept for the whole run, so the returned references stay valid. A list
    // name that is not in the table makes at() throw.
    static const auto lists = ReadTableOnce("tables/cut_scene_cameras.txt", ReadCameraClips);
    return lists.at(list);
}

/// Where the camera stands for the shots placed about one or two men.
struct Placed {
    // The offsets are in the frame of the man or stage, and turn with his rotation.
    Vec3 notHappyOffset{0}, fieldSettingOffset{0}, discussionOffset{0};
    float notHappyFov = 0, fieldSettingFov = 0, discussionFov = 0;
    float faceToFaceSide = 0, faceToFaceHeight = 0, faceToFaceAim = 0, faceToFaceFov = 0;
};

Placed ReadPlaced(std::string_view text, std::string_view file) {
    StagingTable table(text, file);
    // The fields must stay in the order Placed declares them, as designated initialisers require.
    const Placed placed{.notHappyOffset = table.Triple("not happy offset"),
                        .fieldSettingOffset = table.Triple("field setting offset"),
                        .discussionOffset = table.Triple("discussion offset"),
                        .notHappyFov = table.Number("not happy fov"),
                        .fieldSettingFov = table.Number("field setting fov"),
                        .discussionFov = table.Number("discussion fov"),
                        .faceToFaceSide = table.Number("face to face side"),
                        .faceToFaceHeight = table.Number("face to face height"),
                        .faceToFaceAim = table.Number("face to face aim"),
                        .faceToFaceFov = table.Number("face to face fov")};
    table.Done();
    return placed;
}

const Placed& ThePlaced() {
    // Loaded by the first still shot that needs it, so a bad table shows up there and not at
    // start-up.
    static const Placed placed = ReadTableOnce("tables/cut_scene_camera_staging.txt", ReadPlaced);
    return placed;
}

struct ShotPlan {
    Shot shot;
    Subject subject;
    /// Of the camera table.
    const char* clips;
    float fov;
    /// How far the camera sits above its dolly.
    float lift = 0;
};

// Every Shot needs a row, because the lookups use what they find without testing for the end. Clip
// lists are shared: a change to "oneMan" in the table alters each shot that names it.
constexpr ShotPlan SHOTS[] = {
    {Shot::BowlerIntro, Subject::Bowler, "intro", 40},
    {Shot::BowlerWicketCelebration, Subject::Bowler, "celebration", 40},
    {Shot::StrikerRelaxing, Subject::Striker, "relaxing", 35, 2},
    {Shot::GroundCompleteView, Subject::Ground, "roundTheGround", 50},
    {Shot::DRSBatsmenFocus, Subject::Striker, "oneMan", 35},
    {Shot::DRSFieldersFocus, Subject::Bowler, "oneMan", 35},
    {Shot::DRSBatsmenCloseUp, Subject::Striker, "closeUp", 30},
    {Shot::DRSFieldersCloseUp, Subject::Bowler, "closeUp", 30},
    {Shot::FieldersEntry, Subject::Ground, "group", 50},
    {Shot::BatsmenEntry, Subject::Ground, "oneMan", 50},
    {Shot::BatsmanEnter, Subject::Ground, "fromBelow", 50},
    {Shot::RetireBatsmanEnter, Subject::Ground, "group", 50},
    {Shot::RetireBatsmanExit, Subject::Ground, "group", 50},
    {Shot::BatsmanExitShame, Subject::Ground, "fromAbove", 50},
    {Shot::BatsmanExitFrustrated, Subject::Ground, "oneMan", 50},
    {Shot::BatsmanExitProud, Subject::Ground, "fromBelow", 50},
    {Shot::BatsmenDiscussion, Subject::Ground, "oneMan", 50},
    {Shot::BowlerSledgingBatsman, Subject::Bowler, "oneMan", 50},
    {Shot::FocusPitchForMatchInfo, Subject::Ground, "downThePitch", 40},
    {Shot::FocusRainCover, Subject::Ground, "downThePitch", 60},
    {Shot::PlayersExit_Neutral, Subject::Ground, "group", 50},
    {Shot::PlayersExit_BattingTeamWon, Subject::Striker, "fromBelow", 50},
    {Shot::PlayersExit_BowlingTeamWon, Subject::Ground, "group", 50},
    {Shot::PlayersExit_HandShake, Subject::Ground, "group", 50},
    {Shot::PlayersExit_Rain, Subject::Ground, "group", 35},
    {Shot::BatsmanShowOff_HalfCentury, Subject::Striker, "oneMan", 50},
    {Shot::BatsmanShowOff_FullCentury, Subject::Striker, "fromBelow", 50},
    {Shot::BowlerShowOff_HatrickWickets, Subject::Bowler, "fromBelow", 70},
    {Shot::CheerLeadersDanceFocus, Subject::Dugout, "oneMan", 50},
    {Shot::DugoutFocus, Subject::Dugout, "group", 50},
    {Shot::CommentaryFocusEnglish, Subject::Commentary, "atTheDesk", 45},
    {Shot::CommentaryFocusHindi, Subject::Commentary, "atTheOtherDesk", 45},
};

/// Of the way from a man (or a stage) to what the camera is to look at, where it aims.
constexpr float AIM_SHARE = 0.85f;

// The striker and bowler are looked up when the shot starts, and the shot stays with that man even
// if the roles change while it runs. Null, as for the ground, makes the dolly move about the
// middle.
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
    // The share of the way from eye to aim at which the other man is nearest to the line, seen
    // from above. With the eye at (0, 0) and the aim at (0, 20), a man at (4, 10) gives 0.5 and
    // stands 4 away, so he blocks; at (7, 10) he is clear.
    const float along = glm::dot(at - from, sight) / glm::dot(sight, sight);
    // Men behind the eye or beyond the aim do not count. Were eye and aim the same point from
    // above, the share would be no number, and the answer false.
    return along > 0 && along < 1 && glm::distance(from + sight * along, at) < BODY_RADIUS;
}

}  // namespace

Ref<CutSceneCamera> CutSceneCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("CutSceneCamera");
    node->SetActive(false);
    // The dolly sits on the outer node and the camera on its child, so the lens can be raised
    // without disturbing the dolly's path.
    return node->Add<CutSceneCamera>(AddGroundCamera(*node->AddChild("Lens")), node->Add<Dolly>());
}

void CutSceneCamera::Play(Shot shot) {
    Play(shot, NodeOf(std::ranges::find(SHOTS, shot, &ShotPlan::shot)->subject, scene, commentaryBox));
}

// The subject may be null except for BowlerWicketCelebration, which reads his position.
void CutSceneCamera::Play(Shot shot, Ref<Node> subject) {
    const ShotPlan& plan = *std::ranges::find(SHOTS, shot, &ShotPlan::shot);
    // A copy, so that mirroring it below leaves the shared clip as it was.
    CameraMove move = Random().Pick(Clips(plan.clips));
    // The non-striker stands across the stumps from the bowler, so the bowler is filmed from his own side.
    if (shot == Shot::BowlerWicketCelebration && subject->Position().x * subject->Right().x < 0) {
        // At x = -5 with a right hand pointing along +x the product is -5, and a clip running from
        // 30 to 50 degrees runs from -30 to -50 instead.
        move.from.angle = -move.from.angle;
        move.to.angle = -move.to.angle;
    }
    dolly->Play(move, subject);
    Frame(plan.lift, plan.fov);
}

// Clearing the lens's own rotation leaves the aiming to the dolly. The lift shifts the whole line
// of sight and does not tilt it.
void CutSceneCamera::Frame(float lift, float fov) {
    camera->node->SetLocalPosition(AXIS_UP * lift);
    camera->node->SetLocalRotation(NO_ROTATION);
    camera->fieldOfView = fov;
}

void CutSceneCamera::BatsmanExit(BatsmanMood mood) {
    switch (mood) {
        case BatsmanMood::Shame: return Play(Shot::BatsmanExitShame);
        case BatsmanMood::Frustrated: return Play(Shot::BatsmanExitFrustrated);
        case BatsmanMood::Proud: return Play(Shot::BatsmanExitProud);
    }
    // A mood of no kind has no move: the camera stays where it is, framed as for the walk-off.
    const ShotPlan& walkOff = *std::ranges::find(SHOTS, Shot::BatsmanExitFrustrated, &ShotPlan::shot);
    // Stopping leaves the node at its last place; the frame comes from the frustrated row, with no
    // lift and a field of view of 50.
    dolly->Stop();
    Frame(walkOff.lift, walkOff.fov);
}

void CutSceneCamera::PlayerNotHappy(Ref<Node> player, Ref<Node> lookTarget) {
    StandBefore(*player, *lookTarget, ThePlaced().notHappyOffset, ThePlaced().notHappyFov);
}

void CutSceneCamera::BowlerFieldSetup(Ref<Node> player, Ref<Node> lookTarget) {
    StandBefore(*player, *lookTarget, ThePlaced().fieldSettingOffset, ThePlaced().fieldSettingFov);
}

void CutSceneCamera::CaptainBowlerDiscussion(Ref<Node> stage, Ref<Node> lookTarget) {
    // In front of the stage as it is turned, looking most of the way from it to the pair.
    dolly->Stop();
    // With the pair 20 away from the stage, the aim falls 17 along the way. Unlike StandBefore,
    // this does not look for men in between.
    LookAt(stage->Position() + stage->Rotation() * ThePlaced().discussionOffset,
           Lerp(stage->Position(), lookTarget->Position(), AIM_SHARE), ThePlaced().discussionFov);
}

void CutSceneCamera::FaceToFace(const Node& one, const Node& other) {
    const Placed& placed = ThePlaced();
    const Vec3 middle = (one.Position() + other.Position()) * 0.5f;
    // A level direction square to the line between the two, so swapping them films from the
    // opposite side. They must not stand on the same spot, as there would then be no direction to
    // normalise.
    const Vec3 across = glm::normalize(glm::cross(AXIS_UP, other.Position() - one.Position()));
    dolly->Stop();
    // Both heights replace the men's own, so neither the camera nor its aim rises with them.
    LookAt(WithY(middle + across * placed.faceToFaceSide, placed.faceToFaceHeight),
           WithY(middle, placed.faceToFaceAim), placed.faceToFaceFov);
}

// Tries each turn in order and takes the first with a clear view, which keeps the camera as near
// to straight in front as it can be.
void CutSceneCamera::StandBefore(const Node& player, const Node& lookTarget, Vec3 offset, float fov) {
    // Straight in front first; then further round him either way, until nobody stands in between.
    constexpr float TURNS[] = {0, 30, -30, 60, -60, 90, -90};
    constexpr float HIS_OWN = 3;
    const Vec3 aim = Lerp(player.Position(), lookTarget.Position(), AIM_SHARE);
    std::vector<Vec3> others;
    for (const Ref<Figure>& figure : FindAllOfType<Figure>()) {
        const Vec3 at = figure->node->Position();
        // Any figure this close on the ground is taken for the player himself, who would otherwise
        // count among those in the way.
        if (glm::distance(WithY(at, 0), WithY(player.Position(), 0)) > HIS_OWN) others.push_back(at);
    }
    // Kept if every turn is blocked, so the shot then falls back on straight in front.
    Vec3 eye = player.Position() + player.Rotation() * offset;
    for (const float turn : TURNS) {
        // The turn is applied before the player's rotation, so it is measured from where he faces.
        // An offset of 20 ahead, turned by 30, becomes about 17.3 ahead and 10 to one side, at the
        // same height.
        const Vec3 candidate = player.Position() + player.Rotation() * (Euler({0, turn, 0}) * offset);
        // With nobody else about, this holds at once and the first turn, 0, is used.
        if (std::ranges::none_of(others, [&](Vec3 other) { return Blocks(candidate, aim, other); })) {
            eye = candidate;
            break;
        }
    }
    dolly->Stop();
    LookAt(eye, aim, fov);
}

}  // namespace game
