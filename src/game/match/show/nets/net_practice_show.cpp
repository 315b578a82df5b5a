// Builds "NetPracticeScene": the ground and the net, play's parts of both sides, and the show over them.
#include "game/match/show/nets/net_practice_show.h"

#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/bowling/bowling_direction_pointer.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/bowling/pitch_marker.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/nets/net_practice_ai_batsman.h"
#include "game/match/play/nets/net_practice_batsman.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/match/play/nets/net_practice_bowler.h"
#include "game/match/play/nets/net_practice_bowling_controller.h"
#include "game/match/play/nets/net_practice_manager.h"
#include "game/match/play/nets/net_practice_strike_controller.h"
#include "game/match/play/nets/net_practice_stump_controller.h"
#include "game/match/play/players/new_keeper.h"
#include "game/match/show/ambience/ground.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/bowler_focus_cam.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/hud/shot_indicator.h"
#include "game/match/show/nets/net_practice_player_selector.h"
#include "game/match/show/nets/net_practice_show_hand.h"

namespace game {
namespace {

NetPracticeShow current;
/// From the start, so that a part that keeps the nets before the first are built sees them.
[[maybe_unused]] const bool registered = (current.MakeCurrent(), true);

/// Behind the batsman, across the whole width of the net: every delivery passes through it or behind it.
constexpr Vec3 DETECTOR_PLACE{0, 10, 106};
constexpr Vec3 DETECTOR_SIZE{60, 20, 2};

/// Where the keeper would stand to pace: the deliveries are aimed at his catch points.
constexpr Vec3 CATCH_POINTS_PLACE{0, 0, 175};

/// The bowler waits beside his stumps, out of the way of both cameras, and the close-up of his action watches
/// him from down the pitch.
constexpr Vec3 BOWLER_WAITS{-30, 0, -120};
constexpr Vec3 FOCUS_CAM_PLACE{0, 14, 40};
constexpr Rect FOCUS_CAM_VIEWPORT{{0.015f, 0.6f}, {0.255f, 0.96f}};

/// The meter fills slower than in a match: there is no clock to beat in the nets.
constexpr float METER_SPEED = 0.5f;

// The net: a cage round the batsman's end of the pitch, open towards the bowler.
constexpr float NET_HALF_WIDTH = 26;
constexpr float NET_FRONT_Z = 20;
constexpr float NET_BACK_Z = 160;
constexpr float NET_HEIGHT = 36;
constexpr float NET_MESH = 4;
constexpr float NET_CORD = 0.08f;
constexpr Color NET_COLOR{0.92f, 0.94f, 0.96f, 0.3f};
constexpr float POLE_WIDTH = 0.9f;
constexpr Color POLE_COLOR{0.82f, 0.84f, 0.86f, 1};

void Cord(Node& parent, Vec3 from, Vec3 to, float width, Color color) {
    const Ref<LineRenderer> line = parent.AddChild("Cord")->Add<LineRenderer>();
    line->points = {from, to};
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
}

/// One wall of netting from `a` to `b` along the ground.
void NetWall(Node& parent, Vec3 a, Vec3 b) {
    const float length = glm::distance(a, b);
    const int columns = static_cast<int>(length / NET_MESH);
    for (int i = 0; i <= columns; ++i) {
        const Vec3 foot = glm::mix(a, b, static_cast<float>(i) / columns);
        Cord(parent, foot, foot + Vec3(0, NET_HEIGHT, 0), NET_CORD, NET_COLOR);
    }
    for (float y = NET_MESH / 2; y <= NET_HEIGHT; y += NET_MESH)
        Cord(parent, a + Vec3(0, y, 0), b + Vec3(0, y, 0), NET_CORD, NET_COLOR);
    for (const Vec3 foot : {a, b})
        Cord(parent, foot, foot + Vec3(0, NET_HEIGHT + 1, 0), POLE_WIDTH, POLE_COLOR);
}

void BuildNet(Node& root) {
    const Ref<Node> net = root.AddChild("Net");
    const Vec3 frontLeft{-NET_HALF_WIDTH, 0, NET_FRONT_Z}, backLeft{-NET_HALF_WIDTH, 0, NET_BACK_Z};
    const Vec3 frontRight{NET_HALF_WIDTH, 0, NET_FRONT_Z}, backRight{NET_HALF_WIDTH, 0, NET_BACK_Z};
    NetWall(*net, frontLeft, backLeft);
    NetWall(*net, backLeft, backRight);
    NetWall(*net, backRight, frontRight);
}

void AddBattingSide(NetPracticeShow& scene, Node& hud) {
    const Ref<Node> side = scene.root->AddChild("Batting");
    const Ref<Node> strikerPlace = side->AddChild("strikerPlace");
    strikerPlace->SetPose(world::STRIKER, {0, world::STRIKER_YAW, 0});
    const Ref<Node> hitTriggersHolder = side->AddChild("hitTriggers");
    hitTriggersHolder->SetPose(world::STRIKER, {0, world::STRIKER_YAW, 0});

    const Ref<Figure> figure = Figure::Create(side, Figure::Outfit::Batsman, "Batsman");
    figure->Dress(Kit::OfUser(), {});
    figure->node->SetPose(world::STRIKER, {0, world::STRIKER_YAW, 0});
    const Ref<NetPracticeBatsman> batsman =
        figure->node->Add<NetPracticeBatsman>(hitTriggersHolder, strikerPlace);
    figure->node->Add<NetPracticeAIBatsman>(batsman);

    scene.battingController = side->Add<NetPracticeBattingController>(
        batsman, hitTriggersHolder, strikerPlace, hud.Find<Toggle>("loftToggle"),
        hud.GetInChildren<BattingControls>());
    scene.strikeController =
        side->AddChild("Strike")->Add<NetPracticeStrikeController>(side->Add<BattingConseqenceParcer>());
}

void AddBowlingSide(NetPracticeShow& scene, Node& netsHud) {
    const Ref<Node> side = scene.root->AddChild("Bowling");
    const Ref<Node> hud = LoadLayout("match/bowling_hud");

    const Ref<Figure> figure = Figure::Create(side, Figure::Outfit::Fielder, "Bowler");
    // Whoever the last duel was against, the nets' bowler plays for the side they name.
    Kit kit = Kit::OfUser();
    kit.team = NetPracticeManager::BOWLING_SIDE;
    figure->Dress(kit, {});
    figure->node->SetPose(BOWLER_WAITS, Vec3(0));
    const Ref<NetPracticeBowler> bowler = figure->node->Add<NetPracticeBowler>();

    const Ref<Node> catchPoints = side->AddChild("catchPointHolder", CATCH_POINTS_PLACE);
    catchPoints->SetRotation(Euler(0, world::STRIKER_YAW, 0));
    AddCatchPoints(catchPoints);

    const Ref<Node> focus = side->AddChild("BowlerFocusCam", FOCUS_CAM_PLACE);
    const Ref<Camera> focusCamera = AddGroundCamera(*focus, MATCH_CAMERA_DEPTH + 1);
    // Drawn over a corner of the main view, which stays the one that taps are measured against.
    focusCamera->clear = Camera::Clear::Color;
    focusCamera->background = Color{0.35f, 0.55f, 0.8f, 1};
    focusCamera->viewport = FOCUS_CAM_VIEWPORT;

    const Ref<BowlerFocusCam> focusCam = focus->Add<BowlerFocusCam>(focusCamera, figure->Bone("chest"));
    focusCam->Enable(false);
    scene.hand = scene.root->Add<NetPracticeShowHand>(focusCam, netsHud.Find("focusFrame"));
    scene.screens = scene.hand;
    scene.cameras = scene.hand;

    NetPracticeBowlingController& controller =
        *(scene.bowlingController = side->Add<NetPracticeBowlingController>());
    controller.parts = {
        .bowler = bowler,
        .ballPitchIndicator = AddPitchIndicator(*side, *hud),
        .bowlingDirectionPointer = side->Add<BowlingDirectionPointer>(catchPoints),
        .speedIndicator = hud->GetInChildren<BowlingSpeedIndicator>(),
        .bowlingOptionSelector = hud->GetInChildren<BowlingOptionSelector>(),
        .bowlerFocusCam = scene.hand,
    };
    controller.parts.speedIndicator->speed = METER_SPEED;
}

void AddStumps(NetPracticeShow& scene) {
    const Ref<Node> stumps = scene.root->AddChild("Stumps");
    Stump::Create(stumps, StumpLocation::Lower);
    const Ref<Node> detector = stumps->AddChild("BallDetector", DETECTOR_PLACE);
    detector->SetLocalRotation(Euler(0, world::STRIKER_YAW, 0));
    detector->Add<Trigger>(BoxShape{DETECTOR_SIZE})->layerMask = LayerMask(Ball::LAYER);
    scene.stumpController = stumps->Add<NetPracticeStumpController>(
        Stump::Create(stumps, StumpLocation::Upper), detector->Add<BallDetector>(scene.ball));
}

}  // namespace

const NetPracticeShow& CurrentNetsShow() {
    return current;
}

void BuildNetPracticeScene() {
    NetPracticeShow& scene = current = {};
    BuildGround(0);
    scene.root = Node::Create("NetPracticeScene");
    BuildNet(*scene.root);

    const Ref<Node> camera = scene.root->AddChild("MainCamera");
    scene.mainCam = AddGroundCamera(*camera);
    scene.sounds = scene.soundManager = scene.root->AddChild("Sounds")->Add<SoundManager>();
    scene.ball = Ball::Create(scene.root);

    const Ref<Node> hud = LoadLayout("netpractice/nets");
    scene.selector = hud->GetInChildren<NetPracticePlayerSelector>();
    scene.pauseMenu = hud->GetInChildren<NetPracticePauseMenu>();
    scene.showResult = hud->GetInChildren<NetPracticeShowResult>();
    scene.timingBar = scene.shotIndicator = hud->GetInChildren<ShotIndicator>();

    AddStumps(scene);
    AddBattingSide(scene, *hud);
    AddBowlingSide(scene, *hud);
    scene.manager = scene.root->Add<NetPracticeManager>();
    hud->Find<Button>("pause")->clicked.Add(scene.manager.Get(), &NetPracticeManager::OnPauseClicked);
}

}  // namespace game
