/*
 * Plays this device's part in relay rooms. Commands go out over ServerLink at once, while what
 * comes back waits in `notices` until Update delivers it, one by one, unless `holding` is set.
 * Each connect, disconnect and departure from a room starts a stay with a new number, and notices
 * bearing another number are ignored. A lost link goes through the same queue, behind what came
 * before it. Update also sends the pings from which Ping is worked out.
 */
#include "services/online/relay_client.h"

#include "base/log.h"

namespace services {
namespace {

namespace relay = wire::relay;

constexpr double SECONDS_BETWEEN_PINGS = 1;
/// A room seats two. A duel sends about fifteen notices a second, and a scene load holds them a few seconds.
constexpr size_t MOST_PLAYERS = 8;
// At fifteen notices a second this is about 270 seconds of holding.
constexpr size_t MOST_HELD_NOTICES = 4096;
/// The game describes a player in a couple of dozen properties.
constexpr size_t MOST_PROPERTIES = 64;

}  // namespace

RelayClient::RelayClient(ServerLink& link, const base::Clock& clock) : link(link), clock(clock) {
    link.dropped.Add(this, &RelayClient::Lose);
    link.noticed.Add(this, [this](const wire::Frame& frame) {
        if (frame.op != Notice::OP) return;
        auto notice = base::FromJson<Notice>(frame.body);
        // Drops what the relay sent before it heard that the player had left.
        if (!notice || notice->stay != stay) return;
        if (notices.size() >= MOST_HELD_NOTICES) {
            // Logs the first drop only; Update clears the flag once nothing is held, and so does a
            // new stay.
            if (!std::exchange(isDroppingNotices, true))
                base::LogWarning("Dropping what the relay sends: {} notices wait already", notices.size());
            return;
        }
        if (notice->players.size() > MOST_PLAYERS) {
            return base::LogWarning("Dropped a relay notice of {} players", notice->players.size());
        }
        for (const RelayPlayer& player : notice->players) {
            if (player.properties.size() > MOST_PROPERTIES)
                return base::LogWarning("Dropped a relay notice of {} properties", player.properties.size());
        }
        notices.push_back(std::move(*notice));
    });
}

void RelayClient::SetPlayerProperties(const RelayProperties& changes) {
    relay::Merge(local.properties, changes);
    // The player list has its own copy of the local player, which has to be kept in step.
    if (RelayPlayer* self = FindPlayer(local.id)) self->properties = local.properties;
    if (state != State::Disconnected) link.Tell(relay::SetProperties{changes});
}

void RelayClient::Connect(const std::string& version) {
    // Comes first, because the request below carries the new number.
    StartNewStay();
    holding = false;
    state = State::Connecting;
    pingMilliseconds = 0;
    isPingOut = false;
    unansweredSince.reset();
    link.Request(relay::Connect{stay, version, local.name, local.properties})
        .Then(this, [this, thisStay = stay](const base::Task<base::Json>& answer) {
            // A failure that belongs to an earlier stay says nothing about this one: if stay 4
            // fails after a Disconnect made it 5, it is ignored.
            if (!answer.Succeeded() && stay == thisStay) Lose();
        });
}

void RelayClient::Disconnect() {
    StartNewStay();
    // Lets Ping go on rising while disconnected, until Connect resets it.
    if (!unansweredSince) unansweredSince = clock.SteadySeconds();
    // Only the first of several calls tells the relay. The flag is true for leaving altogether and
    // false, in LeaveRoom, for leaving just the room.
    if (std::exchange(state, State::Disconnected) != State::Disconnected) link.Tell(relay::Leave{stay, true});
}

void RelayClient::LeaveRoom() {
    if (state != State::Connected) return Disconnect();
    StartNewStay();
    // Carries the new number, which later notices must bear to be accepted.
    link.Tell(relay::Leave{stay, false});
}

void RelayClient::StartNewStay() {
    ++stay;
    // The stay is checked when a notice arrives and not again on delivery, so the old ones have to
    // go now.
    notices.clear();
    isDroppingNotices = false;
    roomName.clear();
    players.clear();
    local.id = 0;
}

void RelayClient::Lose() {
    // Only queued: the state changes on delivery, after the notices that came earlier. The limit
    // on held notices does not apply, so the loss is not dropped.
    if (state != State::Disconnected) notices.push_back({.kind = Notice::Kind::ConnectionLost});
}

void RelayClient::JoinLobby(const std::string& name) {
    link.Tell(relay::JoinLobby{name});
}

void RelayClient::JoinRandomRoom(const std::string& filter) {
    link.Tell(relay::JoinRandom{filter});
}

void RelayClient::CreateRoom(const RelayProperties& properties) {
    link.Tell(relay::CreateRoom{properties});
}

void RelayClient::JoinOrCreateRoom(const std::string& name) {
    link.Tell(relay::JoinOrCreate{name});
}

void RelayClient::RaiseEvent(uint8_t code, RelayValue content) {
    if (InRoom()) link.Tell(RelayEvent{code, std::move(content)});
}

void RelayClient::CallAll(const std::string& name, std::vector<RelayValue> arguments) {
    if (!InRoom()) return;
    const RemoteCall call{name, std::move(arguments), local.id};
    link.Tell(call);
    // The caller's own copy runs at once, before this method returns, and does not wait for the
    // relay.
    remoteCalled(call);
}

void RelayClient::SetInBackground(bool inBackground) {
    // No frame need have run in between.
    CheckBackgroundTimeout();
    // A second call with true keeps the first moment, so the timeout is not started over.
    inBackgroundSince =
        inBackground ? inBackgroundSince.value_or(clock.UtcNow()) : std::optional<base::DateTime>();
}

void RelayClient::CheckBackgroundTimeout() {
    if (!inBackgroundSince || state == State::Disconnected) return;
    if ((clock.UtcNow() - *inBackgroundSince).TotalSeconds() <= backgroundTimeout) return;
    Disconnect();
    // Pushed after Disconnect, which empties the queue and would have removed it.
    notices.push_back({.kind = Notice::Kind::ConnectionLost});
}

void RelayClient::Update() {
    if (IsConnected() && clock.SteadySeconds() >= nextPing) MeasurePing();
    // One at a time: a listener may leave the room or start a scene load.
    if (!holding) isDroppingNotices = false;
    while (!holding && !notices.empty()) {
        // Moved out before delivery, because a listener may leave the room and so clear the queue.
        const Notice notice = std::move(notices.front());
        notices.pop_front();
        Deliver(notice);
    }
}

// One ping at a time: while it is out, its wait is the round trip so far, so a server that stops answering
// reads as ever slower rather than as fast as it last was.
void RelayClient::MeasurePing() {
    const double sent = clock.SteadySeconds();
    nextPing = sent + SECONDS_BETWEEN_PINGS;
    if (isPingOut) return;
    isPingOut = true;
    // Keeps an earlier start if one ping has already gone unanswered, so the wait is counted from
    // the first.
    if (!unansweredSince) unansweredSince = sent;
    link.Request(wire::op::PING).Then(this, [this, sent](const base::Task<base::Json>& answer) {
        isPingOut = false;
        // An answer that comes after the connection went is no news of the one that follows.
        if (!answer.Succeeded() || state != State::Connected) return;
        // Sent at 10.00 and answered at 10.08 seconds, this gives 80.
        pingMilliseconds = MillisecondsSince(sent);
        unansweredSince.reset();
    });
}

int RelayClient::Ping() const {
    // With a last round trip of 80 ms, a ping out for 30 ms still reads 80, and one out for 500 ms
    // reads 500.
    return unansweredSince ? std::max(pingMilliseconds, MillisecondsSince(*unansweredSince))
                           : pingMilliseconds;
}

int RelayClient::MillisecondsSince(double steadySeconds) const {
    return static_cast<int>(base::TimeSpan::FromSeconds(clock.SteadySeconds() - steadySeconds).milliseconds);
}

void RelayClient::Deliver(const Notice& notice) {
    using enum Notice::Kind;
    switch (notice.kind) {
        case Connected: state = State::Connected; return connectedToMaster();
        case LobbyJoined: return lobbyJoined();
        case RandomJoinFailed: return randomJoinFailed();
        case RoomCreated: return roomCreated();
        case RoomJoined:
            // The last player listed is taken to be this one, so an empty list cannot be used.
            if (notice.players.empty()) return;
            roomName = notice.room;
            players = notice.players;
            // The local properties win, since they may have changed while the join was under way.
            // `local` then takes over the id that the relay gave.
            players.back().properties = local.properties;
            local = players.back();
            return roomJoined();
        case PlayerEntered:
        case PlayerLeft:
        case PropertiesChanged:
            for (const RelayPlayer& player : notice.players) DeliverPlayerNews(notice.kind, player);
            return;
        case Event:
            if (notice.event) eventReceived(*notice.event);
            return;
        case RemoteCall:
            if (notice.call) remoteCalled(*notice.call);
            return;
        // Disconnects first, so that a listener may call Connect without having its new stay ended
        // here.
        case ConnectionLost: Disconnect(); return connectionLost();
    }
}

void RelayClient::DeliverPlayerNews(Notice::Kind kind, const RelayPlayer& player) {
    if (kind == Notice::Kind::PlayerEntered) {
        if (players.size() >= MOST_PLAYERS) return base::LogWarning("Ignored a player past a full room");
        players.push_back(player);
        playerEntered(player);
    } else if (kind == Notice::Kind::PlayerLeft) {
        // Removed before the event, so listeners see the list without the player. The event is
        // raised even for an id that was not listed.
        std::erase_if(players, [&](const RelayPlayer& present) { return present.id == player.id; });
        playerLeft(player);
    } else if (RelayPlayer* known = FindPlayer(player.id)) {
        // Merged into a copy, so that news past the limit changes nothing: 60 known properties and
        // 10 new ones make 70, over 64, and the 60 stay as they were.
        RelayProperties merged = known->properties;
        relay::Merge(merged, player.properties);
        if (merged.size() > MOST_PROPERTIES) return base::LogWarning("Ignored properties past the most kept");
        known->properties = std::move(merged);
    }
}

// The pointer leads into `players` and holds only until that list changes.
RelayPlayer* RelayClient::FindPlayer(int id) {
    const auto found = std::ranges::find(players, id, &RelayPlayer::id);
    return found == players.end() ? nullptr : &*found;
}

}  // namespace services
