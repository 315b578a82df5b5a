// The time, and what games send in for the operator: start-up logs, and both saves of an account move.
// Neither is in the tree, where a client could read it, and neither is ever interpreted.

#include "base/strings.h"
#include "server/modules.h"

namespace server {
namespace {

using base::Json;

constexpr size_t LONGEST_LOG = 32 * 1024;
constexpr int64_t LOGS_KEPT = 500;
constexpr double LOG_BURST = 20;
constexpr double LOGS_PER_SECOND = 0.2;
constexpr int64_t MOVES_KEPT_PER_USER = 5;

class Support final : public Module {
public:
    explicit Support(Hub& hub) : Module(hub) {
        hub.sql.Run("CREATE TABLE IF NOT EXISTS client_logs (id INTEGER PRIMARY KEY, time TEXT, text TEXT)");
        hub.sql.Run(
            "CREATE TABLE IF NOT EXISTS account_moves "
            "(id INTEGER PRIMARY KEY, uid TEXT, time TEXT, guest TEXT, kept TEXT, dropped TEXT)");

        hub.OnRequest("getServerTime", Access::Anyone, [&hub](Session&, const Json&) -> Json {
            return {{"msg", hub.Now().UnixMilliseconds()}};
        });
        // Open to the signed out, because the game signs out before it offers to send its log; but a banned
        // user or device only reads.
        hub.OnRequest("serverLog", Access::Anyone, std::bind_front(&Support::KeepLog, this));
        hub.OnRequest("logFacebookDataUpdate", Access::User, std::bind_front(&Support::KeepMove, this));
        hub.OnCommand("logs",
                      {"", "print the logs that games have sent", std::bind_front(&Support::Logs, this)});
        hub.OnCommand("moves", {"UID", "print the saves kept and dropped in that user's account moves",
                                std::bind_front(&Support::Moves, this)});
    }

private:
    Json KeepLog(Session& caller, const Json& payload) {
        Require(!hub.IsBanned(caller), "banned");
        Require(logs.Take(hub.SteadySeconds()), "too many logs");
        const std::string text = base::TextMember(payload, "msg");
        // What went wrong is at the end.
        const std::string tail = text.substr(text.size() - std::min(text.size(), LONGEST_LOG));
        hub.sql.Transaction([&] {
            hub.sql.Run("INSERT INTO client_logs VALUES (NULL, ?, ?)", {hub.Now().ToString(), tail});
            hub.sql.Run("DELETE FROM client_logs WHERE id <= last_insert_rowid() - ?", {LOGS_KEPT});
        });
        return Json::object();
    }

    Json KeepMove(Session& caller, const Json& payload) {
        RequireCaller(caller, payload, "facebookSaveId");
        hub.sql.Transaction([&] {
            hub.sql.Run("INSERT INTO account_moves VALUES (NULL, ?, ?, ?, ?, ?)",
                        {caller.uid, hub.Now().ToString(), base::TextMember(payload, "userSaveId"),
                         base::TextMember(payload, "savedata"), base::TextMember(payload, "deletedata")});
            hub.sql.Run(
                "DELETE FROM account_moves WHERE id IN "
                "(SELECT id FROM account_moves WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                {caller.uid, MOVES_KEPT_PER_USER});
        });
        return Json::object();
    }

    std::string Logs(Arguments) {
        return Print(hub.sql.All("SELECT time, text FROM client_logs ORDER BY id"));
    }

    std::string Moves(Arguments arguments) {
        return Print(
            hub.sql.All("SELECT time, guest, kept, dropped FROM account_moves WHERE uid = ? ORDER BY id",
                        {arguments[0]}));
    }

    /// As JSON, so that no control character reaches the operator's terminal.
    static std::string Print(const std::vector<Sql::Row>& rows) {
        std::vector<std::string> lines;
        for (const Sql::Row& row : rows) lines.push_back(base::JsonText(row.columns));
        return base::Join(lines, "\n");
    }

    RateLimit logs{LOG_BURST, LOGS_PER_SECOND};
};

}  // namespace

std::unique_ptr<Module> MakeSupport(Hub& hub) {
    return std::make_unique<Support>(hub);
}

}  // namespace server
