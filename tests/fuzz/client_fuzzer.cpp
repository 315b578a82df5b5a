// What the server says to the game, read by the game's own clients of it: answers to its requests, and the
// notices of the database, of pushes and of the relay. An input is a list of what the server sends, one
// message a turn: an object goes as its JSON, a text as it stands. "$ANSWER" in either stands for the id of
// the oldest request still unanswered. Any other input is sent as one message.
#include "base/strings.h"
#include "fuzz/fuzzer.h"
#include "services/backend.h"
#include "services/relay.h"
#include "services/services.h"
#include "wire/listener.h"
#include "wire/protocol.h"

namespace fuzz {
namespace {

using base::Json;

constexpr int TURNS_A_MESSAGE = 2;

/// Answers every sync at once, so that the game can settle, and leaves the rest to the input.
class Server final : public wire::Listener::Handler {
public:
    void OnOpened(wire::ConnectionId id) override { connection = id; }
    void OnMessage(wire::ConnectionId id, const std::string& message) override {
        const std::optional<wire::Frame> request = wire::Decode(message);
        Expect(request.has_value(), "the game to send only what can be read");
        if (request->op == wire::op::SYNC) {
            listener->Send(id, wire::Encode({.id = request->id}));
        } else if (request->id != 0) {
            unanswered.push_back(request->id);
        }
    }
    void OnClosed(wire::ConnectionId) override {}
    wire::HttpResponse OnHttp(const wire::HttpRequest&) noexcept override { return {wire::HTTP_OK, "{}"}; }

    void Say(std::string text) {
        if (base::Contains(text, "$ANSWER")) {
            const int64_t id = unanswered.empty() ? 0 : unanswered.front();
            if (!unanswered.empty()) unanswered.pop_front();
            text = base::ReplaceAll(text, "$ANSWER", std::to_string(id));
        }
        listener->Send(connection, text);
    }

    wire::Listener* listener = nullptr;
    wire::ConnectionId connection = 0;
    std::deque<int64_t> unanswered;
};

struct Rig {
    Rig() {
        clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4}));
        server.listener = &listener;
    }

    void Play(std::string_view input) {
        server.unanswered.clear();
        const base::TempFolder profile;
        services::Services services({.profile = profile.GetPath(),
                                     .server = listener.Address(),
                                     .serveEmbedded = [this] { return listener.Serve(), true; },
                                     .clock = &clock});
        Ask(services);
        const auto turn = [&] {
            clock.Advance(0.5);
            services.Pump();
        };
        for (int each = 0; each < TURNS_A_MESSAGE; ++each) turn();

        const std::optional<Json> steps = base::ParseJson(input);
        if (!steps || !steps->is_array()) {
            server.Say(std::string(input));
        } else {
            for (const Json& step : *steps) {
                server.Say(step.is_string() ? step.get<std::string>() : base::JsonText(step));
                for (int each = 0; each < TURNS_A_MESSAGE; ++each) turn();
            }
        }
        for (int each = 0; each < TURNS_A_MESSAGE; ++each) turn();
    }

    /// What a game asks of the server at its start and on its way to a duel, and reads from the answers as
    /// the game would.
    void Ask(services::Services& services) {
        services::Backend& backend = services.GetBackend();
        backend.SignInAnonymously();
        backend.Read("users3/someone/publicData");
        backend.Listen(&owner, "users3/someone/publicData",
                       [](const Json& value) { (void)base::JsonText(value); });
        backend.pushReceived.Add(&owner, [](const services::PushMessage&) {});
        services::Relay& relay = services.GetRelay();
        relay.SetPlayerProperties({{"name", "asha"}});
        relay.Connect("1");
        relay.JoinOrCreateRoom("123456");
        relay.roomJoined.Add(&owner, [&relay] {
            Expect(relay.Master() != nullptr, "someone in a room just joined");
            (void)relay.Master()->Text("name");
            (void)relay.IsMaster();
        });
        relay.playerLeft.Add(&owner, [&relay](const services::RelayPlayer&) { (void)relay.IsMaster(); });
        relay.eventReceived.Add(&owner, [](const services::RelayEvent& event) { (void)event.content.text; });
        relay.remoteCalled.Add(&owner, [](const services::RemoteCall& call) { (void)call.Argument(3); });
    }

    base::Clock clock;
    Server server;
    wire::Listener listener{{.clock = &clock}, server};
    base::Tracked owner;
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    rig.Play(input);
}

}  // namespace fuzz
