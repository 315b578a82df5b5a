// The loader scene against a real server, up to a main menu that is only an empty scene.

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/records/data/preference_keys.h"
#include "game/records/data/save_file.h"
#include "game/records/scene_names.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "server/admin/admin.h"
#include "server/server.h"
#include "services/backend.h"
#include "services/phone/phone.h"
#include "services/services.h"
#include "support/ui_test.h"

namespace game {
namespace {

// Reads Instance at each call, so a relaunch between two uses does no harm.
UserDeckManager& Deck() {
    return *UserDeckManager::Instance;
}

// Plays the start-up on up to two devices against one real server. The folders profile and
// otherDevice each hold a device's own files, and data holds the server's. Launch builds the
// services and the engine anew on one of the device folders, while the server runs on, so a test
// can quit, change what is stored on either side, and launch again to see what the game makes of
// it.
class StartUp : public support::UiTest {
protected:
    StartUp() {
        SetLogEnabled(false);
        StartServer();
    }
    // The engine belongs to the base class, so it would outlive this class's members, the services
    // among them. Quitting here takes it down first.
    ~StartUp() override { Quit(); }

    // The first call starts from the default port and remembers the address the server really got.
    // A later call therefore listens on the same port, and a game that is already running finds
    // the server again, with the same data folder behind it.
    void StartServer() {
        server.emplace(server::Settings{data.GetPath()}, wire::ListenOptions{.port = address.port});
        address = server->Address();
    }

    // Takes things down in the reverse of the order in which Launch builds them. The server and
    // the device's files stay as they are.
    void Quit() {
        engine.reset();
        online.reset();
    }

    void Launch(const TempFolder& device) {
        Quit();
        // Looks at the server afresh each time it is called, so a test may stop or restart it
        // under a running game. With no server it reports that nothing was done, which the game
        // experiences as silence.
        const auto serve = [this] { return server && !servedByTest && server->Serve(); };
        online.emplace(services::Services::Options{device.GetPath(), address, serve});
        engine.emplace(device.GetPath());
        services::RestartPhone();
        // The version that the update gate compares with the server's minimum. It has to be set
        // before the loader scene starts.
        Application::version = "1.3.8";
        Scenes::Register(std::string(scenes::LOADER), BuildLoaderScene);
        Scenes::Register(std::string(scenes::MAIN_MENU), [] {});
        // The main menu is an empty scene here, so this listener closes the loader once that scene
        // has loaded.
        Scenes::loaded.Add(&watcher, [](const std::string& scene) {
            if (scene == scenes::MAIN_MENU) MainLoaderUIManager::Instance->CloseLoaderUi();
        });
        Scenes::Load(scenes::LOADER);
        // These two seconds count towards the loader's time-out, so tests that wait for it must
        // add them to their own.
        RunFor(2);
    }

    void Launch() { Launch(profile); }

    // Pumps the services ahead of the frame, so that answers which have arrived are dealt with
    // before the game moves on.
    void RunFrame() override {
        online->Pump();
        UiTest::RunFrame();
    }

    void TapAndWait(const std::string& ids) {
        Tap(ids);
        RunFor(2);
    }

    // The name field takes the typing without a tap; the password field needs one. The password is
    // the same each time, so an account made with "create" can later be opened with "signIn".
    void LogIn(const std::string& name, const char* button) {
        RunFor(SETTLING_TIME);
        Type(name);
        Tap("body/password");
        Type("long-hop");
        TapAndWait(button);
    }

    void MoveToAccount(const std::string& name, const char* button) {
        FacebookController::Instance->LoginFromSettings();
        LogIn(name, button);
    }

    /// What the first run does in the menu, and then some play.
    void Play(int coins, int bronzeTickets = 0) {
        CardBankManager& bank = *CardBankManager::Instance;
        for (PlayerCard* card : bank.PickStartingEleven("IND")) Deck().AddPlayerCardToDeck(card, 1);
        Deck().AddBatCardToDeck(bank.initialBatCard, 1);
        Deck().AddHelmetCardToDeck(bank.initialHelmetCard, 1);
        Deck().AddJerseyCardToDeck(bank.initialJerseyCard, 1);
        Deck().SetUpInitialItems();
        Preferences::SetInt(GameData::PLAYER_PRESENT, 1);
        Deck().ChangeNickName("GUEST_1");
        Deck().AddCoins(coins);
        TournamentTicketSyncManager::Instance->AddTournamentTickets(bronzeTickets, 0, 0);
        // Gives the coins and tickets time to reach the server, where the tests look for them.
        RunFor(1);
    }

    /// Returns the user id.
    std::string PlayAsGuest(const TempFolder& device, int coins, int bronzeTickets = 0) {
        Launch(device);
        TapAndWait("login/guest");
        Play(coins, bronzeTickets);
        return BackendManager2::GetUserID();
    }

    /// A social account "Asha" with a save of 900 coins and 9 tickets, last played on another device.
    std::string AccountFromOtherDevice() {
        Launch(otherDevice);
        Tap("login/facebook");
        LogIn("Asha", "create");
        Play(900, 9);
        return BackendManager2::GetUserID();
    }

    static int Reported(std::string_view name) {
        return std::ranges::count(services::ThePhone().analytics.Latest(), name, &services::Report::name);
    }

    // Both conditions are needed, because the loader can lie over the main menu, as it does when
    // an account is changed from there.
    static bool IsPlaying() {
        return Scenes::CurrentName() == scenes::MAIN_MENU && !MainLoaderUIManager::Instance->IsShown();
    }

    // Reads the server's own tree, past the game and its services, so it shows what was really
    // stored. A path that holds nothing gives null. The server must be running.
    Json Stored(const std::string& path) { return server->GetHub().tree.Get(path); }
    Json StoredCoins(const std::string& uid) { return Stored("users3/" + uid + "/privateData/coins"); }
    Json StoredTickets(const std::string& uid) {
        return Stored("UserTourneyTicketData/" + uid + "/currentTickets/bronzeTickets");
    }
    // Works on the server's data folder and returns what the command printed.
    std::string Admin(const std::vector<std::string>& words) {
        return server::RunAdminCommand({data.GetPath()}, words);
    }

    Tracked watcher;
    /// The test then gives the server its turns itself, between the game's frames.
    bool servedByTest = false;
    TempFolder data;
    TempFolder otherDevice;
    wire::Url address;
    std::optional<server::Server> server;
    std::optional<services::Services> online;
};

// Comparing as text would put 1.10.0 before 1.9.9; by numbers it is the newer. A missing last part
// counts as zero, so 1.4 equals 1.4.0, and a text that is no version gives no answer at all.
TEST(Versions, AreComparedNumberByNumber) {
    EXPECT_EQ(IsOlderVersion("1.3.8", "1.3.9"), true);
    EXPECT_EQ(IsOlderVersion("1.3.10", "1.4.0"), true);
    EXPECT_EQ(IsOlderVersion("1.10.0", "1.9.9"), false);
    EXPECT_EQ(IsOlderVersion("1.4", "1.4.0"), false);
    EXPECT_EQ(IsOlderVersion("1.3.8", "soon"), std::nullopt);
}

// With nothing stored, whatever is given replaces it, even another empty id. A stored id stays
// when the given one is the same or empty.
TEST(AppleIds, AStoredOneGivesWayOnlyToAnotherThatIsNotEmpty) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "apple-1", true},         {"", "", true},         {"apple-1", "apple-2", true},
        {"apple-1", "apple-1", false}, {"apple-1", "", false},
    };
    for (const auto& [stored, given, replaces] : cases)
        EXPECT_EQ(ReplacesStoredAppleId(stored, given), replaces) << stored << " / " << given;
}

// The first link is wrapped by GetDynamicLink, the second is bare with a slash at its end, and the
// third has no joinroom part, so it names no room.
TEST(Invitations, NameTheirRoomWrappedOrNot) {
    EXPECT_EQ(RoomIdInLink(BackendManager2::GetDynamicLink("335926")), "335926");
    EXPECT_EQ(RoomIdInLink("joinroom=335926/"), "335926");
    EXPECT_EQ(RoomIdInLink("https://cricket.example/joingame="), "");
}

TEST_F(StartUp, ASaveComesBackWholeAndTheLocalCopyWins) {
    const std::string uid = PlayAsGuest(profile, 700, 2);
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(StoredCoins(uid), 700);
    EXPECT_EQ(Deck().myCountryCode, "IN");
    const UserPlayerCardSaveDataV2 before = UserSaveLoadManager::Instance->ConvertSaveDataToObject();

    Quit();
    // Makes the two copies differ while the game is closed. Finding 700 coins after the launch,
    // not 1, shows that the local file was used.
    Admin({"set", "users3/" + uid + "/privateData/coins", "1"});
    Launch();
    ASSERT_TRUE(IsPlaying());
    const UserPlayerCardSaveDataV2 after = UserSaveLoadManager::Instance->ConvertSaveDataToObject();
    EXPECT_EQ(ToJsonText(after.publicData), ToJsonText(before.publicData));
    EXPECT_EQ(ToJsonText(after.privateData.allCardData), ToJsonText(before.privateData.allCardData));
    EXPECT_EQ(Deck().Coins, 700);
    EXPECT_EQ(Deck().ticketData.bronzeTickets, 2);
}

TEST_F(StartUp, APausedPlayerShowsOfflineAndOnlineAgainWhenTheAppComesBack) {
    const std::string uid = PlayAsGuest(profile, 700);
    Deck().isFtue1_Complete = Deck().isFtueComplete = true;
    // Together with the two flags above, this makes the next launch treat the player as one who
    // has finished the first run.
    Preferences::SetInt(GameData::PLAYER_PRESENT, GameData::PAST_FIRST_RUN);
    Deck().SaveData();
    Launch();
    ASSERT_TRUE(IsPlaying());
    const auto online = [&] { return Stored("users3/" + uid + "/onlineData/isOnline"); };
    World::TellPaused(true);
    RunFor(1);
    EXPECT_EQ(online(), false);
    World::TellPaused(false);
    RunFor(1);
    EXPECT_EQ(online(), true);
}

TEST_F(StartUp, ALostOrDamagedSaveIsOfferedFromOnlineAndNeverOverwritesIt) {
    const std::string uid = PlayAsGuest(profile, 700, 2);
    const Path save = SaveFilePath();
    // A missing file leads straight to the offer. A damaged one first ends in the time-out panel
    // and needs another login to get there.
    for (const bool isDamaged : {false, true}) {
        Quit();
        // Both arms of the conditional must be void, hence the cast.
        isDamaged ? void(WriteFile(save, "junk")) : RemoveFile(save);
        Launch();
        if (isDamaged) {
            Tap("timeOut/panel/body/ok");
            TapAndWait("login/guest");
        }
        // Checked before the choice is made: a game without its save must not have sent its empty
        // state over the 700 coins.
        EXPECT_EQ(StoredCoins(uid), 700);
        TapAndWait("body/online");
        ASSERT_TRUE(IsPlaying());
        EXPECT_EQ(Deck().Coins, 700);
        EXPECT_EQ(ReadSaveFile().value().privateData.coins, 700);
    }

    Quit();
    RemoveFile(save);
    Launch();
    TapAndWait("fresh");
    EXPECT_TRUE(Deck().startWithFtue);
    // Starting afresh clears the tickets online at once, while the old coins remain there for now.
    EXPECT_EQ(StoredTickets(uid), 0);
    EXPECT_EQ(StoredCoins(uid), 700);
}

TEST_F(StartUp, TheGatesStopOldVersionsAndBans) {
    const std::string uid = PlayAsGuest(profile, 700);
    const std::string device = BackendManager2::Instance->myDeviceId;

    // With "yes" the update is compulsory: neither the Escape key nor a minute's wait gets past
    // the panel, and it has no close button. With "no", below, closing it leads on into the game.
    Admin({"min-version", "1.3.9", "yes", "Fresh wickets!"});
    Launch();
    Press(Key::Escape);
    RunFor(60);
    EXPECT_EQ(TextOf("update/panel/body/message"), "Fresh wickets!");
    EXPECT_FALSE(CanTap("update/panel/close"));

    Admin({"min-version", "1.3.9", "no"});
    Launch();
    TapAndWait("update/panel/close");
    EXPECT_TRUE(IsPlaying());

    // A minimum equal to the running version lets the game through, so that the ban is what stops
    // it next. Banning the device or the user is enough by itself.
    Admin({"min-version", "1.3.8"});
    for (const std::string& banned : {device, uid}) {
        Admin({"ban", banned});
        Launch();
        EXPECT_TRUE(CanTap("banned/panel/body/quit"));
        Admin({"unban", banned});
    }
}

TEST_F(StartUp, ASilentServerTimesOutAndTheNextLoginFindsEverything) {
    PlayAsGuest(profile, 700);
    Quit();
    // The game now gets no answers at all, which is different from being refused.
    server.reset();
    Launch();
    // With the two seconds in Launch this makes 29, still without a message. Two more make 31, so
    // the limit lies between them.
    RunFor(27);
    EXPECT_FALSE(OnScreen("timeOut/panel/body/message"));
    RunFor(2);
    EXPECT_EQ(TextOf("timeOut/panel/body/message"), "Server timeout error, Try logging in again.");

    // The server has to be back before feedback is tapped, since the log is sent to it.
    StartServer();
    TapAndWait("feedback");
    RunFor(2);
    EXPECT_TRUE(Contains(Admin({"logs"}), "ERROR: LOADING TIME OUT ERROR"));
    while (CanTap("close")) Tap("close");
    Tap("timeOut/panel/body/ok");
    TapAndWait("login/guest");
    TapAndWait("body/online");
    EXPECT_EQ(Deck().Coins, 700);

    const DateTime before = BackendManager2::getServerDateTime();
    // The server's time must run on by the real clock, so stopping the game's time may not hold it
    // up.
    Time::SetScale(0);
    RunFor(10);
    EXPECT_NEAR((BackendManager2::getServerDateTime() - before).TotalSeconds(), 10, 1);
}

// Neither failure is shown at once: the loader waits, and the time-out's error path ends the attempt.
TEST_F(StartUp, ABackendThatLacksWhatItNeedsStopsTheStartUpUntilTheTimeOut) {
    WriteFile(profile / "settings.ini", "backend_dependencies = missing");
    Launch();
    // The error is reported and the first loading step is not, so the start-up stopped before it.
    // The message still waits for the time-out: it is absent at 27 seconds and there at 31.
    EXPECT_EQ(Reported("Loading_BackendDependencyError"), 1);
    EXPECT_EQ(Reported("Loading_1"), 0);
    RunFor(25);
    EXPECT_FALSE(OnScreen("timeOut/panel/body/message"));
    EXPECT_FALSE(CanTap("login/guest"));
    RunFor(4);
    EXPECT_EQ(TextOf("timeOut/panel/body/message"), "Server timeout error, Try logging in again.");
    TapAndWait("feedback");
    EXPECT_TRUE(Contains(Admin({"logs"}), "ERROR :Backend dependency issue"));
}

TEST_F(StartUp, ASocialNetworkThatFailsToStartTakesTheErrorPath) {
    WriteFile(profile / "settings.ini", "social_login_stand_in = fail_to_initialise");
    Launch();
    RunFor(2);
    // Step 6 is reached and step 7 is not. The message is already up four seconds in, so this
    // failure goes to the error path without waiting for the time limit.
    EXPECT_EQ(Reported("Loading_6"), 1);
    EXPECT_EQ(Reported("Loading_7"), 0);
    EXPECT_EQ(TextOf("timeOut/panel/body/message"), "Server timeout error, Try logging in again.");
    EXPECT_EQ(Reported("Loading_TimeOutError"), 1);
    TapAndWait("feedback");
    EXPECT_TRUE(Contains(Admin({"logs"}), "ERROR :Facebook initilaise issue"));
}

TEST_F(StartUp, WithoutANetworkItWaitsForTheRetry) {
    WriteFile(profile / "settings.ini", "network = offline");
    Launch();
    // A minute is well beyond the loader's time limit, and retry must still be there to tap.
    RunFor(60);
    Settings::Set("network", "online");
    TapAndWait("retry");
    EXPECT_TRUE(CanTap("login/guest"));
}

TEST_F(StartUp, ANewerCatalogueCountsOnlyOnceItIsOnDisk) {
    PlayAsGuest(profile, 700);
    const float shipped = BackendManager2::Instance->onlineDataVersion;
    const auto firstName = [] {
        return BackendManager2::Instance->allDataPack.myPlayerCardPack.playerCards.at(0).name;
    };
    // Copied first, because setting InitCardData below replaces everything under it, this pack
    // included.
    Json catalogue = Stored("InitCardData/allDataPack");
    catalogue["myPlayerCardPack"]["playerCards"][0]["name"] = "NEW SIGNING";

    Admin({"set", "InitCardData", R"({"version":50})"});
    Launch();
    ASSERT_TRUE(IsPlaying());
    // The server announces version 50 but has no pack to go with it. The game must keep its old
    // version number, or it would take itself to be up to date without the new cards.
    EXPECT_EQ(BackendManager2::Instance->onlineDataVersion, shipped);
    EXPECT_NE(Deck().currentDataPackVersion, 50);

    Admin({"set", "InitCardData/allDataPack", JsonText(catalogue)});
    Launch();
    EXPECT_EQ(firstName(), "NEW SIGNING");

    // With the pack gone from the server again, the new name can come only from the copy that the
    // last launch put on disk.
    Admin({"set", "InitCardData/allDataPack", "null"});
    Launch();
    EXPECT_EQ(firstName(), "NEW SIGNING");
    EXPECT_EQ(BackendManager2::Instance->onlineDataVersion, 50);
}

TEST_F(StartUp, AGuestMovesToANewAccountWithEverything) {
    const std::string guest = PlayAsGuest(profile, 700, 2);
    // The account is new and has no game of its own, so nothing needs to be chosen and the guest's
    // game moves over directly.
    MoveToAccount("Asha", "create");
    ASSERT_TRUE(IsPlaying());
    const std::string account = BackendManager2::GetUserID();
    EXPECT_EQ(StoredCoins(account), 700);
    EXPECT_EQ(StoredTickets(account), 2);
    // The guest's records must be gone afterwards, or the same game would exist twice.
    EXPECT_TRUE(Stored("users3/" + guest).is_null());
    EXPECT_TRUE(StoredTickets(guest).is_null());

    Launch();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Deck().NickName, "Asha");
}

TEST_F(StartUp, NeitherGameIsTouchedUntilOneIsChosen) {
    const std::string account = AccountFromOtherDevice();
    const std::string guest = PlayAsGuest(profile, 700, 2);
    MoveToAccount("Asha", "signIn");
    EXPECT_EQ(TextOf("online/coins/amount"), "900");
    EXPECT_EQ(TextOf("current/coins/amount"), "700");

    // Launches in the middle of the choice, with both games on offer, and expects each to be as it
    // was.
    Launch();
    EXPECT_EQ(StoredCoins(account), 900);
    EXPECT_EQ(StoredCoins(guest), 700);
}

// The link names the device that last signed the account in. One that names none is broken, and stops the
// launch; one that is gone names some other device, and logs this one out.
TEST_F(StartUp, ASocialLaunchWithABrokenLinkGoesNoFurtherAndWithNoneLogsOut) {
    AccountFromOtherDevice();
    // The access token is part of the path, so it is read while the game still runs.
    const std::string link = "facebookLink3/" + FacebookController::GetAccessToekn();
    Quit();
    Admin({"set", link, "\"\""});
    Launch(otherDevice);
    RunFor(30);
    EXPECT_FALSE(OnScreen("loggedOut/panel/body/message"));
    EXPECT_FALSE(IsPlaying());
    RunFor(20);
    EXPECT_EQ(TextOf("timeOut/panel/body/message"), "Server timeout error, Try logging in again.");
    TapAndWait("feedback");
    EXPECT_TRUE(Contains(Admin({"logs"}), "ERROR :FB Login On Launch error with database link"));

    while (CanTap("close")) Tap("close");
    Tap("timeOut/panel/body/ok");
    // Signing in again gives the account a working link, so that the second half starts from a
    // sound state.
    Tap("login/facebook");
    LogIn("Asha", "signIn");
    TapAndWait("body/online");
    ASSERT_TRUE(IsPlaying());
    Quit();
    // Setting null removes the link altogether, and this launch must end in the logged-out panel.
    Admin({"set", link, "null"});
    Launch(otherDevice);
    EXPECT_EQ(TextOf("loggedOut/panel/body/message"), "You have been logged out from Facebook");
}

class AccountChoice : public StartUp,
                      public testing::WithParamInterface<std::tuple<std::string, int, int>> {};

// Keeping "online" leaves 900 coins and 9 tickets, and keeping "current" leaves 700 and 2. The
// kept side's tickets replace the other's and are not added to them. Whichever side is kept, it
// ends up under the account's id, and the guest's record goes.
TEST_P(AccountChoice, KeepsThatGameAndTakesTheAccountOver) {
    const auto [side, coins, tickets] = GetParam();
    const std::string account = AccountFromOtherDevice();
    const std::string guest = PlayAsGuest(profile, 700, 2);
    MoveToAccount("Asha", "signIn");
    TapAndWait(side + "/keep");
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(StoredCoins(account), coins);
    EXPECT_EQ(ReadSaveFile().value().privateData.coins, coins);
    EXPECT_EQ(StoredTickets(account), tickets);
    EXPECT_EQ(Deck().ticketData.bronzeTickets, tickets);
    EXPECT_TRUE(Stored("users3/" + guest).is_null());
    EXPECT_FALSE(Admin({"moves", account}).empty());

    // The account was last signed in on the first device, so this one finds itself logged out, and
    // it must not write its older game over the kept one.
    Launch(otherDevice);
    EXPECT_EQ(TextOf("loggedOut/panel/body/message"), "You have been logged out from Facebook");
    EXPECT_EQ(StoredCoins(account), coins);

    // Having taken the account back, that device must believe the next push that says it has lost it.
    Tap("loggedOut/panel/body/ok");
    Tap("login/facebook");
    LogIn("Asha", "signIn");
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(Deck().Coins, coins);
    BackendManager2::Instance->LogoutFromMessage(FacebookController::GetAccessToekn());
    EXPECT_FALSE(IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Sides, AccountChoice,
                         testing::Values(std::tuple("online", 900, 9), std::tuple("current", 700, 2)));

TEST_F(StartUp, AMoveThatFailsLeavesTheGuestPlaying) {
    const std::string account = AccountFromOtherDevice();
    const std::string guest = PlayAsGuest(profile, 700);
    // In a match elsewhere; and then, with a save that cannot be read, which is found only after signing in.
    for (const char* document :
         {R"({"onlineData":{"isOnline":true,"isBusy":true}})", R"({"privateData":{"coins":"x"}})"}) {
        // Replaces the account's whole record, so each round starts from just the document given.
        Admin({"set", "users3/" + account, document});
        MoveToAccount("Asha", "signIn");
        TapAndWait("loginFailed/panel/body/ok");
        ASSERT_TRUE(IsPlaying());
        EXPECT_FALSE(FacebookController::isFBLoggedIn());
        // Another coin shows that saving still goes to the guest's record after the failed move:
        // 701 in the first round and 702 in the second.
        Deck().AddCoins(1);
        RunFor(1);
        EXPECT_EQ(StoredCoins(guest), Deck().Coins);
    }
}

TEST_F(StartUp, AGrantIsPaidOnceThoughTheGameDiesBeforeItHearsThatItWasStored) {
    const std::string uid = PlayAsGuest(profile, 700, 2);
    // From here the services no longer give the server its turns, and it acts only when the loop
    // below calls Serve. That comes after the frame, so the loop can end with the grant stored and
    // the answer still unread.
    servedByTest = true;
    TournamentTicketSyncManager::Instance->GrantTickets(3, 0, 0);
    // Ends as soon as the 2 tickets and the grant of 3 are stored as 5. The bound of 1000 turns
    // keeps a grant that never arrives from hanging the test.
    for (int turn = 0; turn < 1000 && StoredTickets(uid) != 5; ++turn) {
        RunFrame();
        server->Serve();
    }
    ASSERT_EQ(StoredTickets(uid), 5);
    // Killed before its next frame, so the answer is never read.
    Quit();
    servedByTest = false;

    Launch();
    ASSERT_TRUE(IsPlaying());
    // Past the first retry.
    RunFor(12);
    // The game did not hear that the grant was stored and may send it again. The total must stay 5
    // and not become 8.
    EXPECT_EQ(StoredTickets(uid), 5);
    EXPECT_EQ(Deck().ticketData.bronzeTickets, 5);

    // A new grant must still count, so the one left over may not block or swallow it.
    TournamentTicketSyncManager::Instance->GrantTickets(1, 0, 0);
    RunFor(1);
    EXPECT_EQ(StoredTickets(uid), 6);
}

TEST_F(StartUp, AnAppleAccountIsReadBeforeItIsWrittenAndAddsTheTicketsUp) {
    for (const TempFolder* device : {&profile, &otherDevice})
        WriteFile(*device / "settings.ini", "platform = ios");
    Launch(otherDevice);
    Tap("login/apple");
    LogIn("Asha", "create");
    Play(900, 9);
    const std::string account = BackendManager2::GetUserID();

    PlayAsGuest(profile, 700, 2);
    // The main menu is empty here, so the test itself brings up the loader that the sign-in takes
    // place on.
    MainLoaderUIManager::Instance->ShowLoaderUi();
    BackendManager2::Instance->SignInWithApple(true);
    LogIn("Asha", "signIn");
    // Signing in alone must not have sent the guest's 700 coins to the account.
    EXPECT_EQ(StoredCoins(account), 900);
    TapAndWait("online/keep");
    EXPECT_EQ(Deck().Coins, 900);
    // Unlike the coins, which come from the kept side, the tickets of both games are added: 9 + 2
    // = 11.
    EXPECT_EQ(StoredTickets(account), 11);

    Admin({"revoke-apple", "Asha"});
    Launch();
    EXPECT_EQ(TextOf("loggedOut/panel/title"), "Apple Signout");
    // Without this key the device no longer counts as having a player.
    EXPECT_FALSE(Preferences::HasKey(GameData::PLAYER_PRESENT));
}

}  // namespace
}  // namespace game
