// Brings two players together in a room and passes on what they say, in order.
// It knows nothing of cricket and keeps nothing on disk: a room lasts as long as someone is in it.

#include "server/auth/users.h"
#include "server/modules.h"
#include "server/relay/plain_event.h"
#include "server/relay/room_filter.h"

namespace server {
namespace {

namespace relay = wire::relay;
using Kind = relay::Notice::Kind;

// Reaching this count takes a room out of the random queue and closes it to joins by name.
constexpr size_t PLAYERS_PER_ROOM = 2;
constexpr size_t LONGEST_NAME = 128;

// Measures the payload as JSON text, the form in which its size matters on the wire.
template <class Payload>
void RequireSmall(const Payload& payload) {
    Require(base::ToJsonText(payload).size() <= MAX_PAYLOAD_BYTES, "too large");
}

// Seats and rooms point at each other, and the waiting list points at rooms. LeaveRoom must
// therefore cut these links before a seat or a room is erased.
class Relay final : public Module {
public:
    explicit Relay(Hub& hub) : Module(hub) {
        hub.OnRequest(Access::User, this, &Relay::Connect);
        // The rest need a seat, which only Connect gives.
        hub.OnRequest(Access::Anyone, this, &Relay::Leave);
        hub.OnRequest(Access::Anyone, this, &Relay::JoinLobby);
        hub.OnRequest(Access::Anyone, this, &Relay::JoinRandom);
        hub.OnRequest(Access::Anyone, this, &Relay::CreateRoom);
        hub.OnRequest(Access::Anyone, this, &Relay::JoinOrCreate);
        hub.OnRequest(Access::Anyone, this, &Relay::SetProperties);
        hub.OnRequest(Access::Anyone, this, &Relay::PassEvent);
        // Tried first for an event that wants no answer. When it returns false, the server reads
        // the message whole and PassEvent handles it.
        hub.OnRequestText(relay::Event::OP, std::bind_front(&Relay::PassEventText, this));
        hub.OnRequest(Access::Anyone, this, &Relay::PassCall);
        hub.signingOut.Add(this, &Relay::Drop);
        // A banned player may only read, so a seat taken before the ban is lost at once, as at a sign-out.
        hub.bansAdded.Add(this, [this, &hub] {
            // Collected first, because Drop erases from the table that is being walked.
            std::vector<Session*> banned;
            seats.ForEach([&](wire::ConnectionId id, const Seat&) {
                if (Session& session = hub.sessions.At(id); hub.IsBanned(session)) banned.push_back(&session);
            });
            for (Session* session : banned) Drop(*session);
        });
    }

private:
    struct Room;

    struct Seat {
        wire::ConnectionId connection;
        // The number the client gave when it connected or last left a room. Each notice to this
        // seat carries it, whoever caused the notice.
        int stay;
        std::string version;
        relay::Player player;
        std::string lobby;
        Room* room = nullptr;
    };

    struct Room {
        std::string version;
        std::string name;
        /// None for a private room.
        std::optional<std::string> lobby;
        relay::Properties properties;
        /// Oldest first: the first is the master.
        std::vector<Seat*> members;
        // Ids only rise while the room lives: if player 2 leaves, the next to enter is 3, so an id
        // never passes to someone else.
        int lastPlayerId = 0;

        bool IsFull() const { return members.size() >= PLAYERS_PER_ROOM; }
    };

    void Connect(Session& caller, const relay::Connect& request) {
        RequireSmall(request);
        // Connecting again gives up the old seat and its room. The size check stands before this,
        // so a refused request costs the caller nothing.
        Unseat(caller);
        // The uid comes from the session, not the request. The id stays 0 until Enter gives one.
        const relay::Player player{0, request.name, caller.uid, request.properties};
        Tell(seats.Emplace(caller.id, Seat{caller.id, request.stay, request.version, player}),
             {.kind = Kind::Connected});
    }

    void Leave(Session& caller, const relay::Leave& request) {
        // A disconnect gives up the seat altogether. Otherwise the player keeps it, outside both
        // room and lobby, under the new stay number.
        if (request.disconnect) return Unseat(caller);
        Seat& seat = SeatOf(caller);
        LeaveRoom(seat);
        seat.lobby.clear();
        seat.stay = request.stay;
    }

    void JoinLobby(Session& caller, const relay::JoinLobby& request) {
        Require(request.lobby.size() <= LONGEST_NAME, "too large");
        Seat& seat = RoomlessSeatOf(caller);
        seat.lobby = request.lobby;
        Tell(seat, {.kind = Kind::LobbyJoined});
    }

    void JoinRandom(Session& caller, const relay::JoinRandom& request) {
        Seat& seat = RoomlessSeatOf(caller);
        // A filter that cannot be read matches no room, so the player gets RandomJoinFailed rather
        // than an error.
        const std::optional<RoomFilter> filter = RoomFilter::Parse(request.filter);
        // Full, empty and private rooms are never in the list, so free places need no check here.
        const auto found = std::ranges::find_if(waiting, [&](const Room* room) {
            return filter && room->version == seat.version && room->lobby == seat.lobby &&
                   filter->Admits(room->properties);
        });
        if (found == waiting.end()) return Tell(seat, {.kind = Kind::RandomJoinFailed});
        // The room is passed rather than the iterator, because Enter reorders the list.
        Enter(seat, **found);
    }

    void CreateRoom(Session& caller, const relay::CreateRoom& request) {
        RequireSmall(request);
        Seat& seat = RoomlessSeatOf(caller);
        // Having a lobby value makes the room public, even when that value is an empty string.
        Open(seat, {seat.version, NewToken(), seat.lobby, request.properties});
    }

    void JoinOrCreate(Session& caller, const relay::JoinOrCreate& request) {
        Seat& seat = RoomlessSeatOf(caller);
        Require(!request.room.empty() && request.room.size() <= LONGEST_NAME, "malformed room name");
        // Asked before the lookup, so the guards apply to whoever opens the room as well as to
        // whoever joins it.
        for (const auto& admits : hub.roomGuards) Require(admits(caller.uid, request.room), "not admitted");

        const auto found = rooms.find({seat.version, request.room});
        // No lobby is given, so Requeue never lists this room and it is reached only by its name.
        if (found == rooms.end()) return Open(seat, {seat.version, request.room});
        Require(!found->second.IsFull(), "the room is full");
        Enter(seat, found->second);
    }

    void SetProperties(Session& caller, const relay::SetProperties& request) {
        Seat& seat = SeatOf(caller);
        // Merged in a copy, so that a result that is too large leaves the seat's properties as
        // they were.
        relay::Properties merged = seat.player.properties;
        relay::Merge(merged, request.properties);
        RequireSmall(merged);
        seat.player.properties = std::move(merged);
        // The others get only what changed, with the id to say whose it is.
        const relay::Player changes{.id = seat.player.id, .properties = request.properties};
        TellOthers(seat, {.kind = Kind::PropertiesChanged, .players = {changes}});
    }

    void PassEvent(Session& caller, const relay::Event& event) {
        Require(!event.content.text || event.content.text->size() <= MAX_PAYLOAD_BYTES, "too large");
        const Seat& seat = SeatOf(caller);
        // The sender is the seat's own id, whatever the request claimed.
        TellOthers(seat,
                   {.kind = Kind::Event, .event = relay::Event{event.code, event.content, seat.player.id}});
    }

    /// The ball and its power-up, many times a second in every duel.
    bool PassEventText(Session& caller, std::string_view message) {
        // Without a seat this declines too, and PassEvent then refuses the caller through SeatOf.
        const Seat* const seat = seats.Find(caller.id);
        std::optional<relay::Event> event = seat ? PlainEvent(message) : std::nullopt;
        if (!event) return false;
        event->sender = seat->player.id;
        TellOthers(*seat, {.kind = Kind::Event, .event = std::move(event)});
        return true;
    }

    void PassCall(Session& caller, const relay::RemoteCall& call) {
        RequireSmall(call);
        const Seat& seat = SeatOf(caller);
        TellOthers(seat, {.kind = Kind::RemoteCall,
                          .call = relay::RemoteCall{call.name, call.arguments, seat.player.id}});
    }

    void Drop(const Session& session) {
        // Told while the seat still exists, since the notice needs its connection and stay.
        if (seats.Contains(session.id)) Tell(SeatOf(session), {.kind = Kind::ConnectionLost});
        Unseat(session);
    }

    Seat& SeatOf(const Session& session) {
        Require(seats.Contains(session.id), "not connected to the relay");
        return seats.At(session.id);
    }

    Seat& RoomlessSeatOf(const Session& session) {
        Seat& seat = SeatOf(session);
        Require(!seat.room, "already in a room");
        return seat;
    }

    // The assignment would overwrite a room of the same version and name, so the name must be
    // free: JoinOrCreate looks first, and CreateRoom takes a new token. The creator hears
    // RoomCreated before the RoomJoined that Enter sends.
    void Open(Seat& creator, const Room& room) {
        Tell(creator, {.kind = Kind::RoomCreated});
        Enter(creator, rooms[{room.version, room.name}] = room);
    }

    // The newcomer is added before the notices are written, so its own list includes it. The first
    // player gets id 1 and a list of one; the second gets id 2 and a list of both, and the room,
    // now full, leaves the queue.
    void Enter(Seat& seat, Room& room) {
        seat.room = &room;
        seat.player.id = ++room.lastPlayerId;
        room.members.push_back(&seat);
        Requeue(room);
        relay::Notice joined{.kind = Kind::RoomJoined, .room = room.name};
        for (const Seat* member : room.members) joined.players.push_back(member->player);
        Tell(seat, std::move(joined));
        TellOthers(seat, {.kind = Kind::PlayerEntered, .players = {seat.player}});
    }

    void LeaveRoom(Seat& seat) {
        if (!seat.room) return;
        // The others are found through seat.room, so they must be told before it is cleared.
        TellOthers(seat, {.kind = Kind::PlayerLeft, .players = {seat.player}});
        Room& room = *std::exchange(seat.room, nullptr);
        std::erase(room.members, &seat);
        Requeue(room);
        // Last, because Requeue still uses the room and takes its pointer out of the waiting list.
        // Erased earlier, the room would leave that pointer dangling.
        if (room.members.empty()) rooms.erase({room.version, room.name});
    }

    /// To the back of the queue, so that a room that turns its joiners away does not get them all.
    void Requeue(Room& room) {
        // Removed first, so a room is listed at most once. Every change of members must come
        // through here to keep the list true.
        std::erase(waiting, &room);
        if (room.lobby && !room.members.empty() && !room.IsFull()) waiting.push_back(&room);
    }

    void Unseat(const Session& session) {
        // The room's member list points at this seat, so the player leaves the room before the
        // seat is erased.
        if (seats.Contains(session.id)) LeaveRoom(seats.At(session.id));
        seats.Erase(session.id);
    }

    void Tell(const Seat& seat, relay::Notice notice) {
        notice.stay = seat.stay;
        hub.NotifyText(seat.connection, relay::Notice::OP, wire::RecordText(notice));
    }

    /// Most of what the relay sends, so the notice is copied for nobody.
    void TellOthers(const Seat& sender, relay::Notice&& notice) {
        // Outside a room there is nobody to tell, and that is no error: properties may be set
        // before joining.
        if (!sender.room) return;
        for (const Seat* member : sender.room->members) {
            if (member == &sender) continue;
            // The one notice is reused, with each receiver's own stay written in before it is
            // encoded.
            notice.stay = member->stay;
            hub.PassOn(member->connection, relay::Notice::OP, wire::RecordText(notice));
        }
    }

    wire::ConnectionTable<Seat> seats;
    /// By version and name.
    std::map<std::pair<std::string, std::string>, Room> rooms;
    /// The public rooms with a free seat, in the order that random joins try them.
    std::vector<Room*> waiting;
};

}  // namespace

std::unique_ptr<Module> MakeRelay(Hub& hub) {
    return std::make_unique<Relay>(hub);
}

}  // namespace server
