// The tree as clients see it: reads, writes and listeners, each through the access rules.

#include <set>

#include "base/crypto.h"
#include "base/strings.h"
#include "server/auth/users.h"
#include "server/database/access_rules.h"
#include "server/database/tree.h"
#include "server/modules.h"

namespace server {
namespace {

using base::Json;

// Per connection, checked before a new listener is added: with 999 held one more is accepted, with
// 1000 it is refused.
constexpr size_t MAX_LISTENERS = 1000;

// Keeps, for each connection, the paths it listens to, and sends a value only when it differs from
// the one last sent. Listen and Drop keep `listeners` and `byPath` in step. A commit turns the
// changed paths into listeners through `byPath`, and SendIfChanged then decides for each of them
// whether there is anything to tell.
class Database final : public Module {
public:
    explicit Database(Hub& hub) : Module(hub) {
        // A banned user still reads, or the game would never get as far as saying so.
        hub.OnRequest(wire::op::READ, Access::Anyone, std::bind_front(&Database::Read, this));
        hub.OnRequest(wire::op::WRITE, Access::User, std::bind_front(&Database::Write, this));
        hub.OnRequest(wire::op::LISTEN, Access::User, std::bind_front(&Database::Listen, this));
        hub.OnRequest(wire::op::UNLISTEN, Access::Anyone, [this](Session& caller, const Json& request) {
            Drop({caller.id, base::IntMember(request, "listener")});
            return Json();
        });
        hub.committed.Add(this, &Database::WakeListeners);
        // Only a mark: the listeners are compared with the reloaded tree at the next
        // WakeListeners.
        hub.reloaded.Add(this, [this] { allAreStale = true; });
        // What the former user could read, this one may not.
        hub.signedIn.Add(this, [this](Session& session) {
            // ListenersOf returns copies of the ids, so Drop may erase from the map during this
            // loop.
            for (const ListenerId& id : ListenersOf(session)) {
                if (!IsReadable(session, listeners.at(id).path)) Drop(id);
            }
        });
        hub.disconnected.Add(this, [this](Session& session) {
            for (const ListenerId& id : ListenersOf(session)) Drop(id);
        });
    }

private:
    // Ordered by connection first, so that the listeners of one connection lie side by side in the
    // map. The lowest number as the default makes `{connection}` alone the start of that stretch.
    struct ListenerId {
        wire::ConnectionId connection = 0;
        /// The client's own name for it.
        int64_t number = std::numeric_limits<int64_t>::min();

        auto operator<=>(const ListenerId&) const = default;
    };

    struct Listener {
        std::string path;
        /// Of the value last sent.
        std::string digest;
    };

    // A malformed path fails the Require instead of counting as unreadable.
    bool IsReadable(const Session& caller, const std::string& path) {
        const std::optional<Keys> keys = SplitPath(path);
        Require(keys.has_value(), "malformed path");
        return MayRead(hub.tree, caller, *keys);
    }

    Json Read(Session& caller, const Json& request) {
        const std::string path = RequestedPath(request);
        Require(IsReadable(caller, path), "permission denied");
        return hub.tree.Get(path);
    }

    Json Write(Session& caller, const Json& request) {
        WriteAsAsked(hub.tree, hub.sql, caller, request);
        return {};
    }

    Json Listen(Session& caller, const Json& request) {
        const std::string path = RequestedPath(request);
        Require(IsReadable(caller, path), "permission denied");
        Require(ListenersOf(caller).size() < MAX_LISTENERS, "too many listeners");
        const ListenerId id{caller.id, base::IntMember(request, "listener")};
        // A client may use a number again for another path. Without this the old path would stay
        // in `byPath` and go on waking the new listener.
        Drop(id);
        // The digest starts empty, which no SHA-256 equals, so the SendIfChanged below sends the
        // first value even when it is null.
        listeners[id] = {path};
        byPath.emplace(path, id);
        SendIfChanged(id);
        return {};
    }

    void Drop(const ListenerId& id) {
        // An unknown id extracts nothing and is ignored. The extracted entry still owns its path,
        // which is needed to find the twin in `byPath`.
        if (const auto dropped = listeners.extract(id)) byPath.erase({dropped.mapped().path, id});
    }

    // For connection 7 the range runs from the lowest possible number of 7 up to, but without, the
    // lowest of 8, so negative numbers are found too.
    std::vector<ListenerId> ListenersOf(const Session& session) const {
        const auto ids = std::ranges::subrange(listeners.lower_bound({session.id}),
                                               listeners.lower_bound({session.id + 1}));
        std::vector<ListenerId> found;
        for (const auto& [id, listener] : ids) found.push_back(id);
        return found;
    }

    /// Adds those at the node, above it and below it.
    void FindListenersTouchedBy(const std::string& changed, std::set<ListenerId>& found) const {
        // Walks the sorted pairs from the first one at `first` and stops at the first that is not
        // wanted. That suffices because the wanted paths are neighbours in both uses.
        const auto addFrom = [&](const std::string& first, auto isWanted) {
            for (auto entry = byPath.lower_bound({first, {}});
                 entry != byPath.end() && isWanted(entry->first); ++entry) {
                found.insert(entry->second);
            }
        };
        // The slash keeps siblings out: a change at `a/b` reaches `a/b/c` but not `a/bc`.
        const std::string below = changed + '/';
        addFrom(below, [&](const std::string& path) { return path.starts_with(below); });
        // Thanks to the slash at the end, the changed node itself counts as the last step. For
        // `a/b/` the cuts are `a` and then `a/b`.
        for (size_t end = below.find('/'); end != below.npos; end = below.find('/', end + 1)) {
            const std::string above = below.substr(0, end);
            addFrom(above, [&](const std::string& path) { return path == above; });
        }
    }

    // Runs after a commit. The set wakes a listener once, however many of the changes touch it.
    // TakeChanges must come first, since it also makes the written texts available to
    // SendIfChanged, and ForgetWritten last, since it discards them.
    void WakeListeners() {
        std::set<ListenerId> woken;
        for (const std::string& changed : hub.tree.TakeChanges()) FindListenersTouchedBy(changed, woken);
        if (std::exchange(allAreStale, false)) {
            for (const auto& [id, listener] : listeners) woken.insert(id);
        }
        for (const ListenerId& id : woken)
            hub.sessions.At(id.connection).IsSignedIn() ? SendIfChanged(id) : Drop(id);
        hub.tree.ForgetWritten();
    }

    // Being woken does not mean that the value changed: a listener on `a/b/c` is woken by a write
    // to `a/b` that leaves `c` as it was, and the digest keeps it quiet.
    void SendIfChanged(const ListenerId& id) {
        Listener& listener = listeners.at(id);
        // The text that was just stored, if the tree still has it, saves a query. Otherwise the
        // value is read from the database.
        const std::string* const written = hub.tree.Written(listener.path);
        Json value = written ? base::ParseJson(*written).value_or(Json()) : hub.tree.Get(listener.path);
        const std::string digest = base::Sha256(base::JsonText(value));
        // Stores the new digest and compares the old one in a single step.
        if (std::exchange(listener.digest, digest) == digest) return;
        hub.Notify(id.connection, wire::op::CHANGED, {{"listener", id.number}, {"value", std::move(value)}});
    }

    std::map<ListenerId, Listener> listeners;
    // The same listeners by path. Every entry has its twin in `listeners`, or the `at` in
    // SendIfChanged would throw.
    std::set<std::pair<std::string, ListenerId>> byPath;
    bool allAreStale = false;
};

}  // namespace

std::unique_ptr<Module> MakeDatabase(Hub& hub) {
    return std::make_unique<Database>(hub);
}

}  // namespace server
