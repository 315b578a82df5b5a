#include "engine/host/preferences.h"
#include "game/match/presentation/cutscenes/intermediat_cut_scene.h"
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
    EXPECT_TRUE(called);
    EXPECT_FALSE(scenes->CheerLeaders()->IsActive());

    for (const int value : {static_cast<int>(Scene::CommentaryDiscussion), 19, -1}) {
        called = false;
        scenes->StartScene(value, [&] { called = true; });
        RunFor(1);
        EXPECT_FALSE(called) << value;
        EXPECT_FALSE(scenes->IsRunning()) << value;
    }
}

}  // namespace
}  // namespace game
