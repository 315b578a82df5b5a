/*
 * Builds the client services on top of either a server started in this process or the one named in
 * the options.
 */
#include "app/online.h"

#include <random>

#include "server/server.h"
#include "services/backend.h"

namespace app {
namespace {

std::unique_ptr<server::Server> StartEmbeddedServer(const Options& options, const base::Path& profile) {
    if (!options.server.empty()) return nullptr;
    // A given seed wins; without one, driven games all use 1 and others draw a random number.
    return std::make_unique<server::Server>(server::Settings{
        .dataFolder = profile / "server",
        .embedded = true,
        .randomSeed = options.seed.value_or(options.drive ? 1 : std::random_device()()),
    });
}

services::Services::Options ClientOptions(const Options& options, const base::Path& profile,
                                          server::Server* embedded) {
    // The callback keeps a bare pointer, so the server must outlive the services: it is declared
    // before them and so destroyed after them.
    if (embedded) return {profile, embedded->Address(), [embedded] { return embedded->Serve(); }};
    return {.profile = profile,
            .server = wire::ParseSocketUrl(options.server).value(),
            .lockstep = options.drive};
}

}  // namespace

Online::Online(const Options& options, const base::Path& profile)
    : embedded(StartEmbeddedServer(options, profile)),
      services(ClientOptions(options, profile, embedded.get())) {
    services.GetBackend().launchLink = options.link;
}

Online::~Online() = default;

}  // namespace app
