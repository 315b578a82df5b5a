/*
 * Plays relay rooms from both ends and compares what each player is told, in order. Most tests use
 * whole game devices, whose relay callbacks add words to a log; `Heard` lets the world run, then
 * hands over the log and empties it, so each expectation covers just what came since the last
 * look. Where the exact frames or their timing matter, bare clients send and read them directly.
 * Some tests also take the server away, hold its write queue or ban a player in the middle of a
 * room.
 */
#include <climits>

#include "server/relay/room_filter.h"
#include "support/bare_client.h"
#include "support/test_server.h"
#include "wire/relay_messages.h"

namespace {

using namespace services;
using support::Device;

// Both bounds of each range are included. `RoomOf` fills the same three keys.
const char* const NEAR_120 = "C0 BETWEEN 110 AND 130 AND C1 BETWEEN -2 AND 1 AND C2 = '110'";

// The defaults satisfy `NEAR_120`, so `RoomOf(n)` alone tests the trophies.
RelayProperties RoomOf(int trophies, int category = 0, const char* version = "110") {
    return {{"C0", trophies}, {"C1", category}, {"C2", version}};
}

class RelayRooms : public support::ServerTest {
protected:
    /// Everything that this player's relay reports is written down in `heard`.
    Device& NewPlayer(const std::string& name, const std::string& version = "1") {
        Device& device = NewGuest();
        Relay& relay = device.Relay();
        // The callbacks below copy `note`, so it may outlive this method, but it keeps a reference
        // to the device, which must stay where it is. Each word ends in a space, and so do the
        // expected strings.
        const auto note = [this, &device](const std::string& what) { heard[&device] += what + " "; };
        relay.randomJoinFailed.Add(&device, [=] { note("failed"); });
        relay.roomCreated.Add(&device, [=] { note("created"); });
        // Logs the name of the room's master, not of the player who joined: a guest entering the
        // host's room hears "joined:host".
        relay.roomJoined.Add(&device, [=, &relay] { note("joined:" + relay.Master()->Text("name")); });
        relay.playerEntered.Add(&device,
                                [=](const RelayPlayer& player) { note("entered:" + player.Text("name")); });
        relay.playerLeft.Add(&device,
                             [=](const RelayPlayer& player) { note("left:" + player.Text("name")); });
        relay.connectionLost.Add(&device, [=] { note("lost"); });
        relay.eventReceived.Add(&device, [=](const RelayEvent& event) {
            note(fmt::format("event{}:{}", event.code, event.content.text.value_or("")));
        });
        relay.remoteCalled.Add(
            &device, [=](const RemoteCall& call) { note(fmt::format("{}<{}", call.name, call.sender)); });
        // Set before connecting, so that the name is already there when others are told that this
        // player entered.
        relay.SetPlayerProperties({{"name", name}});
        relay.Connect(version);
        Step();
        return device;
    }

    std::string Heard(Device& device) {
        Step();
        return std::exchange(heard[&device], {});
    }

    // The host joins first and so creates the room and becomes its master; the guest is player 2,
    // as the later "ShowEmoji<2" shows. Both logs are empty on return.
    std::pair<Device&, Device&> Pair() {
        Device& host = NewPlayer("host");
        Device& guest = NewPlayer("guest");
        host.Relay().JoinOrCreateRoom("123456");
        guest.Relay().JoinOrCreateRoom("123456");
        EXPECT_EQ(Heard(host), "created joined:host entered:guest ");
        EXPECT_EQ(Heard(guest), "joined:host ");
        return {host, guest};
    }

    std::map<Device*, std::string> heard;
};

// What every duel sends many times a second is read from its text; it must pass on exactly as it would
// have read whole, and what the quick way does not take must still be judged the slow way.
TEST_F(RelayRooms, AnEventPassesOnTheSameWhetherReadFromItsTextOrWhole) {
    // The server lives in this process and answers only when it is served, so a client that waits
    // has to drive it.
    const auto wait = [this] { server->Serve(); };
    support::BareClient host(server->Address(), "host", wait), guest(server->Address(), "guest", wait);
    for (support::BareClient* player : {&host, &guest}) {
        player->Call(wire::relay::Connect::OP, base::ToJson(wire::relay::Connect{0, "1", "name"}));
        player->Call(wire::relay::JoinOrCreate::OP, base::ToJson(wire::relay::JoinOrCreate{"duel"}));
    }
    // Each is passed on both ways or refused both ways, whatever the whole reading makes of it.
    const std::string cases[] = {
        R"({"code":99,"content":{"text":"1/6/-5/4"}})",
        R"({ "code" : 7 , "content" : { "number" : -12 } , "sender" : 5 })",
        R"({"code":255,"content":{"number":3,"text":""}})",
        R"({"code":1,"content":{}})",
        R"({"code":1,"content":{"text":"a\"b\u00e9"}})",
        R"({"code":1,"content":{"text":"x","text":"y"}})",
        R"({"code":1,"content":{"number":1.5}})",
        R"({"code":256,"content":{}})",
        R"({"code":"1","content":{}})",
        R"({"code":1,"content":{},"sender":"me"})",
    };
    std::vector<wire::Frame> heard;
    // Keeps relay notices and drops other frames. The fixed number of turns also gives a refused
    // event time to show that nothing comes.
    const auto hear = [&] {
        for (int turn = 0; turn < 20; ++turn) {
            for (wire::Frame& frame : guest.Receive()) {
                if (frame.op == wire::relay::Notice::OP) heard.push_back(std::move(frame));
            }
        }
    };
    // Clears away what joining the room caused, so that it is not counted as a passed event.
    hear();
    heard.clear();
    size_t passed = 0;
    for (const std::string& body : cases) {
        // The body goes out exactly as written, spaces and repeated keys included. The line after
        // it sends the same event parsed and written out again, as a request that is answered.
        host.SendText(R"({"op":"relay.event","body":)" + body + "}");
        host.Ask(wire::relay::Event::OP, base::ParseJson(body).value());
        hear();
        // One notice alone would mean that the two ways judged the event differently.
        ASSERT_TRUE(heard.empty() || heard.size() == 2) << body;
        if (!heard.empty()) EXPECT_EQ(wire::Encode(heard[0]), wire::Encode(heard[1])) << body;
        passed += heard.size() / 2;
        heard.clear();
    }
    // A code past a byte, and a sender that is no number, are refused.
    EXPECT_EQ(passed, std::size(cases) - 2);
}

// A player whose own save is still on its way to the disk hears a room-mate at once, past the change that a
// listener of its is owed; but never ahead of the relay's own word of the room that the words come from.
TEST_F(RelayRooms, WordsGoAheadOfAChangeThatWaitsForTheDiskButNotOfTheRoomTheyFollow) {
    namespace relay = wire::relay;
    using enum relay::Notice::Kind;
    support::BareClient sender(server->Address(), "sender", [this] { server->Serve(); });
    support::BareClient receiver(server->Address(), "receiver", [this] { server->Serve(); });
    for (support::BareClient* player : {&sender, &receiver}) {
        player->Call(relay::Connect::OP, base::ToJson(relay::Connect{0, "1", "name"}));
        player->Call(relay::JoinOrCreate::OP, base::ToJson(relay::JoinOrCreate{"duel"}));
    }
    // The receiver is owed a change whenever the sender's online data is stored. This is the
    // change that the words must overtake.
    receiver.Call(wire::op::LISTEN, {{"path", "users3/" + sender.uid + "/onlineData"}, {"listener", 1}});
    // The id of each player's save request, by which its answer is recognised.
    std::map<const support::BareClient*, int64_t> saves;
    std::string heard;
    const std::map<relay::Notice::Kind, std::string> names = {
        {RoomCreated, "created"}, {RoomJoined, "joined"}, {PlayerEntered, "entered"}};
    // What waits for the disk takes what time it takes, so only what does not is given a number of turns.
    const auto hear = [&](support::BareClient& player, std::string_view until, int mostTurns = INT_MAX) {
        for (int turn = 0;
             turn < mostTurns && !(heard.ends_with(until) && !until.empty()) && !player.IsClosed(); ++turn) {
            for (const wire::Frame& frame : player.Receive()) {
                if (frame.id == saves[&player]) heard += frame.error.empty() ? "saved " : frame.error + " ";
                if (frame.op == wire::op::CHANGED) heard += "changed ";
                if (frame.op != relay::Notice::OP) continue;
                const relay::Notice notice = base::FromJson<relay::Notice>(frame.body).value();
                if (notice.kind == Event) heard += notice.event->content.text.value_or("") + " ";
                if (names.contains(notice.kind)) heard += names.at(notice.kind) + " ";
            }
        }
        return std::exchange(heard, {});
    };
    const auto save = [&](support::BareClient& player) {
        const base::Json document = {{"onlineData", {{"myUserSaveId", player.uid}, {"isOnline", true}}},
                                     {"privateData", {{"coins", 1}}}};
        saves[&player] =
            player.Send(wire::op::WRITE, {{"path", "users3/" + player.uid}, {"value", document}});
        // The save itself is not awaited. The answer to the ping, sent after it on the same
        // connection, shows that the server has already taken the save in.
        player.Call(wire::op::PING);
    };
    const auto say = [&](std::string_view text) {
        sender.Send(relay::Event::OP, base::ToJson(relay::Event{.code = 1, .content = std::string(text)}));
        sender.Call(wire::op::PING);
    };
    // Reads away what joining and the new listener brought, so that later comparisons start from
    // nothing.
    hear(sender, "entered ");
    hear(receiver, "changed ");

    // The sender's save is stored in a group of its own, and the receiver's waits in the next.
    server::WriteQueue& writes = server->GetHub().writes;
    support::WriteQueueGate first(*server);
    save(sender);
    // Counts from 1 because the sender's save is already one job. With a limit of 4, three empty
    // jobs would complete the group and leave the second gate and the receiver's save to the next.
    for (size_t job = 1; job < server::WriteQueue::MOST_JOBS_A_GROUP; ++job)
        writes.QueueWork([](server::Tree&, server::Sql&) {});
    support::WriteQueueGate second(*server);
    save(receiver);
    first.Open();
    EXPECT_EQ(hear(sender, "saved "), "saved ");
    say("hello");
    // The log holds "hello " and nothing else: neither "saved" nor "changed" has come before it.
    // The limit of turns makes the test fail instead of waiting for the disk.
    EXPECT_EQ(hear(receiver, "hello ", 1000), "hello ");

    // A room joined while the save waits is told of after it, and what is said there waits behind that.
    receiver.Send(relay::Leave::OP, base::ToJson(relay::Leave{}));
    receiver.Send(relay::JoinOrCreate::OP, base::ToJson(relay::JoinOrCreate{"next"}));
    receiver.Call(wire::op::PING);
    sender.Send(relay::Leave::OP, base::ToJson(relay::Leave{}));
    sender.Send(relay::JoinOrCreate::OP, base::ToJson(relay::JoinOrCreate{"next"}));
    say("there");
    // Even the words stay back here, because they would otherwise arrive before the receiver knows
    // of the room they were said in.
    EXPECT_EQ(hear(receiver, "there ", 200), "");

    second.Open();
    EXPECT_EQ(hear(receiver, "there "), "saved changed created joined entered there ");
}

TEST(RoomFilter, UnderstandsOneSentenceOnly) {
    const server::RoomFilter filter = server::RoomFilter::Parse(NEAR_120).value();
    // These two rooms sit on the corners of the ranges, 110 with -2 and 130 with 1.
    EXPECT_TRUE(filter.Admits(RoomOf(110, -2)));
    EXPECT_TRUE(filter.Admits(RoomOf(130, 1)));
    // Each room fails on one point: trophies just below or above, a category over 1, another
    // version, or no properties at all.
    for (const RelayProperties& room :
         {RoomOf(109), RoomOf(131), RoomOf(120, 2), RoomOf(120, 0, "111"), RelayProperties()}) {
        EXPECT_FALSE(filter.Admits(room));
    }
    // Refused are an added clause, a different condition, an empty text, and a sentence of the
    // right form whose upper bound does not fit in 32 bits.
    for (const std::string& text :
         {NEAR_120 + std::string(" OR C2 = '1'"), std::string("1 = 1"), std::string(),
          std::string("C0 BETWEEN 1 AND 99999999999 AND C1 BETWEEN 0 AND 1 AND C2 = '1'")}) {
        EXPECT_FALSE(server::RoomFilter::Parse(text)) << text;
    }
}

TEST_F(RelayRooms, ARandomJoinNeedsTheSameVersionLobbyAndAFreeSeat) {
    Device& host = NewPlayer("host");
    host.Relay().JoinLobby("Lobby_0");
    host.Relay().CreateRoom(RoomOf(125));
    // The order matters: the third search takes the free seat, so the fourth, with the same
    // version and lobby, finds the room full.
    const std::tuple<const char*, const char*, const char*> searches[] = {{"2", "Lobby_0", "failed "},
                                                                          {"1", "Lobby_1", "failed "},
                                                                          {"1", "Lobby_0", "joined:host "},
                                                                          {"1", "Lobby_0", "failed "}};
    for (const auto& [version, lobby, expected] : searches) {
        Device& searcher = NewPlayer("searcher", version);
        searcher.Relay().JoinLobby(lobby);
        searcher.Relay().JoinRandomRoom(NEAR_120);
        EXPECT_EQ(Heard(searcher), expected);
    }
}

TEST_F(RelayRooms, MessagesKeepTheirOrderAndCallsRunAtHomeAtOnce) {
    auto [host, guest] = Pair();
    EXPECT_EQ(host.Relay().OtherPlayer()->userId, guest.Uid());
    guest.Relay().RaiseEvent(12, "squad");
    guest.Relay().CallAll("ShowEmoji", {3});
    // Looks at the log without a step in between, which shows that the call ran on the caller's
    // side at once. The log is not emptied, so the single "ShowEmoji<2 " expected later also shows
    // that the call does not come back a second time.
    EXPECT_EQ(heard[&guest], "ShowEmoji<2 ");
    // Placed between the two events, so that a change of properties is seen not to upset their
    // order.
    guest.Relay().SetPlayerProperties({{"stadium", 4}});
    guest.Relay().RaiseEvent(11);
    EXPECT_EQ(Heard(host), "event12:squad ShowEmoji<2 event11: ");
    EXPECT_EQ(Heard(guest), "ShowEmoji<2 ");
    EXPECT_EQ(host.Relay().OtherPlayer()->Number("stadium"), 4);
    // The name is a text, so reading it as a number gives the fallback.
    EXPECT_EQ(host.Relay().OtherPlayer()->Number("name", -1), -1);

    Device& third = NewPlayer("third");
    third.Relay().JoinOrCreateRoom("123456");
    // A full room refuses a join by name in silence; "failed" is heard for random joins only.
    EXPECT_EQ(Heard(third), "");
}

TEST_F(RelayRooms, ALastWordArrivesAndNothingReachesWhoeverLeft) {
    auto [host, guest] = Pair();
    guest.Relay().RaiseEvent(99, "late");
    guest.services->Settle();
    // Nothing runs between the event, leaving and disconnecting, so the last word must still be
    // sent out while the relay closes.
    host.Relay().RaiseEvent(10, "bye");
    host.Relay().LeaveRoom();
    host.Relay().Disconnect();
    // The guest's "late" was raised while the host was still in the room, yet the host must not
    // hear it after leaving.
    EXPECT_EQ(Heard(host), "");
    EXPECT_EQ(Heard(guest), "event10:bye left:host ");
    EXPECT_TRUE(guest.Relay().IsMaster());
}

TEST_F(RelayRooms, HeldMessagesWaitForTheNextScene) {
    auto [host, guest] = Pair();
    host.Relay().HoldMessages();
    guest.Relay().RaiseEvent(1);
    // Destroying the guest's services ends its connection, so the host is also owed a "left" while
    // its messages are held.
    guest.services.reset();
    EXPECT_EQ(Heard(host), "");
    host.Relay().ReleaseMessages();
    // Releasing delivers what was held in the order it came, not just the events.
    EXPECT_EQ(Heard(host), "event1: left:guest ");
}

TEST_F(RelayRooms, TheConnectionIsLostInTheBackgroundAndWithTheServer) {
    auto [host, guest] = Pair();
    guest.Relay().SetBackgroundTimeout(5);
    guest.services->SetInBackground(true);
    // Four steps of one second stay below the limit of five; the two that follow bring the total
    // to six and pass it.
    Step(4, 1);
    EXPECT_EQ(Heard(host), "");
    Step(2, 1);
    EXPECT_EQ(Heard(host), "left:guest ");
    guest.services->SetInBackground(false);
    EXPECT_EQ(Heard(guest), "lost ");
    EXPECT_FALSE(guest.Relay().InRoom());

    server.reset();
    EXPECT_EQ(Heard(host), "lost ");
}

// The duel's signal reads the round trip: a server that stops answering, or that is gone, must read as ever
// slower, never as fast as it last answered.
TEST_F(RelayRooms, TheRoundTripGrowsWhileTheServerOwesAnAnswer) {
    Device& player = NewPlayer("player");
    // Fifty steps to the second: two seconds are 100 steps of 0.02.
    const auto waitSeconds = [&](double seconds) { Step(static_cast<int>(seconds * 50), 0.02); };
    waitSeconds(2);
    EXPECT_GT(player.Relay().Ping(), 0);
    EXPECT_LT(player.Relay().Ping(), 200);

    // Moving the server out keeps it and its connections alive while the fixture no longer serves
    // it, so pings go unanswered without the connection closing.
    std::unique_ptr<server::Server> stalled = std::move(server);
    waitSeconds(3);
    EXPECT_GE(player.Relay().Ping(), 1500) << "a ping has waited at least two seconds";
    server = std::move(stalled);
    waitSeconds(2);
    EXPECT_LT(player.Relay().Ping(), 200) << "the next answer is news again";

    server.reset();
    waitSeconds(3);
    EXPECT_FALSE(player.Relay().IsConnected());
    // With the connection gone the value keeps growing and does not stay at the last good reading.
    EXPECT_GE(player.Relay().Ping(), 2000);
    player.Relay().Connect("1");
    EXPECT_EQ(player.Relay().Ping(), 0) << "a new connection has no round trip yet";
}

// A banned player only reads. One who kept a seat from before the ban, and goes on sending as if nothing
// had happened, is heard by nobody, however the operator banned them.
TEST_F(RelayRooms, ASeatTakenBeforeABanIsLostAtOnce) {
    Device& host = NewPlayer("host");
    // Three ways to ban: by user id, by the name given to the client, and by writing the database
    // entry directly. The second holds the fixed name "cheat-2", so it must stay second in the
    // list.
    const std::function<std::vector<std::string>(const std::string&)> bans[] = {
        [](const std::string& uid) { return std::vector<std::string>{"ban", uid}; },
        [](const std::string&) { return std::vector<std::string>{"ban", "cheat-2"}; },
        [](const std::string& uid) {
            return std::vector<std::string>{"set", "bannedDevices/" + uid, R"("yes")"};
        },
    };
    int turn = 0;
    for (const auto& ban : bans) {
        const std::string name = fmt::format("cheat-{}", ++turn), room = fmt::format("duel-{}", turn);
        // Waits with a step of the whole fixture, not just of the server, so the host's device
        // moves on as well.
        support::BareClient cheat(server->Address(), name, [this] { Step(1); });
        cheat.Call(wire::relay::Connect::OP, base::ToJson(wire::relay::Connect{0, "1", name}));
        host.Relay().JoinOrCreateRoom(room);
        Step();
        cheat.Call(wire::relay::JoinOrCreate::OP, base::ToJson(wire::relay::JoinOrCreate{room}));
        // The name after "entered:" is empty because the bare client sets no player properties.
        EXPECT_EQ(Heard(host), "created joined:host entered: ") << name;

        Admin(ban(cheat.uid));
        Step();
        const auto said = [](const wire::Frame& frame) {
            const auto notice = base::FromJson<wire::relay::Notice>(frame.body);
            return frame.op == wire::relay::Notice::OP && notice &&
                   notice->kind == wire::relay::Notice::Kind::ConnectionLost;
        };
        EXPECT_TRUE(std::ranges::any_of(cheat.Receive(), said)) << name;
        EXPECT_EQ(Heard(host), "left: ") << name;

        // Sent once as plain text and once as a request, so that neither way of reading an event
        // lets it through.
        cheat.SendText(R"({"op":"relay.event","body":{"code":1,"content":{"text":"plain"}}})");
        const wire::relay::Event whole{1, "whole"};
        EXPECT_NE(cheat.Ask(wire::relay::Event::OP, base::ToJson(whole))->error, "") << name;
        EXPECT_NE(
            cheat.Ask(wire::relay::Connect::OP, base::ToJson(wire::relay::Connect{0, "1", name}))->error, "")
            << name;
        EXPECT_EQ(Heard(host), "") << name;
        // The game still reads its way to the panel that tells the player so.
        const std::string path = "bannedDevices/" + (turn == 2 ? name : cheat.uid);
        EXPECT_EQ(cheat.Call(wire::op::READ, {{"path", path}}), "yes") << name;
        // Leaves the room so that the next turn again begins with "created".
        host.Relay().LeaveRoom();
    }
}

TEST_F(RelayRooms, NeedsASignInAndRespectsGuards) {
    Device& stranger = NewDevice();
    stranger.Relay().Connect("1");
    Step();
    EXPECT_FALSE(stranger.Relay().IsConnected());

    // A guard that returns false keeps the player out of that room, and the player hears nothing
    // of it, not even "failed".
    server->GetHub().roomGuards.push_back(
        [](const std::string&, const std::string& room) { return room != "T1-R0"; });
    Device& player = NewPlayer("player");
    player.Relay().JoinOrCreateRoom("T1-R0");
    EXPECT_EQ(Heard(player), "");
}

}  // namespace
