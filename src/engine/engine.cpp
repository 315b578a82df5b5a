/*
 * Resets the shared clocks and opens the stores, then drives every subsystem in a fixed order, one
 * frame at a time. RunFrame sets the clocks first, since what follows reads them, and leaves scene
 * loads and the sweep until after drawing. RunFixedSteps borrows the same clocks for physics and
 * puts them back.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/settings.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// After a longer stall the game runs slow for a frame, rather than leaping ahead.
constexpr float LONGEST_GAME_FRAME = 1.0f / 3;

}  // namespace

Engine::Engine(const Path& profileFolder) {
    Application::profileFolder = profileFolder;
    Application::quitRequested = false;
    Settings::Open(profileFolder / "settings.ini");
    Preferences::Open(profileFolder / "preferences.json");
    Input::Reset();
    Time::now = Time::realNow = 0;
    Time::delta = Time::realDelta = 0;
    Time::scale = 1;
    Time::frameCount = 0;
}

// Components are told while they still exist. Saving comes last, so preferences changed during the
// teardown are written too.
Engine::~Engine() {
    World::TellQuitting();
    World::DestroyRoots(World::Roots::All);
    ClearInvocations();
    ClearTweens();
    ClearScenes();
    World::Sweep();
    Preferences::Save();
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& draw) {
    ++Time::frameCount;
    Time::realDelta = realSeconds;
    Time::realNow += realSeconds;
    // A stall of 2 seconds at scale 1 moves game time by a third of a second, while realDelta
    // stays 2.
    Time::delta = std::min(realSeconds, LONGEST_GAME_FRAME) * Time::scale;
    Time::now += Time::delta;

    RunFixedSteps();
    RunGuarded("UI input", [] { UiSystem::DispatchInput(); });
    World::RunUpdates();
    ResumeRoutines();
    FireInvocations();
    AdvanceTweens();
    Animator::UpdateAll();
    World::RunLateUpdates();
    AudioMixer::Update(realSeconds);
    if (draw) draw();
    ResumeFrameEndRoutines();

    ApplySceneLoads();
    World::Sweep();
    Input::EndFrame();
    Preferences::SaveIfDue();
}

void Engine::RunFixedSteps() {
    const double frameNow = Time::now;
    const float frameDelta = Time::delta;
    // Time short of a whole step waits for later frames: were the step 0.02, a frame at 0.05 would
    // run two and leave 0.01.
    while (fixedNow + Time::FIXED_STEP <= frameNow) {
        Time::now = fixedNow += Time::FIXED_STEP;
        Time::delta = Time::FIXED_STEP;
        World::RunFixedUpdates();
        Physics::Step();
    }
    Time::now = frameNow;
    Time::delta = frameDelta;
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    AudioMixer::paused = paused;
    // Zero seconds moves no clock, but releases the channels at once; no frame will come to do it.
    AudioMixer::Update(0);
    World::TellPaused(paused);
    Preferences::Save();
}

}  // namespace engine
