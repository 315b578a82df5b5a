// A whole two-innings match from the developer's door: the first innings, the break, the chase and the
// result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

/// From the first ball to the result screen, batting as a player does.
void BatToResult(Game& game) {
    Batter batter(game);
    game.RunUntil(
        [&] {
            PlayTwoInningsTurn(game);
            batter.Step(35);
            return game.Find("statsMenu/info").has_value();
        },
        "the result screen", 900);
    game.Run(3);
}

class TwoInnings : public testing::Test {
protected:
    /// At the door, with the guest's first squad.
    std::unique_ptr<Game> Launch() { return std::make_unique<TwoInningsGuest>(profile, server); }

    const TempFolder folder;
    const Path profile = folder / "player";
    int earnedPoints = -1;
    const Server server = Server::Inside(profile);
};

TEST_F(TwoInnings, TheCardThenTheTossThenTheSidesWalkOutBeforeTheFirstBall) {
    const std::unique_ptr<Game> launched = Launch();
    Game& game = *launched;
    game.Tap("content/play");

    // The card over the fly-over: the match first, then the conditions.
    game.RunUntil([&] { return game.Find("PanelMatchInfo/textMatchType").has_value(); }, "the card", 30);
    game.Run(0.5f);
    game.Screenshot("two_innings_card");
    for (const auto& [label, text] : {std::pair{"textMatchType", "TEST SERIES"},
                                      {"textPlayerTeamName", "INDIA"},
                                      {"textOpponentTeamName", "AUSTRALIA"},
                                      {"overs/value", "2"},
                                      {"level/value", "MEDIUM"}})
        EXPECT_EQ(game.TextOf(fmt::format("PanelMatchInfo/{}", label)), text) << label;
    game.RunUntil([&] { return game.Find("PanelPitchInfo/pitch/value").has_value(); }, "the conditions", 10);
    EXPECT_FALSE(game.Find("PanelMatchInfo/textMatchType")) << "one panel at a time";
    for (const auto& [label, text] :
         {std::pair{"pitch/value", "GREEN"}, {"time/value", "DAY"}, {"weather/value", "Clear Sky"}})
        EXPECT_EQ(game.TextOf(fmt::format("PanelPitchInfo/{}", label)), text) << label;

    // Heads, which wins more often than not; whoever wins, the side that bats walks out to face.
    game.Tap("choosePlayUI/heads", 15);
    game.RunUntil(
        [&] { return game.CanTap("tossWonUI/bat") || game.Find("oppoBats") || game.Find("oppoBowls"); },
        "the toss", 10);
    game.Screenshot("two_innings_toss");
    if (game.CanTap("tossWonUI/bat")) {
        game.Tap("tossWonUI/bat");
        EXPECT_EQ(game.TextOf("tossLine/tossText"), "IND WON THE TOSS & DECIDED TO BAT FIRST");
    } else {
        EXPECT_TRUE(
            Contains(game.TextOf("oppoBats") + game.TextOf("oppoBowls"), "AUS WON THE TOSS & DECIDED TO "));
    }

    // The openers' OK sets the fielders walking for five seconds; each opener's card comes a second into
    // his walk.
    game.RunUntil([&] { return game.CanTap("batsmanSelector/ok"); }, "the openers' choice", 10);
    game.RunUntil(
        [&] {
            if (game.CanTap("batsmanSelector/ok")) game.Do("tap " + game.Find("batsmanSelector/ok")->path);
            return !game.Find("batsmanSelector/ok");
        },
        "the openers", 20);
    const double walkOut = game.Time();
    std::vector<std::pair<std::string, double>> cards;
    game.RunUntil(
        [&] {
            if (const auto name = game.Find("playersEntry/batsmanName");
                name && (cards.empty() || cards.back().first != name->text)) {
                cards.emplace_back(name->text, game.Time() - walkOut);
                game.Run(0.2f);
                EXPECT_THAT(game.TextOf("playersEntry/battingStyle"),
                            testing::AnyOf("RIGHT HAND BATSMAN", "LEFT HAND BATSMAN"));
                if (cards.size() == 1) game.Screenshot("two_innings_entry_card");
            }
            return game.Find("bowlerSelector/ok").has_value() || game.Find("meterPad").has_value() ||
                   game.Find("pitchPad").has_value();
        },
        "the first ball", 30);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[0].first, cards[1].first) << "the non-striker, then the striker";
    // The match's clock runs at 1.1 times the driver's.
    EXPECT_NEAR(cards[0].second * 1.1, 5.1 + 1, 0.3);
    EXPECT_NEAR(cards[1].second * 1.1, 5.1 + 6, 0.3);
}

TEST_F(TwoInnings, TheCrowdPlaysAtTheSlidersVolumeAndFollowsItInTheMatch) {
    const std::unique_ptr<Game> launched = Launch();
    Game& game = *launched;
    game.Tap("content/play");
    game.RunUntil(
        [&] {
            PlayTwoInningsTurn(game);
            game.Run(0.5f);
            return game.CanTap("pause");
        },
        "the pause button", 120);
    // The crowd's loop, as the speakers have it.
    const auto crowd = [&] {
        const Json heard = game.Do("sounds");
        for (const Json& voice : heard["sounds"]) {
            if (voice["clip"] == "sounds/match/crowd" && voice["loops"] == true)
                return voice["gain"].get<double>();
        }
        game.Fail("the crowd is silent");
    };
    EXPECT_NEAR(crowd(), 0.4, 1e-6) << "as the settings have it before it is moved";

    game.Tap("pause");
    game.Tap("pauseMenu/settings");
    game.Tap("audioTab");
    const SeenWidget slider = game.Find("PanelSettingsPopup/crowd").value();
    const auto tapAlong = [&](double share) {
        game.Do(fmt::format("tap {} {}", slider.rect[0] + int(slider.rect[2] * share),
                            slider.rect[1] + slider.rect[3] / 2));
        game.Run(0.5f);
    };
    tapAlong(0.1);
    const double low = crowd();
    EXPECT_LT(low, 0.2);
    tapAlong(0.9);
    const double high = crowd();
    EXPECT_GT(high, 0.8);
    game.Screenshot("two_innings_crowd_volume");
    game.Tap("PanelSettingsPopup/close");
    game.Tap("resume");
    game.Run(2);
    EXPECT_NEAR(crowd(), high, 1e-6) << "the crowd keeps it as play goes on";
    EXPECT_EQ(game.Do("ui")["faults"], 0);
}

TEST_F(TwoInnings, TheDoorLeadsThroughBothInningsAndTheBreakToTheResultAndHome) {
    const std::unique_ptr<Game> launched = Launch();
    Game& game = *launched;
    game.Screenshot("two_innings_door");
    game.Tap("content/play");

    game.RunUntil(
        [&] {
            PlayTwoInningsTurn(game);
            game.Run(0.5f);
            return game.Find("sessionScreen/next").has_value();
        },
        "the innings break", 400);
    game.Screenshot("two_innings_break");
    // Whoever won the toss, the break summarises the side that batted.
    const std::string first =
        game.TextOf("sessionScreen/teamInfo") == "INDIA - 1st Innings" ? "INDIA" : "AUSTRALIA";
    const std::string second = first == "INDIA" ? "AUSTRALIA" : "INDIA";
    EXPECT_EQ(game.TextOf("sessionScreen/inningsInfo"), "INNINGS SUMMARY - " + first + " VS " + second);
    EXPECT_EQ(game.TextOf("sessionScreen/teamInfo"), first + " - 1st Innings");
    EXPECT_EQ(game.TextOf("sessionScreen/msgEnd"), "seconds..");

    game.RunUntil(
        [&] {
            PlayTwoInningsTurn(game);
            game.Run(0.5f);
            return game.Find("statsMenu/info").has_value();
        },
        "the result screen", 600);
    game.Run(1);
    game.Screenshot("two_innings_result");
    EXPECT_EQ(game.TextOf("statsMenu/matchFormat"), "TEST SERIES");
    EXPECT_EQ(game.TextOf("statsMenu/overs"), "2 OVERS");
    EXPECT_EQ(game.TextOf("statsMenu/team1/name"), second) << "the chasing side comes first";
    // A win or a tie brings a gift over the screen first, and every third match the offers.
    if (game.CanTap("PanelGift/closedGift")) {
        game.Tap("PanelGift/closedGift");
        game.Run(3.5f);
        game.Screenshot("two_innings_gift");
        game.Tap("PanelGift/close");
    }
    if (game.CanTap("inGameOffers/close")) game.Tap("inGameOffers/close");
    const bool chaseWon = game.TextOf("statsMenu/info").starts_with(second + " WON");
    EXPECT_EQ(game.CanTap("statsMenu/restart"), chaseWon == (first == "INDIA"))
        << "restart after a loss only";
    game.Tap("statsMenu/home");
    game.WaitForScene(MENU);
}

TEST_F(TwoInnings, ANewGuestKeepsWhatTheMatchGaveThroughTheLiveGamesFirstRun) {
    {
        Game game(profile, server.GameOptions({"--scene", "TwoInningsMatch"}));
        game.RunUntil(
            [&] {
                for (const char* way : {"login/guest", "body/online"}) {
                    if (game.CanTap(way)) game.Tap(way);
                }
                game.Run(0.5f);
                return game.CanTap("content/play");
            },
            "the door", 60);
        game.Tap("content/play");
        // It bats as a player does, so that the result has points to give.
        BatToResult(game);
        const std::string points = game.TextOf("statsMenu/earnedXp/amount");
        game.Screenshot("two_innings_new_guest_result");
        EXPECT_EQ(points.substr(0, 1), "+");
        earnedPoints = ParseInt(points.substr(1)).value_or(-1);
        if (game.CanTap("PanelGift/closedGift")) {
            game.Tap("PanelGift/closedGift");
            game.Run(3.5f);
            game.Tap("PanelGift/close");
        }
        if (game.CanTap("inGameOffers/close")) game.Tap("inGameOffers/close");
        game.Tap("statsMenu/home");
        // The live game's first run begins: a new user, with the first kit bag to open.
        game.WaitForScene(MENU);
        TapThroughKitBag(game, "firstSquad/continue");
        game.Run(1);
        game.Screenshot("two_innings_new_guest_first_run");
        game.Quit();
    }
    const Json stored = ParseJson(ReadFile(profile / "preferences.json").value_or("{}")).value_or(Json());
    EXPECT_GT(earnedPoints, 0);
    EXPECT_EQ(stored.value("S_PREFS_TOTAL_XPS", -1), earnedPoints);
    EXPECT_EQ(stored.value("S_MATCHES_PLAYED", -1), 1);
    EXPECT_EQ(stored.value("S_MATCHES_WON", 0) + stored.value("S_MATCHES_LOST", 0) +
                  stored.value("S_MATCHES_TIED", 0),
              1);
}

/// From the door to the result screen, batting as a player does.
void PlayToResult(Game& game, std::string_view difficulty = "MEDIUM") {
    TapOn(game, difficulty);
    game.Tap("content/play");
    BatToResult(game);
}

/// The points that the result screen shows as earned.
int PointsShown(Game& game) {
    const std::string points = game.TextOf("statsMenu/earnedXp/amount");
    EXPECT_EQ(points.substr(0, 1), "+");
    return ParseInt(points.substr(1)).value_or(-1);
}

Json StoredPreferences(const Path& profile) {
    return ParseJson(ReadFile(profile / "preferences.json").value_or("{}")).value_or(Json());
}

TEST_F(TwoInnings, TheResultScreenKeepsItsPointsWhenTheGameEndsOnIt) {
    const struct {
        const char* how;
        float seconds;
        bool kill;
    } endings[] = {{"killed after 10 s", 10, true}, {"killed after 60 s", 60, true}, {"quit", 2, false}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        const TempFolder each;
        const Path player = each / "player";
        int points = -1;
        {
            TwoInningsGuest game(player, Server::Inside(player));
            PlayToResult(game);
            points = PointsShown(game);
            ASSERT_GT(points, 0);
            ASSERT_LT(points, 350) << "the top bar's first level";
            game.Run(ending.seconds);
            ending.kill ? game.Kill() : game.Quit();
        }
        EXPECT_EQ(StoredPreferences(player).value("S_PREFS_TOTAL_XPS", -1), points);
        EXPECT_EQ(StoredPreferences(player).value("S_MATCHES_PLAYED", -1), 1);

        // The offline home shows them, and they are not paid again.
        Game again(player, Server::Inside(player).GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
        StartFromTitle(again);
        again.Run(1);
        EXPECT_EQ(again.TextOf("topBar/xpBar/label"), fmt::format("{}/350 XP", points));
        again.Quit();
        EXPECT_EQ(StoredPreferences(player).value("S_PREFS_TOTAL_XPS", -1), points);
    }
}

// The challenge's stage sets a chase as a challenge does; its end pays what it shows as it shows it.
TEST_F(TwoInnings, AChallengesEndKeepsItsPointsWhenTheGameIsKilledOnIt) {
    MakeGuestWithOnlineSave(profile, server);
    int points = -1;
    {
        Game game(profile, server.GameOptions({"--scene", "ChallengeStage"}));
        game.Tap("body/online", 30);
        Batter batter(game);
        game.RunUntil(
            [&] {
                if (game.CanTap("beginChallenge/ok")) game.Tap("beginChallenge/ok");
                PlayTwoInningsTurn(game);
                batter.Step(35);
                return game.Find("endChallenge/xps").has_value();
            },
            "the challenge's end", 900);
        game.Run(3);
        game.Screenshot("challenge_end");
        points = ParseInt(ReplaceAll(game.TextOf("endChallenge/xps"), " ", "").substr(1)).value_or(-1);
        game.Run(10);
        game.Kill();
    }
    EXPECT_GE(points, 0);
    EXPECT_EQ(StoredPreferences(profile).value("S_PREFS_TOTAL_XPS", -1), points);
    Game again(profile, server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
    StartFromTitle(again);
    again.Run(1);
    EXPECT_EQ(again.TextOf("topBar/xpBar/label"), fmt::format("{}/350 XP", points));
    again.Quit();
}

/// Pauses and hands the rest of the innings to the auto score, for a video. False when the pause menu does
/// not offer it yet.
bool QueueTheRestOfTheInnings(Game& game) {
    if (!game.CanTap("pause")) return false;
    game.Tap("pause");
    game.Run(0.2f);
    if (!game.CanTap("pauseMenu/autoScore")) {
        game.Tap("pauseMenu/resume");
        return false;
    }
    game.Tap("pauseMenu/autoScore");
    game.Tap("completeInnings");
    game.Tap("confirm/video");
    // Only a video watched to the end pays.
    game.WaitForText("REWARD EARNED", 60);
    game.Tap("ad/leave");
    game.RunUntil([&] { return !game.Find("confirm/video"); }, "the auto score's queue", 10);
    return true;
}

// The test series, set up on its own screen at its fewest overs, through the squad and the match loader. Each
// innings goes to the auto score once its first over is under way, so the match is a few overs of play.
TEST_F(TwoInnings, ATestSeriesResultKeepsItsPointsWhenTheGameIsKilledOnIt) {
    constexpr std::string_view SET_UP = "SceneTeamSel_TestSeries";
    const std::string userId = MakeGuestWithOnlineSave(profile, server, {.matches = 3});
    int points = -1;
    {
        Game game(profile, server.GameOptions({"--scene", std::string(SET_UP)}));
        game.Tap("body/online", 30);
        game.WaitForScene(SET_UP);
        game.Tap("teams/next");
        game.Tap("overs/lower");
        game.Tap("difficulty/lower");
        EXPECT_EQ(game.TextOf("overs/value"), "15");
        EXPECT_EQ(game.TextOf("difficulty/value"), "MEDIUM");
        game.Tap("settings/next");
        game.Tap("stadiumPage/next");
        game.WaitForScene("SceneSquadManagement", 20);
        game.Tap("squad/play", 20);
        game.WaitForScene(MATCH, 60);

        Batter batter(game);
        int inningsQueued = 0, breaks = 0;
        bool isBreak = false;
        double lastAsked = 0;
        game.RunUntil(
            [&] {
                PlayTwoInningsTurn(game);
                batter.Step(35);
                // One request an innings; the break parts the two.
                const bool breakShown = game.Find("sessionScreen/next").has_value();
                if (breakShown && !isBreak) ++breaks;
                isBreak = breakShown;
                if (!isBreak && inningsQueued == breaks && game.Time() - lastAsked > 10) {
                    lastAsked = game.Time();
                    if (QueueTheRestOfTheInnings(game)) ++inningsQueued;
                }
                return game.Find("statsMenu/info").has_value();
            },
            "the result screen", 1800);
        EXPECT_EQ(inningsQueued, 2);
        game.Run(3);
        game.Screenshot("test_series_result");
        EXPECT_EQ(game.TextOf("statsMenu/overs"), "15 OVERS");
        points = PointsShown(game);
        game.Run(10);
        game.Kill();
    }
    EXPECT_GT(points, 0);
    EXPECT_EQ(StoredPreferences(profile).value("S_PREFS_TOTAL_XPS", -1), points);
    EXPECT_EQ(StoredPreferences(profile).value("S_MATCHES_PLAYED", -1), 1);
    const Json record = ParseJson(server.Admin({"get", "users3/" + userId + "/publicData"})).value();
    EXPECT_EQ(record.value("totalMatches", -1), 3) << "the live record is the live road's";

    Game again(profile, server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
    StartFromTitle(again);
    again.Run(1);
    EXPECT_EQ(again.TextOf("topBar/xpBar/label"), fmt::format("{}/{} XP", points, 350 * (points / 350 + 1)));
    again.Quit();
}

TEST_F(TwoInnings, AnOfflineMatchLeavesTheLiveRecordAsItWas) {
    int shown = -1;
    std::string userId;
    {
        TwoInningsGuest game(profile, server, {.matches = 3});
        userId = game.userId;
        PlayToResult(game, "EASY");
        shown = PointsShown(game);
        EXPECT_TRUE(game.TextOf("statsMenu/info").starts_with("INDIA WON")) << game.TextOf("statsMenu/info");
        if (game.CanTap("PanelGift/closedGift")) {
            game.Tap("PanelGift/closedGift");
            game.Run(3.5f);
            game.Tap("PanelGift/close");
        }
        if (game.CanTap("inGameOffers/close")) game.Tap("inGameOffers/close");
        game.Tap("statsMenu/home");
        ReachHomePage(game);
        game.Tap("home/profile");
        game.Run(1);
        game.Screenshot("two_innings_live_profile_after");
        EXPECT_EQ(game.TextOf("profilePanel/matches/value"), "0/3") << "the live matches won of played";
        game.Run(15);
        game.Quit();
    }
    const Json record = ParseJson(server.Admin({"get", "users3/" + userId + "/publicData"})).value();
    EXPECT_EQ(record.value("totalMatches", -1), 3);
    EXPECT_EQ(record.value("totalWins", -1), 0);
    EXPECT_EQ(StoredPreferences(profile).value("S_MATCHES_PLAYED", -1), 1) << "the offline record has it";
    EXPECT_EQ(StoredPreferences(profile).value("S_MATCHES_WON", -1), 1) << "played, and won";
    EXPECT_EQ(StoredPreferences(profile).value("S_PREFS_TOTAL_XPS", -1), shown) << "paid once";
}

/// Whatever a ball ends in, its replay ends a few seconds after the ball: it begins with the run-up, however
/// long the player stood over his choice of delivery.
TEST_F(TwoInnings, EveryReplayEndsSoonAfterTheBallItShows) {
    // From the run-up to the rope, seen again at three quarters of the speed, and the replay's own seconds.
    constexpr double LONGEST_REPLAY = 20;
    constexpr float THINKING_TIME = 10;
    const std::unique_ptr<Game> launched = Launch();
    Game& game = *launched;
    game.Tap("content/play");
    Batter batter(game);
    std::vector<double> replays;
    double since = -1;
    game.RunUntil(
        [&] {
            if (game.CanTap("variations/option0")) game.Run(THINKING_TIME);
            PlayTwoInningsTurn(game);
            batter.Step();
            const bool showing = game.Shows("REPLAY");
            if (showing && since < 0) since = game.Time();
            if (!showing && since >= 0) replays.push_back(game.Time() - std::exchange(since, -1));
            if (since >= 0 && game.Time() - since > 2 * LONGEST_REPLAY) game.Fail("a replay never ended");
            return game.Find("statsMenu/info").has_value();
        },
        "the result screen", 1200);
    EXPECT_GE(replays.size(), 2u) << "the boundaries and wickets of two innings";
    for (const double seconds : replays) EXPECT_LE(seconds, LONGEST_REPLAY);
}

}  // namespace
}  // namespace journeys
