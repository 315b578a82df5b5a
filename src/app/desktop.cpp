#include "app/desktop.h"

#include <csignal>
#include <thread>

#include "app/session.h"
#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

using namespace engine;
using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

volatile std::sig_atomic_t askedToStop = 0;

void RunUntilQuit(Session& session, Window& window) {
    const auto draw = [&window] {
        Renderer::DrawFrame();
        window.Present();
    };
    SteadyClock::time_point lastFrame = SteadyClock::now();
    while (!Application::quitRequested && !askedToStop) {
        std::this_thread::sleep_for(Duration(1.0f / Application::targetFrameRate) -
                                    (SteadyClock::now() - lastFrame));
        const SteadyClock::time_point now = SteadyClock::now();
        window.PollEvents();
        session.SetMinimised(window.IsMinimised());
        session.RunFrame(Duration(now - std::exchange(lastFrame, now)).count(), draw);
    }
}

}  // namespace

void PlayOnDesktop(const Options& options) {
    Window window({.title = "DXN Cricket", .size = options.size, .fullscreen = options.fullscreen});
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { askedToStop = 1; });

    // The window has the last word on the size: it may be full screen, or on a dense display.
    Options fitted = options;
    fitted.size = Application::screenSize;
    Session session(fitted);

    AudioMixer::OpenDevice();
    RunUntilQuit(session, window);
    AudioMixer::CloseDevice();
}

}  // namespace app
