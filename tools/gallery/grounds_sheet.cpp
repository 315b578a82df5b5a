// Each ground from the duel view, with either end in front, and from high above the stands.
// `gallery grounds dubai` draws just that one.
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "gallery.h"
#include "game/match/world.h"
#include "game/presentation/ambience/ground.h"

using namespace game;

GALLERY_SHEET(grounds) {
    constexpr glm::ivec2 SIZE{1280, 720};
    constexpr world::View WHOLE_GROUND{{330, 400, 760}, {17, 203, 0}, 50};
    constexpr world::View DEEP_FIELD{{0, 40, 0}, {-3, 50, 0}, 20};
    for (int room = 0; room < std::ssize(GROUND_NAMES); ++room) {
        const std::string name(GROUND_NAMES[room]);
        if (!studio.arguments.empty() && studio.arguments[0] != name) continue;
        const Ground ground = BuildGround(room);
        for (Vec3 end : {world::UPPER_STUMPS, world::LOWER_STUMPS})
            Instantiate("grounds/wicket")->SetPosition(end);
        const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
        camera->farClip = world::FAR_CLIP;

        std::vector<Bitmap> pictures;
        for (const world::View& view : {world::DUEL_VIEW, world::DUEL_VIEW, WHOLE_GROUND, DEEP_FIELD}) {
            ground.scenery->SetRotation(ground.scenery->Rotation() * Euler(0, 180, 0));
            camera->node->SetPose(view.position, view.rotation);
            camera->fieldOfView = view.fieldOfView;
            pictures.push_back(studio.Shoot(SIZE));
        }
        studio.Save("ground_" + name, pictures, 2);
        studio.Clear();
    }
}
