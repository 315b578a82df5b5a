/*
 * Sets the process-wide frame rate and log switch and then asks for the splash scene, all from one
 * node built in code, while the splash itself comes whole from a layout.
 */
#include "game/screens/shell/boot_scenes.h"

#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/records/data/game_data.h"
#include "game/records/fwd.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

class GameInit final : public Component {
    void OnStart() override {
        Application::targetFrameRate = GameData::TARGET_FPS;
        // The comparison is exact, so a stored "True" or "1" leaves logging off just as "false"
        // does.
        SetLogEnabled(Settings::Get("isReporterEnabled") == "true");
    }
};

class LoadGameInit final : public Component {
    void OnStart() override { Scenes::Load(scenes::SPLASH); }
};

}  // namespace

void BuildBootScene() {
    const Ref<Node> boot = Node::Create("Boot");
    boot->Add<GameInit>();
    boot->Add<LoadGameInit>();
}

void BuildSplashScene() {
    LoadLayout("shell/splash");
}

}  // namespace game
