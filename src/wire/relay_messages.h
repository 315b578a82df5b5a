// What a player and the relay say to each other. The relay passes values on and never looks inside them.
// None of these is answered, except Connect; what follows from them comes back as a Notice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"

namespace wire::relay {

/// What every relay request's op begins with.
constexpr std::string_view OPS = "relay.";

/// A number, a text or nothing. A peer may send any of the three, so read with `value_or` or test first.
struct Value {
    Value() = default;
    Value(int number) : number(number) {}
    Value(std::string text) : text(std::move(text)) {}
    Value(const char* text) : text(text) {}
    bool operator==(const Value&) const = default;

    std::optional<int> number;
    std::optional<std::string> text;
    RECORD(Value, number, text)
};

using Properties = base::OrderedMap<std::string, Value>;

/// Overwrites the entries that `changes` names and keeps the rest.
void Merge(Properties& properties, const Properties& changes);

struct Player {
    /// The fallback when the property is missing or of the other kind.
    int Number(const std::string& property, int fallback = 0) const;
    std::string Text(const std::string& property, const std::string& fallback = {}) const;

    /// From 1 in order of arrival, never reused in a room; 0 outside one.
    int id = 0;
    std::string name;
    /// Taken from the player's sign-in, so it can be trusted. Nothing else here can.
    std::string userId;
    Properties properties;
    RECORD(Player, id, name, userId, properties)
};

/// Notices carry the `stay` of the Connect or Leave before them, so that the client can tell stale ones.
struct Connect {
    static constexpr std::string_view OP = "relay.connect";
    int stay = 0;
    std::string version;
    std::string name;
    Properties properties;
    RECORD(Connect, stay, version, name, properties)
};

struct Leave {
    static constexpr std::string_view OP = "relay.leave";
    int stay = 0;
    bool disconnect = false;
    RECORD(Leave, stay, disconnect)
};

struct JoinLobby {
    static constexpr std::string_view OP = "relay.joinLobby";
    std::string lobby;
    RECORD(JoinLobby, lobby)
};

struct JoinRandom {
    static constexpr std::string_view OP = "relay.joinRandom";
    std::string filter;
    RECORD(JoinRandom, filter)
};

struct CreateRoom {
    static constexpr std::string_view OP = "relay.createRoom";
    Properties properties;
    RECORD(CreateRoom, properties)
};

struct JoinOrCreate {
    static constexpr std::string_view OP = "relay.joinOrCreate";
    std::string room;
    RECORD(JoinOrCreate, room)
};

struct SetProperties {
    static constexpr std::string_view OP = "relay.setProperties";
    Properties properties;
    RECORD(SetProperties, properties)
};

/// In this and a RemoteCall the relay fills in the sender.
struct Event {
    static constexpr std::string_view OP = "relay.event";
    uint8_t code = 0;
    Value content;
    int sender = 0;
    RECORD(Event, code, content, sender)
};

struct RemoteCall {
    static constexpr std::string_view OP = "relay.call";
    /// Nothing when there are not that many.
    Value Argument(size_t index) const { return index < arguments.size() ? arguments[index] : Value(); }

    std::string name;
    std::vector<Value> arguments;
    int sender = 0;
    RECORD(RemoteCall, name, arguments, sender)
};

struct Notice {
    static constexpr std::string_view OP = "relay.notice";
    enum class Kind {
        Connected,
        LobbyJoined,
        RandomJoinFailed,
        RoomCreated,
        RoomJoined,
        PlayerEntered,
        PlayerLeft,
        PropertiesChanged,
        Event,
        RemoteCall,
        ConnectionLost,
    };

    Kind kind = Kind::Connected;
    int stay = 0;
    std::string room;
    /// Everyone in the room just joined, the newcomer last; else the one player that this is about.
    std::vector<Player> players;
    std::optional<Event> event;
    std::optional<RemoteCall> call;
    RECORD(Notice, kind, stay, room, players, event, call)
};

}  // namespace wire::relay
