/*
 * Plays the keeper's takes and notes the time and glove position of each catch frame, then saves
 * them as a table; or fires a ball at a random catch point and times a take to meet it. Each
 * button stops the running trial before starting its own routine, as the trials share the same
 * fields. The trainee's routines sleep in CatchFrame until the animator's event handler fills
 * caughtAt. The tester's trial waits on the ball instead.
 */
#include "game/match/show/stages/keeper_trainer.h"

#include "base/random.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/fielding/keeper_catch_animations_xml.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/new_keeper.h"
#include "game/match/show/stages/keeper_tester.h"
#include "game/match/show/stages/trainer_stage.h"

namespace game {
namespace {

using KeeperCatchAnimationsXML::AnimationDetails;

constexpr Vec3 KEEPER_PLACE{0, 0, 135};
constexpr std::string_view REACHES[] = {"_far_left", "_left", "", "_right", "_far_right"};
constexpr float PREDICTION_SQR_RANGE = 1000;

}  // namespace

void BuildKeeperTrainerScene() {
    const Ref<Figure> keeper = StandTrainee(Figure::Outfit::Keeper, KEEPER_PLACE);
    // The points hang under the keeper's own node, which is where TakeBall searches for them.
    AddCatchPoints(keeper->node->AddChild("catchPointHolder"));
    const Ref<Node> stage = BuildTrainerStage("trainers/keeper", KEEPER_PLACE);
    const Ref<KeeperTrainer> trainer =
        stage->Add<KeeperTrainer>(keeper, Node::Create("BallShooter")->Add<BallShooter>());

    const Ref<Figure> tester = Figure::Create(nullptr, Figure::Outfit::Keeper, "KeeperTester");
    tester->Dress({}, {});
    trainer->keeperTester = tester->node->Add<KeeperTester>(tester, Node::Create("testerCatchPoints"));
}

KeeperTrainer::KeeperTrainer(Ref<Figure> keeper, Ref<BallShooter> shooter)
    : keeper(keeper), keeperAvatar(keeper->node), keeperHand(keeper->RightHand()), ballShooter(shooter) {
    using enum BallLength;
    // Six lengths by five reaches make thirty takes, measured in this order. The built name is
    // both what Play is given and what the event handler compares with the current clip.
    for (const BallLength length : {Yorker, Full, Good, Short, VeryShort, UnKnown}) {
        for (const std::string_view reach : REACHES) {
            animationsList.push_back(
                {fmt::format("keeper_take_{}{}", ToLower(LengthText(length)), reach), length});
        }
    }
}

void KeeperTrainer::OnBind() {
    OnClick("measure", &KeeperTrainer::Measure);
    OnClick("testCatch", &KeeperTrainer::TestCatch);
    OnClick("testPoints", &KeeperTrainer::TestPoints);
    keeper->animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        if (event.name == "AnimationClipFrame" && keeper->animator->CurrentClip() == awaitedTake)
            caughtAt = keeperAvatar->InverseTransformPoint(keeperHand->Position());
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

void KeeperTrainer::TestPoints() {
    StopAllRoutines();
    StartRoutine(TesterTakesBall());
}

// Clears the last catch at the call, or the wait would end at once on the previous take's value.
// Every take needs its AnimationClipFrame event, as the wait has no time limit.
Wait KeeperTrainer::CatchFrame(std::string take) {
    caughtAt.reset();
    awaitedTake = std::move(take);
    return Until([this] { return caughtAt.has_value(); });
}

Routine KeeperTrainer::MeasureTakes() {
    animationInfo.clear();
    // Times are read off the game clock, so at speed 2 a catch frame 0.8 seconds into its clip
    // would be recorded as 0.4.
    keeper->animator->speed = 1;
    for (animationsPointer = 0; animationsPointer < std::ssize(animationsList); ++animationsPointer) {
        const AnimationDetail& take = animationsList[animationsPointer];
        status->Set(take.animation);
        keeper->animator->Stop();
        keeper->animator->Play(take.animation, 0);
        animationStartTime = Time::Now();
        co_await CatchFrame(take.animation);
        KeepMeasurement(animationInfo, AnimationInfo{take.animation, Time::Now() - animationStartTime,
                                                     *caughtAt, std::string(LengthText(take.ballLength))});
    }
    SaveShotPredictions();
}

// Writes whatever animationInfo holds at the call, so before any measurement the table is empty. A
// failed save shows only in the status text.
void KeeperTrainer::SaveShotPredictions() {
    AnimationDetails table;
    for (const AnimationInfo& take : animationInfo) {
        const Vec3 at = take.catchPoint;
        table.animations.push_back(
            {{take.animation, take.animationTime, {at.x, at.y, at.z}}, take.ballLength});
    }
    const bool saved = KeeperCatchAnimationsXML::SaveAnimationDetails(table);
    status->SetLiteral(SaveReport(saved, KeeperCatchAnimationsXML::GetFilePath()));
}

Routine KeeperTrainer::TakeBall() {
    const std::vector<Ref<CatchPoint>> points = keeper->node->GetAllInChildren<CatchPoint>();
    if (points.empty()) co_return;
    const CatchPoint& point = *Random().Pick(points);
    status->Set(point.AnimationName());
    ballShooter->SetTarget(point.Position());
    Ball& ball = ballShooter->FakeShoot();
    // The flight is predicted once the ball is shot, and the take is given a clock time, not a
    // duration: 0.9 seconds of flight at clock 12.0 means arrival at 12.9.
    const float flightTime = ball.GetBallTargetPosition(point.Position(), PREDICTION_SQR_RANGE).time;
    TakeInTime(*keeper->animator, {.ballArrivalTime = Time::Now() + flightTime}, point);

    co_await CatchFrame(point.AnimationName());
    // caughtAt is in the keeper's space, so it goes back to the world to be compared with the
    // ball. The gap must be read before the ball is moved into the glove below.
    status->Set(fmt::format("{} closed {:.1f} from the ball", point.AnimationName(),
                            glm::distance(keeper->node->TransformPoint(*caughtAt), ball.Position())));
    ball.Hold();
    ball.node->SetParent(keeper->RightHand());
    // Zero means the hand only once the ball is its child, so the parent is set first.
    ball.node->SetLocalPosition(Vec3(0));
}

/// The tester's points lie where the table's positions are in the world, so his take is aimed there.
Routine KeeperTrainer::TesterTakesBall() {
    const std::vector<Ref<CatchPoint>> points = keeperTester->CatchPoints();
    if (points.empty()) co_return;
    const CatchPoint& point = *Random().Pick(points);
    ballShooter->SetTarget(point.Position());
    Ball& ball = ballShooter->FakeShoot();
    // The ball is handed over before the take starts, because the tester's catch frame acts on the
    // stored one.
    keeperTester->SetBall(ball);
    const float flightTime = ball.GetBallTargetPosition(point.Position(), PREDICTION_SQR_RANGE).time;
    keeperTester->CatchBall({.ballArrivalTime = Time::Now() + flightTime}, point);
    status->Set(fmt::format("TESTER: {}", point.AnimationName()));
    // caughtAt can't serve here, as its handler listens to the trainee's animator alone.
    co_await Until([&ball] { return ball.IsHolded(); });
    status->Set(fmt::format("TESTER: {} held", point.AnimationName()));
}

}  // namespace game
