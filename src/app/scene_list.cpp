#include "app/scene_list.h"

#include "engine/scene/scenes.h"
#include "game/scene_names.h"
#include "game/shell/boot_scenes.h"

namespace app {
namespace {

using namespace engine;
using namespace game;

struct Scene {
    std::string_view name;
    void (*build)();
};

// Boot, loader and main menu are scenes 0, 1 and 2. The order of the rest is free.
constexpr Scene SCENES[] = {
    {scenes::BOOT, BuildBootScene},

    {scenes::SPLASH, BuildSplashScene},
};

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : SCENES) names.emplace_back(scene.name);
    return names;
}

void RegisterScenes() {
    for (const Scene& scene : SCENES) Scenes::Register(std::string(scene.name), scene.build);
}

}  // namespace app
