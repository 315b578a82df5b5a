/*
 * Plays the logo as one coroutine lasting about five seconds: dark, fade in, hold, fade out, dark,
 * then the loader.
 */
#include "game/screens/shell/splash_script.h"

#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

constexpr float DARK_TIME = 0.5f;
/// The fade-in window, and again the hold after it. Each fade itself takes one second.
constexpr float DELAY = 1.5f;

}  // namespace

REGISTER_CONTROLLER(SplashScript);

void SplashScript::OnCreate() {
    // Cleared at creation, so the logo is already invisible before the routine starts.
    imgSplash1->alpha = 0;
    Application::maySleep = false;
}

void SplashScript::OnStart() {
    StartRoutine(ShowLogo());
}

Routine SplashScript::ShowLogo() {
    co_await Seconds(DARK_TIME);
    for (float elapsed = Time::Delta(); elapsed < DELAY; elapsed += Time::Delta()) {
        // The window lasts 1.5 seconds but the value is capped at 1, so the logo is already full
        // for its last half second.
        imgSplash1->alpha = Clamp01(elapsed);
        co_await NextFrame();
    }
    co_await Seconds(DELAY);
    for (float alpha = 1 - Time::Delta(); alpha > 0; alpha -= Time::Delta()) {
        imgSplash1->alpha = alpha;
        co_await NextFrame();
    }
    co_await Seconds(DARK_TIME);
    BG->SetActive(true);
    LoadScene();
}

void SplashScript::LoadScene() {
    Scenes::Load(scenes::LOADER);
}

}  // namespace game
