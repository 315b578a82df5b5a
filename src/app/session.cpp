/*
 * Starts one run of the game and carries it forward. The constructor checks the assets, seeds the
 * random numbers, registers the scenes and loads the boot scene. After that the caller drives it
 * through RunFrame, where the clock moves first, then the services are pumped, and the engine
 * steps last.
 */
#include "app/session.h"

#include "app/scene_list.h"
#include "base/clock.h"
#include "base/crypto.h"
#include "base/random.h"
#include "engine/host/application.h"
#include "engine/host/resources.h"
#include "engine/scene/scenes.h"
#include "game/records/scene_names.h"
#include "game/screens/backend/main_loader_ui_manager.h"

namespace app {
namespace {

using namespace engine;

uint64_t FreshSeed() {
    return std::hash<std::string>{}(SecureRandomBytes(sizeof(uint64_t)));
}

/// It is the menu that takes the loader's screen down, so its stand-in must do the same.
void OpenInPlaceOfMenu(const std::string& scene) {
    // Static, because a listener goes when its owner does, and this one must outlast the call.
    static const Tracked forever;
    Scenes::RedirectOnce(std::string(game::scenes::MAIN_MENU), scene);
    Scenes::loaded.Add(&forever, [scene](const std::string& loaded) {
        if (loaded == scene && game::MainLoaderUIManager::Instance)
            game::MainLoaderUIManager::Instance->CloseLoaderUi();
    });
}

/// Before the embedded server, which reads its tables from the same folder.
const Options& WithAssets(const Options& options) {
    if (!std::filesystem::is_directory(AssetsFolder())) {
        throw std::runtime_error(fmt::format("the game's assets are not in {}", AssetsFolder().string()));
    }
    if (!Resources::Locate("layouts/theme", {".xml"})) {
        throw std::runtime_error(
            fmt::format("the game's assets in {} are incomplete: there is no layouts/theme.xml",
                        AssetsFolder().string()));
    }
    return options;
}

}  // namespace

// WithAssets runs inside the first initialiser, so missing assets throw before the profile, the
// services or the engine are built.
Session::Session(const Options& options)
    : profile(WithAssets(options).profile), online(options, profile.folder), engine(profile.folder) {
    Application::version = CRICKET_VERSION;
    Application::FitScreenTo(options.size);
    // A given seed wins. Otherwise a driven run takes 1, so that it can be repeated.
    Random().Seed(options.seed.value_or(options.drive ? 1 : FreshSeed()));

    RegisterScenes();
    if (!options.scene.empty()) OpenInPlaceOfMenu(options.scene);
    Scenes::Load(game::scenes::BOOT);
}

void Session::RunFrame(float realSeconds, const std::function<void()>& draw) {
    // The machine's clock moves by itself; advancing it here as well would count each frame twice.
    if (WallClock().IsSimulated()) WallClock().Advance(realSeconds);
    online.services.Pump();
    // The services are still pumped while minimised; only the engine's frame is left out.
    if (!isMinimised) engine.RunFrame(realSeconds, draw);
}

void Session::SetMinimised(bool minimised) {
    isMinimised = minimised;
    online.services.SetInBackground(minimised);
    engine.SetPaused(minimised);
}

void Session::Settle() {
    online.services.Settle();
}

}  // namespace app
