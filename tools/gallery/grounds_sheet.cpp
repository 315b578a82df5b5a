// Each ground from the duel view with either end in front, from the air, as it greets a six, and its
// hand-turned board in the middle of an innings; and the mascot. `gallery grounds dubai` draws just that
// ground.
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "gallery.h"
#include "game/match/play/core/world.h"
#include "game/match/show/ambience/character_animation.h"
#include "game/match/show/ambience/mascot.h"
#include "game/match/show/ambience/uv_scrolling_dynamic_adboard.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/scene/presentation_scenes.h"

using namespace game;

GALLERY_SHEET(grounds) {
    constexpr glm::ivec2 SIZE{1280, 720};
    constexpr world::View WHOLE_GROUND{{260, 170, 560}, {8, 205, 0}, 50};
    constexpr world::View FOLLOWING_A_SIX{{0, 46, 130}, {-10, 195, 0}, 30};
    constexpr world::View OLD_BOARD{{-420, 45, 0}, {0, -90, 0}, 20};
    for (int room = 0; room < std::ssize(GROUND_NAMES); ++room) {
        const std::string name(GROUND_NAMES[room]);
        // A name that matches no ground draws nothing and reports no error.
        if (!studio.arguments.empty() && studio.arguments[0] != name) continue;
        BuildStadium(room);
        for (Vec3 end : {world::UPPER_STUMPS, world::LOWER_STUMPS})
            Instantiate("grounds/wicket")->SetPosition(end);
        const Ref<Camera> camera = AddGroundCamera(*Node::Create("Camera"));

        std::vector<Bitmap> pictures;
        // One camera serves all the views, so each shot first sets its pose and field of view
        // anew.
        const auto shoot = [&](const world::View& view) {
            camera->node->SetPose(view.position, view.rotation);
            camera->fieldOfView = view.fieldOfView;
            pictures.push_back(studio.Shoot(SIZE));
        };
        // The ground turns before each shot, so the two pictures show opposite ends.
        for (int over = 0; over < 2; ++over) {
            FindOfType<CharacterAnimation>()->RotateGround();
            shoot(world::DUEL_VIEW);
        }
        shoot(WHOLE_GROUND);
        FindOfType<UVScrollingDynamicAdboard>()->SetValueFor6();
        // 120 frames, so that the greeting is under way when it is shot.
        studio.RunFor(2);
        shoot(FOLLOWING_A_SIX);
        FindOfType<CharacterAnimation>()->ShowInningsOnOldBoard(13, 1, 8);
        studio.RunFor(0.1f);
        shoot(OLD_BOARD);
        // Five pictures in two columns: the last row holds the old board alone.
        studio.Save("ground_" + name, pictures, 2);
        // The camera and wickets go too; otherwise FindOfType could find the previous ground's
        // components on the next round.
        studio.Clear();
    }
}

GALLERY_SHEET(mascot) {
    constexpr int FRAMES = 9;
    // The mascot is shown in the last ground of the list.
    BuildStadium(static_cast<int>(GROUND_NAMES.size()) - 1);
    FindOfType<CharacterAnimation>()->ShowKingKongAnim();
    std::vector<Bitmap> pictures;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Picture n is taken about n / 9.7 of the way through the dance, from roughly 10% to 93%,
        // so the last still falls before its end. Each step is rounded to whole frames.
        studio.RunFor(Mascot::DANCE_TIME / (FRAMES + 0.7f));
        pictures.push_back(studio.Shoot({640, 360}));
    }
    studio.Save("mascot", pictures, 3);
}
