/*
 * Sets up a stage with a keeper and a ball shooter and runs one of two trials at a click.
 * Measuring plays each take in turn and saves the time and glove position of its catch frame;
 * testing fires a ball at a random catch point and shows how far from it the glove closed. Both
 * wait on CatchFrame, which names the awaited take and clears the last answer, until the animation
 * listener fills it in. They share that answer and the keeper, so starting either stops the one
 * running.
 */
#include "game/fielding/keeper_trainer.h"

#include "base/random.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "game/batting/trainer_stage.h"
#include "game/bowling/delivery_rules.h"
#include "game/fielding/catch_point.h"
#include "game/fielding/keeper_catch_animations_xml.h"
#include "game/fielding/new_keeper.h"
#include "game/match/ball.h"
#include "game/match/ball_path.h"
#include "game/match/world.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

using KeeperCatchAnimationsXML::AnimationDetails;

constexpr Vec3 KEEPER_PLACE{0, 0, 135};
constexpr std::string_view REACHES[] = {"_far_left", "_left", "", "_right", "_far_right"};
constexpr float PREDICTION_SQR_RANGE = 1000;

}  // namespace

void BuildKeeperTrainerScene() {
    const Ref<Figure> keeper = Figure::Create(nullptr, Figure::Outfit::Keeper);
    keeper->node->SetPose(KEEPER_PLACE, {0, world::STRIKER_YAW, 0});
    keeper->Dress({}, {});
    // Hung under the keeper, because TakeBall looks for the points among his children.
    AddCatchPoints(keeper->node->AddChild("CatchPoints"));
    BuildTrainerStage("trainers/keeper", KEEPER_PLACE)
        ->Add<KeeperTrainer>(keeper, Node::Create("BallShooter")->Add<BallShooter>());
}

void KeeperTrainer::OnBind() {
    OnClick("measure", &KeeperTrainer::Measure);
    OnClick("testCatch", &KeeperTrainer::TestCatch);
    // The event name is common to the takes, so the current clip is compared as well. The glove is
    // stored in the keeper's own space, which keeps the point valid wherever he stands.
    keeper->animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        if (event.name == "AnimationClipFrame" && keeper->animator->CurrentClip() == awaitedTake)
            caughtAt = keeper->node->InverseTransformPoint(keeper->RightHand()->Position());
    });
}

void KeeperTrainer::Measure() {
    StopAllRoutines();
    StartRoutine(MeasureTakes());
}

void KeeperTrainer::TestCatch() {
    StopAllRoutines();
    StartRoutine(TakeBall());
}

// The old answer is cleared before the wait begins, or the wait would end at once on the previous
// take's catch.
Wait KeeperTrainer::CatchFrame(std::string take) {
    caughtAt.reset();
    awaitedTake = std::move(take);
    return Until([this] { return caughtAt.has_value(); });
}

Routine KeeperTrainer::MeasureTakes() {
    using enum BallLength;
    AnimationDetails table;
    // Six lengths by five reaches make 30 takes, played one after another.
    for (const BallLength length : {Yorker, Full, Good, Short, VeryShort, UnKnown}) {
        for (const std::string_view reach : REACHES) {
            const std::string take = fmt::format("keeper_take_{}{}", ToLower(LengthText(length)), reach);
            status->Set(take);
            // Read just before the clip starts, so the saved time runs from the start of the take
            // to its catch frame.
            const float start = Time::Now();
            keeper->animator->Play(take, 0);
            co_await CatchFrame(take);
            table.animations.push_back({take,
                                        Time::Now() - start,
                                        {caughtAt->x, caughtAt->y, caughtAt->z},
                                        std::string(LengthText(length))});
        }
    }
    const Path file = Application::profileFolder / KeeperCatchAnimationsXML::XML_FILE;
    status->SetLiteral((table.Save(file) ? "Saved " : "Could not save ") + file.string());
}

Routine KeeperTrainer::TakeBall() {
    const std::vector<Ref<CatchPoint>> points = keeper->node->GetAllInChildren<CatchPoint>();
    if (points.empty()) co_return;
    const CatchPoint& point = *Random().Pick(points);
    status->Set(point.AnimationName());
    ballShooter->SetTarget(point.Position());
    Ball& ball = ballShooter->FakeShoot();
    // Asked only after the shot, since the flight being predicted is that of the ball just fired.
    // It is a duration, and the current time is added to make the arrival time.
    const float flightTime = ball.GetBallTargetPosition(point.Position(), PREDICTION_SQR_RANGE).time;
    TakeInTime(*keeper->animator, {.ballArrivalTime = Time::Now() + flightTime}, point);

    co_await CatchFrame(point.AnimationName());
    // The glove goes back to world space to be compared with the ball. This has to come before the
    // ball is put in his hand, which would hide the miss.
    status->Set(fmt::format("{} closed {:.1f} from the ball", point.AnimationName(),
                            glm::distance(keeper->node->TransformPoint(*caughtAt), ball.Position())));
    ball.Hold();
    ball.node->SetParent(keeper->RightHand());
    ball.node->SetLocalPosition(Vec3(0));
}

}  // namespace game
