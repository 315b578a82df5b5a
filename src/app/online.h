// The game's connection to a server, and the server itself when no other was named.
#pragma once

#include <memory>

#include "app/options.h"
#include "services/services.h"

namespace server {
class Server;
}

namespace app {

class Online {
    std::unique_ptr<server::Server> embedded;

public:
    /// Throws, in one clear line, when the embedded server cannot start.
    Online(const Options& options, const base::Path& profile);
    ~Online();

    services::Services services;
};

}  // namespace app
