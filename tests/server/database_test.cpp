/*
 * Checks a running server's handling of player documents: who may read and write them, how they
 * are stored and watched, and what happens to saves under load. The tests share the fixture's
 * server, clock and data folder. They act on the server through Device, the game's own client,
 * moved on by Step, or through BareClient, which sends raw frames and runs Serve from its
 * callback. Tests of busyness change the share of time the server may be busy, and tests of
 * storage open cricket.db over a second connection, so that they see what has reached the file and
 * not what the server holds.
 */
#include <sys/resource.h>

#include <csignal>

#include "server/database/sql.h"
#include "server/database/tree.h"
#include "support/bare_client.h"
#include "support/test_server.h"

namespace {

using base::Json;
using support::Device;
using Database = support::ServerTest;

// The uid is the claim of ownership that the write check judges, and the coins tell one save from
// another when it is read back.
Json Document(const std::string& uid, int coins = 5) {
    return {{"onlineData", {{"myUserSaveId", uid}, {"isOnline", true}, {"nickName", ""}}},
            {"publicData", {{"startingXiData", Json::array()}}},
            {"privateData", {{"coins", coins}}}};
}

// Takes Json and not a number, so that a case can pass a count of the wrong type, such as "2".
Json Tickets(const Json& bronze) {
    return {{"bronzeTickets", bronze}, {"silverTickets", 0}, {"goldTickets", 0}};
}

TEST(DatabaseFile, OnAFullDiskItSaysSoInPlainWords) {
    rlimit usual;
    // The limit holds for the whole process, so the usual one is kept here and put back after the
    // attempt.
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored, the
    // write fails with an error instead, which SQLite can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit drops to 512 bytes. The hard one stays as it was, since a process
    // without privileges could not raise it again.
    const rlimit full{512, usual.rlim_max};
    const base::TempFolder folder;
    const auto openingSays = [&](const base::Path& file) {
        setrlimit(RLIMIT_FSIZE, &full);
        std::string said = "opened";
        try {
            // The opening and the first statement share the try block, so it makes no difference
            // which of them first needs to write. The connection is also closed before the limit
            // is lifted.
            server::Sql opened(file);
            opened.Run("CREATE TABLE t (x TEXT)");
        } catch (const std::exception& failure) {
            said = failure.what();
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        return said;
    };
    {
        // The block closes this connection before the file is opened again under the limit.
        server::Sql existing(folder / "old.db");
        existing.Run("CREATE TABLE t (x TEXT)");
        existing.Run("INSERT INTO t VALUES (?)", {std::string(4096, 'x')});
    }
    // A profile that was left when the disk filled: opening it needs room for the index of its journal.
    base::RemoveFile(folder / "old.db-shm");
    EXPECT_EQ(openingSays(folder / "old.db"),
              fmt::format("The disk is full, so {} cannot be opened. Free some space on it and start again.",
                          (folder / "old.db").string()));
}

TEST_F(Database, EachNodeIsReadOnlyByThoseItIsFor) {
    Device& owner = NewSocialUser("Asha");
    Device& holder = LogIn(NewDevice(), "Asha", false);
    Device& other = NewGuest();
    Device& stranger = NewDevice();
    const std::string uid = owner.Uid(), social = owner.SocialId();
    // Links the social id to the owner's save. In the table below, the holder of that social id
    // reads the owner's online data but not that of the other user.
    ASSERT_TRUE(Succeeds(owner.Backend().Write("facebookSaveDataId/" + social, uid)));

    // The owner, the holder of the social token who is not signed in, another user, nobody.
    const std::pair<std::string, std::string> cases[] = {
        {"ReleaseInfoAndroid", "++++"},
        {"bannedDevices/" + stranger.Backend().DeviceId(), "---+"},
        {"bannedDevices/" + uid, "+---"},
        {"InitCardData/version", "+-+-"},
        {"StoreData", "+-+-"},
        {"users3/" + uid, "+---"},
        {"users3/" + uid + "/privateData/coins", "+---"},
        {"/users3/" + uid + "/onlineData/", "+++-"},
        {"users3/" + other.Uid() + "/onlineData", "+-+-"},
        {"users3/" + uid + "/publicData", "+-+-"},
        {"users3/" + uid + "/onlineData/../privateData", "----"},
        {"facebookLink3/" + social, "++--"},
        {"facebookSaveDataId/" + social, "+++-"},
        {"UserTourneyTicketData/" + uid, "+---"},
        {"userFriends/" + uid, "+---"},
        {"tournaments/currentTournaments/public", "+-+-"},
        {"tournaments/currentTournaments", "----"},
        {"users3", "----"},
        {"bannedDevices", "----"},
        {"facebookSaveDataId", "----"},
        {"", "----"},
    };
    for (const auto& [path, expected] : cases) {
        // Gathers one mark for each device in the order owner, holder, other, stranger, so a
        // failure shows at once who was let in. For the stranger's own entry in bannedDevices the
        // marks are "---+": the device itself may read it before signing in, the three others may
        // not.
        std::string allowed;
        for (Device* device : {&owner, &holder, &other, &stranger}) {
            allowed += Succeeds(device->Backend().Read(path)) ? '+' : '-';
        }
        EXPECT_EQ(allowed, expected) << path;
    }
}

// A path built from an id that was missing once read as null, as if the node were empty.
TEST_F(Database, APathWithAnEmptyStepIsRefusedAsMalformedWhateverIsAsked) {
    support::BareClient client(server->Address(), "asha", [this] { server->Serve(); });
    // The empty step stands before the client's own id, after it, and in place of it.
    const std::string paths[] = {"users3//" + client.uid, "users3/" + client.uid + "//onlineData",
                                 "users3//onlineData"};
    for (const std::string& path : paths) {
        // The value written is a valid document under the client's own id, so the refusal can come
        // from nothing but the path.
        const std::pair<std::string_view, Json> asks[] = {
            {wire::op::READ, {{"path", path}}},
            {wire::op::LISTEN, {{"path", path}, {"listener", 1}}},
            {wire::op::WRITE, {{"path", path}, {"value", Document(client.uid)}}},
        };
        for (const auto& [op, body] : asks) {
            const std::optional<wire::Frame> answer = client.Ask(op, body);
            ASSERT_TRUE(answer) << op << ' ' << path;
            // The exact text matters: "permission denied" would mean that the path had been taken
            // as well formed and judged by its rules.
            EXPECT_EQ(answer->error, "malformed path") << op << ' ' << path;
        }
    }
}

TEST_F(Database, OnlyTheOwnerWritesAndOnlyWhatFits) {
    Device& owner = NewSocialUser("Asha");
    // The holder is signed in as a guest of its own and also holds Asha's social login, which must
    // not be enough to write to her nodes.
    Device& holder = LogIn(NewGuest(), "Asha", false);
    const std::string uid = owner.Uid(), user = "users3/" + uid, tickets = "UserTourneyTicketData/" + uid;
    // Builds a save that carries a single id field, to be filled with an id or token that is not
    // the owner's.
    const auto claiming = [](const char* field, const std::string& id) {
        return Json{{"onlineData", {{field, id}}}};
    };

    // The cases run in order on the same data. The first sets isOnline while the user has no
    // document and is refused; the third sets the same flag after the second has stored a document
    // and is taken. Tickets may be written alone under currentTickets, but a write of the whole
    // node needs a well formed paidGrant beside them and no further field.
    const std::tuple<std::string, Json, bool> cases[] = {
        {user + "/onlineData/isOnline", true, false},
        {user, Document(uid), true},
        {user + "/onlineData/isOnline", false, true},
        {user + "/onlineData/isOnline", "true", false},
        {user + "/privateData/coins", 1, false},
        {user, claiming("myUserSaveId", holder.Uid()), false},
        {user, claiming("myUserFacebookId", "123"), false},
        {user, claiming("myUserTokenId", holder.Backend().PushToken()), false},
        {user, {{"privateData", std::string(300'000, 'x')}}, false},
        {user, nullptr, true},
        {"facebookLink3/" + owner.SocialId(), owner.Backend().DeviceId(), true},
        {"facebookSaveDataId/" + owner.SocialId(), holder.Uid(), false},
        {"facebookSaveDataId/" + owner.SocialId(), uid, true},
        {tickets + "/currentTickets", Tickets(2), true},
        {tickets + "/currentTickets", Tickets(-1), false},
        {tickets + "/currentTickets", Tickets("2"), false},
        {tickets, {{"currentTickets", Tickets(2)}}, false},
        {tickets, {{"currentTickets", Tickets(2)}, {"paidGrant", "g7"}}, true},
        {tickets, {{"currentTickets", Tickets(-1)}, {"paidGrant", "g7"}}, false},
        {tickets, {{"currentTickets", Tickets(2)}, {"paidGrant", "../x"}}, false},
        {tickets, {{"currentTickets", Tickets(2)}, {"paidGrant", "g7"}, {"coins", 9}}, false},
        {tickets, nullptr, true},
        {"userFriends/" + uid, Json::object(), false},
        {"bannedDevices/" + uid, nullptr, false},
        {"StoreData", nullptr, false},
        {"ReleaseInfoAndroid", nullptr, false},
        {"InitCardData/version", 2, false},
        {"tournaments/currentTournaments/public", nullptr, false},
        {"tournaments/test", "1", false},
    };
    for (const auto& [path, value, allowed] : cases) {
        // The holder tries first and must fail even where the owner is allowed, so each case is
        // tested for both before the next one builds on it.
        EXPECT_FALSE(Succeeds(holder.Backend().Write(path, value))) << path;
        EXPECT_EQ(Succeeds(owner.Backend().Write(path, value)), allowed) << path;
    }
    // Shows that the holder can write at all, so its refusals above are not those of a client that
    // has lost its connection. The number passes where the text "1" did not.
    EXPECT_TRUE(Succeeds(holder.Backend().Write("tournaments/test", 1)));
}

TEST_F(Database, TheTreeIsOneValueHoweverItWasWritten) {
    server::Tree& tree = server->GetHub().tree;
    tree.Set("a/b/c", 1);
    tree.Set("a/d", {{"list", Json::array()}, {"text", ""}});
    // Goes below a value that was set as a whole, through a step that did not exist, so reading
    // "a" has to join both writes into one object.
    tree.Set("a/d/e/f", "deep");
    // In byte order '-' comes before '/', so "a-side" sorts between "a" and "a/b". A read or
    // removal of "a" that went by the bare prefix would take it along.
    tree.Set("a-side", 2);
    EXPECT_EQ(tree.Get("a").dump(), R"({"b":{"c":1},"d":{"list":[],"text":"","e":{"f":"deep"}}})");

    // Null removes a node. Removing "e" takes "f" with it and leaves no empty object behind, and
    // removing a leaf below a missing node must not create that node.
    tree.Set("a/d/e", nullptr);
    tree.Set("a/d/missing/leaf", nullptr);
    // A plain value takes the place of the whole object, so "a/b/c" is gone afterwards and reads
    // as null.
    tree.Set("a/b", 3);
    EXPECT_EQ(tree.Get("a").dump(), R"({"b":3,"d":{"list":[],"text":""}})");
    EXPECT_TRUE(tree.Get("a/b/c").is_null());
    // In place, as a save's flag is set, and only inside a row.
    EXPECT_TRUE(tree.Replace("a/d/text", false));
    // Here "a-side" is a row of its own and not a value inside one, so Replace declines and the 2
    // stays.
    EXPECT_FALSE(tree.Replace("a-side", 3));
    EXPECT_EQ(tree.Get("a").dump(), R"({"b":3,"d":{"list":[],"text":false}})");
    EXPECT_EQ(tree.Get("a-side"), 2);

    tree.Set("a", nullptr);
    EXPECT_TRUE(tree.Get("a/d").is_null());
    EXPECT_EQ(tree.Get("a-side"), 2);
}

TEST_F(Database, AListenerFollowsItsBranchAndSeesThePlayerGo) {
    Device& player = NewGuest();
    Device& watcher = NewGuest();
    const std::string user = "users3/" + player.Uid();
    std::vector<Json> seen;
    watcher.Backend().Listen(&watcher, user + "/onlineData",
                             [&](const Json& value) { seen.push_back(base::Member(value, "isOnline")); });
    // This branch holds privateData, so the watcher may not listen to it and the callback must not
    // run even once.
    watcher.Backend().Listen(&watcher, user, [](const Json&) { ADD_FAILURE() << "the save is private"; });
    Step();
    player.Backend().Write(user, Document(player.Uid(), 5));
    // Differs from the save before in its coins alone, which lie outside the branch being watched,
    // so it must cause no further call.
    player.Backend().Write(user, Document(player.Uid(), 6));
    Step();
    // Destroying the client's services ends its connection without a last save, so the change to
    // false has to come from the server.
    player.services.reset();
    Step();
    // Null is the state before the first save, true comes with that save, and false comes when the
    // player is gone.
    EXPECT_EQ(seen, (std::vector<Json>{nullptr, true, false}));
}

TEST_F(Database, ChildListenersHearTheOperator) {
    Device& watcher = NewGuest();
    const std::string list = "tournaments/playerDetails/public";
    std::string heard;
    const auto note = [&](char what) {
        // Takes the mark by value, because the parameter no longer exists when the listener is
        // called. The text being built outlives the listener's use and is taken by reference.
        return [&, what](const std::string& key, const Json&) { heard += what + key; };
    };
    // Set before anybody listens, so that a child which is already there is reported as added.
    Admin({"set", list + "/a", "1"});
    watcher.Backend().ListenToChildren(&watcher, list, {note('+'), note('~'), note('-')});
    for (const auto& [key, value] : {std::pair("b", "1"), {"a", "2"}, {"b", "null"}}) {
        // Stepping before each change lets the one before it arrive by itself. The existing "a"
        // gives "+a", the new "b" gives "+b", the second value of "a" gives "~a", and null for "b"
        // gives "-b".
        Step();
        Admin({"set", list + "/" + key, value});
    }
    Step();
    EXPECT_EQ(heard, "+a+b~a-b");
}

TEST_F(Database, AfterAnOutageTheClientSignsInListensAndSendsItsLatestSave) {
    Device& player = NewGuest();
    const std::string uid = player.Uid();
    Json coins;
    player.Backend().Listen(&player, "users3/" + uid + "/privateData/coins",
                            [&](const Json& value) { coins = value; });
    player.Backend().Mirror("users3/" + uid, Document(uid, 1));
    Step();

    server.reset();
    Step();
    // Two saves are made while there is no server. The later one must win, so 3 and not 2 is
    // expected after the restart.
    player.Backend().Mirror("users3/" + uid, Document(uid, 2));
    player.Backend().Mirror("users3/" + uid, Document(uid, 3));
    const auto unanswered = player.Backend().Read("StoreData");
    Step(30, 1);
    // A read is not kept for later as a save is: it fails when no answer comes.
    EXPECT_TRUE(unanswered.IsFaulted());
    // The listener tells what the server has said, not what was saved locally, so it still shows 1
    // though the client holds 3.
    EXPECT_EQ(coins, 1);

    StartServer();
    Step(5, 1);
    // Takes the whole chain to come true: the client has signed in again, its listener has been
    // set up again, and the save it kept has been sent.
    EXPECT_EQ(coins, 3);
}

// The thread reads no more of a long save than its head before refusing it, and keeps nothing of it.
TEST_F(Database, PastWhatTheThreadCanCarryALongSaveIsRefusedFromItsHead) {
    server->SetMostBusyShare(0);
    support::BareClient player(server->Address(), "saver", [this] { server->Serve(); });
    Json padded = Document(player.uid, 2);
    // The padding makes the message far longer than its head, so that it can be refused before the
    // rest has been read.
    padded["publicData"]["padding"] = std::string(40'000, 'x');
    const auto refused = player.Ask(wire::op::WRITE, {{"path", "users3/" + player.uid}, {"value", padded}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error, "busy");
    EXPECT_EQ(server->SavesRefused().busyThread, 1);
    // The refusal is an answer and not a disconnection: nothing reaches the tree, and the sender
    // may try again on the same connection.
    EXPECT_TRUE(server->GetHub().tree.Get("users3/" + player.uid).is_null());
    EXPECT_FALSE(player.IsClosed());
}

TEST_F(Database, PastWhatTheThreadCanCarryASaveIsRefusedAsBusyAndOtherWorkGoesOn) {
    // A server that counts itself busy whatever it does.
    server.reset();
    server::Settings settings = Settings();
    settings.mostBusyShare = 0;
    // The old server is gone before this one is made, which frees the port and the data for it.
    // Keeping the port lets devices find it at the address they already have.
    server = std::make_unique<server::Server>(settings, wire::ListenOptions{.port = address.port});
    // The game's own client waits for every answer in a test, so this one is bare.
    support::BareClient player(server->Address(), "saver", [this] { server->Serve(); });
    Device& other = NewGuest();
    const std::string coins = "users3/" + player.uid + "/privateData/coins";

    const auto refused =
        player.Ask(wire::op::WRITE, {{"path", "users3/" + player.uid}, {"value", Document(player.uid, 2)}});
    EXPECT_EQ(refused.value().error, "busy");
    EXPECT_EQ(server->SavesRefused().busyThread, 1);
    // Its sender is not read for a while, so that what it sends waits on its side; the others are served.
    const int64_t read = player.Send(wire::op::READ, {{"path", coins}});
    std::vector<wire::Frame> answers;
    // Each of the client's turns gives the server one.
    const auto isAnswered = [&] {
        // Frames gathered in one call are kept for the next, so the answer is found whenever it
        // came. Twenty turns leave time for an answer that is on its way.
        for (int turn = 0; turn < 20; ++turn)
            std::ranges::move(player.Receive(), std::back_inserter(answers));
        return std::ranges::find(answers, read, &wire::Frame::id) != answers.end();
    };
    // Another user's read is answered during the pause, so the pause holds up the refused sender
    // and not the server. It is null because this guest has saved nothing.
    EXPECT_TRUE(Result(other.Backend().Read("users3/" + other.Uid() + "/privateData/coins")).is_null());
    // The pause outlasts these 10 steps and must be over within the 20 that follow.
    Step(10);
    EXPECT_FALSE(isAnswered());
    Step(20);
    ASSERT_TRUE(isAnswered());
    // The answer is null because the refused save left nothing behind.
    EXPECT_TRUE(std::ranges::find(answers, read, &wire::Frame::id)->body.is_null());
}

TEST_F(Database, ClosingThoseWhoLeftTogetherIsNoReasonToRefuseASave) {
    // Only what these cost moves the server's clock, each as if it held the thread that long. A close is
    // counted apart, as the listener paces those itself; any other work counts.
    constexpr double CLOSE_SECONDS = 0.015, SIGN_IN_SECONDS = 0.25;
    constexpr int LEAVING = 4 * wire::HANG_UPS_AT_ONCE;
    base::Tracked costs;
    // Off while the saver and the leavers sign in, so their arrival does not make the thread look
    // busy.
    bool isSignInCostly = false;
    server->GetHub().disconnected.Add(&costs, [&](server::Session&) { clock.Advance(CLOSE_SECONDS); });
    server->GetHub().signedIn.Add(&costs, [&](server::Session&) {
        if (isSignInCostly) clock.Advance(SIGN_IN_SECONDS);
    });
    server->SetMostBusyShare(0.2);
    const auto serve = [this] { server->Serve(); };
    support::BareClient saver(server->Address(), "saver", serve);
    std::vector<std::unique_ptr<support::BareClient>> leaving;
    for (int each = 0; each < LEAVING; ++each) {
        leaving.push_back(
            std::make_unique<support::BareClient>(server->Address(), fmt::format("leaver{}", each), serve));
    }
    // A refused sender is read no further while the thread stays busy, so its next save waits unanswered.
    const auto save = [&](int coins) {
        const Json value = Document(saver.uid, coins);
        const int64_t id = saver.Send(wire::op::WRITE, {{"path", "users3/" + saver.uid}, {"value", value}});
        for (int turn = 0; turn < 100; ++turn) {
            server->GetHub().writes.Finish();
            for (const wire::Frame& answer : saver.Receive()) {
                if (answer.id == id) return answer.error;
            }
        }
        return std::string("no answer");
    };

    // Destroying the clients drops their connections together. The first save is sent while the
    // server still has them to close, the second when the saver's session alone is left.
    leaving.clear();
    EXPECT_EQ(save(1), "");
    for (int turn = 0; turn < 1000 && server->GetHub().sessions.Size() > 1; ++turn) server->Serve();
    ASSERT_EQ(server->GetHub().sessions.Size(), 1);
    EXPECT_EQ(save(2), "");
    EXPECT_EQ(server->SavesRefused().busyThread, 0);

    isSignInCostly = true;
    // The same kind of sign-in that cost nothing before now advances the clock, which takes the
    // thread past its share of 0.2 and has the next save refused.
    support::BareClient late(server->Address(), "late", serve);
    EXPECT_EQ(save(3), "busy");
    EXPECT_EQ(server->SavesRefused().busyThread, 1);
}

TEST_F(Database, ASaveThatTheServerRefusedAsBusyGoesAgainWithoutANewOne) {
    // A device that waited for every answer would wait out the pause of a sender whose save was refused, so
    // this one does not, and the other serves the server.
    NewDevice();
    Device& player = devices.emplace_back();
    player.services = std::make_unique<services::Services>(
        services::Services::Options{.profile = player.profile.GetPath(), .server = address, .clock = &clock});
    const std::string uid = SignInAsGuest(player).Uid();

    server->SetMostBusyShare(0);
    player.Backend().Mirror("users3/" + uid, Document(uid, 4));
    Step(10);
    // Lifts the limit of 0 again. No new save is made after this, so the 4 read below can only be
    // the refused save sent once more.
    server->SetMostBusyShare(std::nullopt);
    Step(400);
    EXPECT_EQ(Result(player.Backend().Read("users3/" + uid + "/privateData/coins")), 4);
    // Before the device that serves it is gone.
    server.reset();
}

TEST_F(Database, SavesSentTogetherAreAnsweredInOrderOnceStoredAndWhatFollowsSeesThemAll) {
    support::BareClient player(server->Address(), "saver", [this] { server->Serve(); });
    const std::string path = "users3/" + player.uid;
    // A second connection to the server's file sees what has been committed, which the server's
    // own tree could not prove.
    server::Sql onDisk(data / "cricket.db");
    server::Tree stored(onDisk);
    // Maps the id of a save's frame to the coins in it, so that an answer can be matched to what
    // it stands for.
    std::map<int64_t, int> coinsOf;
    int64_t refused = 0;
    for (int coins = 1; coins <= 20; ++coins) {
        coinsOf[player.Send(wire::op::WRITE, {{"path", path}, {"value", Document(player.uid, coins)}})] =
            coins;
        // A write to another's document goes in halfway. It needs no storing, yet its answer has
        // to keep its place between those of saves 10 and 11.
        if (coins == 10)
            refused = player.Send(wire::op::WRITE, {{"path", "users3/x"}, {"value", Document("x")}});
    }
    const int64_t read = player.Send(wire::op::READ, {{"path", path + "/privateData/coins"}});
    std::vector<wire::Frame> answers;
    // The read was sent last, so its answer marks the end of the exchange.
    while (answers.empty() || answers.back().id != read) {
        for (wire::Frame& answer : player.Receive()) {
            // The sign-in's answers are there too.
            if (!coinsOf.contains(answer.id) && answer.id != refused && answer.id != read) continue;
            // Another connection finds it in the file as soon as its writer hears that it was taken.
            if (coinsOf.contains(answer.id)) {
                EXPECT_EQ(answer.error, "");
                // At least, and not exactly: saves may be stored together, so when save 3 is
                // answered the file may already hold 20.
                EXPECT_GE(base::IntMember(stored.Get(path + "/privateData"), "coins"), coinsOf[answer.id]);
            }
            answers.push_back(std::move(answer));
        }
    }
    // Twenty saves, the refused write and the read.
    ASSERT_EQ(answers.size(), 22);
    // The frames were sent in rising order of id, so sorted ids mean that the answers came in the
    // order of the requests.
    EXPECT_TRUE(std::ranges::is_sorted(answers, {}, &wire::Frame::id));
    EXPECT_EQ(std::ranges::find(answers, refused, &wire::Frame::id)->error, "permission denied");
    EXPECT_EQ(answers.back().body, 20);
}

TEST_F(Database, APingIsAnsweredWhileASaveWaitsForTheDiskAndWhatReadsStillWaitsBehindIt) {
    support::BareClient player(server->Address(), "saver", [this] { server->Serve(); });
    const std::string path = "users3/" + player.uid;
    server::Sql onDisk(data / "cricket.db");
    server::Tree stored(onDisk);
    // Holds back the write queue until Open, so the save stays unanswered for as long as the test
    // needs.
    support::WriteQueueGate gate(*server);

    const int64_t save = player.Send(wire::op::WRITE, {{"path", path}, {"value", Document(player.uid, 7)}});
    const int64_t pingFirst = player.Send(wire::op::PING, {});
    const int64_t read = player.Send(wire::op::READ, {{"path", path + "/privateData/coins"}});
    const int64_t pingAfterARead = player.Send(wire::op::PING, {});
    const int64_t sync = player.Send(wire::op::SYNC, {});
    std::vector<int64_t> answered;
    const auto receive = [&] {
        for (const wire::Frame& answer : player.Receive()) {
            // Lower ids belong to the sign-in.
            if (answer.id < save) continue;
            answered.push_back(answer.id);
            if (answer.id == save) {
                EXPECT_EQ(answer.error, "");
                EXPECT_EQ(base::IntMember(stored.Get(path + "/privateData"), "coins"), 7);
            }
            if (answer.id == read) EXPECT_EQ(answer.body, 7);
        }
    };
    const auto hasAnswered = [&](int64_t id) { return std::ranges::find(answered, id) != answered.end(); };
    // The pings may be a little while on the way; the save cannot come, however long this waits.
    for (int turn = 0; (turn < 200 || !hasAnswered(pingAfterARead)) && !player.IsClosed(); ++turn) receive();
    EXPECT_EQ(answered, (std::vector{pingFirst, pingAfterARead}));

    // The disk takes what time it takes: wait for the last answer, not for a number of turns.
    gate.Open();
    while (!hasAnswered(sync) && !player.IsClosed()) receive();
    // The pings overtook the save. The read and the sync did not, and they are answered in the
    // order in which they were sent.
    EXPECT_EQ(answered, (std::vector{pingFirst, pingAfterARead, save, read, sync}));
}

// A save is checked from its text as it came; a claim of another's id must not slip past in a form that
// the check does not look for.
TEST_F(Database, ASaveClaimingAnothersIdInAnyFormIsRefusedAndAMalformedOneClosesItsConnection) {
    support::BareClient player(server->Address(), "saver", [this] { server->Serve(); });
    // The frame is written as text, since building it as Json would lose the escapes and the
    // repeated key. It stops after "value":, and each case supplies the value and the two braces
    // that close the body and the frame.
    const std::string head =
        R"({"id":7,"op":"db.write","body":{"path":"users3/)" + player.uid + R"(","value":)";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"onlineD\u0061ta":{"myUserSaveId":"other"}}}})", "permission denied"},
        {R"({"onlineData":{"myUserSaveId":"\u006fther"}}}})", "permission denied"},
        {R"({"onlineData":{"myUserSaveId":""},"onlineData":{"myUserSaveId":"other"}}}})",
         "permission denied"},
        {R"({"onlineData":{"myUserSaveId":")" + player.uid + R"("}}}})", ""},
        {R"({"onlineData":{"myUserSaveId":")" + fmt::format("\\u{:04x}", player.uid[0]) +
             player.uid.substr(1) + R"("}}}})",
         ""},
    };
    for (const auto& [value, error] : cases) {
        // One case is answered before the next is sent, so all of them can use the id 7.
        player.SendText(head + value);
        std::optional<wire::Frame> answer;
        while (!answer && !player.IsClosed()) {
            for (wire::Frame& frame : player.Receive()) {
                if (frame.id == 7) answer = std::move(frame);
            }
        }
        ASSERT_TRUE(answer) << value;
        EXPECT_EQ(answer->error, error) << value;
    }
    // The bracket where a key should stand makes this no JSON at all. What is awaited here is the
    // closing and not an answer.
    player.SendText(head + R"({"onlineData":{]}}})");
    while (!player.IsClosed()) player.Receive();
}

// A message is sent on its way by its head alone: a write to the write queue, the relay's words to be read
// from their text. One that comes behind a write waits there unread. Whichever way it went, one whose whole
// cannot be read, or reads as another op than its head, closes its connection and changes nothing.
TEST_F(Database, AMessageWhoseWholeIsNotWhatItsHeadSaidClosesItsConnectionEvenWhenItWaitedBehindAWrite) {
    // Puts one op in front and "db.write" at the end, so the head says one thing and a full
    // reading that keeps the last of two equal keys says another. The 99 coins would show in the
    // file if the write were carried out.
    const auto saveAs = [](const std::string& uid, std::string_view head) {
        const std::string body = base::JsonText({{"path", "users3/" + uid}, {"value", Document(uid, 99)}});
        return fmt::format(R"({{{},"body":{},"op":"db.write"}})", head, body);
    };
    const std::pair<std::string, std::function<std::string(const std::string&)>> cases[] = {
        {"unreadable", [](const std::string&) { return R"({"op":"relay.event","body":{"code":1,}})"; }},
        {"a read that says it writes",
         [&](const std::string& uid) { return saveAs(uid, R"("id":9,"op":"db.read")"); }},
        {"an event that says it writes",
         [&](const std::string& uid) { return saveAs(uid, R"("op":"relay.event")"); }},
    };
    server::Sql onDisk(data / "cricket.db");
    server::Tree stored(onDisk);
    for (const bool behindAWrite : {false, true}) {
        for (const auto& [what, text] : cases) {
            support::BareClient player(server->Address(), "sender", [this] { server->Serve(); });
            const std::string path = "users3/" + player.uid;
            ASSERT_EQ(
                player.Ask(wire::op::WRITE, {{"path", path}, {"value", Document(player.uid, 7)}})->error, "");
            // Opens when destroyed, so the writer is not left waiting if the test is left early.
            // The future is made from the promise and must therefore be declared after it.
            struct Gate {
                std::promise<void> opening;
                std::shared_future<void> opened = opening.get_future().share();
                ~Gate() { opening.set_value(); }
            };
            std::optional<Gate> gate;
            if (behindAWrite) {
                gate.emplace();
                // The work holds its own copy of the shared future, so it does not depend on the
                // Gate that is destroyed to release it.
                server->GetHub().writes.QueueWork(
                    [opened = gate->opened](server::Tree&, server::Sql&) { opened.wait(); });
                player.Send(wire::op::WRITE, {{"path", path}, {"value", Document(player.uid, 8)}});
                player.Send(wire::op::READ, {{"path", path + "/privateData/coins"}});
            }
            player.SendText(text(player.uid));
            // Gives the faulty message time to arrive and line up behind the write while the queue
            // is still held.
            for (int turn = 0; turn < 20; ++turn) player.Receive();
            gate.reset();
            for (int turn = 0; turn < 1'000'000 && !player.IsClosed(); ++turn) player.Receive();
            EXPECT_TRUE(player.IsClosed()) << what << (behindAWrite ? ", behind a write" : "");
            // Empties the queue before the file is read, so a write wrongly accepted could not
            // come in after the check.
            server->GetHub().writes.Finish();
            // The sound write sent before the faulty message still counts, so 8 is stored in that
            // case, and otherwise the first save's 7 remains.
            EXPECT_EQ(base::IntMember(stored.Get(path + "/privateData"), "coins"), behindAWrite ? 8 : 7)
                << what << (behindAWrite ? ", behind a write" : "");
        }
    }
    support::BareClient after(server->Address(), "after", [this] { server->Serve(); });
    EXPECT_TRUE(after.Ask(wire::op::SYNC).has_value()) << "the server goes on";
}

TEST_F(Database, AConnectionIsClosedAsAFloodOnceItSendsPastItsAllowanceAndNotBefore) {
    // The clock stands still, so nothing of the allowance comes back meanwhile.
    support::BareClient player(server->Address(), "flooder", [this] { server->Serve(); });
    // The 2900 requests stay within the allowance, as the answered sync shows. The 200 after them
    // go past it, so the limit lies between the two totals.
    for (int each = 0; each < 2900; ++each) player.Send("getServerTime", {});
    EXPECT_TRUE(player.Ask(wire::op::SYNC).has_value());
    for (int each = 0; each < 200; ++each) player.Send("getServerTime", {});
    for (int turn = 0; turn < 1'000'000 && !player.IsClosed(); ++turn) player.Receive();
    EXPECT_TRUE(player.IsClosed());
}

TEST_F(Database, TheCardDealsNeverRunOut) {
    Device& player = NewGuest();
    for (int days : {0, 2, 40}) {
        // The skips add up, to 0, 2 and 42 days after the start, so the deals must be renewed both
        // after a short gap and after a long one.
        clock.Skip(base::TimeSpan::FromDays(days));
        Step();
        const auto end =
            base::DateTime::Parse(Result(player.Backend().Read("StoreData/expiryTime")).get<std::string>());
        EXPECT_GT((end.value() - clock.UtcNow()).TotalHours(), 12.1);
    }
}

}  // namespace
