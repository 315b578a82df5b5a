// The frame loop, and the life of everything that a frame touches. One exists at a time.
// It needs no window and no sound device: whoever owns it decides how long a frame is and whether it is
// drawn.
#pragma once

#include <functional>

#include "base/files.h"
#include "engine/fwd.h"

namespace engine {

class Engine {
public:
    explicit Engine(const Path& profileFolder);
    /// Tells the components that the program is ending, destroys them, and saves the preferences.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// `draw`, if there is one, runs between the late updates and the end-of-frame routines.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    /// The window was minimised or restored. No frames should run in between.
    void SetPaused(bool paused);

private:
    void RunFixedSteps();

    double fixedNow = 0;
    bool isPaused = false;
};

}  // namespace engine
