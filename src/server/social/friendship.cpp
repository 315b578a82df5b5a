// Also the only writer of `userFriends`: players answer requests and end friendships; the operator begins
// them.

#include "server/social/friendship.h"

#include "server/auth/accounts.h"
#include "server/auth/users.h"
#include "server/modules.h"
#include "wire/friends.h"

namespace server {
namespace {

using base::Json;

// A friendship is stored twice, once in the list of either user, so a caller that changes one
// entry must change its mirror too, as Link and Unlink do.
std::string FriendPath(const std::string& uid, const std::string& friendUid) {
    return fmt::format("userFriends/{}/friendList/{}", uid, friendUid);
}

// The request lies with the user who is asked, not with the one who asks, so the order of the
// arguments matters: uid is the one who may accept or reject.
std::string RequestPath(const std::string& uid, const std::string& requesterUid) {
    return fmt::format("userFriends/{}/friendRequests/{}", uid, requesterUid);
}

// Calls from players and commands from the operator both go through Apply, and so share its
// checks. They differ in where uid comes from: a call uses the signed-in caller, a command its
// first argument.
class GameFriends final : public Module {
public:
    explicit GameFriends(Hub& hub) : Module(hub) {
        OnCall(wire::op::ACCEPT_FRIEND, &GameFriends::Accept);
        OnCall(wire::op::REJECT_FRIEND, &GameFriends::Reject);
        OnCall(wire::op::REMOVE_FRIEND, &GameFriends::Unlink);
        OnCommand("request-friend", "ask UID, on OTHER's behalf, to become a game friend",
                  &GameFriends::Request);
        OnCommand("befriend", "make two users game friends", &GameFriends::Link);
    }

private:
    using Change = void (GameFriends::*)(const std::string& uid, const std::string& other);

    // Both checks come before the change, so the handlers below may count on two different,
    // existing users. One transaction holds the whole change because Link makes four writes, and
    // half a friendship would make AreFriends answer differently for each direction.
    void Apply(Change change, const std::string& uid, const std::string& other) {
        Require(Users(hub).Find(uid) && Users(hub).Find(other), "no such user");
        Require(uid != other, "a friendship takes two");
        hub.sql.Transaction([&] { (this->*change)(uid, other); });
    }

    void OnCall(std::string_view op, Change change) {
        hub.OnRequest(op, Access::User, [this, change](Session& caller, const Json& payload) -> Json {
            RequireCaller(caller, payload, "myUserId");
            Apply(change, caller.uid, base::TextMember(payload, "friendUserId"));
            return {{"response", "success"}};
        });
    }

    void OnCommand(const std::string& name, const std::string& help, Change change) {
        hub.OnCommand(name, {"UID OTHER", help, [this, change](Arguments users) {
                                 Apply(change, users[0], users[1]);
                                 return "done";
                             }});
    }

    void Request(const std::string& uid, const std::string& requester) {
        Require(!AreFriends(hub, FriendKind::Game, uid, requester), "they are friends already");
        hub.tree.Set(RequestPath(uid, requester), true);
    }

    // The request must stand; otherwise a player could befriend somebody who had not asked.
    void Accept(const std::string& uid, const std::string& requester) {
        Require(hub.tree.Get(RequestPath(uid, requester)) == true, "there is no such request");
        Link(uid, requester);
    }

    void Reject(const std::string& uid, const std::string& requester) {
        hub.tree.Set(RequestPath(uid, requester), nullptr);
    }

    // Goes round twice with the two users swapped. Requests in both directions are cleared, so if
    // each had asked the other, none is left over. The operator's command comes straight here and
    // needs no request.
    void Link(const std::string& uid, const std::string& other) {
        for (const auto& [one, two] : {std::pair(uid, other), std::pair(other, uid)}) {
            hub.tree.Set(FriendPath(one, two), true);
            hub.tree.Set(RequestPath(one, two), nullptr);
        }
    }

    void Unlink(const std::string& uid, const std::string& other) {
        hub.tree.Set(FriendPath(uid, other), nullptr);
        hub.tree.Set(FriendPath(other, uid), nullptr);
    }
};

}  // namespace

// An unknown user on either side gives false, not an error. For game friends only uid's own list
// is read, which suffices while both entries are written together.
bool AreFriends(Hub& hub, FriendKind kind, const std::string& uid, const std::string& otherUid) {
    const std::optional<User> user = Users(hub).Find(uid), other = Users(hub).Find(otherUid);
    if (!user || !other) return false;
    return kind == FriendKind::Social ? Accounts(hub).AreFriends(user->socialId, other->socialId)
                                      : hub.tree.Get(FriendPath(uid, otherUid)) == true;
}

std::vector<Session*> FriendsAt(Hub& hub, FriendKind kind, const Session& caller,
                                const std::string& pushToken) {
    std::vector<Session*> found = hub.SessionsAt(pushToken);
    // Different users may be signed in at one push address, so each connection is judged by its
    // own uid. The result may be empty.
    std::erase_if(found,
                  [&](const Session* there) { return !AreFriends(hub, kind, caller.uid, there->uid); });
    return found;
}

std::unique_ptr<Module> MakeGameFriends(Hub& hub) {
    return std::make_unique<GameFriends>(hub);
}

}  // namespace server
