// Clears `isOnline` for a player who has gone without saying so.
// Left set, it would mislead friends and, together with `isBusy`, lock a social account to a dead device.

#include "server/modules.h"
#include "server/social/friendship.h"

namespace server {
namespace {

/// A game that is in play saves far more often than this.
constexpr base::TimeSpan STALE_AFTER = base::TimeSpan::FromMinutes(30);

class Presence final : public Module {
public:
    // Its writes keep their places among the saves, which may set the flag again: a leave that overtook
    // the last save would leave it set. They also keep a crowd that leaves at once off the relay's thread.
    explicit Presence(Hub& hub) : Module(hub) {
        hub.sql.Run("CREATE TABLE IF NOT EXISTS connected_users (uid TEXT PRIMARY KEY)");
        hub.signedIn.Add(this, [&hub](Session& session) {
            hub.writes.QueueWork([uid = session.uid](Tree&, Sql& sql) {
                sql.Run("INSERT OR IGNORE INTO connected_users VALUES (?)", {uid});
            });
        });
        hub.signingOut.Add(this, [this, &hub](Session& session) {
            if (hub.SessionsOf(session.uid).size() == 1) MarkOffline(session.uid);
        });
        hub.OnRequest("makeOffline", Access::User, std::bind_front(&Presence::OnReportedStale, this));
        // Whoever is listed now was connected when the server was killed.
        hub.started.Add(this, [this, &hub] {
            for (const Sql::Row& row : hub.sql.All("SELECT uid FROM connected_users"))
                MarkOffline(row.Text(0));
        });
    }

private:
    base::Json OnReportedStale(Session& caller, const base::Json& payload) {
        const std::string uid = base::TextMember(payload, "text");
        Require(AreFriends(hub, FriendKind::Social, caller.uid, uid), "that is no friend of yours");
        const base::DateTime now = hub.Now();
        hub.writes.QueueWork([uid, now](Tree& tree, Sql&) {
            const std::string lastSave = base::TextMember(tree.Get(RecordPath(uid)), "lastOnlineDateTime");
            if (now - base::DateTime::Parse(lastSave).value_or(base::DateTime()) > STALE_AFTER)
                ClearFlag(tree, uid);
        });
        return base::Json::object();
    }

    static std::string RecordPath(const std::string& uid) { return "users3/" + uid + "/onlineData"; }

    static void ClearFlag(Tree& tree, const std::string& uid) {
        const std::string flag = RecordPath(uid) + "/isOnline";
        // In place: a crowd that leaves at once would otherwise have each whole save read and written.
        if (tree.Get(flag) == true && !tree.Replace(flag, false)) tree.Set(flag, false);
    }

    void MarkOffline(const std::string& uid) {
        hub.writes.QueueWork([uid](Tree& tree, Sql& sql) {
            ClearFlag(tree, uid);
            sql.Run("DELETE FROM connected_users WHERE uid = ?", {uid});
        });
    }
};

}  // namespace

std::unique_ptr<Module> MakePresence(Hub& hub) {
    return std::make_unique<Presence>(hub);
}

}  // namespace server
