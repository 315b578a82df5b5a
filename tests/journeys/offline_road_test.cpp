// The offline set-up road on the real game, from the home's modes to the first ball: the teams and the fee,
// the overs, a stadium, the squad and Play. A player who never played the live game gets there too.
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "base/files.h"
#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

// Scene names as the game reports them to WaitForScene. The quick match and multiplayer names also
// serve as the --scene argument, which starts a test on that screen without walking the menus.
constexpr std::string_view QUICK_MATCH = "SceneTeamSel_QuickMatch";
constexpr std::string_view STADIUMS = "SceneStadiumSelection";
constexpr std::string_view SQUAD = "SceneSquadManagement";
constexpr std::string_view MULTIPLAYER = "SceneTeamSel_MultiplayerScore";

// The helpers chain: ReachSquadAtBangalore begins with ReachQuickMatch and ends on the squad
// screen, which is where PlayToFirstBall must begin. GoogleTest builds a new fixture for each
// test, so no profile or server record passes from one test to another.
class OfflineRoad : public testing::Test {
protected:
    /// From the offline title to the quick match, through the home's modes.
    static void ReachQuickMatch(Game& game) {
        StartFromTitle(game);
        game.Run(1);
        game.PressBack();
        game.Run(0.5f);
        game.Tap("PanelHome/modes");
        TapOn(game, "ODI Series");
        game.WaitForScene(QUICK_MATCH, 20);
        game.Run(1);
    }

    /// Swipes the stadium list leftwards until that stadium is on screen, and taps it.
    static void TapStadium(Game& game, std::string_view name) {
        // The search ends as soon as the name is found and gives up after eight swipes, so a name
        // that is not in the list cannot keep the loop going. Each swipe drags from x 900 to x
        // 500, and the two seconds after it let the list move before the next look.
        for (int swipe = 0; swipe < 8 && !game.Find(name); ++swipe) {
            game.Do("drag 900 250 500 250 0.4");
            game.Run(2);
        }
        TapOn(game, name);
    }

    /// From the offline title to the squad of a quick match at Bangalore, every setting as it first stands.
    static void ReachSquadAtBangalore(Game& game) {
        // No team, fee, overs or difficulty is touched on the way, so tests that use this road can
        // rely on the first team of each side.
        ReachQuickMatch(game);
        game.Tap("teams/next");
        game.Tap("settings/next");
        game.WaitForScene(STADIUMS);
        game.Run(1);
        TapStadium(game, "BANGALORE");
        game.Tap("page/next");
        game.WaitForScene(SQUAD, 10);
        game.Run(1);
    }

    /// From the squad to the first ball of the match.
    static void PlayToFirstBall(Game& game) {
        game.Tap("squad/play");
        game.WaitForScene("GameScene", 60);
        // The position is null while there is no ball to report, so the first one that is not null
        // marks the delivery. The long limit covers whatever the match shows before it.
        game.RunUntil([&] { return !game.Do("ball")["position"].is_null(); }, "the first ball", 90);
    }

    // Declared before the server because the server's own folder lies inside it: members are built
    // in this order and destroyed in reverse, so the folder outlasts the server.
    const base::TempFolder folder;
    const Server server{folder / "server"};
};

// Checks the whole road with choices made on every screen, where the other tests keep the
// defaults. The steps depend on each other: each screen opens from the one before, and the amounts
// expected later include what was paid earlier.
TEST_F(OfflineRoad, AVeteranSetsUpALeagueMatchAndPlaysIt) {
    {
        // Building the veteran creates the account and its save; quitting at once leaves the
        // profile on disk for the offline game below, which opens the same folder.
        Veteran(folder / "player", server).Quit();
    }
    Game game(folder / "player", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
    ReachQuickMatch(game);
    // The second team of the list, as the user's side names it first.
    EXPECT_EQ(game.TextOf("playerSide/name"), "AUSTRALIA");
    EXPECT_EQ(game.TextOf("playerSide/rank/value"), "90");
    EXPECT_EQ(game.TextOf("oppoSide/name"), "ENGLAND");
    EXPECT_EQ(game.TextOf("oppoSide/rank/value"), "88");
    game.Screenshot("offline_quick_match");

    game.Tap("playerSide/nextType");
    game.Tap("playerSide/nextType");
    game.Run(1);
    EXPECT_EQ(game.TextOf("playerSide/type"), "Premier League Cup");
    EXPECT_EQ(game.TextOf("playerSide/name"), "CHENNAI LIONS");
    game.Tap("teams/next");
    game.Run(0.5f);
    game.Screenshot("offline_match_fee");
    game.Tap("fee/coins");
    // Read after the fee was tapped, so this is what the payment left in the wallet.
    EXPECT_EQ(game.TextOf("settings/coins/amount"), "99500");
    // Seven is a ceiling and not the number of steps needed: once the button can no longer be
    // tapped the remaining turns do nothing, and the value must then stand at its top, 50.
    for (int step = 0; step < 7; ++step) {
        if (game.CanTap("overs/higher")) game.Tap("overs/higher");
    }
    game.Tap("difficulty/higher");
    EXPECT_EQ(game.TextOf("overs/value"), "50");
    EXPECT_EQ(game.TextOf("difficulty/value"), "HARD");
    game.Screenshot("offline_match_settings");
    game.Tap("settings/next");
    game.WaitForScene(STADIUMS);
    game.Run(1);
    EXPECT_EQ(game.TextOf("rentPrice/amount"), "5000");
    EXPECT_TRUE(game.CanTap("page/rentButton"));

    TapStadium(game, "BANGALORE");
    game.Screenshot("offline_stadiums");
    ASSERT_TRUE(game.CanTap("page/next"));
    game.Tap("page/next");
    // The wait below allows ten seconds, but the change of scene must take less than 2.5. A change
    // of four seconds therefore gets through the wait and fails the expectation after it, while
    // the rest of the test still runs.
    const double left = game.Time();
    game.WaitForScene(SQUAD, 10);
    EXPECT_LT(game.Time() - left, 2.5);
    game.Run(1);
    EXPECT_TRUE(game.Shows("PLAYING XI"));
    EXPECT_TRUE(game.TextOf("playerSquad/eleven/row/name").ends_with(" (C)"));
    game.Screenshot("offline_squad");
    PlayToFirstBall(game);
    EXPECT_EQ(game.Do("ui")["faults"], 0);
}

// The folder is new, so the game asks for a login before it shows the title. The guest button has
// to be tapped first, or the wait for the title inside the road would run out.
TEST_F(OfflineRoad, ANewPlayerWithoutCardsFieldsTheChosenSquads) {
    Game game(folder / "new", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
    game.Tap("login/guest", 60);
    ReachSquadAtBangalore(game);
    PlayToFirstBall(game);
    EXPECT_EQ(game.Do("ui")["faults"], 0);
}

// The road leaves the user's side as it first stands, which is Australia, and that is why the
// customise screen must name AUS.
TEST_F(OfflineRoad, TheCustomisedPlayerStandsInHisSidesShirtLetteredInItsColours) {
    Game game(folder / "shirt", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
    game.Tap("login/guest", 60);
    ReachSquadAtBangalore(game);
    game.Tap("playerSquad/eleven/row");
    game.Tap("options/customise");
    game.Run(1);
    EXPECT_EQ(game.TextOf("customise/teamId"), "AUS");
    game.Screenshot("offline_customise");
    EXPECT_EQ(game.Do("ui")["faults"], 0);
}

/// An unfinished quick match in the profile, as the game keeps it: enciphered under the state files'
/// password.
void LeaveSavedQuickMatch(const Path& profile) {
    using namespace base;
    // Holds no more than the version, the format and the two team types, which is enough for the
    // quick match screen to ask its question about a saved game.
    constexpr std::string_view STATE =
        R"(<?xml version="1.0"?><match_state><version>v216</version><match><format id="1">)"
        "<player_team_type>ODI</player_team_type><opponent_team_type>ODI</opponent_team_type>"
        "</format></match></match_state>";
    // The password is read from the game's own settings table, so the test follows the table if it
    // changes. The ASSERT macros return from the function they stand in, which is why this helper
    // has to be void.
    const std::optional<std::string> settings = ReadFile(ProgramFolder() / "assets/tables/settings.ini");
    ASSERT_TRUE(settings);
    // Every letter is followed by a zero byte, as UTF-16 little-endian text has it for plain
    // ASCII: "ab" becomes the four bytes 61 00 62 00. AES-128 takes a key of 16 bytes, so a
    // password of eight letters fills it exactly.
    std::string key;
    for (const std::string& line : Split(*settings, "\n")) {
        if (line.starts_with("xml_data_password"))
            for (const char letter : Trim(line.substr(line.find('=') + 1))) key += {letter, '\0'};
    }
    // CBC needs an initial vector besides the key, and the same bytes are given for both.
    const std::optional<std::string> secret = Encipher("AES-128-CBC", key, key, STATE);
    ASSERT_TRUE(secret);
    ASSERT_TRUE(WriteFile(profile / "match_state.xml", *secret));
}

TEST_F(OfflineRoad, TheBackKeyLeavesTheSavedMatchsQuestionWaitingForItsAnswer) {
    {
        Veteran(folder / "player", server).Quit();
    }
    // Must come after the veteran has quit and before the next game starts, since that game looks
    // for the saved match when its screen opens.
    LeaveSavedQuickMatch(folder / "player");
    Game game(folder / "player", server.GameOptions({"--scene", std::string(QUICK_MATCH)}));
    game.WaitForScene(QUICK_MATCH, 30);
    game.Run(1);
    // An ASSERT, because without the question on screen nothing below would test the back key.
    ASSERT_TRUE(game.CanTap("PanelSavedGamePopup/discard"));
    game.PressBack();
    game.Run(1);
    EXPECT_TRUE(game.IsIn(QUICK_MATCH));
    EXPECT_TRUE(game.CanTap("PanelSavedGamePopup/discard")) << "the question waits";
    // The screen behind must stay out of reach while the question is open, or the player could go
    // on without answering it.
    EXPECT_FALSE(game.CanTap("teams/next"));
    game.Screenshot("offline_saved_match_after_back");
    game.Tap("PanelSavedGamePopup/discard");
    game.Run(1);
    EXPECT_EQ(game.TextOf("playerSide/name"), "AUSTRALIA");
    // Answered, the key leaves the screen again.
    game.PressBack();
    game.WaitForScene(MENU, 20);
    EXPECT_EQ(game.Do("ui")["faults"], 0);
}

// Three games run one after another on the same profile: the first meets an empty wallet, the
// second visits the offline title, which fills it, and the third pays the fee. Changing their
// order would change what the wallet holds at each check.
TEST_F(OfflineRoad, TheMultiplayerScreenTakesTheLeagueFeeInCoinsOnlyWhileTheWalletHoldsIt) {
    {
        // A wallet that has never held tokens is short of every fee.
        Game game(folder / "new", server.GameOptions({"--scene", std::string(MULTIPLAYER)}));
        game.Tap("login/guest", 60);
        game.WaitForScene(MULTIPLAYER, 90);
        game.Run(1);
        game.Tap("teams/next");
        game.Tap("fee/play");
        game.Run(0.5f);
        for (const char* button : {"tokens/offline", "tokens/close"})
            EXPECT_TRUE(game.CanTap(button)) << button;
        // The older packs sell nothing, and show it.
        for (const char* button : {"tokens/packs/buy", "tokens/video"}) {
            // Found but not tappable: the button must be on screen and visibly out of use, so its
            // absence would fail here too.
            EXPECT_TRUE(game.Find(button)) << button;
            EXPECT_FALSE(game.CanTap(button)) << button;
        }
        game.Screenshot("offline_multiplayer_tokens");
        // The back key closes the tokens that stand over the fee first, and then the fee.
        game.PressBack();
        game.Run(0.5f);
        EXPECT_FALSE(game.Find("tokens/close"));
        EXPECT_TRUE(game.CanTap("fee/close"));
        game.PressBack();
        game.Run(0.5f);
        EXPECT_FALSE(game.Find("fee/close"));
        EXPECT_TRUE(game.CanTap("teams/next"));
        // The offline title fills the older wallet the first time.
        game.Quit();
    }
    {
        Game game(folder / "new", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
        StartFromTitle(game);
        game.Quit();
    }
    Game game(folder / "new", server.GameOptions({"--scene", std::string(MULTIPLAYER)}));
    game.WaitForScene(MULTIPLAYER, 90);
    game.Run(1);
    for (const char* button : {"teams/back", "playerSide/nextType", "playerSide/previousType", "teams/squad",
                               "teams/stadium", "teams/next"}) {
        EXPECT_TRUE(game.CanTap(button)) << button;
    }
    game.Screenshot("offline_multiplayer");
    game.Tap("teams/next");
    game.Run(0.5f);
    for (const char* button : {"fee/play", "fee/coins", "fee/close"})
        EXPECT_TRUE(game.CanTap(button)) << button;
    EXPECT_FALSE(game.CanTap("fee/video")) << "the video grants nothing, and shows it";
    game.Screenshot("offline_multiplayer_fee");

    // The amount is parsed as plain digits, and the check after the payment compares text with
    // text. A wallet of 2000 must read "1500" once the fee of 500 is paid.
    const int coins = base::ParseInt(game.TextOf("topBar/coins/amount")).value();
    ASSERT_GE(coins, 500);
    ASSERT_TRUE(game.CanTap("fee/coins")) << "500 coins pay the fee";
    game.Tap("fee/coins");
    EXPECT_EQ(game.TextOf("topBar/coins/amount"), std::to_string(coins - 500));
    EXPECT_FALSE(game.CanTap("fee/coins")) << "a fee is paid once";
    game.Tap("fee/close");
    game.Tap("teams/stadium");
    game.WaitForScene(STADIUMS);
    EXPECT_EQ(game.Do("ui")["faults"], 0);
}

// Takes the account's live record from the server before and after a full offline match and
// expects both to be equal, then looks in the local preferences for the traces the match should
// leave.
TEST_F(OfflineRoad, TheQuickMatchLeavesTheLiveRecordAsItWas) {
    std::string userId;
    {
        Veteran veteran(folder / "player", server);
        userId = veteran.userId;
        veteran.Quit();
    }
    // A field that is missing reads as -1, which keeps it apart from a real zero: a count that
    // first appears during the match, even as 0, makes the two readings differ.
    const auto liveRecord = [&] {
        const Json record = base::ParseJson(server.Admin({"get", "users3/" + userId})).value();
        return std::array{
            record["publicData"].value("totalMatches", -1), record["publicData"].value("totalWins", -1),
            record["onlineData"].value("trophies", -1), record["privateData"].value("coins", -1)};
    };
    const auto before = liveRecord();
    std::string theirTrophies;
    {
        Game game(folder / "player", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
        ReachSquadAtBangalore(game);
        PlayToFirstBall(game);
        Batter batter(game);
        PlayToResult({&batter});
        game.Run(5);
        game.Screenshot("offline_quick_match_result");
        EXPECT_FALSE(game.Find("result/player/bag")) << "no room's bag to win";
        EXPECT_EQ(game.TextOf("result/pot/amount"), "0") << "no room's coins either";
        theirTrophies = game.TextOf("result/opponent/trophies/amount");
        EXPECT_FALSE(game.Find("buttons/playAgain")) << "another match from here would be a live one";
        game.Tap("buttons/home");
        game.WaitForScene(OFFLINE_HOME, 30);
        // Gives the home page time to send anything it still has to send, so that a late write to
        // the live record would show in the second reading.
        game.Run(15);
        game.Quit();
    }
    EXPECT_EQ(liveRecord(), before) << "matches, wins, trophies and coins";
    const Json stored =
        base::ParseJson(base::ReadFile(folder / "player" / "preferences.json").value_or("{}")).value();
    // A missing file is read as an empty object and the count then defaults to -1, so a record
    // that was not written cannot pass for a match played.
    EXPECT_EQ(stored.value("S_MATCHES_PLAYED", -1), 1) << "the offline record has it";
    // A win gives 1 + 0 and a loss 0 + 1, so the check holds whichever side wins.
    EXPECT_EQ(stored.value("S_MATCHES_WON", 0) + stored.value("S_MATCHES_LOST", 0), 1);
    EXPECT_EQ(theirTrophies, stored.value("MP_OPPO_TROPHY", "0")) << "the computer's count stands as it was";
}

}  // namespace
}  // namespace journeys
