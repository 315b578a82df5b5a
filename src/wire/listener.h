// The server's end: one port that takes WebSockets and plain HTTP, with TLS when it has a certificate.
// Handlers run inside Serve, on the caller's thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "wire/connection_table.h"
#include "wire/http.h"

namespace wire {

/// When many peers hang up at once, the most of them that are closed together; the rest follow at a
/// steady pace, and at least one each Serve.
constexpr int HANG_UPS_AT_ONCE = 16;

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    std::string certificateFile;
    std::string keyFile;
    /// What a sender's patience is measured by.
    const base::Clock* clock = &base::WallClock();
    /// The most that may wait to be sent, to all connections together. Past it, those with the most
    /// waiting are hung up on, as they have stopped reading: many peers that each stay under their own
    /// limit could otherwise take all the memory there is.
    size_t mostUnsentBytes = size_t{1024} * 1024 * 1024;
};

/// Lets this process open as many connections as the system allows it. Call it before making a Listener.
void RaiseDescriptorLimit();

class Listener {
public:
    class Handler {
    public:
        virtual void OnOpened(ConnectionId id) = 0;
        virtual void OnMessage(ConnectionId id, const std::string& message) = 0;
        virtual void OnClosed(ConnectionId id) = 0;
        virtual HttpResponse OnHttp(const HttpRequest& request) noexcept = 0;
        /// Asked as a message longer than one read begins, with what has come of it. False reads the rest
        /// without keeping it, and then tells OnCutMessage: a message that will be refused costs no more
        /// than the reading of its bytes. Runs inside the library: it must neither throw nor send.
        virtual bool TakesWhole(ConnectionId, std::string_view) noexcept { return true; }
        /// A message that TakesWhole passed over, in its turn: its start, and how long it was in all.
        virtual void OnCutMessage(ConnectionId, const std::string&, size_t) {}

    protected:
        ~Handler() = default;
    };

    /// Throws std::runtime_error when the address or the certificate cannot be used.
    Listener(const ListenOptions& options, Handler& handler);
    ~Listener();

    /// What a client connects to, with the port that was really taken.
    Url Address() const;

    /// Handles what has arrived, waiting up to `patience` when nothing has.
    void Serve(std::chrono::milliseconds patience = {});
    /// Queues a message. All that a connection is sent between two Flushes goes out in one write.
    void Send(ConnectionId id, std::string_view message);
    /// Also done at the start of each Serve.
    void Flush();
    /// Sends what is queued and then hangs up. Nothing more is heard from it but OnClosed.
    void Close(ConnectionId id);
    /// While paused, nothing more is read from it: what it sends waits at its end, as TCP pushes back.
    void Pause(ConnectionId id, bool isPaused);

    /// When the last Serve stopped waiting, by the clock's SteadySeconds: reading what had arrived is
    /// already work.
    double WaitEnded() const;
    /// How long, by the clock, closing connections has taken in all: the library's part and the handler's.
    /// Peers that hang up together are closed at the listener's own pace, so a server can tell that work
    /// apart from the rest.
    double ClosingSeconds() const;

private:
    struct Port;
    std::unique_ptr<Port> port;
};

}  // namespace wire
