/*
 * Plays the tournament screens against a server whose data lies in the test's own profile folder.
 * The tests act on two sides: they touch the screen as the player, and they run operator commands
 * that create, cancel or rewrite records behind the game's back. Time passes between the two so
 * that the game can take in the change, and then the screen, the purse and the stored records are
 * compared. Since that folder outlives a session, a test can end the game midway, launch it again
 * and see what was kept.
 */
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"
#include "server/admin/admin.h"
#include "services/backend.h"
#include "support/store_test.h"

namespace game {
namespace {

class TournamentScreen : public support::StoreTest {
protected:
    // Seconds from the creation of a tournament to its first round, here 50 minutes. Tests skip
    // the clock by this much to reach the round.
    static constexpr int LEAD = 3000;

    void SetUp() override {
        StoreTest::SetUp();
        Deck().AddCoins(5000);
        Deck().AddCash(100);
        Preferences::SetInt(TournamentsDataManager::NEW_TO_TOURNAMENTS, 1);
    }

    // Works on the server's folder directly, so it also answers while no game session is running.
    std::string Admin(const std::vector<std::string>& words) {
        return server::RunAdminCommand({.dataFolder = profile / "server"}, words);
    }

    std::string Create(const std::string& kind) {
        return Admin({"create-tournament", kind, std::to_string(LEAD), "in-order"});
    }

    void Open() {
        Menu().OpenTournaments();
        Menu().CloseLoginMesssage();
        RunFor(1);
    }

    /// A rookie cup that the player entered and the operator then cancelled, its details open on its ticket.
    std::string CancelledAfterRegistering() {
        const std::string id = Create("rookie");
        Open();
        Touch(id + "/register");
        Admin({"cancel-tournament", id});
        Menu().OpenTournmentDetails(id);
        RunFor(2);
        return id;
    }

    // TryFind is used because a missing row is an ordinary answer here, not a failure.
    static bool Lists(const std::string& id) { return bool(Menu().node->TryFind("listPage/" + id)); }
    static std::array<int, 3> Purse() { return {Deck().Coins, Deck().Cash, Deck().ticketData.bronzeTickets}; }
};

TEST_F(TournamentScreen, ARefusedRegistrationGivesBackWhateverWasPaid) {
    for (UserPlayerCard* card : Deck().MyStartingXi) ++card->properties.currentLevel;
    // The bronze cup costs a ticket. It is granted before the purse is noted, so that the refusal
    // has something to give back.
    TournamentTicketSyncManager::Instance->GrantTickets(1, 0, 0);
    Open();
    const auto before = Purse();

    for (const char* kind : {"rookie", "club", "bronze"}) {
        // The list still says that it is open.
        const std::string id = Create(kind), path = tournament::RecordPath(id);
        // The open record is copied before the cancelling and put back after it. The list then
        // offers a tournament that the server will refuse.
        const std::string open = Admin({"get", path});
        Admin({"cancel-tournament", id});
        Admin({"set", path, open});
        RunFor(1);

        // The count runs on through all three kinds, so it is noted afresh each time. One more
        // click proves that the touch reached the registration and was not stopped earlier.
        const int clicks = Reported("Tournament_Register_Click");
        Touch(id + "/register");
        RunFor(1);
        EXPECT_EQ(Reported("Tournament_Register_Click"), clicks + 1) << kind;
        EXPECT_TRUE(CanTap("leagues/gold")) << kind;
        EXPECT_EQ(Purse(), before) << kind;
    }
    // A refused entry does not count as a tournament played.
    EXPECT_EQ(Deck().TournamentsPlayedInLeague[0], 0);
}

// A broken server could list any number; a day of them is a few hundred.
TEST_F(TournamentScreen, TheListKeepsAsManyAsAnHonestServerCouldList) {
    // One real record is copied under 2000 ids, so that each entry can be read and only their
    // number is unusual.
    const Json record = ParseJson(Admin({"get", tournament::RecordPath(Create("rookie"))})).value();
    Json list = Json::object();
    for (int each = 0; each < 2000; ++each) {
        const std::string id = fmt::format("T{}", 100'000 + each);
        (list[id] = record)["tournamentId"] = id;
    }
    Admin({"set", tournament::LIST_PATH, JsonText(list)});
    Open();
    int listed = 0;
    for (const auto& [id, each] : list.items()) listed += Lists(id);
    // The bounds are loose on purpose: a few hundred must fit, but not all 2000.
    EXPECT_GE(listed, 200);
    EXPECT_LT(listed, 2000);
}

TEST_F(TournamentScreen, ASecondTournamentAtTheSameTimeIsQueriedFirst) {
    // Both get the same lead and are made one after the other, so their first rounds fall
    // together.
    const std::string first = Create("rookie"), second = Create("bronze");
    Open();
    Touch(first + "/register");
    Touch(second + "/register");
    EXPECT_TRUE(Shows("sameTime"));
    PressBack();
    // Backing out of the question settles nothing, so the second touch asks it again. Only after
    // the yes is the missing ticket noticed.
    Touch(second + "/register");
    Tap("sameTime/accept");
    EXPECT_TRUE(Shows("notEnoughTickets"));
    PressBack();

    TournamentTicketSyncManager::Instance->GrantTickets(2, 0, 0);
    Touch(second + "/register");
    Tap("sameTime/accept");
    EXPECT_EQ(TextOf("leagues/bronze/tickets"), "1");
    EXPECT_TRUE(Shows(second + "/registered"));
    // The rookie and the bronze cup both count in the first slot, and the try that failed for want
    // of a ticket adds nothing.
    EXPECT_EQ(Deck().TournamentsPlayedInLeague[0], 2);
}

TEST_F(TournamentScreen, TheListFollowsTheLeagueTheFilterAndTheServer) {
    const std::string suits = Create("rookie"), tooStrong = Create("rookie"), silver = Create("silver");
    // Only this one field is rewritten, so the two rookie cups differ in the strength they ask
    // for. The stronger one is listed all the same and turns the player away when touched.
    Admin({"set", tournament::RecordPath(tooStrong) + "/minStrength", "30"});
    Open();
    EXPECT_TRUE(Lists(suits) && Lists(tooStrong) && !Lists(silver));
    Touch(tooStrong + "/register");
    EXPECT_TRUE(Shows("message"));
    PressBack();

    Tap("filters/eligible");
    PressBack();
    Open();
    EXPECT_TRUE(Lists(suits) && !Lists(tooStrong)) << "the filter is remembered";
    // The filter for eligible cups is still on, and it hides the silver cup until all are shown.
    Tap("leagues/silver");
    EXPECT_TRUE(Shows("noneSuit"));
    Tap("filters/all");
    Touch(silver + "/register");
    EXPECT_TRUE(Shows("tournamentCardShop")) << "a new squad has no epic card";
    PressBack();

    Admin({"set", tournament::FixturesPath(suits), "null"});
    Menu().ResetUiState();
    Menu().OpenTournmentDetails(suits);
    RunFor(1);
    EXPECT_TRUE(CanTap("leagues/gold")) << "fixtures that cannot be read lead back to the list";

    // The list is emptied while the screen is open. One second is enough for the rows to go,
    // without opening the screen again.
    Admin({"set", tournament::LIST_PATH, "null"});
    RunFor(1);
    EXPECT_TRUE(!Lists(suits) && Shows("comingSoon"));
}

TEST_F(TournamentScreen, TheBannerGivesUpAfterTwoMinutes) {
    Menu().OpenTournamentRoundReady("T1");
    RunFor(60);
    Menu().OpenTournamentRoundReady("T2");
    // The second banner starts its own two minutes. By now 179 seconds have passed since the first
    // one but only 119 since the second, so T2 is still up, and two more seconds end it.
    RunFor(119);
    EXPECT_EQ(TextOf("roundBanner/code"), "T2");
    RunFor(2);
    EXPECT_FALSE(Shows("roundBanner"));
}

// The game is closed once it has sent its claim, and the server takes it; the answer is never heard.
TEST_F(TournamentScreen, AClaimWhoseAnswerWasLostIsOfferedAgainAndGrantedOnce) {
    const std::string id = CancelledAfterRegistering();
    const int before = Deck().ticketData.bronzeTickets;
    // Reads the fixtures from the server at each call, so that it shows the claims as they stand
    // at that moment.
    const auto claimed = [&] {
        return FromJsonText<tournament::Fixtures>(Admin({"get", tournament::FixturesPath(id)}))
            .value()
            .ticketCancelClaimed;
    };
    TapAt(OnScreen("ticketBack/claim")->rect.Center());
    // No time is run between the tap and this line, so the game has no chance to handle the
    // answer.
    session.reset();
    ASSERT_EQ(claimed().size(), 1u);

    Launch();
    CloseGreetings();
    Menu().OpenTournmentDetails(id);
    RunFor(2);
    Tap("ticketBack/claim");
    EXPECT_TRUE(RunUntil([&] { return Deck().ticketData.bronzeTickets == before + 1; }));
    EXPECT_FALSE(CanTap("ticketBack/claim"));

    // Another yes to the same claim grants nothing, on this run or the next.
    int grants = 0;
    // The button is gone, so the claim is sent straight to the server. The first callback would
    // run on a grant and must stay silent.
    tournament_screens::Claim(
        tournament::CLAIM_TICKET, id, [&] { ++grants; }, [](const Task<std::string>&) {});
    RunFor(2);
    ComeBackAfter(0.01);
    CloseGreetings();
    Menu().OpenTournmentDetails(id);
    RunFor(2);
    EXPECT_FALSE(CanTap("ticketBack/claim"));
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(Deck().ticketData.bronzeTickets, before + 1);
    // The repeated claim was not written down a second time either.
    EXPECT_EQ(claimed().size(), 1u);
}

TEST_F(TournamentScreen, AClaimSaysWhenItIsTakenAndAgainWhenItsTicketIsWritten) {
    CancelledAfterRegistering();
    const int before = Deck().ticketData.bronzeTickets;
    SetLogEnabled(true);
    // Capturing starts before the tap, or the first message could be missed. It is ended before
    // the assertion below, so that a failure does not leave the error stream captured.
    testing::internal::CaptureStderr();
    Tap("ticketBack/claim");
    const bool written = RunUntil([&] { return Deck().ticketData.bronzeTickets == before + 1; });
    RunFor(1);
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(written);
    const size_t taken = logged.find("ticket claim success!"), added = logged.find("ticket add success!");
    // This must hold before the search goes on: npos + 1 wraps to 0 and would search from the
    // start again. A missing first message needs no check of its own, since npos is never less
    // than a found position.
    ASSERT_NE(added, std::string::npos) << logged;
    EXPECT_LT(taken, added);
    EXPECT_EQ(logged.find("ticket add success!", added + 1), std::string::npos);
}

// The answer came and the ticket went into the ticket ledger, but the game was cut off before the save
// could mark the claim as granted.
TEST_F(TournamentScreen, AClaimCutOffBetweenItsTicketAndItsMarkGrantsOneTicket) {
    const std::string id = CancelledAfterRegistering();
    const int before = Deck().ticketData.bronzeTickets;
    TapAt(OnScreen("ticketBack/claim")->rect.Center());
    // The claim is already noted in the deck before the answer comes. That note is what lets the
    // next run finish the work.
    ASSERT_EQ(Deck().tournamentClaims.size(), 1u);
    ASSERT_FALSE(Deck().tournamentClaims[0].isGranted) << "the answer is still to come";
    // Left held on purpose: the game is gone before the save that it holds back is written.
    new UserDeckManager::HeldSaves(Deck());
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::any_of(Deck().tournamentClaims, &TournamentClaim::isGranted); }));
    session.reset();

    // The save that is read now knows the claim but not its mark, so the game has to settle it
    // without a new tap and without paying twice.
    Launch();
    CloseGreetings();
    Menu().OpenTournmentDetails(id);
    RunFor(2);
    EXPECT_FALSE(CanTap("ticketBack/claim"));
    // If the button is wrongly there, it is pressed, so that a second grant would show in the
    // count below.
    if (CanTap("ticketBack/claim")) Tap("ticketBack/claim");
    EXPECT_TRUE(RunUntil([&] { return Deck().ticketData.bronzeTickets > before; }, 30));
    // Time for a late second ticket to turn up before the count is compared.
    RunFor(12);
    EXPECT_EQ(Deck().ticketData.bronzeTickets, before + 1);
}

// The operator has moved the server's clock on, and the device's has stayed behind.
TEST_F(TournamentScreen, TheWaitForARoundIsCountedOnTheServersClock) {
    const std::string id = Create("rookie");
    Open();
    Touch(id + "/register");
    // The draw is made, and the first round opens in a quarter of a minute.
    Admin({"advance-clock", std::to_string(LEAD - 15)});
    // The device's clock gains nothing here, so the 2985 seconds exist on the server alone. By the
    // device's clock the wait would still be close to 50 minutes, not under one.
    ComeBackAfter(0);
    CloseGreetings();
    Menu().OpenTournmentDetails(id);
    RunFor(2);
    EXPECT_TRUE(TextOf("myRound1/starting").starts_with("starting in 0m ")) << TextOf("myRound1/starting");
}

/// The user has entered a match against a bot, and the game has not started it.
class EnteredFixture : public TournamentScreen {
protected:
    void SetUp() override {
        TournamentScreen::SetUp();
        id = Create("rookie");
        Open();
        Touch(id + "/register");
        // Brings the clock to the first round, and the second that follows lets the game notice
        // it.
        WallClock().Skip(TimeSpan::FromSeconds(LEAD));
        RunFor(1);
        // The call goes straight to the server instead of through the round banner, so the banner
        // is still there for a test to answer. It counts on the user being side A of match R0.
        services::TheBackend().Call(tournament::SET_READY,
                                    {{"tournamentId", id}, {"matchName", "R0"}, {"playerSide", "A"}});
        RunFor(1);
    }

    MatchData Stored() {
        return FromJsonText<MatchData>(Admin({"get", tournament::FixturesPath(id) + "/Round1/R0"})).value();
    }

    std::string id;
};

TEST_F(EnteredFixture, ComingBackAfterTheWindowConcedesItToTheBot) {
    ComeBackAfter(0.1);
    CloseGreetings();
    Menu().OpenTournmentDetails(id);
    RunFor(2);
    EXPECT_EQ(TextOf("myRound1/starting"), "Disconnected in gameplay!");
    // The user is side A, so a win for B is the bot's.
    EXPECT_EQ(Stored().winner, "B");
}

TEST_F(EnteredFixture, StayingAwayFromTheMatchmakingConcedesItToTheBot) {
    Tap("roundBanner/yes");
    RunFor(1);
    ASSERT_FALSE(UiManager::Find()) << "a match that is being played is taken up at once";
    session->SetMinimised(true);
    WallClock().Skip(TimeSpan::FromSeconds(11));
    session->SetMinimised(false);
    // Noted after the match was entered, so the comparison shows that conceding neither costs nor
    // pays coins.
    const int purse = Deck().Coins;
    RunFor(15);
    EXPECT_EQ(Stored().playerAscore, tournament::DISCONNECTED);
    EXPECT_TRUE(OnScreen("failure/reason"));
    EXPECT_EQ(Deck().Coins, purse);
}

TEST_F(EnteredFixture, TheSampleResultPageCanWinIt) {
    // The result page has no tournament of its own, so the deck must be told of the match before
    // the scene is loaded.
    Deck().EnteringTournamentGame(id, "Round1", id + "-R0", 0, Stored().playerB, 0);
    Scenes::Load("SampleResultPage");
    RunFor(1);
    // The text is read before the win is tapped, because the page may be gone afterwards. The
    // stored scores must then match what it had promised.
    const std::string scores = TextOf("scores");
    Tap("tournamentWin");
    RunFor(2);
    EXPECT_EQ(scores, Stored().playerAscore + " BEATS " + Stored().playerBscore);
    EXPECT_TRUE(Shows("mySemis"));
}

}  // namespace
}  // namespace game
