// The whole server, for `cricket-server` or for a game that runs its own.
// It has no thread: it does its work when Serve is called.
#pragma once

#include <chrono>
#include <memory>

#include "server/hub.h"
#include "wire/listener.h"

namespace server {

class Server final : private wire::Listener::Handler {
public:
    /// Throws std::runtime_error when the data folder, the address or the certificate cannot be used.
    explicit Server(Settings settings, const wire::ListenOptions& listen = {});
    ~Server();

    wire::Url Address() const { return listener.Address(); }
    Hub& GetHub() { return hub; }

    /// One turn, waiting up to `patience` for something to do. True when it sent anything.
    bool Serve(std::chrono::milliseconds patience = {});

private:
    void OnOpened(wire::ConnectionId id) override;
    void OnMessage(wire::ConnectionId id, const std::string& message) override;
    void OnClosed(wire::ConnectionId id) override;
    wire::HttpResponse OnHttp(const wire::HttpRequest& request) noexcept override;

    base::Json Handle(Session& caller, const wire::Frame& request);
    wire::HttpResponse HandleForm(const wire::HttpRequest& request);
    void SyncWrites();
    bool SendOutbox();

    Hub hub;
    std::vector<std::unique_ptr<Module>> modules;
    std::unordered_map<wire::ConnectionId, RateLimit> allowances;
    /// The answers to this turn's syncs, which go out after all else.
    decltype(Hub::outbox) syncs;
    wire::Listener listener;
};

}  // namespace server
