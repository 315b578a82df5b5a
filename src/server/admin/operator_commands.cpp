// The commands that belong to no one feature: the gates of start-up, the clock, and the tree itself.

#include "base/strings.h"
#include "server/modules.h"

namespace server {
namespace {

using base::Json;

// Used when min-version is given no TEXT.
constexpr const char* UPDATE_TEXT = "A new version of the game is out. Update now to keep playing.";

// Serves both ban and unban, with `banned` bound at registration. A ban is the exact text "yes",
// which IsBanned compares with; lifting it writes null, which removes the node instead of storing
// a "no".
std::string SetBan(Hub& hub, bool banned, Arguments arguments) {
    Require(base::IsPlainKey(arguments[0]), "that is no device id or user id");
    hub.tree.Set("bannedDevices/" + arguments[0], banned ? Json("yes") : Json());
    return (banned ? "banned " : "no longer banned: ") + arguments[0];
}

std::string SetMinimumVersion(Hub& hub, Arguments arguments) {
    // Each dotted part is checked as a number, so "1.20.3" is tried as 1, 20 and 3. The results
    // are dropped, because the text itself is stored.
    for (const std::string& number : base::Split(arguments[0], ".")) NumberArgument(number);
    const std::string forced = arguments.size() > 1 ? arguments[1] : "yes";
    Require(forced == "yes" || forced == "no", "FORCED is yes or no");
    // One Set replaces the whole node, so leaving out FORCED or TEXT brings back the default, not
    // the value set last time.
    hub.tree.Set("ReleaseInfoAndroid", {{"forcedUpdate", forced},
                                        {"infoText", arguments.size() > 2 ? arguments[2] : UPDATE_TEXT},
                                        {"versionCode", arguments[0]}});
    return "the minimum version is " + arguments[0];
}

// The argument is a step and not a time of day: running it twice with 60 moves the clock by 120
// seconds.
std::string AdvanceClock(Hub& hub, Arguments arguments) {
    hub.AdvanceClock(base::TimeSpan::FromSeconds(NumberArgument(arguments[0])));
    return "the time is " + hub.Now().ToString();
}

std::string ListUsers(Hub& hub, Arguments) {
    std::vector<std::string> lines;
    for (const Sql::Row& row : hub.sql.All("SELECT uid, login FROM users ORDER BY rowid")) {
        const Json online = hub.tree.Get("users3/" + row.Text(0) + "/onlineData");
        // Quoted, because a nickname could otherwise write to the operator's terminal.
        const std::string nickname = base::JsonText(base::TextMember(online, "nickName"));
        lines.push_back(fmt::format("{} {} {}", row.Text(0), row.Text(1), nickname));
    }
    return base::Join(lines, "\n");
}

// Goes straight to the tree and does not consult MayRead, so the operator sees nodes that no
// client may.
std::string GetNode(Hub& hub, Arguments arguments) {
    return base::JsonText(hub.tree.Get(arguments[0]));
}

// Parsing comes first, so text that is not JSON leaves the tree as it was. A string value needs
// its own JSON quotes.
std::string SetNode(Hub& hub, Arguments arguments) {
    const std::optional<Json> value = base::ParseJson(arguments[1]);
    Require(value.has_value(), "the value is not JSON");
    hub.tree.Set(arguments[0], *value);
    return "set " + arguments[0];
}

class OperatorCommands final : public Module {
public:
    explicit OperatorCommands(Hub& hub) : Module(hub) {
        // std::ref keeps bind_front from copying the hub. Bound values come before those of the
        // call, so SetBan receives the hub, then true or false, then the arguments.
        const auto with = [&hub](auto run, auto... bound) {
            return std::bind_front(run, std::ref(hub), bound...);
        };
        hub.OnCommand("ban", {"ID", "ban a device or a user", with(SetBan, true)});
        hub.OnCommand("unban", {"ID", "lift a ban", with(SetBan, false)});
        hub.OnCommand("min-version", {"VERSION [FORCED] [TEXT]", "show older games the update panel",
                                      with(SetMinimumVersion)});
        hub.OnCommand("advance-clock",
                      {"SECONDS", "move the server's clock on for good", with(AdvanceClock)});
        hub.OnCommand("users", {"", "list the users", with(ListUsers)});
        hub.OnCommand("get", {"PATH", "print a node", with(GetNode)});
        hub.OnCommand("set", {"PATH JSON", "replace a node; null removes it", with(SetNode)});
    }
};

}  // namespace

std::unique_ptr<Module> MakeOperatorCommands(Hub& hub) {
    return std::make_unique<OperatorCommands>(hub);
}

}  // namespace server
