// A line of news from a player to social friends. The sender's name is the account's, whatever the call says,
// and an address at which no friend is connected is passed over.

#include <set>

#include "base/strings.h"
#include "server/auth/users.h"
#include "server/modules.h"
#include "server/social/friendship.h"
#include "wire/friends.h"

namespace server {
namespace {

using base::Json;

// The name is the caller's own text and ends up in other players' notices, so a longer one is cut,
// not refused.
constexpr size_t LONGEST_TOURNAMENT_NAME = 80;

class Notices final : public Module {
public:
    explicit Notices(Hub& hub) : Module(hub) {
        hub.OnRequest(wire::op::ONLINE_NOTICE, Access::User, [this](Session& caller, const Json& payload) {
            return Send(caller, base::Member(payload, "tokens"), "Fancy a match?", "is online");
        });
        hub.OnRequest(
            wire::op::TOURNAMENT_NOTICE, Access::User, [this](Session& caller, const Json& payload) {
                const std::string name = base::TextMember(payload, "tourneyName");
                return Send(caller, base::Member(payload, "tokens"), "Join the tournament",
                            fmt::format("joined {}", base::FirstCharacters(name, LONGEST_TOURNAMENT_NAME)));
            });
        hub.OnRequest(wire::op::POKE, Access::User, [this](Session& caller, const Json& payload) {
            // The single address is wrapped in an array so that a poke passes the same friendship
            // filter as the other notices.
            return Send(caller, Json::array({base::TextMember(payload, "friendToken")}), "Come and play",
                        "wants to play");
        });
    }

private:
    Json Send(const Session& caller, const Json& tokens, const std::string& title, const std::string& news) {
        // A set, so an address that is listed twice still gets the notice once.
        std::set<std::string> addresses;
        for (const Json& token : tokens) {
            if (token.is_string()) addresses.insert(token.get<std::string>());
        }
        // Taken from the account at each call, before any push. If the account were not found,
        // value() would throw and nobody would be told.
        const std::string body = Users(hub).Find(caller.uid).value().displayName + " " + news;
        for (const std::string& address : addresses) {
            // The friendship is checked for each address, so knowing a stranger's push address is
            // not enough to reach them. The answer is the same empty object whoever was reached,
            // and tells the sender nothing of it.
            hub.Push(FriendsAt(hub, FriendKind::Social, caller, address), {{"title", title}, {"body", body}});
        }
        return Json::object();
    }
};

}  // namespace

std::unique_ptr<Module> MakeNotices(Hub& hub) {
    return std::make_unique<Notices>(hub);
}

}  // namespace server
