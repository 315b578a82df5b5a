/*
 * Tests what is shown again after a ball: the choice of a replay, the replays themselves, the
 * tracking of a blow on the pads, the views at the end of an over and the edge review. Pure
 * choices are checked from tables without a match; the rest runs in a loaded match with the
 * director on a stage. During a recording the controller keeps marks such as the release, the
 * catch, the stumps and the rope, and a replay slows and stops by them. Times are differences of
 * Time::Now, which counts game seconds and so slows with the picture. Stage() has to run before a
 * test uses the director or the replay controller.
 */
#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/look_at.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/cutscenes/curtain.h"
#include "game/match/show/cutscenes/drs_cut_scene.h"
#include "game/match/show/cutscenes/ultra_edge_cut_scene.h"
#include "game/match/show/replays/replay_controller.h"
#include "game/match/show/replays/replay_kinds.h"
#include "game/match/show/stages/stage_director.h"
#include "game/match/show/views/lbw_view.h"
#include "game/match/show/views/over_views.h"
#include "support/match_test.h"

namespace game {
namespace {

using Type = ReplayController::ReplayType;
using Picture = Curtain::EventType;

TEST(ReplayChoice, EachBallThatEndsInSomethingToSeeAgainHasItsKind) {
    using enum BallState;
    // A story is the list of the ball's states followed by up to three flags. In these cases the
    // first makes a gathered ball with broken stumps a StumpHit replay, the second gives a NoBall
    // replay unless the ball was a six, and the third brings the UltraEdge replay. Order and
    // outcome count too: StumpHit followed by Out is shown as Bowled, while StumpHit without Out
    // gets no replay.
    const struct {
        BallSeen story;
        std::optional<Type> type;
        Picture picture;
    } CASES[] = {
        {{{Ready, BallDelivered, BallPlayed, Sixer}}, Type::Boundry, Picture::Sixer},
        {{{Ready, BallDelivered, BallPlayed, Boundary}}, Type::Boundry, Picture::Four},
        {{{Ready, BallDelivered, StumpHit, Out}}, Type::Bowled, Picture::Wicket},
        {{{Ready, BallDelivered, BallPlayed, StumpHit, Out}}, Type::Bowled, Picture::Wicket},
        {{{Ready, BallDelivered, BallPlayed, BallCaught, StumpHit, Out}, true},
         Type::StumpHit,
         Picture::Wicket},
        {{{Ready, BallDelivered, BallPlayed, BallCaught, StumpHit}, true}, Type::StumpHit, Picture::None},
        {{{Ready, BallDelivered, BallPlayed, BallCaught, Out}}, Type::Caught, Picture::Wicket},
        {{{Ready, BallDelivered, BallPlayed, BallCaught}, false, true}, Type::NoBall, Picture::None},
        {{{Ready, BallDelivered, BallPlayed, Sixer}, false, true}, Type::Boundry, Picture::Sixer},
        {{{Ready, BallDelivered, BallPlayed, BallCaught}}, std::nullopt, Picture::None},
        {{{Ready, BallDelivered, StumpHit}}, std::nullopt, Picture::None},
        {{{Ready, BallDelivered, BallPlayed, BallCaught, Out}, false, false, true},
         Type::UltraEdge,
         Picture::Review},
    };
    for (int i = 0; const auto& each : CASES) {
        const std::optional<ReplayChoice> choice = ReplayFor(each.story);
        // Both sides must agree on whether there is a replay at all before their values are read
        // below.
        ASSERT_EQ(choice.has_value(), each.type.has_value()) << i;
        if (choice)
            EXPECT_EQ(std::pair(choice->type, choice->curtain), std::pair(*each.type, each.picture)) << i;
        ++i;
    }
}

// The match is loaded by Stage() and not by a constructor, so that a test can load another kind of
// match on the same fixture, as the one for the duel does.
class Replays : public support::MatchTest {
protected:
    void Stage() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        director = StageDirector::OnTheGround();
        director->SetStage(game::Stage::Replay);
        RunFrame();
        replays = director->GetReplayController();
    }

    // Runs, wickets and balls as one value, so that a whole state of the book can be compared or
    // put in a set.
    std::array<int, 3> Figures() const {
        return {Book().RunsTaken(), Book().Wickets(), Book().BallsComplete()};
    }

    /// From the ball's end to the next ball: when the replay began and ended, in game seconds, and what the
    /// book said meanwhile.
    struct Watched {
        // -1 means "not seen yet". Game time is not negative, so the tests for below 0 tell an
        // unset moment from a noted one.
        float ended = -1, shut = -1, began = -1, stopped = -1;
        std::set<std::array<int, 3>> figures;
        std::vector<std::pair<float, float>> timeScales;
    };
    // Looks at the controller and the curtain once a frame and notes each moment the first time it
    // is seen: busy, curtain closed, replay running, replay over. The wait ends with the replay,
    // and the next ball is then awaited. The ball must therefore be one that gets a replay, or the
    // first expectation fails.
    Watched WatchToNextBall() {
        Watched seen;
        const bool ready = RunUntil([&] {
            const float now = Time::Now();
            if (seen.ended < 0 && replays->IsBusy()) seen.ended = now;
            if (seen.shut < 0 && seen.ended >= 0 && scene.curtain->IsClosed()) seen.shut = now;
            if (seen.began < 0 && replays->IsReplayPlaying()) seen.began = now;
            if (seen.began >= 0 && seen.stopped < 0 && !replays->IsReplayPlaying()) seen.stopped = now;
            if (replays->IsReplayPlaying()) {
                // Noted on every frame of the replay. A set with a single entry then means that
                // the book did not change while the replay ran.
                seen.figures.insert(Figures());
                // A scale is noted only when it differs from the last one, with its time since the
                // replay began. Frames at 0.75, 0.75 and 0.5 leave two entries, so the last entry
                // is the final slowdown.
                if (seen.timeScales.empty() || seen.timeScales.back().second != Time::Scale())
                    seen.timeScales.emplace_back(now - seen.began, Time::Scale());
            }
            return seen.stopped >= 0;
        });
        EXPECT_TRUE(ready);
        EXPECT_TRUE(AwaitNextBall());
        return seen;
    }

    Ref<StageDirector> director;
    Ref<ReplayController> replays;
};

TEST_F(Replays, ASixIsShownAgainBehindTheCurtainAndEndsTwoSecondsAfterTheRope) {
    Stage();
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    const Watched seen = WatchToNextBall();
    EXPECT_EQ(Book().RunsTaken(), 6);
    EXPECT_EQ(seen.figures, (std::set{Figures()})) << "nothing is booked during the replay";
    // One second lies between the controller becoming busy and the first picture of the replay.
    EXPECT_NEAR(seen.began - seen.ended, 1, 0.05f);
    EXPECT_NEAR(seen.stopped - seen.began, replays->BallReachedBoundaryTime() + 2, 0.05f);
    ASSERT_FALSE(seen.timeScales.empty());
    EXPECT_EQ(seen.timeScales.back().second, ReplayController::REPLAY_DEF_TIMESCALE);
    // The last change of speed comes halfway to the rope: if the ball reached it 5 seconds into
    // the recording, the slowdown comes at 2.5 and the end at 7.
    EXPECT_NEAR(seen.timeScales.back().first, replays->BallReachedBoundaryTime() / 2, 0.05f);
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(scene.gameUI.front()->IsActive()) << "the HUD is back for the next ball";
}

/// Where a point falls in the picture, in pixels, or nothing when it is out of the frame.
std::optional<Vec2> InFrame(Vec3 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    // A point behind the camera can still project to x and y within the picture, so its depth is
    // tested as well.
    const bool inside = pixel.z > 0 && pixel.x > 0 && pixel.y > 0 && pixel.x < Application::screenSize.x &&
                        pixel.y < Application::screenSize.y;
    return inside ? std::optional(Vec2(pixel)) : std::nullopt;
}

TEST_F(Replays, ASixsReplayFollowsTheBallToTheRopeAndEndsOnTheManWhoHitIt) {
    // The height in world units, measured up from the striker's position, at which his head is
    // looked for.
    constexpr float HEAD = 17;
    Stage();
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    ASSERT_TRUE(RunUntil([&] { return replays->IsReplayPlaying(); }));
    int lostBall = 0;
    std::optional<Vec2> feet, head;
    ASSERT_TRUE(RunUntil([&] {
        if (!replays->IsReplayPlaying()) return true;
        // A picture counts as lost only with the curtain open, the ball above the ground and more
        // than 10 units short of the rope. The end of the flight, when the view turns to the
        // striker, is thus left out.
        const Vec3 ball = scene.ball->Position();
        // The curtain's first second covers the picture.
        if (!scene.curtain->IsClosed() && glm::length(Vec2(ball.x, ball.z)) < world::ROPE_RADIUS - 10 &&
            scene.ball->Position().y > 0 && !InFrame(ball))
            ++lostBall;
        const Vec3 striker = Striker().node->Position();
        // Overwritten on every frame of the replay, so after the loop these hold the striker's
        // place in its last picture. Either is empty if that point was out of the frame.
        feet = InFrame(striker);
        head = InFrame(striker + AXIS_UP * HEAD);
        return false;
    }));
    EXPECT_EQ(lostBall, 0) << "pictures of the flight without the ball";
    ASSERT_TRUE(feet && head) << "the replay ends on the stands and the boards";
    // In a picture 1080 pixels high, feet and head have to be more than 270 pixels apart.
    EXPECT_GT(glm::distance(*feet, *head), Application::screenSize.y / 4) << "the striker is a speck";
}

TEST_F(Replays, ABowledBallSlowsFurtherBeforeTheStumpsAndTheNextBatsmanComes) {
    Stage();
    ASSERT_TRUE(AwaitRelease());
    // The upper stump is hit by a direct call, so the wicket does not depend on a ball beating the
    // bat.
    scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
    const Watched seen = WatchToNextBall();
    EXPECT_EQ(Book().Wickets(), 1);
    EXPECT_NEAR(seen.stopped - seen.began, replays->StumpHitTime() + 2, 0.05f);
    // The slowest part starts a fixed lead before the stumps are hit, so the hit itself falls
    // within it.
    const float slowest = replays->StumpHitTime() - BowledReplay::STUMP_FOCUS_LEAD;
    // At least two scales must have been seen, since the last one is meant to be a further
    // slowdown from an earlier one.
    ASSERT_GE(seen.timeScales.size(), 2u);
    EXPECT_EQ(seen.timeScales.back().second, BowledReplay::STUMP_TIMESCALE);
    EXPECT_NEAR(seen.timeScales.back().first, slowest, 0.05f);
}

TEST_F(Replays, WithReplaysSwitchedOffTheCallerIsCalledBackAtOnce) {
    Stage();
    Preferences::SetInt(GameData::PREFS_ACTION_REPLAY, 0);
    bool called = false;
    // No frame is run between this call and the check below, so the callback has to run inside
    // StartPlayBack itself.
    replays->StartPlayBack(Type::Boundry, Picture::Four, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(replays->IsBusy());
    EXPECT_FALSE(scene.gameUI.front()->IsActive()) << "the caller brings the controls back";
}

TEST_F(Replays, EachKindSlowsAndEndsByItsOwnMarkOfTheRecording) {
    Stage();
    // Starts a recording by hand, so that the marks fall at known times: the release at 2.5
    // seconds, the catch and the stumps at 3.
    replays->Record();
    const float recorded = Time::Now();
    const auto wait = [&](float mark) { return RunUntil([&] { return Time::Now() - recorded >= mark; }); };
    ASSERT_TRUE(wait(2.5f));
    replays->BallDelivered();
    ASSERT_TRUE(wait(3));
    // Catch and stumps are both marked in the one recording, so that it can serve every kind in
    // the table.
    replays->BallCaught();
    replays->StumpHit(scene.stumpController->UpperStump());
    EXPECT_NEAR(replays->BallDeliveredTime(), 2.5f, 0.05f) << "marks count from the recording's start";

    // Seconds into the replay at which the time scale changes, and to what.
    using Steps = std::vector<std::pair<float, float>>;
    // With the release at 2.5 and the other marks at 3, the times can be followed by hand. The
    // caught replay ends at 4, a second after the catch. The no-ball replay ends at 3.5, a second
    // after the release. The stumps replay slows to 0.25 at 2, a second before the hit, and ends
    // at 3.75.
    const struct {
        ReplayController::ReplayType type;
        Steps steps;
        float end;
        bool hidesUmpires;
    } CASES[] = {
        {Type::Caught, {{0, 0.75f}, {1.25f, 0.5f}, {3.75f, 0.75f}}, 4, false},
        {Type::LBW, {{1, 0.75f}, {1.5f, 0.5f}}, 4.5f, true},
        {Type::NoBall, {{1, 0.75f}, {1.5f, 0.5f}}, 3.5f, true},
        {Type::StumpHit, {{2, 0.25f}}, 3.75f, true},
        {Type::UltraEdge, {{1, 0.75f}, {1.5f, 0.5f}}, 3.2f, false},
    };
    for (const auto& each : CASES) {
        const auto kind = static_cast<int>(each.type);
        bool called = false;
        replays->StartPlayBack(each.type, Picture::None, [&] { called = true; });
        ASSERT_TRUE(RunUntil([&] { return replays->IsReplayPlaying(); }, 5)) << kind;
        const float began = Time::Now();
        Steps seen;
        // The scale at the replay's first frame is the starting point, so the steps hold changes
        // and not the opening speed. That is why the stumps replay has one step.
        float scale = Time::Scale();
        bool umpiresHidden = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!replays->IsReplayPlaying()) return true;
                // The assignment inside the call notes the new scale and keeps it for the next
                // frame's comparison, so each change is listed once.
                if (Time::Scale() != scale) seen.emplace_back(Time::Now() - began, scale = Time::Scale());
                // Gathered over all frames, so an umpire hidden for just part of the replay is
                // noticed. He has to be back once it is over.
                umpiresHidden |= !scene.umpire->node->IsActiveSelf();
                return false;
            },
            20))
            << kind;
        EXPECT_NEAR(Time::Now() - began, each.end, 0.05f) << kind;
        ASSERT_EQ(seen.size(), each.steps.size()) << kind;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].first, each.steps[i].first, 0.05f) << kind << " step " << i;
            EXPECT_FLOAT_EQ(seen[i].second, each.steps[i].second) << kind << " step " << i;
        }
        EXPECT_EQ(umpiresHidden, each.hidesUmpires) << kind;
        EXPECT_TRUE(scene.umpire->node->IsActiveSelf()) << kind;
        EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE) << kind;
        // The callback may come a little after the last picture, so it gets up to a second of its
        // own.
        ASSERT_TRUE(RunUntil([&] { return called; }, 1)) << kind;
    }
}

TEST_F(Replays, TheDuelHasNoReplays) {
    // Loads the default match in place of the one Stage() would load. Setting the replay stage on
    // it must then leave no replay controller and no presenter.
    Load({});
    director = StageDirector::OnTheGround();
    director->SetStage(game::Stage::Replay);
    RunFrame();
    EXPECT_FALSE(director->GetReplayController());
    EXPECT_FALSE(Match().presenter);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Replays, ABlowOnThePadsIsTrackedFromFourSidesWithItsVerdictsAndThenReplayed) {
    Stage();
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(RunUntil([&] { return BeforeBounce() <= -30; }));
    Striker().BodyHit(*scene.ball, BodyPart::Leg, Striker().node->Position() + Vec3(0, 4, -2));
    const Ref<LBWController> lbw = director->GetLBWController();
    ASSERT_TRUE(RunUntil([&] { return lbw->IsShowing(); }, 10));
    EXPECT_EQ(Time::Scale(), LBWController::SLOW_DOWN_TIME_SCALE);
    const Camera& camera = *lbw->GetLBWCamera()->GetCamera();
    const auto Shows = [](const std::string& verdict) {
        return OnScreen("lbwView/" + verdict + "/text").has_value();
    };
    EXPECT_FALSE(Shows("pitch")) << "no verdict before the ball gets there";

    // Where the camera looks, halfway through each viewpoint's two seconds from the ball's arrival.
    struct Seen {
        float fov;
        Vec3 forward;
    };
    // Doubles as the counter for the sampling below, so it must grow by exactly one for each
    // viewpoint.
    std::vector<Seen> views;
    float atStumps = -1;
    bool pitchFirst = false;
    // Each verdict's line runs to its own mark without crossing another's, in every view that draws them.
    const Ref<LineConnector> lines = lbw->GetLBWCamera()->node->Get<LineConnector>();
    // The inner function gives the sign of a cross product, which tells on which side of the line
    // p-q the point r lies. Two segments cross when the ends of each lie on opposite sides of the
    // other. For (0,0)-(2,2) and (0,2)-(2,0) the sides are 4 and -4, then -4 and 4, so both
    // products are negative. Segments that merely touch give 0 and do not count.
    const auto Crosses = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
            const Vec2 u = q - p, v = r - p;
            return u.x * v.y - u.y * v.x;
        };
        return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
    };
    int framesWithTwoLines = 0;
    int crossings = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::vector<std::array<Vec2, 3>> drawn = lines->Drawn();
            // Counted so that the result of no crossings cannot come from there never having been
            // two lines to compare.
            if (drawn.size() >= 2) ++framesWithTwoLines;
            for (size_t i = 0; i < drawn.size(); ++i) {
                for (size_t j = i + 1; j < drawn.size(); ++j) {
                    // A line has three points and so two segments, which makes four tests for each
                    // pair of lines.
                    for (int a = 0; a < 2; ++a) {
                        for (int b = 0; b < 2; ++b)
                            crossings += Crosses(drawn[i][a], drawn[i][a + 1], drawn[j][b], drawn[j][b + 1]);
                    }
                }
            }
            // Decided on the first frame that shows the pitch verdict. If the ball's verdict were
            // already up on that frame, this would stay false for good, since that verdict must be
            // absent for it to be set.
            if (!pitchFirst && Shows("pitch")) pitchFirst = !Shows("ball");
            if (atStumps < 0 && Shows("ball")) atStumps = Time::Now();
            // The number of samples taken sets the time of the next one: 1, 3, 5 and 7 seconds
            // after the ball's verdict, the middle of each two-second view. A fifth would be due
            // at 9, after the view has closed at 8.
            if (atStumps >= 0 && Time::Now() - atStumps >= 1 + 2 * views.size())
                views.push_back({camera.fieldOfView, camera.node->Forward()});
            return !lbw->IsShowing();
        },
        40));
    EXPECT_TRUE(pitchFirst);
    EXPECT_GT(framesWithTwoLines, 0);
    EXPECT_EQ(crossings, 0) << "leader lines crossed, over " << framesWithTwoLines
                            << " frames with two or more";
    EXPECT_EQ(TextOf("ball/text"), lbw->BallInline() ? "YES" : "NO");
    // Each verdict's box is drawn in its own colour, not tinted over another.
    const auto Drawn = [](const char* verdict) {
        // Looks under each root node in turn for the one that holds the view. If none does, a
        // default colour is returned for the comparison to judge.
        for (const std::unique_ptr<Node>& root : RootNodes()) {
            if (const Ref<Node> view = root->TryFind("lbwView"))
                return view->Find(verdict)->Find<Image>("bg")->surface.from;
        }
        return Color{};
    };
    const auto Expected = [](bool yes) { return Color::FromHex(yes ? 0x2FA84F : 0xD33A2C); };
    EXPECT_EQ(Drawn("pitch"), Expected(lbw->PitchInline()));
    // The verdict on the point of impact is compared only if it was shown, unlike the other two.
    if (Shows("pointOfImpact")) EXPECT_EQ(Drawn("pointOfImpact"), Expected(lbw->PoiInline()));
    EXPECT_EQ(Drawn("ball"), Expected(lbw->BallInline()));
    EXPECT_NEAR(Time::Now() - atStumps, 8, 0.05f);
    ASSERT_EQ(views.size(), 4u);
    const float fovs[] = {LBWController::FRONT_CAMERA_FOV, LBWController::SIDE_CAMERA_FOV,
                          LBWController::REAR_CAMERA_FOV, LBWController::TOP_CAMERA_FOV};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(views[i].fov, fovs[i]) << i;
    // The camera's forward is a unit vector, so a component above 0.9 means that it looks within
    // about 26 degrees of that axis.
    EXPECT_GT(views[0].forward.z, 0.9f) << "from the bowler's end";
    EXPECT_LT(views[1].forward.x, -0.9f) << "from the side";
    EXPECT_LT(views[2].forward.z, -0.9f) << "from behind the striker";
    EXPECT_LT(views[3].forward.y, -0.9f) << "from above";
    EXPECT_TRUE(scene.battingController->IsActive()) << "the ground is restored";
    EXPECT_TRUE(lbw->GetTrace()->points.empty()) << "and the ball's trace is gone from it";

    // The tracking has ended by now, so the moments noted from here on belong to the replay that
    // follows it.
    const Watched seen = WatchToNextBall();
    EXPECT_GE(seen.began, 0) << "the blow is replayed after its tracking";
    EXPECT_EQ(Book().Wickets(), 0);
}

TEST(LBWVerdicts, AreStackedSoThatTheirLinesDoNotCross) {
    // Three verdicts down the left, 130 pixels apart, y up; lines bend 140 to the right.
    const std::array<Vec2, 3> begins{Vec2(500, 600), Vec2(500, 470), Vec2(500, 340)};
    using Marks = std::array<std::optional<Vec2>, 3>;
    // Both orders list verdict numbers from the top place to the bottom one, while the marks are
    // listed by verdict number. An empty mark is a verdict without a line.
    const struct {
        const char* what;
        std::array<int, 3> current;
        Marks marks;
        std::array<int, 3> expected;
    } cases[] = {
        {"marks in the verdicts' order",
         {0, 1, 2},
         {Vec2(1200, 500), Vec2(1200, 420), Vec2(1200, 380)},
         {0, 1, 2}},
        {"a pitch below the impact and the stumps, seen from the bowler",
         {0, 1, 2},
         {Vec2(1200, 380), Vec2(1210, 420), Vec2(1220, 500)},
         {2, 1, 0}},
        {"level marks, the far one first",
         {0, 1, 2},
         {Vec2(1830, 415), Vec2(2350, 409), std::nullopt},
         {1, 0, 2}},
        {"an unmarked verdict keeps its place",
         {2, 0, 1},
         {Vec2(1200, 380), Vec2(1200, 500), std::nullopt},
         {2, 1, 0}},
        {"nothing marked", {1, 2, 0}, {}, {1, 2, 0}},
    };
    // In the case of the level marks, take each bend at the height of its verdict, at x 640. The
    // far line started from the top is at about 467 where x is 1830, clear above the near mark at
    // 415. Started from the second place it would be at about 428 there, still above 415, and so
    // would cut the near line coming down from the top. The far verdict therefore goes first.
    for (const auto& each : cases) {
        std::array<Vec2, 3> at{};
        // Turns places into positions by verdict. With the order 2, 0, 1, verdict 2 stands at y
        // 600, verdict 0 at 470 and verdict 1 at 340.
        for (int place = 0; place < 3; ++place) at[each.current[place]] = begins[place];
        EXPECT_EQ(UntangledStack(each.current, each.marks, at, 140), each.expected) << each.what;
    }
}

TEST_F(Replays, TheOversEndShowsItsSixDeliveriesTracedAndThenItsBoundariesAsAWheel) {
    Stage();
    const Ref<HawkEyeView> hawkEye = director->GetHawkEyeView();
    const Ref<WagonWheelView> wheel = director->GetWagonWheelView();
    bool calledBack = false;
    hawkEye->finishCallback = [&] { calledBack = true; };
    // With nothing to trace, the view has to call back at once and stay hidden, so that whoever
    // waits for the callback can go on.
    hawkEye->StartVirtualReplay();
    EXPECT_TRUE(calledBack) << "no over has been bowled yet";
    EXPECT_FALSE(hawkEye->IsShowing());

    for (int ball = 0; ball < 5; ++ball) Hit(PERFECT);
    ASSERT_TRUE(AwaitRelease());
    // The sixth ball is swung here and not through Hit, because the traced deliveries are what
    // follows it and the test has to catch them as they appear.
    Swing(WithTheLine(), PERFECT);
    ASSERT_TRUE(RunUntil([&] { return hawkEye->IsShowing(); }, 30));
    EXPECT_EQ(TextOf("info/text"), "TAP TO SKIP");
    EXPECT_FALSE(scene.battingController->IsActive());
    EXPECT_FALSE(scene.fielderController->IsActive());

    float firstAtStumps = -1;
    // Captures what is logged until the wheel shows. The two waits keep their results in variables
    // and the capture is closed before the next assertion, so a failed wait cannot return with
    // stderr still captured.
    testing::internal::CaptureStderr();
    const bool hawkEyeEnds = RunUntil(
        [&] {
            // The first frame back at the default speed is taken as the moment when the deliveries
            // reach the stumps.
            if (firstAtStumps < 0 && Time::Scale() == GameData::DEFAULT_TIME_SCALE)
                firstAtStumps = Time::Now();
            return !hawkEye->IsShowing();
        },
        30);
    const bool wheelShows = RunUntil([&] { return wheel->IsShowing(); }, 2);
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(hawkEyeEnds);
    EXPECT_NEAR(Time::Now() - firstAtStumps, 7, 0.05f);
    for (const Ref<LineRenderer>& line : hawkEye->TraceLines()) EXPECT_TRUE(line->points.empty());

    ASSERT_TRUE(wheelShows);
    EXPECT_NE(logged.find("error: BATTING TEAM - MATCH MANAGER WAGON WHEEL -- REPLY\n"), std::string::npos);
    EXPECT_TRUE(wheel->ui->IsActiveSelf()) << "its overlay is over the field";
    // Counted with the wheel in view, so that the nodes it removes at its end can be counted
    // against it.
    const size_t nodesBefore = wheel->node->Children().size();
    const auto& strikes = scene.strikeController->StrikeInfos();
    size_t boundaries = 0;
    for (int ball = 0; ball < int(strikes.size()); ++ball) {
        const int runs = strikes[ball].runs;
        // Traces are kept under the ball's index among the strikes, and other runs get none.
        // Strikes of 6, 1 and 4 would leave traces under 0 and 2.
        if (runs != 4 && runs != 6) continue;
        ++boundaries;
        ASSERT_TRUE(wheel->TraceLines().contains(ball)) << ball;
        EXPECT_EQ(wheel->TraceLines().at(ball)->startColor, Color::FromHex(runs == 6 ? 0xE53935 : 0x1E88E5));
    }
    EXPECT_EQ(wheel->TraceLines().size(), boundaries);
    EXPECT_EQ(wheel->Markers().size(), boundaries);
    ASSERT_EQ(wheel->Balls().size(), boundaries);
    // These references are kept apart from the wheel's own list. Each turns false once its node is
    // destroyed, which an emptied list alone would not show.
    std::vector<Ref<Node>> copies;
    for (const auto& [ball, copy] : wheel->Balls()) copies.push_back(copy->node);
    RunFor(0.5f);
    TapAt({960, 540});
    EXPECT_FALSE(wheel->IsShowing()) << "a tap ends it at once";
    EXPECT_TRUE(scene.battingController->IsActive());
    EXPECT_TRUE(wheel->TraceLines().empty());
    EXPECT_FALSE(wheel->ui->IsActiveSelf());
    for (const Ref<Node>& copy : copies)
        EXPECT_FALSE(copy) << "every copy of the ball is gone, shadow and all";
    // Two of the wheel's children must go for each boundary, so six boundaries take twelve nodes
    // away.
    EXPECT_EQ(wheel->node->Children().size(), nodesBefore - 2 * boundaries);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(AwaitNextBall());
}

TEST_F(Replays, ATapOnTheTracedDeliveriesEndsThemOnlyAndTheWheelStillFollows) {
    Stage();
    const Ref<HawkEyeView> hawkEye = director->GetHawkEyeView();
    const Ref<WagonWheelView> wheel = director->GetWagonWheelView();
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    AwaitNextBall();
    // Four balls here, with the six before and the swing after them, make up the over that brings
    // on the traced deliveries.
    for (int ball = 0; ball < 4; ++ball) Hit(PERFECT);
    ASSERT_TRUE(AwaitRelease());
    Swing(WithTheLine(), PERFECT);
    ASSERT_TRUE(RunUntil([&] { return hawkEye->IsShowing(); }, 30));
    RunFor(1);
    TapAt({960, 540});
    EXPECT_FALSE(hawkEye->IsShowing());
    // No frame is run between the tap and this check, so the wheel has to open within the tap that
    // closes the deliveries and yet not take that tap as its own.
    EXPECT_TRUE(wheel->IsShowing()) << "the same tap does not skip the wheel as well";
    RunFor(0.5f);
    TapAt({960, 540});
    EXPECT_FALSE(wheel->IsShowing());
    EXPECT_TRUE(AwaitNextBall());
}

TEST_F(Replays, AReviewAppealCallsBackOnceTwoSecondsAfterTheLastSignal) {
    Stage();
    ASSERT_TRUE(AwaitNextBall());
    DRSCutScene& review = *scene.gameScene->Find<DRSCutScene>("UltraEdgeCutScene");
    review.StartScene();
    EXPECT_EQ(scene.ball->Position().y, -1) << "the ball is parked under the ground";
    review.FieldersDRS();
    int first = 0, second = 0;
    review.FieldersDRSAppeal([&] { ++first; });
    RunFor(1);
    const float again = Time::Now();
    // Made one second into the first appeal's wait, so the delay has to start afresh and is
    // measured from here.
    review.FieldersDRSAppeal([&] { ++second; });
    ASSERT_TRUE(RunUntil([&] { return second > 0; }, 5));
    EXPECT_NEAR(Time::Now() - again, DRSCutScene::APPEAL_CALLBACK_INVOKE_TIME, 0.05f);
    // Gives a callback left over from the first appeal ample time to show itself before the counts
    // are compared.
    RunFor(2);
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1)) << "a second appeal replaces the first";
    review.StopScene();

    const Ref<DRSCamera> camera = DRSCamera::Create(scene.gameScene);
    camera->Enable(true);
    bool focused = false;
    const float start = Time::Now();
    camera->Focus([&] { focused = true; });
    ASSERT_TRUE(RunUntil([&] { return focused; }, 5));
    EXPECT_NEAR(Time::Now() - start, DRSCamera::FOCUS_CALLBACK_INVOKE_TIME, 0.05f);
    // The callback marks the end of the zoom, so the camera must have come down to its narrow
    // angle by then.
    EXPECT_NEAR(camera->GetCamera()->fieldOfView, 18, 0.5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(EdgeReviewCostume, EachTeamTypeHasItsFolderCutAndRuleForTheShirtTexts) {
    using Texts = UltraEdgeBatsman::ShirtTexts;
    // The type is matched exactly: "TEST" has a costume folder, while "Test" falls back to the
    // bare team folder, as the empty type does. U19 shares the one-day folder. Among these types
    // ODI, U19 and PLC have a left-handed cut; a left-hander of another type with a folder wears
    // the right-handed one.
    const struct {
        const char* type;
        bool left;
        const char* path;
        Texts texts;
    } CASES[] = {
        {"ODI", false, "costumes/odi/IND/gencostume_rh", Texts::MirroredForLeftHand},
        {"ODI", true, "costumes/odi/IND/gencostume_lh", Texts::MirroredForLeftHand},
        {"U19", true, "costumes/odi/IND/gencostume_lh", Texts::MirroredForLeftHand},
        {"PLC", true, "costumes/plc/IND/gencostume_lh", Texts::MirroredForLeftHand},
        {"TEST", true, "costumes/test/IND/gencostume_rh", Texts::Unchanged},
        {"Test", true, "IND/", Texts::Unchanged},
        {"STREET", true, "costumes/street/IND/gencostume_rh", Texts::MirroredForLeftHand},
        {"SCHOOL", true, "costumes/school/IND/gencostume_rh", Texts::Hidden},
        {"CLUB", true, "costumes/club/IND/gencostume_rh", Texts::MirroredForLeftHand},
        {"", false, "IND/", Texts::Unchanged},
    };
    for (const auto& [type, left, path, texts] : CASES) {
        EXPECT_EQ(UltraEdgeBatsman::CostumePath(type, "IND", left), path) << type << left;
        EXPECT_EQ(UltraEdgeBatsman::RuleFor(type, left).texts, texts) << type << left;
    }
}

// Adds a staged match with a ball waiting, and the director's edge review. Each test gives the
// review a made-up batsman, so hand, team type and name do not depend on who is at the crease.
class EdgeReview : public Replays {
protected:
    // This work is done in SetUp because the fatal ASSERT macros return from the function, which a
    // constructor does not allow.
    void SetUp() override {
        Stage();
        ASSERT_TRUE(AwaitNextBall());
        review = director->GetEdgeReview();
    }

    Player Profile(std::string style, std::string teamType, std::string name) const {
        // A copy, so the changes below do not reach the batsman in the match.
        Player profile = Batsmen().front();
        profile.battingStyle = std::move(style);
        profile.teamType = std::move(teamType);
        profile.teamId = "IND";
        profile.jerseyName = std::move(name);
        profile.jerseyNum = 18;
        return profile;
    }
    // The sign tells whether the lettering is flipped: a negative horizontal scale draws the
    // name's texture mirrored.
    static float Lettering(const UltraEdgeBatsman& copy) {
        return copy.JerseyName->Get<MeshRenderer>()->material.uvScale.x;
    }

    Ref<UltraEdgeCutScene> review;
};

TEST_F(EdgeReview, ALeftHandersEdgeIsPlayedAgainOnAMirroredCopyWithTheSpikeAtContact) {
    const float start = Time::Now();
    review->CheckShot(true, Profile("Left", "SCHOOL", "Kohl"), "Stroke_SlipEdge");
    ASSERT_TRUE(review->IsChecking());
    const Ref<UltraEdgeBatsman> copy = review->Copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->node->tag, ULTRA_EDGE_BATSMAN_TAG);
    EXPECT_EQ(copy->node->Position(), Vec3(0, 0, 88.4f));
    EXPECT_LT(copy->node->LocalScale().x, 0) << "mirrored";
    EXPECT_FALSE(copy->JerseyName->IsActiveSelf()) << "a school side's shirt has no name";
    const Kit worn = copy->figure->CurrentKit(), striker = Striker().node->Get<Figure>()->CurrentKit();
    // Compares the jersey, bat, helmet and team only. Other parts of the kit may differ without
    // failing the test.
    EXPECT_EQ(std::tie(worn.jersey, worn.bat, worn.helmet, worn.team),
              std::tie(striker.jersey, striker.bat, striker.helmet, striker.team))
        << "the copy wears the striker's kit";
    EXPECT_FALSE(scene.battingController->IsActive());
    EXPECT_FALSE(scene.cameraManager->node->IsActiveSelf());
    RunFrame();
    EXPECT_EQ(Camera::Main(), review->LeftFocusCam()->GetCamera());
    const Ref<Node> graph = review->Graph();
    EXPECT_FALSE(graph->IsActive()) << "the graph comes with the contact";
    EXPECT_EQ(review->Contents()->Find<LookAtX>("KeyLight")->target, FindUltraEdgeBall());

    // The shot plays once, slowed; the spike shows as the bat meets the ball, which comes down the pitch to
    // it.
    const Vec3 before = copy->ballObject->Position();
    // The graph is tied to the contact, so the positions read below are those of the moment when
    // bat and ball meet.
    ASSERT_TRUE(RunUntil([&] { return graph->IsActive(); }, 8));
    EXPECT_TRUE(review->OutGraph()->IsActive());
    EXPECT_FALSE(review->NotOutGraph()->IsActive());
    EXPECT_GT(copy->ballObject->Position().z, before.z) << "towards the striker";
    EXPECT_NEAR(glm::distance(copy->ballObject->Position(), copy->figure->BatHitPoint()), 0, 6);
    // The shot is played on a copy, so the book must not have counted a ball for it.
    EXPECT_EQ(Book().BallsComplete(), 0) << "nothing is struck again";

    ASSERT_TRUE(RunUntil([&] { return !review->IsChecking(); }, 20));
    EXPECT_NEAR(Time::Now() - start, UltraEdgeCutScene::THIRDUMPIRE_CALLBACK_INVOKE_TIME, 0.05f);
    EXPECT_FALSE(copy) << "each review's copy is gone with it";
    EXPECT_TRUE(scene.battingController->IsActive());
    EXPECT_TRUE(scene.cameraManager->node->IsActiveSelf());
    EXPECT_FALSE(review->Contents()->IsActiveSelf());
    EXPECT_FALSE(OnScreen("ultraEdge/speed"));
}

TEST_F(EdgeReview, TheNextReviewFollowsItsOwnCopyAndTheSpeedChosenIsForTheCloseUpOnly) {
    review->CheckShot(false, Profile("left", "ODI", "Smith"), "Stroke_SlipEdge");
    RunFor(14);
    ASSERT_FALSE(review->IsChecking());

    // A second review on the same cut scene. The camera, the light and the ball checked below must
    // be those of this copy, not of the one made for the first review.
    review->CheckShot(false, Profile("Right", "ODI", "Smith"), "Stroke_SlipEdge");
    const Ref<UltraEdgeBatsman> copy = review->Copy();
    EXPECT_GT(copy->node->LocalScale().x, 0) << "\"left\" in lower case bats right-handed";
    EXPECT_GT(Lettering(*copy), 0) << "the one-day shirt reads the right way";
    RunFrame();
    EXPECT_EQ(Camera::Main(), review->RightFocusCam()->GetCamera());
    EXPECT_EQ(review->Contents()->Find<LookAtX>("KeyLight")->target, copy->ballObject)
        << "not the last copy's";
    ASSERT_TRUE(RunUntil([&] { return review->Graph()->IsActive(); }, 8));
    EXPECT_TRUE(review->NotOutGraph()->IsActive());
    // Without an edge the graph still appears at the contact, but the ball has to pass the bat at
    // a distance.
    EXPECT_GT(glm::distance(copy->ballObject->Position(), copy->figure->BatHitPoint()), 1.5f) << "it missed";

    review->SpeedSlider()->SetValue(0.3f);
    // The slider changes the time scale of the whole game, so the end of the review has to put the
    // default back before the match goes on.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return !review->IsChecking(); }, 60));
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(AwaitRelease()) << "the match goes on";
}

TEST_F(EdgeReview, ALeftHandedOneDayBatsmansNameIsMirroredBackAndATestShirtKeepsItsOwn) {
    review->CheckShot(true, Profile("LEFT", "ODI", "Lara"), "Stroke_SlipEdge");
    // The whole copy is mirrored by its scale, so its lettering has to be flipped once more to
    // read correctly: two negative factors cancel out.
    EXPECT_LT(Lettering(*review->Copy()), 0) << "mirrored twice, it reads the right way";
    RunFor(14);
    review->CheckShot(true, Profile("LEFT", "TEST", "Lara"), "Stroke_SlipEdge");
    EXPECT_LT(review->Copy()->node->LocalScale().x, 0);
    // The copy is mirrored for the left-hander here as well, but the rule for this team type
    // leaves the texts alone, so their scale stays positive.
    EXPECT_GT(Lettering(*review->Copy()), 0) << "a test side's shirt texts keep the scale they had";
    EXPECT_TRUE(review->Copy()->JerseyName->IsActiveSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Replays, AReplayBeginsWithTheRunUpHoweverLongTheBallWaitedForIt) {
    Stage();
    ASSERT_TRUE(AwaitNextBall());
    // The bowler stands at his mark as long as a player may take to choose his delivery.
    scene.bowlingController->StopAllRoutines();
    RunFor(30);
    scene.bowlingController->StartBowling();
    ASSERT_TRUE(AwaitRelease());
    // Takes back the ball counted at the release and then reports the delivery again, this time as
    // a no-ball. This way the match gets a no-ball without the bowler having to bowl one.
    Book().AddBalls(-1);
    Match().BallDelivered(true, *scene.bowlingController->GetLastBowling());
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    const Watched seen = WatchToNextBall();
    EXPECT_EQ(Book().GetScore().GetExtras().noBall, 1);
    // A recording that began when the ball was set up would put the release more than 30 seconds
    // in. A mark below 5 shows that it began with the run-up.
    EXPECT_LT(replays->BallDeliveredTime(), 5) << "from the run-up";
    EXPECT_NEAR(seen.stopped - seen.began, replays->BallReachedBoundaryTime() + 2, 0.05f);
    EXPECT_LT(seen.stopped - seen.began, 15);
}

TEST_F(Replays, AMarkPastTheEndOfTheRecordingEndsTheReplayWithTheRecording) {
    Stage();
    replays->Record();
    RunFor(1);
    // The recording is about one second long when it stops here.
    replays->StartPlayBack(Type::Boundry, Picture::Four, [] {});
    // The ball reaches the rope while the curtain closes, after the recording has stopped.
    RunFor(0.9f);
    replays->BallReachedBoundary();
    ASSERT_TRUE(RunUntil([&] { return replays->IsReplayPlaying(); }, 2));
    const float began = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !replays->IsReplayPlaying(); }, 10));
    // The rope is marked about 1.9 seconds in, so the usual two seconds after it would run to
    // about 3.9. The recording stops long before that, and its own end plus the fixed overrun
    // decides instead.
    EXPECT_NEAR(Time::Now() - began, replays->StopTime() + ReplayController::REPLAY_OVERRUN, 0.05f);
}

}  // namespace
}  // namespace game
