#include "wire/socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace wire {
namespace {

/// A port whose connections the kernel takes in and nobody ever answers, as a server that hangs does.
class SilentPort {
public:
    SilentPort() {
        descriptor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        bind(descriptor, reinterpret_cast<sockaddr*>(&address), size);
        listen(descriptor, 8);
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(descriptor); }

    int port = 0;

private:
    int descriptor = -1;
};

/// Polls until the socket settles one way or the other; the library's own handshake limit ends a hang.
Socket::State Settle(Socket& socket) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (socket.GetState() == Socket::State::Connecting && std::chrono::steady_clock::now() < limit) {
        socket.Poll();
    }
    return socket.GetState();
}

TEST(Socket, AHandshakeThatIsNeverAnsweredEndsAndSaysSo) {
    const SilentPort silent;
    Socket hung(*ParseSocketUrl("ws://127.0.0.1:" + std::to_string(silent.port)));
    EXPECT_EQ(Settle(hung), Socket::State::Closed);
    EXPECT_TRUE(hung.WasUnanswered());
    EXPECT_FALSE(hung.Error().empty());

    // Nobody listening at all is a plain refusal.
    int refusedPort = 0;
    {
        const SilentPort gone;
        refusedPort = gone.port;
    }
    Socket refused(*ParseSocketUrl("ws://127.0.0.1:" + std::to_string(refusedPort)));
    EXPECT_EQ(Settle(refused), Socket::State::Closed);
    EXPECT_FALSE(refused.WasUnanswered());
}

}  // namespace
}  // namespace wire
