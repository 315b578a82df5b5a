// Carries a challenge to a friend, and one answer back. An invitation lives only in memory and is never
// queued: it is worth nothing once the challenger has stopped waiting.

#include "base/strings.h"
#include "server/modules.h"
#include "server/social/friendship.h"
#include "wire/friends.h"

namespace server {
namespace {

using base::Json;
using base::TextMember;
using wire::ChallengeChannel;

/// The challenger waits a minute, and a "yes" is sent three seconds after it was given.
constexpr base::TimeSpan INVITATION_LIFE = base::TimeSpan::FromSeconds(65);

class Challenges final : public Module {
public:
    explicit Challenges(Hub& hub) : Module(hub) {
        for (const ChallengeChannel* channel : wire::CHALLENGE_CHANNELS) {
            OnCall(channel->send, *channel, &Challenges::Send);
            OnCall(channel->cancel, *channel, &Challenges::Cancel);
            OnCall(channel->respond, *channel, &Challenges::Respond);
        }
        hub.signingOut.Add(this, [this](Session& gone) {
            WithdrawIf([&](const Invitation& each) { return each.challenger.id == gone.id; });
        });
        // A banned player may neither answer nor enter the duel's room, so nobody is left waiting on one.
        hub.bansAdded.Add(this, [this, &hub] {
            WithdrawIf([&](const Invitation& each) {
                return hub.IsBanned(each.challenger) || hub.IsBanned(each.invitee);
            });
        });
        hub.ticked.Add(this, [this, &hub] {
            WithdrawIf([&](const Invitation& each) { return each.expires <= hub.Now(); });
        });
    }

private:
    struct Invitation {
        const ChallengeChannel* channel;
        /// As they were when it was sent.
        Session challenger, invitee;
        base::DateTime expires;
        /// A game shows only its latest invitation, and a withdrawal closes whichever that is.
        bool isOnShow = true;
    };

    template <class Handler>
    void OnCall(const char* name, const ChallengeChannel& channel, Handler handler) {
        hub.OnRequest(name, Access::User,
                      [this, &channel, handler](Session& caller, const Json& payload) -> Json {
                          (this->*handler)(channel, caller, TextMember(payload, channel.tokenField), payload);
                          return {{"response", "success"}};
                      });
    }

    void Send(const ChallengeChannel& channel, const Session& caller, const std::string& token,
              const Json& payload) {
        const int room = base::ParseInt(TextMember(payload, "roomId")).value_or(-1);
        Require(room >= 0 && room < std::ssize(hub.tree.Get("StoreData/allRoomsData/roomInfos")),
                "no such room");
        const std::vector<Session*> there =
            FriendsAt(hub, channel.isGameFriend ? FriendKind::Game : FriendKind::Social, caller, token);
        Require(!there.empty(), "that friend cannot be reached");

        const Session& invitee = *there.back();
        std::erase_if(standing, [&](const Invitation& each) {
            return each.challenger.uid == caller.uid && each.invitee.uid == invitee.uid;
        });
        for (Invitation& each : standing) each.isOnShow &= each.invitee.uid != invitee.uid;
        standing.push_back({&channel, caller, invitee, hub.Now() + INVITATION_LIFE});
        PushTo(invitee, {{"msgType", channel.invitePush},
                         {"challengerFbId", channel.isGameFriend ? caller.uid : caller.userSocialId},
                         {"roomId", std::to_string(room)}});
    }

    /// Never refused: games also send it after a refusal or a failure.
    void Cancel(const ChallengeChannel&, const Session& caller, const std::string& token, const Json&) {
        WithdrawIf([&](const Invitation& each) {
            return each.challenger.uid == caller.uid && each.invitee.pushToken == token;
        });
    }

    void Respond(const ChallengeChannel& channel, const Session& caller, const std::string& token,
                 const Json& payload) {
        const auto answered = std::ranges::find_if(standing, [&](const Invitation& each) {
            return each.channel == &channel && each.invitee.uid == caller.uid &&
                   each.challenger.pushToken == token;
        });
        Require(answered != standing.end(), "no such invitation stands");
        const std::string response = TextMember(payload, "response"),
                          room = TextMember(payload, "gameRoomName");
        Require(response == "no" || (response == "yes" && room.starts_with(wire::CHALLENGE_ROOM_PREFIX)),
                "malformed answer");

        PushTo(answered->challenger,
               {{"msgType", channel.replyPush}, {"response", response}, {"gameRoomName", room}});
        standing.erase(answered);
    }

    /// Unless told, an invitee would stay busy behind the banner.
    void WithdrawIf(const std::function<bool(const Invitation&)>& isOver) {
        for (const Invitation& each : standing) {
            if (each.isOnShow && isOver(each)) PushTo(each.invitee, {{"msgType", each.channel->cancelPush}});
        }
        std::erase_if(standing, isOver);
    }

    /// To that user on that device, even if the connection has been made anew.
    void PushTo(const Session& player, const wire::PushMessage& message) {
        std::vector<Session*> there = hub.SessionsAt(player.pushToken);
        std::erase_if(there, [&](const Session* each) { return each->uid != player.uid; });
        hub.Push(there, message);
    }

    std::vector<Invitation> standing;
};

}  // namespace

std::unique_ptr<Module> MakeChallenges(Hub& hub) {
    return std::make_unique<Challenges>(hub);
}

}  // namespace server
