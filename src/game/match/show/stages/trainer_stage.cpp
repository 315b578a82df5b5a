/*
 * Holds what the trainer screens have in common: a stage with ground, camera and layout, a figure
 * to measure, and a machine that fires a two-leg ball. BallShooter creates its ball in OnBind, so
 * FakeShoot, which reuses that one ball for every shot, may be called only after binding.
 * SetTarget decides where the second leg ends; until it is called, that is the origin.
 */
#include "game/match/show/stages/trainer_stage.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"
#include "game/match/show/ambience/ground.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

constexpr Vec3 PITCH_POINT{-2, 0.1f, 40};
constexpr float LEG_TIME = 0.7f;

constexpr Vec3 CAMERA_OFFSET{-34, 12, -22};
constexpr Vec3 WAIST{0, 9, 0};

}  // namespace

void BallShooter::OnBind() {
    ball = Ball::Create(node);
    ballPosition = ReleasePointOn(BowlingSide::Left);
}

Ball& BallShooter::FakeShoot() {
    // Clears what the last shot left behind: its motion, its parent and its destinations.
    // Destinations are added to a list, so without the removal the old legs would still be there
    // ahead of the new ones.
    ball->Stop();
    ball->node->SetParent(node);
    ball->RemoveAllDestinations();
    ball->SetPosition(ballPosition);
    ball->AddDestination(PITCH_POINT, LEG_TIME);
    ball->AddDestination(target, LEG_TIME);
    ball->Reset();
    ball->EnableTrail(true);
    ball->FakeThrow(PlayerType::Bowler);
    return *ball;
}

std::array<Vec3, 3> BallShooter::Legs() const {
    // Read from the current fields, so it describes the last ball fired as long as SetTarget has
    // not been called since.
    return {ballPosition, PITCH_POINT, target};
}

namespace {

/// A trainer is left as any screen is: by the back key, for the menu.
class LeaveOnBackKey final : public Component {
    void OnUpdate() override {
        if (Input::WasKeyReleased(BACK_KEY)) Scenes::Load(scenes::LOADING_HOME);
    }
};

}  // namespace

Ref<Node> BuildTrainerStage(std::string_view layout, Vec3 subject) {
    constexpr Vec2 SCREEN_SIZE{176, 99};
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    const Ground ground = BuildGround(0);
    // The ground's screens hold its own picture, as they do between the matches' scores.
    for (const char* screen : {"ScoreBoard1", "ScoreBoard2", "LedBoard1", "LedBoard2"}) {
        const Ref<SpriteRenderer> picture =
            ground.scenery->Find(screen)->AddChild("Picture")->Add<SpriteRenderer>(
                Texture::Load(ground.folder + "big_screen"), SCREEN_SIZE);
        picture->blend = Blend::Opaque;
    }
    // Eye and look point both move with `subject`, so the framing is the same wherever it stands.
    // For the origin the eye is at (-34, 12, -22) and looks at (0, 9, 0), about 41 units away.
    const Ref<Node> camera = Node::Create("Camera", subject + CAMERA_OFFSET);
    camera->LookAt(subject + WAIST);
    camera->Add<Camera>();
    const Ref<Node> screen = LoadLayout(layout);
    screen->Add<LeaveOnBackKey>();
    return screen;
}

Ref<Figure> StandTrainee(Figure::Outfit outfit, Vec3 place) {
    const Ref<Figure> trainee = Figure::Create(nullptr, outfit);
    trainee->node->SetPose(place, {0, world::STRIKER_YAW, 0});
    trainee->Dress({}, {});
    return trainee;
}

// Only the last part of the path is shown: a successful write to "data/clips.csv" gives "Saved
// clips.csv".
std::string SaveReport(bool saved, const base::Path& file) {
    // Where the profile lies is the machine's business, not the screen's.
    return (saved ? "Saved " : "Could not save ") + file.filename().string();
}

}  // namespace game
