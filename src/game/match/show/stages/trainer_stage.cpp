#include "game/match/show/stages/trainer_stage.h"

#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"
#include "game/match/show/ambience/ground.h"
#include "game/records/data/game_data.h"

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
    return {ballPosition, PITCH_POINT, target};
}

Ref<Node> BuildTrainerStage(std::string_view layout, Vec3 subject) {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    BuildGround(0);
    const Ref<Node> camera = Node::Create("Camera", subject + CAMERA_OFFSET);
    camera->LookAt(subject + WAIST);
    camera->Add<Camera>();
    return LoadLayout(layout);
}

Ref<Figure> StandTrainee(Figure::Outfit outfit, Vec3 place) {
    const Ref<Figure> trainee = Figure::Create(nullptr, outfit);
    trainee->node->SetPose(place, {0, world::STRIKER_YAW, 0});
    trainee->Dress({}, {});
    return trainee;
}

std::string SaveReport(bool saved, const base::Path& file) {
    return (saved ? "Saved " : "Could not save ") + file.string();
}

}  // namespace game
