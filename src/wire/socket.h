// The client's end of a WebSocket: whole text messages, in order.
// Nothing here blocks or calls back; the owner polls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "wire/url.h"

namespace wire {

class Socket {
public:
    enum class State { Connecting, Open, Closed };

    explicit Socket(const Url& url);
    ~Socket();

    State GetState() const;
    /// Why the socket is closed.
    const std::string& Error() const;
    /// Closed because the server took the connection but never answered its handshake.
    bool WasUnanswered() const;

    /// May be called while still connecting.
    void Send(std::string_view message);
    /// Moves bytes both ways and returns the messages that have become whole.
    std::vector<std::string> Poll();

private:
    struct Link;
    std::unique_ptr<Link> link;
};

}  // namespace wire
