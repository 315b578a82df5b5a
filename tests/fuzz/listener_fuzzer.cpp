// Raw bytes from a client to the server's port: HTTP requests with their headers, chunked bodies and forms,
// and WebSocket handshakes with the frames that follow. The listener must answer or hang up, never hang,
// and must hand its handler only what the limits allow.
#include "base/clock.h"
#include "fuzz/fuzzer.h"
#include "support/raw_peer.h"
#include "wire/listener.h"

namespace fuzz {
namespace {

/// Longer than any wait that the listener allows a sender.
constexpr int MOST_TURNS = 64;
constexpr int QUIET_TURNS = 4;
constexpr double SECONDS_A_TURN = 0.5;
constexpr size_t MAX_FORM_BYTES = 16 * 1024;

/// Answers a form with its body and a message with itself, as the server answers with what it read.
class Echo final : public wire::Listener::Handler {
public:
    void OnOpened(wire::ConnectionId) override {}
    void OnMessage(wire::ConnectionId id, const std::string& message) override {
        if (listener) listener->Send(id, message);
    }
    void OnClosed(wire::ConnectionId) override {}
    wire::HttpResponse OnHttp(const wire::HttpRequest& request) noexcept override {
        Expect(request.body.size() <= MAX_FORM_BYTES, "no form longer than the limit");
        Expect(!request.isTooLarge || request.body.empty(), "a form too large to be dropped");
        return {request.isTooLarge ? wire::HTTP_TOO_LARGE : wire::HTTP_OK, request.body, "text/plain"};
    }

    wire::Listener* listener = nullptr;
};

struct Rig {
    Rig() {
        clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4}));
        echo.listener = &listener;
    }

    void Play(std::string_view input) {
        support::RawPeer peer = support::RawPeer::Dial(listener.Address().port);
        peer.Send(input);
        // Half the inputs leave while the server reads them.
        if (!input.empty() && input.back() % 2 == 0) peer.StopSending();
        for (int turn = 0, quiet = 0; turn < MOST_TURNS && quiet < QUIET_TURNS; ++turn) {
            listener.Serve(std::chrono::milliseconds(1));
            const size_t before = peer.received.size();
            if (!peer.Read()) break;
            quiet = peer.received.size() == before ? quiet + 1 : 0;
            clock.Advance(SECONDS_A_TURN);
        }
    }

    base::Clock clock;
    Echo echo;
    wire::Listener listener{{.clock = &clock}, echo};
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    rig.Play(input);
}

}  // namespace fuzz
