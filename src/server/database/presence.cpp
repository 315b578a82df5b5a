// Clears `isOnline` for a player who has gone without saying so.
// Left set, it would mislead friends and, together with `isBusy`, lock a social account to a dead device.

#include "server/modules.h"

namespace server {
namespace {

class Presence final : public Module {
public:
    explicit Presence(Hub& hub) : Module(hub) {
        hub.sql.Run("CREATE TABLE IF NOT EXISTS connected_users (uid TEXT PRIMARY KEY)");
        hub.signedIn.Add(this, [&hub](Session& session) {
            hub.sql.Run("INSERT OR IGNORE INTO connected_users VALUES (?)", {session.uid});
        });
        hub.signingOut.Add(this, [this, &hub](Session& session) {
            if (hub.SessionsOf(session.uid).size() == 1) MarkOffline(session.uid);
        });
        // Whoever is listed now was connected when the server was killed.
        hub.started.Add(this, [this, &hub] {
            for (const Sql::Row& row : hub.sql.All("SELECT uid FROM connected_users"))
                MarkOffline(row.Text(0));
        });
    }

private:
    void MarkOffline(const std::string& uid) {
        hub.sql.Transaction([&] {
            const std::string flag = "users3/" + uid + "/onlineData/isOnline";
            if (hub.tree.Get(flag) == true) hub.tree.Set(flag, false);
            hub.sql.Run("DELETE FROM connected_users WHERE uid = ?", {uid});
        });
    }
};

}  // namespace

std::unique_ptr<Module> MakePresence(Hub& hub) {
    return std::make_unique<Presence>(hub);
}

}  // namespace server
