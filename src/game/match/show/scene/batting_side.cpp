// Builds the batting side of the match scene: the two batsmen, the creases, and the controls and meters.
#include "engine/physics/collider.h"
#include "engine/ui/layout.h"
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/batting/keyboard_controller.h"
#include "game/match/play/controls/joystick_controller.h"
#include "game/match/play/controls/visual_joystick_controller.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/ai_batting_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/hud/batsman_selector.h"
#include "game/match/show/hud/confidence_meter_ui.h"
#include "game/match/show/hud/shot_indicator.h"

namespace game {
namespace {

constexpr uint32_t BATSMEN = LayerMask(CreaseDetector::BATSMAN_LAYER);
constexpr Vec3 CREASE_SIZE{80, 40, 40};
constexpr float LIMB_RADIUS = 1;

/// Beside the bowler's stumps, on the side that the bowler is not using.
constexpr float NON_STRIKER_X = 11;
constexpr float NON_STRIKER_Z = -92;
/// Where the two tracks cross each crease, either side of the stumps: the batsmen run on opposite sides
/// of the pitch, out of the bowler's way, so they never meet.
constexpr float STRIKER_END_TRACK_X = 7;
constexpr float BOWLER_END_TRACK_X = 11;
/// He pulls up this far beyond the crease.
constexpr float REACH_DEPTH = 4;

/// Bones, with the tags that the creases know them by.
constexpr std::pair<std::string_view, std::string_view> LIMBS[] = {
    {"ground", "body"},     {"bat_tip", "bat"},    {"hand_l", "leftArm"},
    {"hand_r", "rightArm"}, {"foot_l", "leftLeg"}, {"foot_r", "rightLeg"}};

Ref<CreaseDetector> AddCrease(Node& side, float creaseZ) {
    const Ref<Node> crease =
        side.AddChild("Crease", {0, 0, creaseZ + std::copysign(CREASE_SIZE.z / 2, creaseZ)});
    crease->layer = CreaseDetector::BATSMAN_LAYER;
    crease->Add<Trigger>(BoxShape{CREASE_SIZE})->layerMask = BATSMEN;
    return crease->Add<CreaseDetector>();
}

/// A part of him that the creases notice.
void AddLimb(Node& bone, std::string_view tag) {
    const Ref<Node> limb = bone.AddChild("Limb");
    limb->tag = tag;
    limb->layer = CreaseDetector::BATSMAN_LAYER;
    limb->Add<Body>(LIMB_RADIUS)->layerMask = BATSMEN;
}

/// For a bowler on the left. A bowler on the other side swaps the tracks over and takes the other place
/// beside his stumps, so both layouts come from this one.
void AddPlaces(Node& side) {
    const auto place = [&](std::string name, Vec3 position, float yaw) {
        side.AddChild(std::move(name))->SetPose(position, {0, yaw, 0});
    };
    place("strikerPlace", world::STRIKER, world::STRIKER_YAW);
    place("nonStrikerPlaceLeft", {-NON_STRIKER_X, 0, NON_STRIKER_Z}, 0);
    place("nonStrikerPlaceRight", {NON_STRIKER_X, 0, NON_STRIKER_Z}, 0);

    const auto crease = [&](std::string track, std::string end, Vec3 point) {
        place(track + "Crease" + end, point, 0);
        place(track + "Reach" + end, point + AXIS_FORWARD * std::copysign(REACH_DEPTH, point.z), 0);
    };
    const float atStriker = world::CREASE_Z;
    crease("striker", "Begin", {-STRIKER_END_TRACK_X, 0, atStriker});
    crease("striker", "End", {-BOWLER_END_TRACK_X, 0, -atStriker});
    crease("nonStriker", "Begin", {BOWLER_END_TRACK_X, 0, -atStriker});
    crease("nonStriker", "End", {STRIKER_END_TRACK_X, 0, atStriker});
}

Ref<Batsman> AddBatsman(Ref<Node> side, Batsman::Destination end) {
    const Ref<Figure> figure = Figure::Create(side, Figure::Outfit::Batsman);
    for (const auto& [bone, tag] : LIMBS) AddLimb(*figure->Bone(bone), tag);
    const Ref<Batsman> batsman = figure->node->Add<Batsman>(end);
    figure->node->Add<AIBatsman>(batsman);
    return batsman;
}

}  // namespace

void AddBattingSide(MatchShow& scene) {
    const Ref<Node> side = scene.gameScene->AddChild("Batting");
    const Ref<Node> hud = LoadLayout("match/batting_hud");
    const Ref<Node> selection = LoadLayout("match/batsman_selector");
    scene.gameUI.push_back(hud);
    AddPlaces(*side);

    const Ref<BattingController> batting = scene.battingController = side->Add<BattingController>();
    batting->parts = {
        .batsman1 = AddBatsman(side, Batsman::Destination::StrikerPoint),
        .batsman2 = AddBatsman(side, Batsman::Destination::NonStrikerPoint),
        .aiBattingController = side->Add<AIBattingController>(),
        .selector = selection->GetInChildren<BatsmanSelector>(),
        .controls = hud->GetInChildren<BattingControls>(),
        .strikerCreaseDetector = AddCrease(*side, world::CREASE_Z),
        .nonStrikerCreaseDetector = AddCrease(*side, -world::CREASE_Z),
    };
    batting->parts.controls->onPressed.Add(batting.Get(), [batting = batting.Get()](ShotSide side) {
        batting->OnDirectionButtonClick(side == ShotSide::Left);
    });

    scene.shotIndicator = hud->GetInChildren<ShotIndicator>();
    scene.confidenceMeter = side->Add<ConfidenceMeter>(hud->GetInChildren<ConfidenceMeterUI>());
    scene.joystickController = side->Add<JoystickController>(batting);
    side->Add<KeyBoardController>(batting);
    scene.visualJoystickController = hud->GetInChildren<VisualJoystickController>();
    scene.visualJoystickController->joystickController = scene.joystickController;
}

}  // namespace game
