// What the game's clients keep of what a broken or hostile server sends: never more than an honest one
// could, however long the lists and texts that arrive.

#include "support/test_server.h"
#include "wire/relay_messages.h"

namespace {

using base::Json;
using support::Device;
namespace relay = wire::relay;

// Lets a test speak with the server's voice: notices go out through the hub to a player's sessions
// without the checks of the module that would normally write them.
class BrokenServer : public support::ServerTest {
protected:
    server::Hub& Hub() { return server->GetHub(); }

    /// Straight from the server, as if one of its modules had gone wrong.
    void Send(Device& to, std::string_view op, const Json& body) {
        // Goes to every session of the user, then steps so that the client has taken it in before
        // the test looks.
        for (const server::Session* session : Hub().SessionsOf(to.Uid())) Hub().Notify(session->id, op, body);
        Step();
    }
    void Tell(Device& to, const relay::Notice& notice) { Send(to, relay::Notice::OP, base::ToJson(notice)); }
};

TEST_F(BrokenServer, PushesNobodyHasHeardYetAreKeptOneOfEachOfAFewKinds) {
    Device& player = NewGuest();
    for (int kind = 0; kind < 100; ++kind)
        Send(player, wire::op::PUSH, {{"msgType", fmt::format("k{}", kind)}});
    // The same kind as the first push, with new content: the later one has to replace it, not
    // stand beside it.
    Send(player, wire::op::PUSH, {{"msgType", "k0"}, {"tournamentId", "latest"}});
    const auto& unheard = player.Backend().unheardPushes;
    EXPECT_LT(unheard.size(), 100u);
    // The lower bound keeps a client that simply drops everything from passing.
    EXPECT_GE(unheard.size(), 8u);
    EXPECT_EQ(unheard.at("k0").at("tournamentId"), "latest");

    // One whose members are too many or too long is no push at all.
    std::vector<wire::PushMessage> heard;
    player.Backend().pushReceived.Add(&player, [&](const wire::PushMessage& push) { heard.push_back(push); });
    Json crowded = {{"msgType", "news"}};
    for (int member = 0; member < 1000; ++member) crowded[fmt::format("m{}", member)] = "x";
    // The first has 1001 members, the second an overlong value and the third an overlong name. The
    // ordinary one comes last, so hearing it also shows that the connection survived the others.
    const Json pushes[] = {crowded,
                           {{"msgType", "news"}, {"body", std::string(1'000'000, 'x')}},
                           {{"msgType", "news"}, {std::string(1'000'000, 'x'), "body"}},
                           {{"msgType", "news"}, {"body", "a line of news"}}};
    for (const Json& push : pushes) Send(player, wire::op::PUSH, push);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].at("body"), "a line of news");
}

TEST_F(BrokenServer, ARoomHoldsAFewPlayersAndAHeldRelayAFewSecondsOfNotices) {
    Device& player = NewGuest();
    services::Relay& relay = player.Relay();
    relay.Connect("1");
    relay.JoinOrCreateRoom("duel");
    Step();
    ASSERT_EQ(relay.Players().size(), 1u);
    // The client's first stay in the relay, which its first connection opens.
    const int stay = 1;
    // The ids 2 to 999 make 998 strangers, announced one by one; the crowd further down arrives as
    // a single list, so both ways into the room are held to the same limit.
    for (int id = 2; id < 1000; ++id) {
        relay::Player stranger{.id = id, .userId = fmt::format("u{}", id)};
        Hub().NotifyText(
            Hub().SessionsOf(player.Uid())[0]->id, relay::Notice::OP,
            wire::RecordText(relay::Notice{
                .kind = relay::Notice::Kind::PlayerEntered, .stay = stay, .players = {stranger}}));
    }
    Step();
    EXPECT_LE(relay.Players().size(), 8u);
    EXPECT_GE(relay.Players().size(), 2u);
    std::vector<relay::Player> crowd(1000);
    Tell(player, {.kind = relay::Notice::Kind::RoomJoined, .stay = stay, .room = "crowd", .players = crowd});
    EXPECT_LE(relay.Players().size(), 8u);

    // Nor does a player gather properties without end, a few at a time or all at once.
    const int other = relay.Players().back().id;
    for (int batch = 0; batch < 100; ++batch) {
        relay::Player changes{.id = other};
        // The batch is part of the name, so no key repeats: 100 batches of 50 would make 5000
        // properties if nothing were turned away. The first 50 must still fit.
        for (int key = 0; key < 50; ++key) changes.properties[fmt::format("p{}_{}", batch, key)] = key;
        Tell(player, {.kind = relay::Notice::Kind::PropertiesChanged, .stay = stay, .players = {changes}});
    }
    EXPECT_GE(relay.Players().back().properties.size(), 50u);
    EXPECT_LT(relay.Players().back().properties.size(), 5000u);

    int events = 0;
    relay.eventReceived.Add(&player, [&](const services::RelayEvent&) { ++events; });
    // From here on the client has to store the events itself, which is where a flood would pile
    // up.
    relay.HoldMessages();
    const int sent = 10'000;
    const std::string event = wire::RecordText(
        relay::Notice{.kind = relay::Notice::Kind::Event, .stay = stay, .event = relay::Event{1, 5}});
    for (int each = 0; each < sent; ++each) {
        Hub().NotifyText(Hub().SessionsOf(player.Uid())[0]->id, relay::Notice::OP, event);
    }
    Step();
    relay.ReleaseMessages();
    Step();
    // More than 1000 of the 10,000 must come through, so a short hold loses nothing in ordinary
    // play, but not all of them, or the store would have no limit.
    EXPECT_GT(events, 1000);
    EXPECT_LT(events, sent);
}

TEST_F(BrokenServer, AFriendListIsAsLongAsAnHonestServerCouldMakeIt) {
    Device& player = NewSocialUser("Asha");
    // Takes the place of the server's own answer, so the client meets 100,000 friends in an
    // otherwise normal reply.
    Hub().OnRequest(wire::op::SOCIAL_FRIENDS, server::Access::Anyone, [](server::Session&, const Json&) {
        Json friends = Json::array();
        for (int id = 0; id < 100'000; ++id) friends.push_back({{"id", fmt::format("f{}", id)}});
        return Json{{"data", friends}};
    });
    const std::vector<std::string> friends = Result(player.Social().Friends());
    EXPECT_LT(friends.size(), 100'000u);
    EXPECT_GE(friends.size(), 200u);
    // The list is cut at its end: the first friend is still the first.
    EXPECT_EQ(friends.front(), "f0");
}

}  // namespace
