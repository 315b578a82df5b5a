#include "crowd.h"

#include <charconv>
#include <deque>
#include <queue>
#include <random>

#include "base/crypto.h"
#include "base/strings.h"
#include "relay_ledger.h"
#include "sockets.h"
#include "wire/protocol.h"
#include "wire/relay_messages.h"
#include "wire/save_hold.h"

namespace load {
namespace {

using base::Json;
using namespace std::chrono_literals;
namespace relay = wire::relay;

// The game's own habits.
constexpr double PING_PERIOD = 1;
constexpr double RESEND_PERIOD = 0.15;
constexpr uint8_t BALL_EVENT = 99;
constexpr uint8_t POWER_UP_EVENT = 43;
constexpr size_t SQUAD_BYTES = 2 * 1024;
/// A new player's is half of this.
constexpr size_t SAVE_BYTES = 16 * 1024;
constexpr int BALLS_PER_MATCH = 12;
/// One side ends its ball up to this share of a ball later, and the other repeats itself meanwhile.
constexpr double LONGEST_LAG = 0.25;

constexpr size_t DUELS_ARRIVING_AT_ONCE = 10;
/// A server that takes a crowd's leave in one long turn is seen within this.
constexpr double LEAVE_SECONDS = 5;
constexpr double LONGEST_GATHERING = 180;
/// Long enough for a server far behind to catch up, so that what is late is not counted as lost.
constexpr double LONGEST_DRAINING = 60;

/// Answers come in order, so a request's id need only say what kind it is.
enum RequestId { OTHER = 1, SIGN_IN, FIRST_SAVE, SAVE, PING, READ_BACK };

/// In a relayed text, what follows is the microsecond at which it was due, then after NUMBER_MARK the
/// sender's count of what it had relayed before, and after another the microsecond at which it was sent.
constexpr std::string_view BALL_MARK = "ball@";
constexpr std::string_view POWER_UP_MARK = "power@";
constexpr char NUMBER_MARK = '~';

template <class Message>
std::string Encode(const Message& message, int id = 0) {
    return wire::Encode({id, std::string(Message::OP), base::ToJson(message)});
}

/// A message that is encoded once, and then sent with its gap filled in.
class Form {
public:
    static constexpr std::string_view GAP = "<gap>";

    explicit Form(const std::string& text) : pieces(base::Split(text, GAP)) {}
    std::string With(std::string_view filling) const { return base::Join(pieces, filling); }

private:
    std::vector<std::string> pieces;
};

Form EventForm(uint8_t code, std::string_view mark) {
    return Form(
        Encode(relay::Event{code, fmt::format("1/6/-5/4/2/0/_8/1_3_1_0/88/0/0/0/0/{}{}", mark, Form::GAP)}));
}

std::string SaveText(int id) {
    Json cards = Json::array();
    while (base::JsonText(cards).size() < SAVE_BYTES) {
        cards.push_back({{"id", fmt::format("P{}", cards.size())},
                         {"level", 3},
                         {"cardsCollected", 17},
                         {"isInStartingEleven", false},
                         {"lastUpgrade", "3/25/2027 4:13:13 PM"}});
    }
    const Json document = {{"onlineData", {{"isOnline", true}, {"lastOnlineDateTime", "<when>"}}},
                           {"privateData", {{"cards", cards}}}};
    return wire::Encode({id,
                         std::string(wire::op::WRITE),
                         {{"path", fmt::format("users3/{}", Form::GAP)}, {"value", document}}});
}

class Crowd {
public:
    explicit Crowd(const Plan& plan) : plan(plan), sockets(plan.port), players(plan.duels * 2) {}

    Outcome Play() {
        Gather();
        outcome = {.secondsToGather = Now()};
        plan.gathered();
        Begin();
        const double end = measuringEnds = Now() + plan.seconds;
        while (Now() < end) {
            RunDueTasks();
            Poll();
        }
        while (!IsDrained() && Now() < end + LONGEST_DRAINING) Poll();
        outcome.relayed.afterTheOpponentLeft = RelayTally().afterTheOpponentLeft;
        ReadBack(Now() + LONGEST_DRAINING);
        return outcome;
    }

private:
    /// Players 2n and 2n + 1 meet; the first of them opens the room.
    struct Player {
        std::string uid;
        int ballsLeft = 0;
        /// For the other side's ball.
        bool isWaiting = false;
        /// A host, for an opponent. A server that has fallen far behind may not have found one by the next
        /// ball.
        bool isSearching = false;
        /// When each was due, and how late it was sent (ms).
        std::deque<std::pair<double, double>> pingsDue, savesDue;
        /// Of the saves not yet answered, and of the last one acknowledged.
        std::deque<std::string> stampsSent;
        std::string stampKept;
        /// As the game holds its saves; meanwhile the latest save made waits here.
        wire::SaveHold hold;
        bool hasHeldSave = false;
        /// What this player relayed to the other.
        RelayLedger said;
        /// On the host, the duel's count of matches, which names its room.
        int match = 0;
        /// Gone with the crowd that left at once.
        bool hasLeft = false;
    };

    struct Task {
        double due;
        void (Crowd::*run)(size_t player, double due);
        size_t player;

        bool operator>(const Task& other) const { return due > other.due; }
    };

    static bool IsHost(size_t player) { return player % 2 == 0; }
    int DuelOf(size_t player) const { return plan.firstDuel + static_cast<int>(player / 2); }
    static size_t OpponentOf(size_t player) { return player ^ 1; }

    double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double UpTo(double most) { return std::uniform_real_distribution(0.0, most)(random); }

    void Poll() {
        sockets.Poll(1ms, [this](size_t player, std::string_view message) { Receive(player, message); });
    }

    bool IsDrained() const {
        return RelayTally().lost == 0 &&
               std::ranges::all_of(std::array{&outcome.pings, &outcome.saves}, [](const Delays* delays) {
                   return delays->arrived.size() + delays->refused == delays->sent;
               });
    }

    RelayLedger::Tally RelayTally() const {
        RelayLedger::Tally sum;
        for (const Player& player : players) {
            const RelayLedger::Tally tally = player.said.Count();
            sum.lost += tally.lost;
            sum.afterTheOpponentLeft += tally.afterTheOpponentLeft;
        }
        return sum;
    }

    // Signing in and finding a room.

    void Gather() {
        for (size_t duels = 0; outcome.roomsOpened < players.size() / 2; Poll()) {
            if (Now() > LONGEST_GATHERING) throw std::runtime_error("the players did not all find a room");
            for (; duels < players.size() / 2 && duels < outcome.roomsOpened + DUELS_ARRIVING_AT_ONCE;
                 ++duels) {
                Arrive();
                Arrive();
            }
        }
    }

    void Arrive() {
        const size_t player = sockets.Open();
        sockets.Send(player, Encode(wire::Hello{base::SecureRandomId(32), base::SecureRandomId(32)}, OTHER));
        sockets.Send(player, Encode(wire::SignIn{}, SIGN_IN));
    }

    void OnSignedIn(size_t player, const std::string& uid) {
        players[player].uid = uid;
        players[player].hold.Sent();
        SendSave(firstSave, player, Now());
        if (players[OpponentOf(player)].uid.empty()) return;

        // Each watches the other's presence, as friends do.
        for (size_t watcher : {player, OpponentOf(player)}) {
            const std::string path = fmt::format("users3/{}/onlineData", players[OpponentOf(watcher)].uid);
            sockets.Send(
                watcher,
                wire::Encode({OTHER, std::string(wire::op::LISTEN), {{"path", path}, {"listener", 1}}}));
        }
        Search(IsHost(player) ? player : OpponentOf(player));
    }

    /// The room's trophies are the duel's number, so that nobody else fits, and its C1 the match's. A host
    /// who has left may be served before its opponent's leave, and would otherwise find the old room again.
    void Search(size_t player) {
        if (IsHost(player)) players[player].isSearching = true;
        const size_t host = IsHost(player) ? player : OpponentOf(player);
        const relay::Properties profile = {{"squad", std::string(SQUAD_BYTES, 'x')}, {"trophies", 100}};
        sockets.Send(player, Encode(relay::Connect{0, "load", "Player", profile}, OTHER));
        sockets.Send(player, Encode(relay::JoinLobby{"Lobby_0"}, OTHER));
        const std::string filter =
            fmt::format("C0 BETWEEN {0} AND {0} AND C1 BETWEEN {1} AND {1} AND C2 = 'v1'", DuelOf(player),
                        players[host].match);
        sockets.Send(player, Encode(relay::JoinRandom{filter}, OTHER));
    }

    void OnNotice(size_t player, relay::Notice::Kind kind) {
        using enum relay::Notice::Kind;
        if (kind == RandomJoinFailed) {
            const int match = players[IsHost(player) ? player : OpponentOf(player)].match;
            const relay::Properties room = {{"C0", DuelOf(player)}, {"C1", match}, {"C2", "v1"}};
            sockets.Send(player, Encode(relay::CreateRoom{room}, OTHER));
        } else if (kind == RoomCreated && IsHost(player)) {
            Search(OpponentOf(player));
        } else if (kind == PlayerEntered) {
            ++outcome.roomsOpened;
            players[player].ballsLeft = BALLS_PER_MATCH;
            players[player].isSearching = false;
        }
    }

    // Playing.

    void Begin() {
        const double now = Now();
        for (size_t player = 0; player < players.size(); ++player) {
            tasks.push({now + UpTo(PING_PERIOD), &Crowd::Ping, player});
            if (!IsHost(player)) continue;
            players[player].ballsLeft = static_cast<int>(UpTo(BALLS_PER_MATCH + 1));
            tasks.push({now + UpTo(plan.secondsPerBall), &Crowd::Bowl, player});
        }
        if (plan.savesPerSecond > 0) tasks.push({now, &Crowd::Save, 0});
        if (plan.leaving > 0) {
            leaveAt = now + plan.seconds / 2;
            tasks.push({*leaveAt, &Crowd::LeaveAtOnce, 0});
        }
    }

    /// Whole duels go, so that those who stay play on as before.
    void LeaveAtOnce(size_t, double) {
        for (size_t player = 0; player < std::min<size_t>(plan.leaving, players.size()); ++player) {
            Player& leaver = players[player];
            leaver.hasLeft = true;
            leaver.isWaiting = false;
            // What was on its way to or from a player who left is nobody's to answer.
            leaver.said.Leave();
            outcome.pings.sent -= leaver.pingsDue.size();
            outcome.saves.sent -= leaver.savesDue.size();
            leaver.hasHeldSave = false;
            leaver.pingsDue.clear();
            leaver.savesDue.clear();
            leaver.stampsSent.clear();
            leaver.stampKept.clear();
            sockets.Close(player);
        }
    }

    void RunDueTasks() {
        for (const double now = Now(); tasks.top().due <= now;) {
            const Task task = tasks.top();
            tasks.pop();
            (this->*task.run)(task.player, task.due);
        }
    }

    void Bowl(size_t host, double due) {
        if (players[host].hasLeft) return;
        tasks.push({due + plan.secondsPerBall, &Crowd::Bowl, host});
        if (players[host].isSearching) return;
        if (players[host].ballsLeft-- > 0) {
            EndBall(host, due);
            tasks.push({due + UpTo(plan.secondsPerBall * LONGEST_LAG), &Crowd::EndBall, OpponentOf(host)});
        } else {
            // A ball still unanswered is not repeated once its room is left.
            for (size_t player : {host, OpponentOf(host)}) {
                players[player].isWaiting = false;
                players[player].said.Leave();
                sockets.Send(player, leave);
            }
            ++players[host].match;
            Search(host);
        }
    }

    void EndBall(size_t player, double due) {
        players[player].isWaiting = true;
        RepeatBall(player, due);
    }

    void RepeatBall(size_t player, double due) {
        if (!players[player].isWaiting || players[player].hasLeft) return;
        SendBall(player, due);
        tasks.push({due + RESEND_PERIOD, &Crowd::RepeatBall, player});
    }

    void SendBall(size_t player, double due) {
        const std::string stamp = std::to_string(std::llround(due * 1e6));
        for (const Form* event : {&ball, &powerUp}) {
            sockets.Send(
                player, event->With(fmt::format("{}{}{}{}{}", stamp, NUMBER_MARK, players[player].said.Send(),
                                                NUMBER_MARK, std::llround(Now() * 1e6))));
            ++outcome.relayed.sent;
        }
    }

    void Ping(size_t player, double due) {
        if (players[player].hasLeft) return;
        tasks.push({due + PING_PERIOD, &Crowd::Ping, player});
        players[player].pingsDue.emplace_back(due, (Now() - due) * 1e3);
        sockets.Send(player, ping);
        ++outcome.pings.sent;
    }

    void Save(size_t player, double due) {
        tasks.push({due + 1.0 / plan.savesPerSecond, &Crowd::Save, random() % players.size()});
        if (players[player].hasLeft) return;
        ++outcome.saves.offered;
        if (!players[player].hold.MaySend(Now())) {
            players[player].hasHeldSave = true;
            return;
        }
        SendTimedSave(player, due);
    }

    /// A save that waited is timed from when it went: the wait was its player's own.
    void SendTimedSave(size_t player, double due) {
        players[player].savesDue.emplace_back(due, (Now() - due) * 1e3);
        players[player].hold.Sent();
        SendSave(save, player, due);
        ++outcome.saves.sent;
    }

    void SendHeldSave(size_t player) {
        Player& saver = players[player];
        // Once the measuring is over, a player makes no more saves.
        if (saver.hasLeft || !saver.hasHeldSave || !saver.hold.MaySend(Now()) || Now() >= measuringEnds)
            return;
        saver.hasHeldSave = false;
        SendTimedSave(player, Now());
    }

    void EndHold(size_t player, double) {
        if (players[player].hold.RunsOut(Now())) SendHeldSave(player);
    }

    /// No two are alike, so each wakes the listener.
    void SendSave(const Form& form, size_t player, double due) {
        players[player].stampsSent.push_back(fmt::to_string(due));
        sockets.Send(player, base::ReplaceAll(form.With(players[player].uid), "<when>",
                                              players[player].stampsSent.back()));
    }

    void OnSaveAnswered(size_t player, bool isKept) {
        Player& saver = players[player];
        if (isKept) saver.stampKept = saver.stampsSent.front();
        saver.stampsSent.pop_front();
        saver.hold.Answered(!isKept, Now());
        if (!isKept) tasks.push({*saver.hold.Until(), &Crowd::EndHold, player});
        SendHeldSave(player);
    }

    /// Whatever the server acknowledged must be what it holds.
    void ReadBack(double giveUpAt) {
        for (size_t player = 0; player < players.size(); ++player) {
            if (players[player].stampKept.empty() || players[player].hasLeft) continue;
            const std::string path =
                fmt::format("users3/{}/onlineData/lastOnlineDateTime", players[player].uid);
            sockets.Send(player, wire::Encode({READ_BACK, std::string(wire::op::READ), {{"path", path}}}));
            ++readsLeft;
        }
        while (readsLeft > 0 && Now() < giveUpAt) Poll();
        outcome.savesNotKept += readsLeft;
    }

    // Receiving.

    void Receive(size_t player, std::string_view message) {
        if (TimeRelayed(player, message, POWER_UP_MARK)) return;
        if (TimeRelayed(player, message, BALL_MARK)) {
            if (std::exchange(players[player].isWaiting, false)) SendBall(player, Now());
            return;
        }
        const wire::Frame frame = wire::Decode(message).value();
        const bool isSave = frame.id == SAVE || frame.id == FIRST_SAVE;
        if (isSave && frame.error == wire::BUSY) {
            OnSaveAnswered(player, false);
            if (frame.id == SAVE) {
                players[player].savesDue.pop_front();
                ++outcome.saves.refused;
            }
            return;
        }
        if (!frame.error.empty()) throw std::runtime_error("the server refused a request: " + frame.error);
        if (isSave) OnSaveAnswered(player, true);
        if (frame.id == READ_BACK) {
            --readsLeft;
            if (!frame.body.is_string() || frame.body.get<std::string>() != players[player].stampKept)
                ++outcome.savesNotKept;
        }
        if (frame.id == SIGN_IN) OnSignedIn(player, base::TextMember(frame.body, "uid"));
        if (frame.id == PING) TimeAnswer(players[player].pingsDue, outcome.pings);
        if (frame.id == SAVE) TimeAnswer(players[player].savesDue, outcome.saves);
        if (frame.op == relay::Notice::OP)
            OnNotice(player, base::FromJson<relay::Notice>(frame.body).value().kind);
    }

    bool TimeRelayed(size_t player, std::string_view message, std::string_view mark) {
        const size_t found = message.find(mark);
        if (found == message.npos) return false;
        const char* const end = message.data() + message.size();
        int64_t microseconds = 0, sentAt = 0;
        uint64_t number = 0;
        const char* cursor = std::from_chars(message.data() + found + mark.size(), end, microseconds).ptr;
        if (cursor == end || *cursor != NUMBER_MARK)
            throw std::runtime_error("a relayed message came back changed");
        cursor = std::from_chars(cursor + 1, end, number).ptr;
        if (cursor == end || *cursor != NUMBER_MARK ||
            std::from_chars(cursor + 1, end, sentAt).ec != std::errc())
            throw std::runtime_error("a relayed message came back changed");
        const double late = static_cast<double>(sentAt - microseconds) / 1e3;
        const Delay delay{Now() * 1e3 - static_cast<double>(microseconds) / 1e3, late + ReadersLag()};
        outcome.relayed.arrived.push_back(delay);
        const double due = static_cast<double>(microseconds) / 1e6;
        if (leaveAt && due >= *leaveAt && due < *leaveAt + LEAVE_SECONDS)
            outcome.throughTheLeave.arrived.push_back(delay);
        players[OpponentOf(player)].said.Arrived(number);
        return true;
    }

    void TimeAnswer(std::deque<std::pair<double, double>>& dues, Delays& delays) {
        const auto [due, late] = dues.front();
        delays.arrived.push_back({(Now() - due) * 1e3, late + ReadersLag()});
        dues.pop_front();
    }

    /// Since what is being read reached this end of its socket, in milliseconds.
    double ReadersLag() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                         sockets.ArrivedAt())
            .count();
    }

    const Plan plan;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const Form ball = EventForm(BALL_EVENT, BALL_MARK);
    const Form powerUp = EventForm(POWER_UP_EVENT, POWER_UP_MARK);
    const Form firstSave{SaveText(FIRST_SAVE)};
    const Form save{SaveText(SAVE)};
    const std::string ping = wire::Encode({PING, std::string(wire::op::PING)});
    const std::string leave = Encode(relay::Leave{.disconnect = true});

    Sockets sockets;
    std::vector<Player> players;
    std::priority_queue<Task, std::vector<Task>, std::greater<>> tasks;
    std::mt19937 random;
    Outcome outcome;
    size_t readsLeft = 0;
    std::optional<double> leaveAt;
    double measuringEnds = LONGEST_GATHERING;
};

}  // namespace

Outcome Play(const Plan& plan) {
    return Crowd(plan).Play();
}

}  // namespace load
