/*
 * Checks an eight-seat knockout tournament on two levels: the rules alone, with the time held in
 * an integer, and a running server reached through test devices. A rules test opens a cup, moves
 * the time with At, enters and reports matches by direct calls, and reads the fixtures. A server
 * test sends the same steps as backend calls or form posts and reads the outcome back from the
 * server's stored tree. Deadlines take effect when the time is moved, so tests move it before they
 * look at how a stage ended.
 */
#include "base/strings.h"
#include "server/tournaments/knockout.h"
#include "services/online/identity.h"
#include "support/test_server.h"
#include "wire/http.h"

namespace {

using namespace wire::tournament;
using base::Json;
using server::Knockout;
using server::Refusal;
using support::Device;
using Names = std::vector<std::string>;

// Stages start STAGE apart unless one is brought forward: 10000 for the first round, 11200 for the
// semi-finals and 12400 for the final. Each takes entries for WINDOW from its start.
constexpr int START = 10'000;
constexpr int WINDOW = 300, STAGE = 1200, KEPT = 86400;

// Matches 0 to 3 are the first round, 4 and 5 the semi-finals and 6 the final. The winners of 0
// and 1 meet in 4, those of 2 and 3 in 5.
class KnockoutRules : public testing::Test {
protected:
    /// The humans are seated in order, from side A of the first match.
    void Open(const Names& humans) {
        // The tests name matches and sides by seat, so the draw must keep the order of
        // registration.
        terms.isShuffled = false;
        terms.prize = terms.prize2 = "100";
        // The cup is built from schedule and terms as they stand here, so a test that changes
        // either does so before it calls Open.
        cup = Knockout("T1", terms, schedule, START, {1, 1, 1});
        for (const std::string& human : humans) cup.Register(human);
    }

    // Also moves now, which later reports and relative times build on.
    void At(int time) { cup.CatchUp(now = time, random); }
    const MatchData& Match(int match) const { return cup.Fixtures().Match(match); }
    // Gives the winning side, then side A's score, then side B's, whoever won: "B 3/0 -1/1" is a
    // win for B, who made -1/1.
    std::string Result(int match) const {
        return fmt::format("{} {} {}", Match(match).winner, Match(match).playerAscore,
                           Match(match).playerBscore);
    }

    // The stage's start is read from the listing, so this also works when the stage has been
    // brought forward. The human's entry is enough to start a match against a bot. The report is
    // stamped 100 later, but now stays at the start of the window.
    void WinAgainstBot(int match, const std::string& human) {
        At(cup.Listing().WindowOf(StageOf(match)).start);
        cup.Enter(match, Match(match).SideOf(human).value(), human);
        cup.Report(match, {human, human, "20/0", "12/1"}, now + 100);
    }

    server::Schedule schedule{.registrationLead = 120,
                              .preparation = 10,
                              .entryWindow = WINDOW,
                              .stageLength = STAGE,
                              .keptFor = KEPT};
    server::TournamentTemplate terms;
    // A fixed seed makes every run draw the same bots and results.
    base::RandomSource random{7};
    Knockout cup;
    int now = 0;
};

TEST_F(KnockoutRules, ALonePlayerIsDrawnWithBotsAndCanWinIt) {
    Open({"ann"});
    // Catching up to 10000 - 120 = 9880 closes registration and fills the empty seats with bots: 8
    // - 1 = 7.
    At(START - 120);
    EXPECT_EQ(cup.Listing().status, status::CLOSED);
    EXPECT_EQ(cup.Fixtures().aiRegistered.size(), 7u);
    EXPECT_THROW(cup.Register("bob"), Refusal);
    At(START - 1);
    EXPECT_EQ(cup.Listing().status, status::RUNNING);
    // The cup is already running, but the entry window opens at START, one second later.
    EXPECT_THROW(cup.Enter(0, Side::A, "ann"), Refusal);

    At(START);
    EXPECT_EQ(cup.HumansCalledToPlay(), Names{"ann"});
    EXPECT_EQ(Match(5).status, ANNOUNCED) << "the bots have played among themselves";
    EXPECT_EQ(Match(4).status, TBD);
    // Seat 0 leads through matches 0, 4 and 6, so these three wins are the whole way to the title.
    for (const int match : {0, 4, 6}) WinAgainstBot(match, "ann");
    EXPECT_EQ(now, START + 2 * STAGE);
    EXPECT_EQ(cup.Listing().status, status::COMPLETED);
    EXPECT_EQ(Result(FINAL), "A 20/0 12/1");

    EXPECT_THROW(cup.ClaimPrize(PLACINGS[1], "ann"), Refusal);
    // Side B of match 4 lost that semi-final to ann, which is the placing asked for, but Open sets
    // a first and a second prize alone.
    EXPECT_THROW(cup.ClaimPrize(PLACINGS[2], Match(4).playerB), Refusal) << "there is no third prize";
    cup.ClaimPrize(PLACINGS[0], "ann");
    EXPECT_NO_THROW(cup.ClaimPrize(PLACINGS[0], "ann")) << "asked again when the answer was lost";
    EXPECT_THROW(cup.ClaimPrize(PLACINGS[0], Match(FINAL).playerB), Refusal);
    // The keeping time runs from the final's report, not from its start. The final was reported at
    // 12400 + 100 = 12500, so the cup is kept until 12500 + 86400 = 98900. This line reaches
    // 98800, and the next step of 100 reaches the limit.
    At(now + KEPT);
    EXPECT_FALSE(cup.IsForgotten());
    At(now + 100);
    EXPECT_TRUE(cup.IsForgotten());
}

TEST_F(KnockoutRules, TheQuickScheduleDoesNotKeepAWinnerWaiting) {
    schedule.longestBreak = 30;
    Open({"ann"});
    WinAgainstBot(0, "ann");
    // Ann's report at START + 100 ends the round, since the bots' matches were over at START. The
    // semi-finals follow after the longest break: 100 + 30 = 130, instead of 1200.
    EXPECT_EQ(cup.Listing().SemisStartTime, START + 130);
    EXPECT_EQ(cup.Listing().FinalStartTime, START + 130 + STAGE);
    // Whoever comes at the time first shown is still let in.
    EXPECT_EQ(cup.Listing().SemisEndTime, START + STAGE + WINDOW);
    // The window opened early but still closes at 10000 + 1200 + 300 = 11500, so 11499 is the last
    // second at which ann can enter.
    At(START + STAGE + WINDOW - 1);
    EXPECT_EQ(cup.HumansCalledToPlay(), Names{"ann"});
    cup.Enter(4, Match(4).SideOf("ann").value(), "ann");
}

TEST_F(KnockoutRules, MatchesThatAreNotPlayedOutAreAwarded) {
    // Seven humans leave the last seat to a bot: a-b, c-d, e-f and g-bot.
    Open({"a", "b", "c", "d", "e", "f", "g"});
    At(START);
    cup.Enter(0, Side::B, "b");
    // Side B enters before side A on purpose: if no report comes, the order of entry decides this
    // match, not the side.
    cup.Enter(2, Side::B, "f");
    cup.Enter(2, Side::A, "e");
    cup.Enter(3, Side::A, "g");
    // d has a seat in this match, but on side B.
    EXPECT_THROW(cup.Enter(1, Side::A, "d"), Refusal);

    At(START + WINDOW);
    // Match 0 goes to b, who alone came. Nobody came to match 1, and side A goes through so that
    // the next round still has its players.
    EXPECT_EQ(Result(0), "B DNS -");
    EXPECT_EQ(Result(1), "A DNS DNB");
    EXPECT_EQ(Match(2).status, PLAYING);
    EXPECT_THROW(cup.Enter(0, Side::A, "a"), Refusal);

    At(START + STAGE);
    EXPECT_EQ(Result(2), "B DC -") << "the first to enter";
    EXPECT_EQ(Result(3), "B DC -") << "the bot";
    // b meets c in match 4, and f meets the bot that was given match 3. Bots are not called.
    EXPECT_EQ(cup.HumansCalledToPlay(), (Names{"b", "c", "f"}));
    EXPECT_THROW(cup.Cancel(now), Refusal);
}

TEST_F(KnockoutRules, OnlyTheFirstSoundReportOfAStartedMatchCounts) {
    Open({"a", "b", "c"});
    At(START);
    cup.Enter(0, Side::A, "a");
    EXPECT_THROW(cup.Report(0, {"a", "a", "9/0", "1/0"}, now), Refusal) << "not started";
    cup.Enter(0, Side::B, "b");
    // In turn: someone from another match reports himself, then another's win; a player names his
    // human opponent, then an unknown name, as winner; and five scores are malformed, by markup,
    // missing wickets, negative wickets, a double minus and a minus without digits. The report
    // accepted below shows that a refused one leaves the match open.
    const server::MatchReport unsound[] = {
        {"c", "c", "9/0", "1/0"},    {"c", "a", "9/0", "1/0"},   {"a", "b", "9/0", "1/0"},
        {"a", "botX", "9/0", "1/0"}, {"a", "a", "<b>", "1/0"},   {"a", "a", "9/0", "1/"},
        {"a", "a", "9/-1", "1/0"},   {"a", "a", "--9/0", "1/0"}, {"a", "a", "-/0", "1/0"},
    };
    for (const server::MatchReport& report : unsound) EXPECT_THROW(cup.Report(0, report, now), Refusal);

    // Every wicket costs runs, so a total can fall below nothing.
    cup.Report(0, {"b", "b", "-1/1", "3/0"}, now);
    EXPECT_THROW(cup.Report(0, {"a", "a", "9/0", "1/0"}, now), Refusal);
    EXPECT_EQ(Result(0), "B 3/0 -1/1");

    cup.Enter(1, Side::A, "c");
    // Here the loser reports, giving the match to the bot. The outcome is written as for a human
    // who entered and did not finish.
    cup.Report(1, {"c", Match(1).playerB, WALK_OVER, WALK_OVER}, now);
    EXPECT_EQ(Result(1), "B DC -");
}

TEST_F(KnockoutRules, TooFewHumansCancelItAndEachGetsOneTicket) {
    terms.minHumans = 2;
    Open({"ann"});
    EXPECT_THROW(cup.ClaimTicket("ann"), Refusal);
    // One step passes the closing of registration and ten keeping periods together. The cancelled
    // cup must still be there, or ann could not claim her ticket.
    At(START + 10 * KEPT);
    EXPECT_EQ(cup.Listing().status, status::CANCELLED);
    EXPECT_FALSE(cup.IsForgotten()) << "however long the server was down";
    EXPECT_THROW(cup.ClaimTicket("bob"), Refusal);
    cup.ClaimTicket("ann");
    // A repeated claim is accepted without a second entry in the list.
    cup.ClaimTicket("ann");
    EXPECT_EQ(cup.Fixtures().ticketCancelClaimed, Names{"ann"});
    EXPECT_THROW(cup.ClaimTicket("bob"), Refusal);
}

TEST_F(KnockoutRules, TheNinthPlayerFindsItFull) {
    Open({"a", "b", "c", "d", "e", "f", "g", "h"});
    EXPECT_EQ(cup.Listing().status, status::FULL);
    EXPECT_THROW(cup.Register("i"), Refusal);
    EXPECT_EQ(cup.Listing().currentPlayers, 8);
}

// Runs the tournaments inside a real server. Tests restart it in mid-course with StartServer to
// see that what they rely on was stored.
class TournamentServer : public support::ServerTest {
protected:
    static constexpr int LEAD = 600;

    void SetUp() override {
        for (const char* file : {"StoreData.json", "InitCardData.json"})
            base::WriteFile(seed / file, base::ReadFile(base::AssetsFolder() / "seed" / file).value());
        StartServer();
    }

    // Gives the id of a new tournament that starts LEAD seconds from now and seats its players in
    // the order they register.
    std::string Create(const std::string& kind) {
        return Admin({"create-tournament", kind, std::to_string(LEAD), "in-order"});
    }

    void Pass(int seconds) {
        clock.Skip(base::TimeSpan::FromSeconds(seconds));
        Step();
    }

    // Fields in extra replace those of the same name, so a test can send another user's id. A
    // refusal comes back as the text of a successful answer, not as a failed call.
    std::string Register(Device& device, const std::string& id, Json extra = Json::object()) {
        Json payload{{"tournamentId", id}, {"userId", device.Uid()}};
        payload.update(extra);
        return base::TextMember(Result(device.Backend().Call(REGISTER, payload)), "registration");
    }

    bool Enter(Device& device, const std::string& id, const char* side) {
        return Succeeds(device.Backend().Call(
            SET_READY, {{"tournamentId", id}, {"matchName", "R0"}, {"playerSide", side}}));
    }

    Json Stored(const std::string& path) { return server->GetHub().tree.Get(path); }
};

TEST_F(TournamentServer, TheNextHoursArePublishedAndThoseNobodyEnteredAreDropped) {
    // Gives the distinct hours of the day at which listed cups start, so several cups at one hour
    // count once: 46800 seconds into the day is 46800 / 3600 = 13. On the way it checks that each
    // listed cup has its fixtures.
    const auto startTimes = [this] {
        std::set<int> hours;
        for (const Json& record : Stored(LIST_PATH)) {
            hours.insert((record["startTime"].get<int>() % 86400) / 3600);
            EXPECT_EQ(Stored(FixturesPath(base::TextMember(record, "tournamentId")))["Finals"].size(), 9u);
        }
        return hours;
    };
    EXPECT_EQ(startTimes(), (std::set{13, 14, 15}));
    const size_t published = Stored(LIST_PATH).size();

    Device& device = NewGuest();
    // After 58 minutes and a restart the 13 o'clock cups are gone and those for 16 o'clock are
    // listed, in equal number.
    Pass(3600 - 120);
    StartServer();
    EXPECT_EQ(startTimes(), (std::set{14, 15, 16}));
    EXPECT_EQ(Stored(LIST_PATH).size(), published);
    EXPECT_FALSE(Succeeds(Launch(device).Backend().Write(LIST_PATH, nullptr)));
}

TEST_F(TournamentServer, RefusedRegistrationsAreAnswersAndCodesStaySecret) {
    const std::string open = Create("rookie"), closed = Create("private");
    Device &ann = NewGuest(), &bob = NewGuest();
    EXPECT_EQ(Register(ann, open, {{"userId", bob.Uid()}}), "that is not the signed-in user");
    EXPECT_EQ(Register(ann, "../x"), "no such tournament");
    EXPECT_EQ(Register(ann, open), SUCCESS);
    EXPECT_EQ(Register(ann, open), "already registered");

    EXPECT_EQ(Register(ann, closed), "wrong code") << "none has been set";
    // Ten wrong guesses shut bob out even when he later has the right code, and setting the code
    // does not clear his count. Tries are counted per user: ann's single wrong one does not stop
    // her.
    for (int guess = 0; guess < 10; ++guess)
        EXPECT_EQ(Register(bob, closed, {{"entryCode", "x"}}), "wrong code");
    Admin({"set-entry-code", "private", "googly"});
    EXPECT_EQ(Register(bob, closed, {{"entryCode", "googly"}}), "too many tries");
    EXPECT_EQ(Register(ann, closed, {{"entryCode", "googly"}}), SUCCESS);
    EXPECT_FALSE(base::Contains(
        base::JsonText(Stored("tournaments")) + server->GetHub().Recall("tournaments.code.private"),
        "googly"));
}

TEST_F(TournamentServer, PlayersAreCalledMeetAloneInTheirRoomAndReportOnce) {
    const std::string id = Create("pro"), room = id + "-R0";
    Device &ann = NewGuest(), &bob = NewGuest(), &eve = NewGuest();
    int calls = 0;
    const auto countCalls = [&] {
        ann.Backend().pushReceived.Add(&ann, [&](const wire::PushMessage& push) {
            calls += push.at("tournamentId") == id && push.at("userId") == ann.Uid();
        });
    };
    countCalls();
    Register(ann, id);
    Register(bob, id);
    // Tells whether the device got into the room, by creating or by joining it. The handlers hold
    // a reference to the local flag, so they must be removed before returning.
    const auto joins = [&](Device& device) {
        bool isIn = false;
        for (auto* event : {&device.Relay().roomCreated, &device.Relay().roomJoined})
            event->Add(&device, [&] { isIn = true; });
        device.Relay().Connect("1");
        Step();
        device.Relay().JoinOrCreateRoom(room);
        Step();
        for (auto* event : {&device.Relay().roomCreated, &device.Relay().roomJoined}) event->Remove(&device);
        return isIn;
    };
    EXPECT_FALSE(joins(eve));

    Pass(LEAD);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Stored(BotsPath(id)).size(), 6u);
    for (const Json& bot : Stored(BotsPath(id))) {
        const Json& eleven = bot["publicData"]["startingXiData"];
        ASSERT_EQ(eleven.size(), 11u);
        // Takes the first card's level for all eleven: level 5 would count as 55 against the
        // required strength.
        EXPECT_GE(11 * eleven[0]["cardProperties"]["currentLevel"].get<int>(),
                  Stored(RecordPath(id))["minStrength"].get<int>());
    }

    StartServer();
    Step(10, 1);
    EXPECT_EQ(calls, 2) << "again on reconnecting";
    EXPECT_FALSE(Enter(eve, id, "A"));
    EXPECT_TRUE(Enter(ann, id, "A"));
    EXPECT_TRUE(Enter(bob, id, "B"));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(joins(ann));
    EXPECT_FALSE(joins(eve));
    EXPECT_TRUE(joins(bob));

    const auto win = [&](Device& device) {
        return wire::Form{
            {"roomId", room}, {"userId", device.Uid()}, {"userScore", "20/0"}, {"opponentScore", "3/1"}};
    };
    EXPECT_EQ(Result(bob.Backend().Call(MATCH_OVER_CALL, win(bob)))["msg"], SUCCESS);
    // The form and the call lead to the same match, so bob's report by call already settles it.
    EXPECT_FALSE(Succeeds(ann.Backend().PostForm(MATCH_OVER, win(ann))));

    // Bob misses his semi-final while the server is down, and has the third prize to show for it.
    server.reset();
    // Two days pass with no server running, so the next start has to play out all the remaining
    // stages at once.
    Pass(2 * 86400);
    StartServer();
    EXPECT_EQ(Stored(RecordPath(id))["status"], status::COMPLETED);
    // The form names bob whichever device posts it, so ann's attempts are claims in his name.
    const auto claims = [&](Device& device) {
        return Succeeds(
            device.Backend().PostForm(PLACINGS[2].claimForm, {{"userId", bob.Uid()}, {"tournamentId", id}}));
    };
    EXPECT_FALSE(Stored(FixturesPath(id)).contains("prize3aClaimed"));
    EXPECT_FALSE(claims(ann));
    EXPECT_TRUE(claims(bob));
    StartServer();
    EXPECT_TRUE(claims(bob)) << "answered again as the first time";
    EXPECT_FALSE(claims(ann));
    EXPECT_FALSE(Succeeds(
        bob.Backend().PostForm(PLACINGS[3].claimForm, {{"userId", bob.Uid()}, {"tournamentId", id}})));
}

// In a short match each side can lose more to wickets than it scores.
TEST_F(TournamentServer, AWinWithRunsBelowNothingIsTakenByFormAndByCall) {
    const std::string id = Create("rookie");
    Device &ann = NewGuest(), &bob = NewGuest(), &cat = NewGuest(), &dev = NewGuest();
    for (Device* player : {&ann, &bob, &cat, &dev}) Register(*player, id);
    Pass(LEAD);
    const auto enter = [&](Device& device, const char* match, const char* side) {
        return Succeeds(device.Backend().Call(
            SET_READY, {{"tournamentId", id}, {"matchName", match}, {"playerSide", side}}));
    };
    ASSERT_TRUE(enter(ann, "R0", "A") && enter(bob, "R0", "B") && enter(cat, "R1", "A") &&
                enter(dev, "R1", "B"));
    // The opponent's score is the lower one, as -7 is less than -2. Both reporters sit on side B,
    // so their own score must be stored as playerBscore.
    const auto win = [&](Device& device, const char* match) {
        return wire::Form{{"roomId", id + "-" + match},
                          {"userId", device.Uid()},
                          {"userScore", "-2/1"},
                          {"opponentScore", "-7/2"}};
    };
    EXPECT_TRUE(Succeeds(bob.Backend().PostForm(MATCH_OVER, win(bob, "R0"))));
    EXPECT_EQ(Result(dev.Backend().Call(MATCH_OVER_CALL, win(dev, "R1")))["msg"], SUCCESS);
    const Json round = Stored(FixturesPath(id))["Round1"];
    for (const char* match : {"R0", "R1"}) {
        EXPECT_EQ(round[match]["winner"], "B");
        EXPECT_EQ(round[match]["playerAscore"], "-7/2");
        EXPECT_EQ(round[match]["playerBscore"], "-2/1");
    }
}

TEST_F(TournamentServer, AFormCountsOnlyFromTheDeviceThatItsSignInWasOpenedOn) {
    const std::string id = Create("rookie");
    Device &victim = NewGuest(), &thief = NewGuest();
    Register(victim, id);
    Admin({"cancel-tournament", id});
    Step(10, 1);
    // What each game showed this server, as the test's devices reach it.
    const services::Identity victimDevice(victim.profile.GetPath(), "embedded");
    const services::Identity thiefDevice(thief.profile.GetPath(), "embedded");
    const std::string stolen = victim.Backend().CurrentUser()->session;

    // The server shares this thread and gets a turn after each poll. If no answer comes within the
    // limit the result is 0, which is no HTTP status, so the test fails instead of hanging.
    const auto post = [&](const std::string& name, const wire::WebCredentials& as) {
        const auto url =
            wire::ParseWebUrl(fmt::format("http://{}{}{}", address.Authority(), wire::FORMS_PATH, name));
        wire::HttpFetch fetch(*url, wire::Form{{"userId", victim.Uid()}, {"tournamentId", id}}, as, 1 << 16);
        for (int turn = 0; turn < 100'000 && !fetch.Poll(); ++turn) server->Serve();
        return fetch.Poll() ? fetch.Poll()->status : 0;
    };
    // The stolen session comes alone, then with the victim's device id and a wrong or empty
    // secret, and last with the thief's own matching pair.
    const wire::WebCredentials thefts[] = {
        {.bearer = stolen},
        {stolen, victimDevice.DeviceId(), thiefDevice.DeviceSecret()},
        {stolen, victimDevice.DeviceId(), ""},
        {stolen, thiefDevice.DeviceId(), thiefDevice.DeviceSecret()},
    };
    // With no forms the loop below would pass without checking anything. It goes through the
    // server's own table, so a form added later is covered too.
    ASSERT_FALSE(server->GetHub().forms.empty());
    for (const auto& [name, form] : server->GetHub().forms) {
        for (const wire::WebCredentials& theft : thefts) {
            EXPECT_EQ(post(name, theft), wire::HTTP_UNAUTHORIZED) << name << " from " << theft.deviceId;
        }
    }

    // The ticket is still his, and his own game claims it.
    EXPECT_TRUE(
        Succeeds(victim.Backend().PostForm(CLAIM_TICKET, {{"userId", victim.Uid()}, {"tournamentId", id}})));
    EXPECT_EQ(Stored(FixturesPath(id))["ticketCancelClaimed"], Json::array({victim.Uid()}));
}

// The server takes the claim and its answer never reaches the game, which asks again when it is back.
TEST_F(TournamentServer, AClaimWhoseAnswerWasLostIsAnsweredAgainToItsClaimerAlone) {
    const std::string id = Create("rookie");
    Device &ann = NewGuest(), &bob = NewGuest();
    Register(ann, id);
    Admin({"cancel-tournament", id});
    Step(10, 1);
    const services::Identity annDevice(ann.profile.GetPath(), "embedded");
    const auto url =
        wire::ParseWebUrl(fmt::format("http://{}{}{}", address.Authority(), wire::FORMS_PATH, CLAIM_TICKET));
    {
        wire::HttpFetch unheard(
            *url, wire::Form{{"userId", ann.Uid()}, {"tournamentId", id}},
            {ann.Backend().CurrentUser()->session, annDevice.DeviceId(), annDevice.DeviceSecret()}, 1 << 16);
        // The loop ends right after the turn in which the server stores the claim, before another
        // poll could read the answer. The block then destroys the request.
        for (int turn = 0; turn < 100'000 && Stored(FixturesPath(id))["ticketCancelClaimed"].empty();
             ++turn) {
            unheard.Poll();
            server->Serve();
        }
    }
    // Shows that the loop ended because the claim was stored and not because its turns ran out.
    ASSERT_EQ(Stored(FixturesPath(id))["ticketCancelClaimed"], Json::array({ann.Uid()}));
    // After the restart the second answer has to rest on what was stored.
    StartServer();

    const auto claims = [&](Device& device, const std::string& tournament) {
        return Succeeds(device.Backend().PostForm(CLAIM_TICKET,
                                                  {{"userId", device.Uid()}, {"tournamentId", tournament}}));
    };
    EXPECT_TRUE(claims(ann, id));
    EXPECT_FALSE(claims(bob, id));
    EXPECT_FALSE(claims(ann, Create("rookie"))) << "nor for another tournament";
    EXPECT_EQ(Stored(FixturesPath(id))["ticketCancelClaimed"], Json::array({ann.Uid()}));
}

}  // namespace
