// What the modules share: storage, the clock, the sessions, and the tables of requests, forms and commands.
// A feature is a Module that registers itself here in its constructor; modules.cpp lists them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/clock.h"
#include "base/event.h"
#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "server/database/sql.h"
#include "server/database/tree.h"
#include "server/database/write_queue.h"
#include "server/session.h"
#include "wire/protocol.h"

namespace server {

struct Settings {
    base::Path dataFolder;
    base::Path seedFolder = base::AssetsFolder() / "seed";
    /// What the geolocation probe answers.
    std::string countryCode = "IN";
    /// Inside one player's game, where nobody else can be waited for.
    bool embedded = false;
    uint64_t randomSeed = 0;
    const base::Clock* clock = &base::WallClock();
    /// Of the thread's time by the clock, how much it may be at work before new saves are answered "busy"
    /// (the game sends its save again). None: saves are never refused.
    std::optional<double> mostBusyShare;
    /// A connection that has not said hello by then is closed (Hub::SteadySeconds); the game greets as soon
    /// as it is connected.
    double secondsToGreet = 30;
};

enum class Access {
    Anyone,
    /// Signed in and not banned.
    User,
};

using Arguments = std::span<const std::string>;

struct Command {
    /// Such as "UID AMOUNT [TITLE]". The number of arguments is checked against it.
    std::string usage;
    std::string help;
    /// Returns what to print. Runs in the operator's process: it can change storage, but sees no session.
    std::function<std::string(Arguments)> run;
};

class Hub {
public:
    using RequestHandler = std::function<base::Json(Session& caller, const base::Json& body)>;
    using FormHandler = std::function<void(const std::string& uid, const wire::Form& form)>;
    /// Takes an unanswered request from its text as it came, which is quicker for what every duel sends
    /// many times a second. False leaves it to the request of the same name, as if never seen.
    using TextHandler = std::function<bool(Session& caller, std::string_view message)>;

    struct Request {
        Access access;
        RequestHandler handle;
    };

    explicit Hub(Settings settings);

    /// A callable is a request of that name.
    void OnRequest(std::string_view op, Access access, RequestHandler handler);

    /// For a request whose body is a record. What the method returns, if anything, is the answer.
    template <class Owner, class Answer, base::record::Record Message>
    void OnRequest(Access access, Owner* owner, Answer (Owner::*method)(Session&, const Message&)) {
        OnRequest(Message::OP, access, [owner, method](Session& caller, const base::Json& body) {
            const std::optional<Message> message = base::FromJson<Message>(body);
            Require(message.has_value(), "malformed request");
            if constexpr (std::is_void_v<Answer>) {
                (owner->*method)(caller, *message);
                return base::Json();
            } else {
                return base::ToJson((owner->*method)(caller, *message));
            }
        });
    }

    void OnRequestText(std::string_view op, TextHandler handler) { textRequests[std::string(op)] = handler; }

    /// A form post by a signed-in user. A Refusal becomes an HTTP error.
    void OnForm(const std::string& name, FormHandler handler) { forms[name] = std::move(handler); }
    void OnCommand(const std::string& name, Command command) { commands[name] = std::move(command); }

    /// The wall clock, plus whatever the operator has moved it on.
    base::DateTime Now() const { return settings.clock->UtcNow() + clockOffset; }
    double SteadySeconds() const { return settings.clock->SteadySeconds(); }
    void AdvanceClock(base::TimeSpan span);

    /// Small values that outlive a restart. Empty when never set.
    std::string Recall(const std::string& name);
    void Remember(const std::string& name, const std::string& value);

    /// Only the operator bans, so the bans read at the start hold until the operator next writes.
    bool IsBanned(const std::string& deviceIdOrUid) const;
    /// Its user or its device: a ban of the device holds for every sign-in on it, however it was resumed.
    bool IsBanned(const Session& session) const;
    /// After a session has been given its user, and before it loses them. They raise the two events.
    void Admit(Session& session);
    void Dismiss(Session& session);
    std::vector<Session*> SessionsOf(const std::string& uid);
    /// The signed-in connections at that address. A token says where, never who: check their `uid`.
    std::vector<Session*> SessionsAt(const std::string& pushToken);

    void Notify(wire::ConnectionId to, std::string_view op, base::Json body);
    /// A body that is written as text already, which a busy path can make without a Json.
    void NotifyText(wire::ConnectionId to, std::string_view op, std::string bodyText);
    /// What one player says to another. It tells nothing of the receiver's own writes, so it may go ahead of
    /// the answers that wait for them to reach the disk.
    void PassOn(wire::ConnectionId to, std::string_view op, std::string bodyText);
    /// False when nobody is there. Nothing is kept for later.
    bool Push(std::span<Session* const> to, const wire::PushMessage& message);

    /// Lets every module catch up with the clock and, every hundredth of a second, with the operator.
    void Update();
    /// In the operator's tool, with each command: a running server drops what it has cached. The server's
    /// own write queue changes the file far more often, so the file's changing says nothing.
    void NoteTheOperator();

    const Settings settings;
    Sql sql;
    Tree tree;
    /// The players' saves, and whatever else must keep its place among them, off this thread.
    WriteQueue writes;
    /// Apart from the game's, which an embedded server must not disturb.
    base::RandomSource random;

    wire::ConnectionTable<Session> sessions;
    std::map<std::string, Request, std::less<>> requests;
    std::map<std::string, TextHandler, std::less<>> textRequests;
    std::map<std::string, FormHandler> forms;
    std::map<std::string, Command> commands;
    /// Each may keep a user out of a named relay room.
    std::vector<std::function<bool(const std::string& uid, const std::string& room)>> roomGuards;
    struct Outgoing {
        wire::ConnectionId to = 0;
        wire::Frame frame;
        bool isPassedOn = false;
        /// A write's answer, which says what became of it once the write queue has done it.
        WriteQueue::Number answersJob = 0;
    };
    std::vector<Outgoing> outbox;

    /// Once, when clients start to be served. Not in the operator's tool.
    base::Event<> started;
    /// At the start, and whenever the operator has written: drop whatever is cached.
    base::Event<> reloaded;
    /// When the operator has banned someone new, who may be connected: what such a player holds that lets
    /// them write or speak to others, beyond their reading, must go now.
    base::Event<> bansAdded;
    /// Many times a second, so keep it cheap.
    base::Event<> ticked;
    /// After each request and tick, when its writes are whole. The caller hears nothing until they are on
    /// disk.
    base::Event<> committed;
    base::Event<Session&> signedIn;
    /// Also when the connection drops or another user signs in on it. The session still names the user.
    base::Event<Session&> signingOut;
    base::Event<Session&> disconnected;

private:
    using SessionIndex = std::multimap<std::string, Session*>;

    void Reload();
    void Tick();

    SessionIndex byUid;
    SessionIndex byPushToken;
    base::TimeSpan clockOffset;
    bool hasStarted = false;
    double ticksResumeAt = 0;
    double nextLookForTheOperator = 0;
    std::string operatorsMark;
    std::unordered_set<std::string> banned;
};

class Module : public base::Tracked {
protected:
    explicit Module(Hub& hub) : hub(hub) {}

    Hub& hub;
};

/// Refuses unless that member of a callable's payload names the caller.
void RequireCaller(const Session& caller, const base::Json& payload, std::string_view member = "userId");
/// A command's argument as a whole number from `least` up, or a Refusal.
int NumberArgument(const std::string& text, int least = 0);

}  // namespace server
