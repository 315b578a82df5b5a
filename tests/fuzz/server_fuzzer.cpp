// What clients send to the server. An input is a list of steps by two players, who are friends:
//   {"by": 0, "op": "db.read", "body": {...}}    {"by": 1, "form": "NAME", "body": {...}}    {"wait":
//   SECONDS}    {"by": 0, "text": "A WHOLE MESSAGE"}    {"web": "A WHOLE HTTP REQUEST, WITH $LENGTH"}
// $UID0, $TOKEN0, $SESSION0, $DEVICE0, $SECRET0 and the like stand for their ids, push tokens, the bearers of
// their forms, their devices and the devices' secrets. Any other input is sent as it is.
#include "base/strings.h"
#include "fuzz/fuzzer.h"
#include "server/admin/admin.h"
#include "server/server.h"
#include "support/bare_client.h"
#include "support/raw_peer.h"

namespace fuzz {
namespace {

using namespace base;

constexpr std::array NAMES{"asha", "ben"};
constexpr int64_t LONGEST_WAIT = 3600;
constexpr int MOST_WEB_TURNS = 200;
constexpr int QUIET_WEB_TURNS = 20;

class Rig {
public:
    Rig() {
        WallClock().Simulate(DateTime({.year = 2030, .month = 3, .day = 4, .hour = 12}));
        server.emplace(settings);
        Connect();
    }

    void Play(std::string_view input) {
        // Refills the connections' allowances.
        WallClock().Advance(1);
        Connect();
        const std::optional<Json> steps = ParseJson(WithNamesFilledIn(std::string(input)));
        if (!steps || !steps->is_array()) {
            wire::DecodeForm(input);
            players[0]->SendText(input);
            players[0]->Ask(wire::op::SYNC);
            return;
        }
        for (const Json& step : *steps) Take(step);
    }

private:
    /// Whoever has been thrown out, or has signed out, comes back.
    void Connect() {
        for (size_t i = 0; i < players.size(); ++i) {
            std::optional<support::BareClient>& player = players[i];
            if (player && !player->IsClosed() && !server->GetHub().SessionsOf(player->uid).empty()) {
                player->Receive();
            } else {
                player.emplace(server->Address(), NAMES[i], [this] { server->Serve(); });
            }
        }
        const std::vector<std::string> befriend{players[0]->uid, players[1]->uid};
        server->GetHub().commands.at("befriend").run(befriend);
    }

    std::string WithNamesFilledIn(std::string text) const {
        for (size_t i = 0; i < players.size(); ++i) {
            text = ReplaceAll(text, fmt::format("$UID{}", i), players[i]->uid);
            text = ReplaceAll(text, fmt::format("$TOKEN{}", i),
                              wire::PushTokenFor(support::BareClient::SecretOf(NAMES[i])));
            text = ReplaceAll(text, fmt::format("$SESSION{}", i), players[i]->session);
            text = ReplaceAll(text, fmt::format("$DEVICE{}", i), NAMES[i]);
            text = ReplaceAll(text, fmt::format("$SECRET{}", i), support::BareClient::SecretOf(NAMES[i]));
        }
        if (Contains(text, "$TOURNAMENT")) text = ReplaceAll(text, "$TOURNAMENT", NewestTournament());
        return text;
    }

    std::string NewestTournament() const {
        const Json listed = server->GetHub().tree.Get("tournaments/currentTournaments/public");
        return listed.is_object() && !listed.empty() ? std::prev(listed.end()).key() : "";
    }

    /// Sends a request to the server's port as it stands, but for "$LENGTH", the length of what follows its
    /// head, and reads the answer until the server hangs up or has nothing more to say.
    void Visit(std::string request) {
        const size_t body = request.find("\r\n\r\n");
        if (body != std::string::npos)
            request = ReplaceAll(request, "$LENGTH", std::to_string(request.size() - body - 4));
        support::RawPeer peer = support::RawPeer::Dial(server->Address().port);
        peer.Send(request);
        for (int turn = 0, quiet = 0; turn < MOST_WEB_TURNS && quiet < QUIET_WEB_TURNS; ++turn) {
            server->Serve(std::chrono::milliseconds(1));
            const size_t before = peer.received.size();
            if (!peer.Read()) break;
            quiet = peer.received.size() == before ? quiet + 1 : 0;
            // A body that never comes is answered in the end.
            if (quiet > 0) WallClock().Advance(1);
        }
        Expect(!peer.received.starts_with("HTTP/1.1 500"), "an answer or a refusal on the web");
    }

    void Take(const Json& step) {
        if (Member(step, "web").is_string()) return Visit(step["web"].get<std::string>());
        support::BareClient& player = *players[IntMember(step, "by") == 1];
        WallClock().Skip(
            TimeSpan::FromSeconds(std::clamp<int64_t>(IntMember(step, "wait"), 0, LONGEST_WAIT)));
        if (Member(step, "form").is_string()) return Post(player.uid, step["form"], Member(step, "body"));
        // A message as it stands, as a client of its own may send it: the server reads some by their text.
        if (Member(step, "text").is_string()) return player.SendText(step["text"].get<std::string>());
        const std::optional<wire::Frame> answer =
            player.Ask(TextMember(step, "op", wire::op::SYNC), Member(step, "body"));
        Expect(!answer || answer->error != "internal error", "an answer or a refusal");
    }

    void Post(const std::string& uid, const std::string& name, const Json& body) {
        const auto handler = server->GetHub().forms.find(name);
        if (handler == server->GetHub().forms.end()) return;
        wire::Form form;
        for (const auto& [field, value] : body.items())
            form[field] = value.is_string() ? value.get<std::string>() : JsonText(value);
        try {
            handler->second(uid, form);
        } catch (const server::Refusal&) {
        }
    }

    const TempFolder data;
    const server::Settings settings{.dataFolder = data.GetPath(), .embedded = true};
    mutable std::optional<server::Server> server;
    std::array<std::optional<support::BareClient>, NAMES.size()> players;
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    rig.Play(input);
}

}  // namespace fuzz
