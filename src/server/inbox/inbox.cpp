// Each user's messages from the operator: gifts of cash, links, and invitations to write to support.

#include "base/crypto.h"
#include "server/auth/users.h"
#include "server/modules.h"
#include "wire/url.h"

namespace server {
namespace {

using base::Json;

constexpr size_t MESSAGE_ID_LENGTH = 20;

struct InboxMessage {
    int giftAmt = 0;
    std::string type;
    std::string msg;
    std::string title;
    std::string url;
    std::string button;
    std::string id;
    RECORD(InboxMessage, giftAmt, type, msg, title, url, button, id)
};

class Inbox final : public Module {
public:
    explicit Inbox(Hub& hub) : Module(hub) {
        // The key joins uid and id, so an id needs to be unique only within one user's inbox. The
        // table keeps SQLite's implicit rowid, which Fetch sorts by; declaring it WITHOUT ROWID
        // would break that query.
        hub.sql.Run("CREATE TABLE IF NOT EXISTS inbox (uid TEXT, id TEXT, json TEXT, PRIMARY KEY (uid, id))");
        hub.OnRequest("inboxsystem-fetchInboxData", Access::User, std::bind_front(&Inbox::Fetch, this));
        hub.OnRequest("inboxsystem-deleteInboxData", Access::User, std::bind_front(&Inbox::Delete, this));

        hub.OnCommand(
            "send-gift",
            {"UID CASH [TITLE] [TEXT]", "put a gift of cash into an inbox", [this](Arguments given) {
                 const int cash = NumberArgument(given[1], 1);
                 // Skipping UID and CASH leaves only the wording. For "U1 500 Hello" the wording
                 // is just "Hello", so the title changes while the default text about 500 cash
                 // stays.
                 return Send(given[0], given.subspan(2),
                             {.giftAmt = cash,
                              .type = "IAM1",
                              .msg = fmt::format("Here is {} cash, with our thanks for playing.", cash),
                              .title = "A gift for you",
                              .button = "Claim"});
             }});
        hub.OnCommand(
            "send-contact",
            {"UID [TITLE] [TEXT]", "invite a user to write to the account manager", [this](Arguments given) {
                 return Send(given[0], given.subspan(1),
                             {.type = "IAM2",
                              .msg = "Your account manager would be glad to hear from you.",
                              .title = "Let's talk",
                              .button = "Contact"});
             }});
        hub.OnCommand("send-link",
                      {"UID URL [TITLE] [TEXT]", "put a link into an inbox", [this](Arguments given) {
                           // This runs before Send, so a link that does not parse stores nothing.
                           Require(wire::ParseWebUrl(given[1]).has_value(),
                                   "the link must be an http(s) address");
                           return Send(given[0], given.subspan(2),
                                       {.type = "IAM3",
                                        .msg = "There is something new to see.",
                                        .title = "News",
                                        .url = given[1],
                                        .button = "Open"});
                       }});
    }

private:
    Json Fetch(Session& caller, const Json& payload) {
        RequireCaller(caller, payload);
        Json messages = Json::array();
        // SQLite gives a new row a rowid above the highest in the table, so messages come out in
        // the order they were sent.
        for (const Sql::Row& row :
             hub.sql.All("SELECT json FROM inbox WHERE uid = ? ORDER BY rowid", {caller.uid})) {
            messages.push_back(Json::parse(row.Text(0)));
        }
        return {{"status", "success"}, {"inboxData", messages}};
    }

    Json Delete(Session& caller, const Json& payload) {
        RequireCaller(caller, payload);
        // Matching on uid as well as id keeps callers to their own messages. An id that matches no
        // row deletes nothing and is still answered with success.
        hub.sql.Run("DELETE FROM inbox WHERE uid = ? AND id = ?",
                    {caller.uid, base::TextMember(payload, "msgId")});
        // The answer is the list as it stands after the deletion, in the same form as a plain
        // fetch.
        return Fetch(caller, payload);
    }

    /// `wording` is the operator's own title and text, as far as given.
    std::string Send(const std::string& uid, Arguments wording, InboxMessage message) {
        // The table has no foreign key to users, so this check is what stops a message from being
        // stored for an unknown uid.
        Require(Users(hub).Find(uid).has_value(), "no such user");
        // The wording is positional: an operator who wants to replace the text must give a title
        // too.
        if (wording.size() > 0) message.title = wording[0];
        if (wording.size() > 1) message.msg = wording[1];
        // The id must be set before the message is turned into JSON, because the game learns it
        // from there and sends it back as msgId. The id column holds the same value for Delete to
        // match.
        message.id = base::SecureRandomId(MESSAGE_ID_LENGTH);
        hub.sql.Run("INSERT INTO inbox VALUES (?, ?, ?)", {uid, message.id, base::ToJsonText(message)});
        return "sent " + message.id;
    }
};

}  // namespace

std::unique_ptr<Module> MakeInbox(Hub& hub) {
    return std::make_unique<Inbox>(hub);
}

}  // namespace server
