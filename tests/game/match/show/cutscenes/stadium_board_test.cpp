#include <set>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/bowler_intro_cut_scene.h"
#include "game/match/show/cutscenes/winning_celebration.h"
#include "support/match_test.h"

namespace game {
namespace {

/// The window shapes a player's window takes, the narrowest drawn as 4:3.
constexpr Vec2 WINDOWS[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {1920, 1080}};
/// The scoreboards carry the over's lettering; the others the welcome and the boundaries.
constexpr const char* BOARDS[] = {"ScoreBoard1", "ScoreBoard2", "LedBoard1", "LedBoard2"};

enum class Framed { Out, Whole, Cut };

/// How much of the board's glass the camera shows in a window of that size.
Framed Frame(const Camera& camera, const Node& board, Vec2 window) {
    constexpr Vec2 HALF_GLASS{88, 49.5f};
    const Vec2 saved = Application::screenSize;
    Application::FitScreenTo(window);
    const Vec2 screen = Application::screenSize;
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    bool inFront = true;
    for (const Vec2 corner :
         {HALF_GLASS, -HALF_GLASS, Vec2(HALF_GLASS.x, -HALF_GLASS.y), Vec2(-HALF_GLASS.x, HALF_GLASS.y)}) {
        const Vec3 pixel = camera.WorldToScreen(board.Position() + board.Rotation() * Vec3(corner, 0));
        inFront = inFront && pixel.z > 0;
        seen.min = glm::min(seen.min, Vec2(pixel));
        seen.max = glm::max(seen.max, Vec2(pixel));
    }
    Application::screenSize = saved;
    if (!inFront || seen.max.x <= 0 || seen.max.y <= 0 || seen.min.x >= screen.x || seen.min.y >= screen.y)
        return Framed::Out;
    return glm::all(glm::greaterThanEqual(seen.min, Vec2(0))) &&
                   glm::all(glm::lessThanEqual(seen.max, screen))
               ? Framed::Whole
               : Framed::Cut;
}

/// The first board that `allowed` refuses, with how it was framed and at which window shape.
std::optional<std::string> Misframed(const Camera& camera, const std::function<bool(Framed)>& allowed) {
    for (const char* name : BOARDS) {
        for (const Vec2 window : WINDOWS) {
            const Framed framed = Frame(camera, *FindNamed(name), window);
            if (!allowed(framed))
                return fmt::format("{} {} at {}x{}", name, framed == Framed::Cut ? "cut off" : "shown",
                                   window.x, window.y);
        }
    }
    return std::nullopt;
}

class StadiumBoard : public support::MatchTest {
protected:
    const Camera& CutSceneCamera() const { return *scene.cameraManager->GetCutSceneCamera().GetCamera(); }

    /// Follows the shot while the cut-scene camera films it, and fails at the first board in the picture.
    void ExpectNoBoardWhileFilmed(std::string_view shot) {
        ASSERT_TRUE(RunUntil([&] { return Camera::Main() == &CutSceneCamera(); }, 20)) << shot;
        std::optional<std::string> fault;
        ASSERT_TRUE(RunUntil([&] {
            if (!fault)
                fault = Misframed(CutSceneCamera(), [](Framed framed) { return framed == Framed::Out; });
            return Camera::Main() != &CutSceneCamera();
        }));
        EXPECT_FALSE(fault) << shot << ": " << *fault;
    }
};

// From in front of the man, the boards high in the stands behind him were cut off by the top of the picture,
// and the score's pills there lay over them.
TEST_F(StadiumBoard, TheDuelsShotsOfOneManKeepEveryBoardOutOfThePicture) {
    std::set<bool> sides;
    for (int ground = 0; ground < std::ssize(scenes::STADIUMS); ++ground) {
        Load({.stadium = ground});
        const std::string_view name = scenes::STADIUMS[ground];
        const Ref<Node> caption = scene.bowlerIntroCutScene->node->Find("caption");
        for (int over = 1; over <= 2; ++over) {
            ASSERT_TRUE(PlayConfirming(
                [&] { return caption->IsActive() && Book().BallsComplete() == (over - 1) * BALLS_PER_OVER; },
                90))
                << "no introduction to over " << over;
            sides.insert(CutSceneCamera().node->Position().x > 0);
            ExpectNoBoardWhileFilmed(fmt::format("{}, the introduction to over {}", name, over));
            if (over == 2) break;

            ASSERT_TRUE(AwaitRelease());
            ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
            ExpectNoBoardWhileFilmed(fmt::format("{}, the striker at rest", name));
            ASSERT_TRUE(AwaitRelease());
            scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
            ExpectNoBoardWhileFilmed(fmt::format("{}, the bowler's celebration", name));
        }
    }
    EXPECT_EQ(sides.size(), 2u) << "both of the introduction's moves";
}

// Its line of text stands across the top of the picture, where the boards high in the stands would be.
TEST_F(StadiumBoard, TheWinningCelebrationKeepsEveryBoardOutOfThePicture) {
    for (int ground = 0; ground < std::ssize(scenes::STADIUMS); ++ground) {
        Load({.stadium = ground});
        GameData::matchMode = GameData::KVRLive_MatchMode::TournamentPlayer;
        const Camera& camera = *scene.winningCelebration->node->GetInChildren<Camera>();
        for (int id = 0; id < 3; ++id) {
            bool done = false;
            scene.winningCelebration->OnShowWinning(id, [&] { done = true; });
            const std::string shot = fmt::format("{}, celebration {}", scenes::STADIUMS[ground], id);
            std::optional<std::string> fault;
            ASSERT_TRUE(RunUntil([&] {
                if (!fault && !done)
                    fault = Misframed(camera, [](Framed framed) { return framed == Framed::Out; });
                return done;
            }));
            EXPECT_FALSE(fault) << shot << ": " << *fault;
        }
    }
}

}  // namespace
}  // namespace game
