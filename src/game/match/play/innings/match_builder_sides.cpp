#include "game/match/play/innings/match_builder_sides.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/ui/layout.h"
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/batting/keyboard_controller.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_direction_pointer.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_side_controller.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/pitch_marker.h"
#include "game/match/play/controls/joystick_controller.h"
#include "game/match/play/controls/visual_joystick_controller.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_builder.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/new_keeper.h"
#include "game/match/play/sides/batting/ai_batting_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"

namespace game {
namespace {

// The fielding side: bowler, nine fielders and keeper.

constexpr Vec3 BOWLER_WAITING{-8, 0, -130};
constexpr Vec3 KEEPER_WAITING{0, 0, 135};

/// For a right-hander the keeper stands a little to his off side; even to spin he keeps behind the duel's
/// camera. To a left-hander, the other way.
constexpr Vec3 KEEPER_TO_PACE{-2.5f, 0, 150};
constexpr Vec3 KEEPER_TO_SPIN{-2, 0, 132};
constexpr Vec3 LEFT_HANDED{-1, 1, 1};
/// The boxes that the keeper and the bowler field in: about their stumps, a little wider than the pitch.
constexpr Vec3 FIELD_RANGE_SIZE{80, 60, 90};

Ref<Fielder> AddFielder(Ref<Node> side, PlayerType kind) {
    const auto outfit = kind == PlayerType::WicketKeeper ? Figure::Outfit::Keeper : Figure::Outfit::Fielder;
    return Figure::Create(side, outfit)->node->Add<Fielder>(kind);
}

/// Its bounds are what matter: it answers to nothing that crosses it.
void AddFieldRange(Ref<Node> side, std::string name, Vec3 stumps) {
    side->AddChild(std::move(name), stumps)->Add<Trigger>(BoxShape{FIELD_RANGE_SIZE})->layerMask = 0;
}

/// Where the keeper and the bowler reach, and the keeper's places and mark, which the fielders read by name.
void AddFieldMarks(Ref<Node> side) {
    AddFieldRange(side, "keeperFieldRangeCollider", world::UPPER_STUMPS);
    AddFieldRange(side, "bowlerFieldRangeCollider", world::LOWER_STUMPS);
    // A ball ahead of it, away from the pitch, is behind the stumps.
    side->AddChild("keeperZonePointer", world::UPPER_STUMPS);
    const Vec3 facingStriker{0, world::STRIKER_YAW, 0};
    side->AddChild("keeperFastBowlingRightPosition")->SetPose(KEEPER_TO_PACE, facingStriker);
    side->AddChild("keeperFastBowlingLeftPosition")->SetPose(KEEPER_TO_PACE * LEFT_HANDED, facingStriker);
    side->AddChild("keeperSpinBowlingRightPosition")->SetPose(KEEPER_TO_SPIN, facingStriker);
    side->AddChild("keeperSpinBowlingLeftPosition")->SetPose(KEEPER_TO_SPIN * LEFT_HANDED, facingStriker);
}

// The batting side: the two batsmen, the creases, and the controls and meters.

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

void AddFieldingSide(MatchScene& scene, ShowHalf& show) {
    const Ref<Node> side = scene.gameScene->AddChild("Fielding");
    scene.fielderController = side->Add<FielderController>();
    FielderController::Parts& parts = scene.fielderController->parts;
    AddFieldMarks(side);

    parts.fielders.push_back(AddFielder(side, PlayerType::Bowler));
    while (parts.fielders.size() < ELEVEN - 1)
        parts.fielders.push_back(AddFielder(side, PlayerType::Fielder));
    parts.fielders.push_back(AddFielder(side, PlayerType::WicketKeeper));
    parts.newKeeper = parts.fielders.back()->node->Add<NewKeeper>();

    parts.fielders.front()->node->SetPosition(BOWLER_WAITING);
    parts.fielders.back()->node->SetPose(KEEPER_WAITING, {0, world::STRIKER_YAW, 0});
    show.AddFieldPanel(*side);
}

void AddBowlingSide(MatchScene& scene, ShowHalf& show) {
    const Ref<Node> side = scene.gameScene->AddChild("Bowling");
    const Ref<Node> hud = LoadLayout("match/bowling_hud");
    scene.gameUI.push_back(hud);
    const Ref<SpeedGun> speedGun = show.AddBowlingScreens(*hud);

    // The bowler is one of the fielders, but comes and goes with this side.
    const Ref<Node> bowler = scene.fielderController->GetBowler()->node;
    bowler->SetParent(side);

    scene.bowlingController = side->Add<BowlingController>();
    BowlingController::Parts& parts = scene.bowlingController->parts = {
        .bowler = bowler->Add<Bowler>(),
        .ballPitchIndicator = AddPitchIndicator(*side, *hud),
        .bowlingDirectionPointer =
            side->Add<BowlingDirectionPointer>(scene.fielderController->GetKeeper()->node),
        .bowlingOptionSelector = hud->GetInChildren<BowlingOptionSelector>(),
        .speedIndicator = hud->GetInChildren<BowlingSpeedIndicator>(),
        .BallSpeed_KVRLive = speedGun,
        .leftSideBowling = BowlingSideController::Create(side, BowlingSide::Left),
        .rightSideBowling = BowlingSideController::Create(side, BowlingSide::Right),
    };
    const Ref<BowlingController> controller = scene.bowlingController;
    for (const Ref<BowlingSideController>& mark : {parts.leftSideBowling, parts.rightSideBowling})
        mark->sideChosen = [controller](BowlingSide chosen) { controller->BowlingSideChanged(chosen); };
    parts.bowlingOptionSelector->leftBowlingSide = parts.leftSideBowling;
    parts.bowlingOptionSelector->rightBowlingSide = parts.rightSideBowling;

    const BowlingAsks asks{
        .isAIBowling = [controller] { return controller->IsAIBowling(); },
        .isLeftHandStriker = [&scene] { return scene.battingController->GetStriker()->IsLeftHand(); },
    };
    for (const BowlingType type : BOWLING_TYPES) parts.styles.push_back(side->Add<Bowling>(type, asks));
}

void AddBattingSide(MatchScene& scene, ShowHalf& show) {
    const Ref<Node> side = scene.gameScene->AddChild("Batting");
    const Ref<Node> hud = LoadLayout("match/batting_hud");
    const ShowHalf::BattingScreens screens = show.AddBattingScreens(*hud);
    scene.gameUI.push_back(hud);
    AddPlaces(*side);

    const Ref<BattingController> batting = scene.battingController = side->Add<BattingController>();
    batting->parts = {
        .batsman1 = AddBatsman(side, Batsman::Destination::StrikerPoint),
        .batsman2 = AddBatsman(side, Batsman::Destination::NonStrikerPoint),
        .aiBattingController = side->Add<AIBattingController>(),
        .selector = screens.choice,
        .controls = hud->GetInChildren<BattingControls>(),
        .strikerCreaseDetector = AddCrease(*side, world::CREASE_Z),
        .nonStrikerCreaseDetector = AddCrease(*side, -world::CREASE_Z),
    };
    batting->parts.controls->onPressed.Add(batting.Get(), [batting = batting.Get()](ShotSide side) {
        batting->OnDirectionButtonClick(side == ShotSide::Left);
    });

    scene.confidenceMeter = side->Add<ConfidenceMeter>(screens.confidence);
    scene.joystickController = side->Add<JoystickController>(batting);
    side->Add<KeyBoardController>(batting);
    scene.visualJoystickController = hud->GetInChildren<VisualJoystickController>();
    scene.visualJoystickController->joystickController = scene.joystickController;
}

}  // namespace game
