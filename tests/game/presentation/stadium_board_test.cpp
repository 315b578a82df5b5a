/*
 * On each ground, the test plays up to the bowler's introduction in two overs and projects the
 * scoreboards through the cut-scene camera for as long as the caption stays up. A board may be
 * wholly in the picture or wholly outside it, but not cut by the edge, in any of the window shapes
 * listed. The shapes are tried by changing the application's screen size for a moment, so one run
 * of the match covers them all.
 */
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "game/match/presentation/cameras/camera_manager.h"
#include "game/match/presentation/cameras/cut_scene_camera.h"
#include "game/match/presentation/cutscenes/bowler_intro_cut_scene.h"
#include "support/match_test.h"

namespace game {
namespace {

/// The window shapes a player's window takes, the narrowest drawn as 4:3.
constexpr Vec2 WINDOWS[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {1920, 1080}};

/// The ground's scoreboards, by the lettering of the over that they carry.
std::vector<Ref<Node>> Scoreboards() {
    std::vector<Ref<Node>> boards;
    for (const Ref<WorldText>& lettering : FindAllOfType<WorldText>()) {
        // The board is the parent of its lettering, so changing that nesting or the "OVER " prefix
        // would leave the test with no boards.
        if (lettering->text.starts_with("OVER ")) boards.push_back(lettering->node->Parent());
    }
    return boards;
}

// Out also covers a board with a corner that is not in front of the camera.
enum class Framed { Out, Whole, Cut };

/// How much of the board's glass the camera shows in a window of that size.
Framed Frame(const Camera& camera, const Node& board, Vec2 window) {
    // Half the width and height, measured from the board's centre: the glass is 176 by 99.
    constexpr Vec2 HALF_GLASS{88, 49.5f};
    // The screen size is shared by the whole application, so it is put back before returning.
    const Vec2 saved = Application::screenSize;
    Application::FitScreenTo(window);
    const Vec2 screen = Application::screenSize;
    // Starts inside out, so that the first corner sets both ends.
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
    Application::screenOffset = {};
    if (!inFront || seen.max.x <= 0 || seen.max.y <= 0 || seen.min.x >= screen.x || seen.min.y >= screen.y)
        return Framed::Out;
    // The box around the four corners is what counts. On a screen 1280 wide, a box from 1200 to
    // 1300 is Cut, while one from 1280 to 1400 is already Out.
    return glm::all(glm::greaterThanEqual(seen.min, Vec2(0))) &&
                   glm::all(glm::lessThanEqual(seen.max, screen))
               ? Framed::Whole
               : Framed::Cut;
}

class StadiumBoard : public support::MatchTest {};

TEST_F(StadiumBoard, TheBowlersIntroductionNeverShowsAScoreboardCutByTheEdgeOfThePicture) {
    std::set<bool> sides;
    for (int ground = 0; ground < std::ssize(scenes::STADIUMS); ++ground) {
        Load({.ground = ground});
        const Node& lens = *scene.cameraManager->GetCutSceneCamera().GetCamera()->node;
        const Ref<Node> caption = scene.bowlerIntroCutScene->node->Find("caption");
        for (int over = 1; over <= 2; ++over) {
            // The ball count ties the caption to the right over: 0 balls for the first, one full
            // over for the second.
            ASSERT_TRUE(PlayConfirming(
                [&] { return caption->IsActive() && Book().BallsComplete() == (over - 1) * BALLS_PER_OVER; },
                90))
                << "no introduction to over " << over;
            // The camera's side tells the introduction's two moves apart; the check at the end
            // needs both to have been seen.
            sides.insert(lens.Position().x > 0);
            const std::vector<Ref<Node>> boards = Scoreboards();
            ASSERT_FALSE(boards.empty());
            int cuts = 0;
            ASSERT_TRUE(RunUntil([&] {
                for (const Ref<Node>& board : boards) {
                    for (const Vec2 window : WINDOWS) {
                        const Framed framed =
                            Frame(*scene.cameraManager->GetCutSceneCamera().GetCamera(), *board, window);
                        // Only the first cut in an over is reported, or the same board would be
                        // reported again on later frames.
                        if (framed == Framed::Cut && ++cuts == 1)
                            ADD_FAILURE()
                                << scenes::STADIUMS[ground] << ", over " << over << ": " << board->FullName()
                                << " cut off at " << window.x << "x" << window.y;
                    }
                }
                return !caption->IsActive();
            }));
        }
    }
    EXPECT_EQ(sides.size(), 2u) << "both of the introduction's moves";
}

}  // namespace
}  // namespace game
