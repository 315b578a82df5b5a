// One run of the game on one profile: the engine, the outside services and the scenes, from boot to exit.
// The desktop loop, the driver and the tests all play it by calling RunFrame.
#pragma once

#include <functional>

#include "app/online.h"
#include "app/options.h"
#include "app/profile.h"
#include "engine/engine.h"

namespace app {

class Session {
public:
    /// Throws, in one clear line, when the game cannot start.
    explicit Session(const Options& options);

    void RunFrame(float realSeconds, const std::function<void()>& draw = {});
    void SetMinimised(bool minimised);

    /// Returns once what was sent has reached the server, and what the server then held has arrived.
    void Settle();

    const base::Path& ProfileFolder() const { return profile.folder; }

private:
    Profile profile;
    /// Ahead of the engine, so that the save made on the way out still reaches the server.
    Online online;
    engine::Engine engine;
    bool isMinimised = false;
};

}  // namespace app
