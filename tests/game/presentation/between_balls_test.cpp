/*
 * Scenes that fill the time between balls are started here one by one and timed on the game clock
 * until they call back. The fixture loads a two-over match, adds a stage director and takes the
 * scenes from it; the tests then wait for the next ball before starting anything. A scene's length
 * is checked through its callback, so a value that never calls back would leave a waiting caller
 * stuck.
 */
#include "engine/host/preferences.h"
#include "game/match/batting/batsman.h"
#include "game/match/batting/batting_controller.h"
#include "game/match/presentation/cutscenes/intermediat_cut_scene.h"
#include "game/match/presentation/cutscenes/show_off_cut_scenes.h"
#include "game/match/presentation/stages/stage_director.h"
#include "support/match_test.h"

namespace game {
namespace {

using Scene = IntermediatCutScene::Scene;

class BetweenBalls : public support::MatchTest {
protected:
    BetweenBalls() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        director = Node::Create("Director")->Add<StageDirector>(Stage::Replay);
        // One frame passes between adding the director and asking it for its scenes, so that it
        // has been updated once by then.
        RunFrame();
        scenes = director->GetBetweenBalls();
    }

    /// Game seconds from the start to the callback, tapping after `tapAfter` seconds when it is given.
    float Lasts(Scene which, std::optional<float> tapAfter = std::nullopt) {
        bool done = false;
        const float start = Time::Now();
        scenes->StartScene(static_cast<int>(which), [&] { done = true; });
        bool tapped = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The tap is sent once, at the first check on or after the asked time. With
                // tapAfter at 2 and a pause of 1, the callback is due at about 3.
                if (tapAfter && !tapped && Time::Now() - start >= *tapAfter) {
                    tapped = true;
                    TapAt({960, 540});
                }
                return done;
            },
            40));
        return Time::Now() - start;
    }

    Ref<StageDirector> director;
    Ref<IntermediatCutScene> scenes;
};

// Two scenes depart from the second's pause: the dugout adds 0.5 after its full time, and sledging
// tapped at 3 calls back at about 3.1.
TEST_F(BetweenBalls, EachSceneHoldsForItsTimeOrUntilATapThenPausesASecond) {
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_NEAR(Lasts(Scene::StrikerRelaxing), IntermediatCutScene::STRIKER_RELAX_SHOW_TIME + 1, 0.05f);
    EXPECT_TRUE(scene.gameUI.front()->IsActive()) << "the HUD comes back";
    EXPECT_NEAR(Lasts(Scene::BowlerSettingField, 2), 2 + 1, 0.1f);
    EXPECT_NEAR(Lasts(Scene::CameraFocusGrass), IntermediatCutScene::CAMERAFOCUS_SHOW_TIME + 1, 0.05f);
    // The dugout takes no notice of a tap.
    EXPECT_NEAR(Lasts(Scene::Dugout_Happy, 1), IntermediatCutScene::DUGOUT_SHOW_TIME + 0.5f, 0.05f);
    EXPECT_NEAR(Lasts(Scene::BowlerSledingBatsman, 3), 3 + 0.1f, 0.1f) << "sledging ends soon after a tap";
}

TEST_F(BetweenBalls, CheerleadersOnlyWhereTheyAreWantedAndSomeValuesNeverCallBack) {
    ASSERT_TRUE(AwaitNextBall());
    Preferences::SetInt(GameData::PREFS_ENABLE_CHEERLEADERS, 0);
    bool called = false;
    scenes->StartScene(static_cast<int>(Scene::CheerLeaders4), [&] { called = true; });
    // Checked before another frame runs: with cheerleaders switched off, the callback comes from
    // inside StartScene itself.
    EXPECT_TRUE(called);
    EXPECT_FALSE(scenes->CheerLeaders()->IsActive());

    for (const int value : {static_cast<int>(Scene::CommentaryDiscussion), 19, -1}) {
        called = false;
        scenes->StartScene(value, [&] { called = true; });
        // A second of play gives a late callback the chance to show itself.
        RunFor(1);
        EXPECT_FALSE(called) << value;
        EXPECT_FALSE(scenes->IsRunning()) << value;
    }
}

TEST_F(BetweenBalls, AFiftyShowsTheInningsCardThenTheDugoutWhenEligible) {
    ASSERT_TRUE(AwaitNextBall());
    const Ref<BatsmanShowOffCutScene> showOff = director->GetBatsmanShowOff();
    // This is a copy, so the figures written below change the card that is shown and leave the
    // book alone.
    Score::BatsmanScore card = Book().GetScore().GetBatsmanScore(Book().GetScore().StrikerId());
    card.runs = 52;
    card.balls = 31;
    card.fours = 6;
    card.sixes = 2;
    // 52 runs from 31 balls: 52 / 31 * 100 = 167.74.
    card.strikeRate = 167.74f;
    bool done = false;
    const float start = Time::Now();
    showOff->StartBatsmanShowOffScene(0, "", card, [&] { done = true; });
    RunFor(0.5f);
    EXPECT_TRUE(showOff->IsCardShown());
    EXPECT_EQ(TextOf("showOffCard/runs/value"), "52");
    EXPECT_EQ(TextOf("showOffCard/strikeRate/value"), "167.74");
    EXPECT_EQ(TextOf("showOffCard/name"), card.name);
    EXPECT_FALSE(scene.battingController->GetNonStriker()->IsActive()) << "the partner steps aside";
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    // The dugout follows only in an eligible match, so the expected length is worked out for
    // whichever case this match is.
    const float dugout = Match().IsDugoutEligible() ? BatsmanShowOffCutScene::DUGOUT_TIME : 0;
    EXPECT_NEAR(Time::Now() - start, BatsmanShowOffCutScene::HALFCEN_SHOW_TIME + 1 + dugout, 0.05f);
    EXPECT_FALSE(showOff->IsCardShown());

    done = false;
    // The first argument picks the milestone: 0 was the fifty above, while 2 has no scene and so
    // must not call back.
    showOff->StartBatsmanShowOffScene(2, "", card, [&] { done = true; });
    RunFor(1);
    EXPECT_FALSE(done) << "no such century";
}

}  // namespace
}  // namespace game
