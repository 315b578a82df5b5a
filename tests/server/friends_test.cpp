/*
 * Checks friendships, challenges between friends, notices and the marking of players as offline,
 * through the calls a client makes and the pushes others receive. The fixture records the pushes
 * for each device, and Heard moves the test on and hands over what came since it was last asked,
 * so tests call it both to check pushes and to discard earlier ones. Invitations, answers and
 * cancellations share one path, Call, and differ in the channel and the payload.
 */
#include "wire/friends.h"

#include "support/test_server.h"

namespace {

using base::Json;
using support::Device;
using wire::ChallengeChannel;
using wire::GAME_FRIEND_CHALLENGES;
using wire::SOCIAL_CHALLENGES;
using Pushes = std::vector<wire::PushMessage>;

// A room name that an answer may carry, unlike "T1-Finals", which is refused below.
constexpr const char* ROOM = "KVRLPVTROOMa1bXyZ";

class Friends : public support::ServerTest {
protected:
    // Starts recording the device's pushes under its address, and returns the same device so that
    // the calls can be nested.
    Device& Listening(Device& device) {
        device.Backend().pushReceived.Add(&device, [&](const auto& push) { heard[&device].push_back(push); });
        return device;
    }
    Device& Player(const std::string& name) { return Listening(NewSocialUser(name)); }
    Device& Guest() { return Listening(NewGuest()); }

    /// Since the last time of asking.
    Pushes Heard(Device& device) {
        // Steps first, so that a push still on its way is counted now and not at the next asking.
        Step();
        return std::exchange(heard[&device], {});
    }

    bool Call(Device& from, Device& to, const ChallengeChannel& channel, const char* name, Json payload) {
        payload[channel.tokenField] = to.Backend().PushToken();
        // A false name goes out with every such call. The pushes compared below carry the true id,
        // so the server must fill it in by itself.
        payload[channel.callerField] = "somebody else";
        return Succeeds(from.Backend().Call(name, payload));
    }
    bool Invite(Device& from, Device& to, const ChallengeChannel& channel = SOCIAL_CHALLENGES,
                const char* room = "1") {
        return Call(from, to, channel, channel.send, {{"roomId", room}});
    }
    bool Cancel(Device& from, Device& to, const ChallengeChannel& channel = SOCIAL_CHALLENGES) {
        return Call(from, to, channel, channel.cancel, Json::object());
    }
    bool Accept(Device& from, Device& to, const ChallengeChannel& channel = SOCIAL_CHALLENGES,
                const char* room = ROOM) {
        return Call(from, to, channel, channel.respond, {{"response", "yes"}, {"gameRoomName", room}});
    }

    bool Change(Device& user, std::string_view op, const std::string& other) {
        return Succeeds(user.Backend().Call(op, {{"myUserId", user.Uid()}, {"friendUserId", other}}));
    }
    bool Lists(Device& user, const std::string& list, Device& other) {
        // A missing entry reads as null, which is not equal to true, so it counts as not listed.
        return Result(user.Backend().Read(
                   fmt::format("userFriends/{}/{}/{}", user.Uid(), list, other.Uid()))) == true;
    }

    std::map<Device*, Pushes> heard;
};

TEST_F(Friends, AFriendshipNeedsARequestAndEndsOnBothSides) {
    Device &asha = Guest(), &ben = Guest();
    // Nobody has asked yet, so there is nothing to accept.
    EXPECT_FALSE(Change(asha, wire::op::ACCEPT_FRIEND, ben.Uid()));
    Admin({"request-friend", asha.Uid(), ben.Uid()});
    // The request lies with Asha. Ben, whom it comes from, cannot accept it himself, and naming
    // Asha as myUserId in the next call does not help him either.
    EXPECT_FALSE(Change(ben, wire::op::ACCEPT_FRIEND, asha.Uid()));
    EXPECT_FALSE(Succeeds(ben.Backend().Call(wire::op::ACCEPT_FRIEND,
                                             {{"myUserId", asha.Uid()}, {"friendUserId", ben.Uid()}})));
    EXPECT_TRUE(Change(asha, wire::op::REJECT_FRIEND, ben.Uid()));
    // Rejecting uses up the request, so a new one is needed before she can accept.
    EXPECT_FALSE(Change(asha, wire::op::ACCEPT_FRIEND, ben.Uid()));

    Admin({"request-friend", asha.Uid(), ben.Uid()});
    EXPECT_TRUE(Change(asha, wire::op::ACCEPT_FRIEND, ben.Uid()));
    EXPECT_TRUE(Lists(asha, "friendList", ben) && Lists(ben, "friendList", asha));
    EXPECT_FALSE(Lists(asha, "friendRequests", ben));

    // None of these is a usable id: put into a path, they would add an empty step, a step upwards
    // or an extra level.
    for (const char* nobody : {"", "..", "a/b"}) EXPECT_FALSE(Change(ben, wire::op::REMOVE_FRIEND, nobody));
    // Ben did not accept the friendship but may end it, and it disappears from both lists.
    EXPECT_TRUE(Change(ben, wire::op::REMOVE_FRIEND, asha.Uid()));
    EXPECT_FALSE(Lists(asha, "friendList", ben) || Lists(ben, "friendList", asha));
}

TEST_F(Friends, AChallengeNeedsAConnectedFriendOfItsKindAndARoom) {
    Device &asha = Player("Asha"), &ben = Player("Ben"), &guest = Guest();
    // Makes them friends within the game, which is not enough for a social challenge, just as
    // Ben's social friendship is not enough for one between game friends.
    Admin({"befriend", asha.Uid(), guest.Uid()});
    EXPECT_FALSE(Invite(asha, guest, SOCIAL_CHALLENGES));
    EXPECT_FALSE(Invite(asha, ben, GAME_FRIEND_CHALLENGES));
    EXPECT_FALSE(Invite(asha, asha));
    for (const char* room : {"2", "-1", "first"}) EXPECT_FALSE(Invite(asha, ben, SOCIAL_CHALLENGES, room));
    EXPECT_EQ(Heard(ben), Pushes());

    EXPECT_TRUE(Invite(asha, ben));
    // One push, from the valid invitation. The challenger is named by social id here and by user
    // id on the other channel.
    EXPECT_EQ(Heard(ben),
              (Pushes{{{"msgType", "invite"}, {"challengerFbId", asha.SocialId()}, {"roomId", "1"}}}));
    EXPECT_TRUE(Invite(guest, asha, GAME_FRIEND_CHALLENGES));
    EXPECT_EQ(Heard(asha),
              (Pushes{{{"msgType", "gamefriend-invite"}, {"challengerFbId", guest.Uid()}, {"roomId", "1"}}}));

    ben.Backend().SignOut();
    Step();
    EXPECT_FALSE(Invite(asha, ben));
}

TEST_F(Friends, OnlyTheInviteeAnswersAndOnlyOnce) {
    Device &asha = Player("Asha"), &ben = Player("Ben"), &cleo = Player("Cleo");
    // Refused because no invitation has been sent yet.
    EXPECT_FALSE(Accept(ben, asha));
    Invite(asha, ben);
    // Neither the wrong person, the wrong channel nor the wrong room uses up the invitation, since
    // the proper answer after them still succeeds. That answer does use it up.
    EXPECT_FALSE(Accept(cleo, asha));
    EXPECT_FALSE(Accept(ben, asha, GAME_FRIEND_CHALLENGES));
    EXPECT_FALSE(Accept(ben, asha, SOCIAL_CHALLENGES, "T1-Finals"));
    EXPECT_TRUE(Accept(ben, asha));
    EXPECT_FALSE(Accept(ben, asha));
    EXPECT_EQ(Heard(asha),
              (Pushes{{{"msgType", "invite-reply"}, {"response", "yes"}, {"gameRoomName", ROOM}}}));
}

TEST_F(Friends, TheInviteeHearsOfTheEndOfTheInvitationOnShowAndNoOther) {
    Device &asha = Player("Asha"), &ben = Player("Ben"), &cleo = Player("Cleo");
    const Pushes withdrawn{{{"msgType", "invite-cancel"}}};
    Invite(cleo, ben);
    Invite(asha, ben);
    Heard(ben);
    // Asha's later invitation has replaced Cleo's on show, so withdrawing Cleo's succeeds, even
    // twice, without Ben hearing of it.
    EXPECT_TRUE(Cancel(cleo, ben) && Cancel(cleo, ben));
    EXPECT_EQ(Heard(ben), Pushes());

    // A banned player may neither answer nor enter the duel's room, whichever side the ban falls on.
    const auto banFor = [&](const std::string& id) {
        return [&, id] {
            Admin({"ban", id});
            Step();
            Admin({"unban", id});
        };
    };
    // In turn: withdrawn, left for 198 steps of a third each (66 in all), the inviter banned by
    // user id, the invitee banned by device id, and the inviter signing out. The last must stay
    // last, since Asha cannot invite after it.
    const std::function<void()> endings[] = {
        [&] { Cancel(asha, ben); },       [&] { Step(3 * 66, 1 / 3.0); },    banFor(asha.Uid()),
        banFor(ben.Backend().DeviceId()), [&] { asha.Backend().SignOut(); },
    };
    for (const auto& end : endings) {
        Invite(asha, ben);
        Heard(ben);
        end();
        EXPECT_EQ(Heard(ben), withdrawn);
        EXPECT_FALSE(Accept(ben, asha));
    }
}

TEST_F(Friends, NoticesReachSocialFriendsOnceUnderTheSendersRealName) {
    Device &asha = Player("Asha"), &ben = Player("Ben"), &guest = Guest();
    // Ben is listed twice, the guest is no social friend of Asha's, and 7 is no token at all. One
    // notice for Ben is what should come of it.
    const Json tokens = {ben.Backend().PushToken(), ben.Backend().PushToken(), guest.Backend().PushToken(),
                         7};
    Result(asha.Backend().Call(wire::op::ONLINE_NOTICE, {{"nickname", "The operator"}, {"tokens", tokens}}));
    Result(asha.Backend().Call(wire::op::TOURNAMENT_NOTICE,
                               {{"tourneyName", "Bronze Cup"}, {"tokens", tokens}}));
    Result(asha.Backend().Call(wire::op::ONLINE_NOTICE, {{"tokens", Json::array()}}));
    // The poke goes to Ben's token but comes from somebody who is not his social friend, so it
    // adds no line to his below.
    Result(guest.Backend().Call(wire::op::POKE, {{"friendToken", tokens[0]}}));

    std::vector<std::string> lines;
    for (const wire::PushMessage& push : Heard(ben)) lines.push_back(push.at("body"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Asha is online", "Asha joined Bronze Cup"}));
    EXPECT_EQ(Heard(guest), Pushes());
}

TEST_F(Friends, OnlyAFriendMarksAPlayerOfflineAndOnlyAfterHalfAnHour) {
    Device &asha = Player("Asha"), &ben = Player("Ben"), &guest = Guest();
    const std::string document = "users3/" + ben.Uid();
    // Sets the flag to true again with a save dated the given minutes back, so the calls do not
    // depend on each other. Whether the report itself succeeds is left aside: the flag read
    // afterwards decides.
    const auto staysOnline = [&](Device& reporter, double minutesSinceSave) {
        const std::string saved = clock.UtcNow().AddSeconds(-60 * minutesSinceSave).ToString();
        Result(ben.Backend().Write(document,
                                   {{"onlineData", {{"isOnline", true}, {"lastOnlineDateTime", saved}}}}));
        Succeeds(reporter.Backend().Call("makeOffline", {{"text", ben.Uid()}}));
        return Result(ben.Backend().Read(document + "/onlineData/isOnline")) == true;
    };
    // The first two each miss one condition, 29 minutes being too recent and the guest being no
    // friend. The third meets both, and the player goes offline.
    EXPECT_TRUE(staysOnline(asha, 29));
    EXPECT_TRUE(staysOnline(guest, 31));
    EXPECT_FALSE(staysOnline(asha, 31));
}

}  // namespace
