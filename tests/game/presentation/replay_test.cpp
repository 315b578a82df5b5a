/*
 * Replays are checked from the choice of one to the return of normal play. A table first feeds
 * ball stories to ReplayFor and compares the kind of replay and the curtain's picture. The other
 * tests load a match, add a stage director and either play a ball or call the controller directly.
 * WatchToNextBall samples the controller, the clock's scale and the book while a replay runs, and
 * the tests compare those times with the moments that the controller reports.
 */
#include "engine/host/preferences.h"
#include "game/match/core/strike_controller.h"
#include "game/match/core/stump_controller.h"
#include "game/match/presentation/cutscenes/curtain.h"
#include "game/match/presentation/replays/replay_controller.h"
#include "game/match/presentation/replays/replay_kinds.h"
#include "game/match/presentation/stages/stage_director.h"
#include "support/match_test.h"

namespace game {
namespace {

using Type = ReplayController::ReplayType;
using Picture = Curtain::EventType;

TEST(ReplayChoice, EachBallThatEndsInSomethingToSeeAgainHasItsKind) {
    using enum BallState;
    // A row gives the states, then up to two flags. The StumpHit rows carry the first flag; the
    // second brings a NoBall replay for a ball that would otherwise have none, while a six keeps
    // its Boundry replay. Out is what brings the Wicket picture: stumps hit with the first flag
    // but without Out are still replayed, with None.
    const struct {
        BallStory story;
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
    };
    for (int i = 0; const auto& each : CASES) {
        const std::optional<ReplayChoice> choice = ReplayFor(each.story);
        // This has to stop the test on a mismatch, since the comparison below reads each.type
        // whenever there is a choice.
        ASSERT_EQ(choice.has_value(), each.type.has_value()) << i;
        if (choice)
            EXPECT_EQ(std::pair(choice->type, choice->curtain), std::pair(*each.type, each.picture)) << i;
        ++i;
    }
}

class Replays : public support::MatchTest {
protected:
    // Inside this fixture and its tests the plain name Stage means this method, so the enum has to
    // be written game::Stage.
    void Stage() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        director = Node::Create("Director")->Add<StageDirector>(game::Stage::Replay);
        RunFrame();
        replays = director->GetReplayController();
    }

    // Runs, wickets and balls together, in a form that a set can hold: if the set ends with one
    // entry, the book did not change while it was being filled.
    std::array<int, 3> Figures() const {
        return {Book().RunsTaken(), Book().Wickets(), Book().BallsComplete()};
    }

    /// From the ball's end to the next ball: when the replay began and ended, in game seconds, and what the
    /// book said meanwhile.
    struct Watched {
        // -1 means not seen yet. The first moment of each kind is kept and later ones are ignored.
        float ended = -1, shut = -1, began = -1, stopped = -1;
        std::set<std::array<int, 3>> figures;
        std::vector<std::pair<float, float>> timeScales;
    };
    Watched WatchToNextBall() {
        Watched seen;
        const bool ready = RunUntil([&] {
            const float now = Time::Now();
            if (seen.ended < 0 && replays->IsBusy()) seen.ended = now;
            if (seen.shut < 0 && seen.ended >= 0 && scene.curtain->IsClosed()) seen.shut = now;
            if (seen.began < 0 && replays->IsReplayPlaying()) seen.began = now;
            if (seen.began >= 0 && seen.stopped < 0 && !replays->IsReplayPlaying()) seen.stopped = now;
            if (replays->IsReplayPlaying()) {
                seen.figures.insert(Figures());
                // An entry is added only when the scale differs from the last one, with the
                // seconds since the replay began, so back() is the last change made during the
                // replay.
                if (seen.timeScales.empty() || seen.timeScales.back().second != Time::Scale())
                    seen.timeScales.emplace_back(now - seen.began, Time::Scale());
            }
            // Watching ends when the replay does. If none ever plays, the wait runs out and the
            // expectation below fails.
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
    // The set must hold exactly the figures that the book shows now, so the six was already
    // counted when the replay's first frame was sampled.
    EXPECT_EQ(seen.figures, (std::set{Figures()})) << "nothing is booked during the replay";
    EXPECT_NEAR(seen.began - seen.ended, 1, 0.05f);
    EXPECT_NEAR(seen.stopped - seen.began, replays->BallReachedBoundaryTime() + 2, 0.05f);
    ASSERT_FALSE(seen.timeScales.empty());
    EXPECT_EQ(seen.timeScales.back().second, ReplayController::REPLAY_DEF_TIMESCALE);
    // Slow motion starts halfway to the rope. If the ball took 4 seconds to reach it, the scale
    // would change at 2 and the replay would stop at 6.
    EXPECT_NEAR(seen.timeScales.back().first, replays->BallReachedBoundaryTime() / 2, 0.05f);
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(scene.gameUI.front()->IsActive()) << "the HUD is back for the next ball";
}

TEST_F(Replays, ABowledBallSlowsFurtherBeforeTheStumpsAndTheNextBatsmanComes) {
    Stage();
    ASSERT_TRUE(AwaitRelease());
    // The stumps are hit by a direct call, so the wicket does not depend on how the ball was
    // bowled or played.
    scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
    const Watched seen = WatchToNextBall();
    EXPECT_EQ(Book().Wickets(), 1);
    EXPECT_NEAR(seen.stopped - seen.began, replays->StumpHitTime() + 2, 0.05f);
    // The last slowing comes a fixed lead before the stumps are hit, counted from the start of the
    // replay.
    const float slowest = replays->StumpHitTime() - BowledReplay::STUMP_FOCUS_LEAD;
    // At least two scales are needed: one from earlier in the replay, then the slower one at the
    // stumps.
    ASSERT_GE(seen.timeScales.size(), 2u);
    EXPECT_EQ(seen.timeScales.back().second, BowledReplay::STUMP_TIMESCALE);
    EXPECT_NEAR(seen.timeScales.back().first, slowest, 0.05f);
}

TEST_F(Replays, WithReplaysSwitchedOffTheCallerIsCalledBackAtOnce) {
    Stage();
    Preferences::SetInt(GameData::PREFS_ACTION_REPLAY, 0);
    bool called = false;
    replays->StartPlayBack(Type::Boundry, Picture::Four, [&] { called = true; });
    // No frame has run since the call, so the callback must come from within StartPlayBack.
    EXPECT_TRUE(called);
    EXPECT_FALSE(replays->IsBusy());
    EXPECT_FALSE(scene.gameUI.front()->IsActive()) << "the caller brings the controls back";
}

TEST_F(Replays, TheDuelHasNoReplays) {
    // Loading with the defaults gives the duel. The director exists there too but hands back an
    // empty replay controller, so callers have to test for it.
    Load({});
    director = Node::Create("Director")->Add<StageDirector>(game::Stage::Replay);
    RunFrame();
    EXPECT_FALSE(director->GetReplayController());
    EXPECT_FALSE(Match().presenter);
}

}  // namespace
}  // namespace game
