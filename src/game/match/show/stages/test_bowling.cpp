/*
 * Builds a stage with a keeper at the origin and bowls one ball at him for a click of the "test"
 * button. The click runs SetupBallLength and then Bowl: the first fills `directions` with the
 * catch points of the wanted length, labelled by side, and the second picks one, aims the path's
 * second leg at it and hands ball and point to the keeper. Both work on `directions` and
 * `ballpath`, and Bowl gives up while `directions` is empty.
 */
#include "game/match/show/stages/test_bowling.h"

#include "base/log.h"
#include "engine/ui/widgets.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/new_keeper.h"
#include "game/match/show/stages/keeper_tester.h"
#include "game/match/show/stages/trainer_stage.h"

namespace game {
namespace {

using Directions = TestBowling::Directions;

/// The tester keeper stands at the origin facing +z, so the ball comes to him from that way.
constexpr Vec3 BALL_ORIGIN{-2, 21, 190};
constexpr Vec3 BOUNCE{0, BallPath::GROUND_HEIGHT, 55};
constexpr float TO_BOUNCE = 0.55f;
constexpr float TO_KEEPER = 0.4f;

std::string_view DirectionName(Directions direction) {
    // Indexed by the enum's value, so the names must keep the order of Directions: Right_1 has the
    // value 3 and reads the fourth name.
    constexpr std::string_view NAMES[] = {"Straight", "Left_1", "Left_2", "Right_1", "Right_2"};
    return NAMES[static_cast<int>(direction)];
}

/// The pitch marker's order, which the labels are given in.
Directions FromPitchDirection(PitchDirection direction) {
    using enum PitchDirection;
    // Matched by name because the two enums are ordered differently; a cast of the number would
    // give a point the wrong label.
    switch (direction) {
        case Left_2: return Directions::Left_2;
        case Left_1: return Directions::Left_1;
        case Straight: return Directions::Straight;
        case Right_1: return Directions::Right_1;
        case Right_2: return Directions::Right_2;
    }
    return Directions::Straight;
}

}  // namespace

void BuildTestBowlingScene() {
    const Ref<Node> stage = BuildTrainerStage("trainers/test_bowling", Vec3(0));
    const Ref<Figure> tester = Figure::Create(nullptr, Figure::Outfit::Keeper, "KeeperTester");
    tester->Dress({}, {});
    const Ref<Node> points = Node::Create("testerCatchPoints");
    // The same `points` node goes to the keeper tester here and to the harness below, so
    // SetupBallLength searches the children of the node that the tester was given.
    const Ref<KeeperTester> keeperTester = tester->node->Add<KeeperTester>(tester, points);

    BallPath path = BallPath::Delivery(TO_BOUNCE, TO_KEEPER);
    path.SetBallBeginPos(BALL_ORIGIN);
    // Only the bounce is fixed here. Waypoint 1, where the ball ends up, is written by Bowl for
    // each delivery.
    path.SetWaypoint(0, BOUNCE);
    const Ref<TestBowling> harness =
        stage->Add<TestBowling>(Ball::Create(Node::Create("Ball")), std::move(path));
    harness->pointsHolder = {points};
    harness->keeperTester = keeperTester;
}

void TestBowling::OnBind() {
    OnClick("test", &TestBowling::test);
    // Maps the text of a length back to its value, for CatchPoint::Info, which gives the length as
    // text. SetupBallLength looks texts up with at(), which throws for one that is not in the map,
    // so a new length must be added here too.
    for (const BallLength length : {BallLength::UnKnown, BallLength::Yorker, BallLength::Full,
                                    BallLength::Good, BallLength::Short, BallLength::VeryShort})
        ballLengthStr.emplace(std::string(LengthText(length)), length);
}

void TestBowling::test() {
    // Sorted anew on each click, so a change to `ballLength` takes effect with the next ball. It
    // must come before Bowl, which reads the result.
    SetupBallLength(ballLength);
    Bowl(bowlingDirection);
}

/// The bowling side's choice, told step by step: the points of the length, ordered by how far each lies
/// beside the line from the hand through the bounce, then labelled from the left.
void TestBowling::SetupBallLength(BallLength length) {
    LogError("SetupBallLength");
    // Without this, points of the previously chosen length would stay under the labels that the
    // new length leaves empty.
    directions.clear();
    const Vec3 release = ballpath.BallOrigin();
    const Vec3 pitch = ballpath.getWayPointTargetAtPosition(0);
    // The map sorts the points by side as they go in. Of two points with exactly the same side,
    // emplace keeps the first.
    std::map<float, Ref<Node>> bySide;
    for (const Ref<Node>& holder : pointsHolder) {
        LogError("SetupBallLength:1");
        for (const Ref<Node>& child : holder->Children()) {
            LogError("SetupBallLength:2");
            const Ref<CatchPoint> point = child->Get<CatchPoint>();
            if (!point || ballLengthStr.at(point->Info()) != length) continue;
            LogError("SetupBallLength:3");
            bySide.emplace(SideOfLine(release, pitch, child->Position()), child);
        }
    }
    LogError("keyslist:{}", bySide.size());
    std::vector<float> sides;
    for (const auto& [side, point] : bySide) {
        LogInfo("dir:{} -> {}", side, point->name);
        sides.push_back(side);
    }
    // The answer holds, by PitchDirection, an optional index into `sides`. With sides {-6, 0, 5},
    // a Straight label of 1 means the point at side 0.
    const auto labels = LabelBySide(sides);
    for (const PitchDirection direction :
         {PitchDirection::Left_2, PitchDirection::Left_1, PitchDirection::Straight, PitchDirection::Right_1,
          PitchDirection::Right_2}) {
        const auto& label = labels[static_cast<int>(direction)];
        if (!label) continue;
        // Looking up a float key is exact here, because `sides` was copied from this map's own
        // keys.
        const Ref<Node> point = bySide.at(sides[*label]);
        directions[FromPitchDirection(direction)] = point;
        LogError("{}:{}", game::NameOf(direction), point->name);
    }
    for (const auto& [direction, point] : directions)
        LogInfo("{} : {}", DirectionName(direction), point->name);
}

void TestBowling::Bowl(Directions direction) {
    if (directions.empty()) {
        LogInfo("No directions found!");
        return;
    }
    auto chosen = directions.find(direction);
    if (chosen == directions.end()) {
        LogInfo("Requested bowling direction not found!");
        // The list names all five directions and the map is not empty, so the loop ends on a valid
        // entry. If Left_2 is asked for and only Left_1 and Right_1 exist, Straight is missed and
        // Left_1 is taken.
        for (const Directions fallback : {Directions::Straight, Directions::Left_1, Directions::Right_1,
                                          Directions::Left_2, Directions::Right_2}) {
            if ((chosen = directions.find(fallback)) != directions.end()) break;
        }
    }
    const Ref<Node> point = chosen->second;
    ballpath.SetWaypoint(1, point->Position());
    const Ref<CatchPoint> catchPoint = point->Get<CatchPoint>();
    // SetupBallLength admits only nodes with a CatchPoint, but `directions` is public and may be
    // filled by others.
    if (!catchPoint) {
        LogInfo("Unable to select catch point!");
        return;
    }
    ball->Stop();
    ball->FollowBallPath(ballpath, PlayerType::Bowler, ballpath.BallOrigin(), false);
    ballpath.Throw();
    BallWaypointTarget& end = *ballpath.GetWayPoint(2);
    // Either receiver may be absent. The scene built above sets the tester alone, and the tester
    // is given the ball before it is told to catch it.
    if (keeperTester) {
        keeperTester->SetBall(*ball);
        keeperTester->CatchBall(end, *catchPoint);
    }
    if (newKeeper) newKeeper->CatchBall(end, *catchPoint);
}

}  // namespace game
