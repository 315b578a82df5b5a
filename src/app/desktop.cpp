#include "app/desktop.h"

#include <csignal>
#include <cstring>
#include <thread>

#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#endif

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

#if __has_feature(address_sanitizer)
/// The system's GL driver is unloaded as the window closes, before the leak check at exit, which then could
/// not tell its blocks from ours. Kept loaded, it is named, and its own leaks are let pass.
void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && std::strstr(library->dlpi_name, "/dri/"))
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepGlDriverLoaded() {}
#endif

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
    KeepGlDriverLoaded();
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

#if __has_feature(address_sanitizer)
// Only system libraries: D-Bus (which the window's toolkit opens) and the software GL driver keep a few small
// blocks, about 1.3 KB, to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:/dri/\n";
}
#endif
