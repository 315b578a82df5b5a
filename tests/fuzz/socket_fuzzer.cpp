// Raw bytes from a server to the game's end: the frames that follow a sound WebSocket handshake, an answer to
// the handshake itself, or the answer to a web call. The first byte says which. The client must take whole
// messages within its limit, or give up, and never hang.
#include <openssl/sha.h>

#include <functional>

#include "base/crypto.h"
#include "fuzz/fuzzer.h"
#include "support/raw_peer.h"
#include "wire/http.h"
#include "wire/socket.h"

namespace fuzz {
namespace {

constexpr int MOST_TURNS = 64;
constexpr int QUIET_TURNS = 8;
/// Each turn waits this long for the client's bytes, in real time: its library moves at its own pace.
constexpr int WAIT_MILLISECONDS = 2;
constexpr size_t MAX_INCOMING_BYTES = 16 * 1024 * 1024;
constexpr size_t MAX_ANSWER_BYTES = 64 * 1024;

enum class Kind { Frames, Handshake, WebAnswer };

/// The server's side of the handshake, for the key that the client sent.
std::string Accepting(std::string_view request) {
    constexpr std::string_view KEY = "Sec-WebSocket-Key: ";
    const size_t at = request.find(KEY);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = request.substr(at + KEY.size());
    const std::string key(rest.substr(0, rest.find("\r\n")));
    std::string digest(20, '\0');
    const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Accept: " +
           base::Base64Encode(digest) + "\r\n\r\n";
}

/// The server's side, a turn at a time: it takes the connection, reads what came, and answers once, when the
/// request's head is in. Counts the turns in a row that brought nothing.
struct Answerer {
    support::RawServer& server;
    std::optional<support::RawPeer> peer;
    bool hasAnswered = false;
    int quiet = 0;

    /// False once the client has hung up.
    bool Turn(const std::function<std::string(const std::string& request)>& answer, bool stopsSending) {
        if (!peer) server.Accept(WAIT_MILLISECONDS, peer);
        if (!peer) return true;
        peer->Wait(WAIT_MILLISECONDS);
        const size_t before = peer->received.size();
        if (!peer->Read()) return false;
        quiet = peer->received.size() == before ? quiet + 1 : 0;
        if (hasAnswered || peer->received.find("\r\n\r\n") == std::string::npos) return true;
        hasAnswered = true;
        peer->Send(answer(peer->received));
        if (stopsSending) peer->StopSending();
        return true;
    }
};

struct Rig {
    void Play(std::string_view input) {
        const Kind kind = static_cast<Kind>(static_cast<unsigned char>(input[0]) % 3);
        input.remove_prefix(1);
        const wire::Url url{.host = "127.0.0.1", .port = server.port};
        if (kind == Kind::WebAnswer) return Fetch(url, input);

        wire::Socket socket(url);
        Answerer answerer{server};
        const auto answer = [&](const std::string& request) {
            return kind == Kind::Frames ? Accepting(request) + std::string(input) : std::string(input);
        };
        for (int turn = 0; turn < MOST_TURNS && answerer.quiet < QUIET_TURNS; ++turn) {
            for (const std::string& message : socket.Poll())
                Expect(message.size() <= MAX_INCOMING_BYTES, "no message longer than the limit");
            if (socket.GetState() == wire::Socket::State::Closed) return;
            if (!answerer.Turn(answer, false)) return;
        }
    }

    void Fetch(const wire::Url& url, std::string_view answer) {
        wire::HttpFetch fetch(url, wire::Form{{"name", "value"}}, {.bearer = "token"}, MAX_ANSWER_BYTES);
        Answerer answerer{server};
        for (int turn = 0; turn < MOST_TURNS && answerer.quiet < QUIET_TURNS; ++turn) {
            if (const auto& response = fetch.Poll()) {
                Expect(response->body.size() <= MAX_ANSWER_BYTES + 64 * 1024, "no answer far past the limit");
                return;
            }
            if (!answerer.Turn([&](const std::string&) { return std::string(answer); }, true)) return;
        }
    }

    support::RawServer server;
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    if (!input.empty()) rig.Play(input);
}

}  // namespace fuzz
