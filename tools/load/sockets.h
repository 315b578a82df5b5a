// Thousands of WebSockets to one port on loopback, served by one thread.
// wire::Socket spends two descriptors and a poll on each connection, which would measure the client.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/function_ref.h"

namespace load {

/// Whatever goes wrong, a connection that closes included, throws std::runtime_error.
class Sockets {
public:
    using Receiver = base::FunctionRef<void(size_t socket, std::string_view message)>;

    explicit Sockets(int port);
    ~Sockets();

    /// Sockets are numbered from 0 in the order of opening.
    size_t Open();
    /// May be called before the handshake is over.
    void Send(size_t socket, std::string_view message);
    /// Hangs up at once, as a player who loses his network does. Nothing more is sent or heard on it.
    void Close(size_t socket);
    void Poll(std::chrono::milliseconds patience, Receiver receive);
    /// When what was last handed to the receiver reached this machine's end of its socket, by the steady
    /// clock: the time between that and now is the reader's own. Taken from the kernel, and for the latest
    /// of the packets read together, so it errs towards the reader.
    std::chrono::steady_clock::time_point ArrivedAt() const { return arrivedAt; }

private:
    struct Connection {
        int descriptor;
        bool isUpgraded = false;
        std::string incoming;
        std::string heldBack;
    };

    void SendFrame(Connection& connection, int opcode, std::string_view payload);
    void Read(size_t socket, Receiver receive);

    int port;
    int poller;
    /// The steady clock less the system's, for reading the kernel's stamps.
    std::chrono::nanoseconds steadyLessSystem{};
    std::chrono::steady_clock::time_point arrivedAt;
    std::vector<Connection> connections;
};

}  // namespace load
