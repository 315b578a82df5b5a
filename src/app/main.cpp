#include <malloc.h>

#include <csignal>

#include "app/desktop.h"
#include "app/driver.h"
#include "app/options.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
    const std::variant<app::Options, int> parsed = app::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<app::Options>(parsed);

    // One heap for every thread: a thread's own keeps what it freed, and the pictures read side by side, the
    // rasteriser's threads and the server's would hold 35 MB that the game no longer uses.
    mallopt(M_ARENA_MAX, 1);
    // Blocks of a megabyte and more, such as a picture or a screenshot, come from the system and go back to
    // it when freed: by default the threshold rises to the largest block freed, and such blocks then stay
    // in the heap, resident, between the frames that use them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    // A closed socket or pipe is an error to handle where it is written to.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        options.drive ? app::PlayByDriver(options) : app::PlayOnDesktop(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cricket: {}\n", failure.what());
        // Started from the desktop's menu, the game has nobody reading its standard error.
        if (!options.drive) engine::ShowFailureBox("DXN Cricket cannot start", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
