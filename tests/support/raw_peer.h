// The far end of a TCP connection on loopback, which says whatever bytes it is given: a careless or hostile
// client of the listener, or a server that a client of ours has dialled.
#pragma once

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace support {

class RawPeer {
public:
    /// Connected to a listener on that port.
    static RawPeer Dial(int port) {
        RawPeer peer(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address = Loopback(port);
        connect(peer.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        peer.MakeNonBlocking();
        return peer;
    }

    RawPeer(RawPeer&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~RawPeer() {
        if (descriptor >= 0) close(descriptor);
    }

    /// As much as the kernel takes at once; what it does not take is dropped, as a peer may drop it.
    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(sent);
        }
    }

    /// Says no more, but goes on reading.
    void StopSending() { shutdown(descriptor, SHUT_WR); }

    /// Waits up to that long for something to read.
    void Wait(int milliseconds) const { WaitFor(descriptor, milliseconds); }

    /// Reads what has come; false once the other end has hung up.
    bool Read() {
        char block[4096];
        for (;;) {
            const ssize_t count = recv(descriptor, block, sizeof block, 0);
            if (count == 0) return false;
            if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            received.append(block, count);
        }
    }

    std::string received;

protected:
    explicit RawPeer(int descriptor) : descriptor(descriptor) {}

    static sockaddr_in Loopback(int port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    void MakeNonBlocking() { fcntl(descriptor, F_SETFL, O_NONBLOCK); }

    static void WaitFor(int descriptor, int milliseconds) {
        pollfd watch{.fd = descriptor, .events = POLLIN};
        poll(&watch, 1, milliseconds);
    }

    int descriptor = -1;

    friend class RawServer;
};

/// A port that takes one connection at a time.
class RawServer {
public:
    RawServer() : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        const int yes = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = RawPeer::Loopback(0);
        bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(descriptor, 4);
        socklen_t length = sizeof address;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
    }
    ~RawServer() { close(descriptor); }

    /// The connection that has come within that long, if one has.
    void Accept(int milliseconds, std::optional<RawPeer>& peer) {
        RawPeer::WaitFor(descriptor, milliseconds);
        const int accepted = accept(descriptor, nullptr, nullptr);
        if (accepted < 0) return;
        peer.emplace(RawPeer(accepted));
        peer->MakeNonBlocking();
    }

    int port = 0;

private:
    int descriptor;
};

}  // namespace support
