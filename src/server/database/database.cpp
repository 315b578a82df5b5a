// The tree as clients see it: reads, writes and listeners, each through the access rules.

#include "base/crypto.h"
#include "base/strings.h"
#include "server/auth/users.h"
#include "server/database/access_rules.h"
#include "server/modules.h"

namespace server {
namespace {

using base::Json;

constexpr size_t MAX_LISTENERS = 1000;

std::string PathOf(const Json& request) {
    std::string path = base::TextMember(request, "path");
    if (path.starts_with('/')) path.erase(0, 1);
    if (path.ends_with('/')) path.pop_back();
    return path;
}

bool IsAtOrBelow(std::string_view path, std::string_view above) {
    return path.starts_with(above) && (path.size() == above.size() || path[above.size()] == '/');
}

class Database final : public Module {
public:
    explicit Database(Hub& hub) : Module(hub) {
        // A banned user still reads, or the game would never get as far as saying so.
        hub.OnRequest(wire::op::READ, Access::Anyone, std::bind_front(&Database::Read, this));
        hub.OnRequest(wire::op::WRITE, Access::User, std::bind_front(&Database::Write, this));
        hub.OnRequest(wire::op::LISTEN, Access::User, std::bind_front(&Database::Listen, this));
        hub.OnRequest(wire::op::UNLISTEN, Access::Anyone, [this](Session& caller, const Json& request) {
            listeners[caller.id].erase(base::IntMember(request, "listener"));
            return Json();
        });
        hub.committed.Add(this, &Database::WakeListeners);
        hub.reloaded.Add(this, [this] { allAreStale = true; });
        hub.signedIn.Add(this, [this](Session& session) { DropListenersOfFormerUser(session); });
        hub.disconnected.Add(this, [this](Session& session) { listeners.erase(session.id); });
    }

private:
    struct Listener {
        std::string path;
        /// Of the value last sent.
        std::string digest;
    };

    bool IsReadable(const Session& caller, const std::string& path) {
        const std::optional<Keys> keys = SplitPath(path);
        return keys && MayRead(hub.tree, caller, *keys);
    }

    Json Read(Session& caller, const Json& request) {
        const std::string path = PathOf(request);
        // A path built from an id that was not found.
        if (base::Contains(path, "//")) return {};
        Require(IsReadable(caller, path), "permission denied");
        return hub.tree.Get(path);
    }

    Json Write(Session& caller, const Json& request) {
        Session writer = caller;
        if (request.contains("as")) {
            const std::optional<User> former = Users(hub).WithSession(base::TextMember(request, "as"));
            Require(former && !hub.IsBanned(former->uid), "permission denied");
            writer.uid = former->uid;
            writer.userSocialId = former->socialId;
        }
        const std::string path = PathOf(request);
        const std::optional<Keys> keys = SplitPath(path);
        const Json& value = base::Member(request, "value");
        Require(keys && MayWrite(hub.tree, writer, *keys, value), "permission denied");
        hub.tree.Set(path, value);
        return {};
    }

    Json Listen(Session& caller, const Json& request) {
        const std::string path = PathOf(request);
        Require(IsReadable(caller, path), "permission denied");
        Require(listeners[caller.id].size() < MAX_LISTENERS, "too many listeners");
        const int64_t id = base::IntMember(request, "listener");
        SendIfChanged(caller.id, id, listeners[caller.id][id] = {path});
        return {};
    }

    void DropListenersOfFormerUser(const Session& session) {
        std::erase_if(listeners[session.id],
                      [&](const auto& entry) { return !IsReadable(session, entry.second.path); });
    }

    void WakeListeners() {
        const std::vector<std::string> changes = hub.tree.TakeChanges();
        const bool all = std::exchange(allAreStale, false);
        if (changes.empty() && !all) return;
        for (auto& [connection, attached] : listeners) {
            if (!hub.sessions.at(connection).IsSignedIn()) attached.clear();
            for (auto& [id, listener] : attached) {
                const auto touches = [&](const std::string& changed) {
                    return IsAtOrBelow(changed, listener.path) || IsAtOrBelow(listener.path, changed);
                };
                if (all || std::ranges::any_of(changes, touches)) SendIfChanged(connection, id, listener);
            }
        }
    }

    void SendIfChanged(wire::ConnectionId connection, int64_t id, Listener& listener) {
        Json value = hub.tree.Get(listener.path);
        const std::string digest = base::Sha256(base::JsonText(value));
        if (std::exchange(listener.digest, digest) == digest) return;
        hub.Notify(connection, wire::op::CHANGED, {{"listener", id}, {"value", std::move(value)}});
    }

    std::map<wire::ConnectionId, std::map<int64_t, Listener>> listeners;
    bool allAreStale = false;
};

}  // namespace

std::unique_ptr<Module> MakeDatabase(Hub& hub) {
    return std::make_unique<Database>(hub);
}

}  // namespace server
