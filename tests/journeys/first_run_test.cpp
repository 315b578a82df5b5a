/*
 * Follows a newcomer from the login page through the first bag, the taught match, the tutorial bag
 * and the league's welcome, then kills the game and starts it again on the same profile. The
 * helpers play the lesson, open the bag and read the countdown and the save. Values taken early,
 * such as the time the free bag is due and the coins before a bag, are compared with later pages,
 * so the order of the steps matters.
 */
#include <gmock/gmock.h>

#include "base/strings.h"

#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

// Plays the three taught balls, from the welcome to the last message. The score goes 4/0, then
// 10/0 with a six, then 5/1, as the wicket takes five runs off: 10 - 5 = 5.
void TakeLesson(Game& game) {
    game.WaitForText("Follow the Steps to learn the Controls.");
    game.Run(0.5f);
    game.Screenshot("lesson_welcome");
    game.Tap("lesson/ok");
    game.RunUntil([&] { return game.CanTap("bowlerSelector/bowler0"); }, "the bowler screen");
    game.Run(2);
    EXPECT_FALSE(game.Find("bowlerSelector/countdown/seconds")) << "the lesson lets the player take his time";
    // A tap on a row is all it takes.
    game.Tap("bowlerSelector/bowler0");

    game.WaitForText("Click Right Button if the ball is bowled towards Off-Side.");
    game.Run(0.5f);
    game.Screenshot("lesson_first_ball");
    EXPECT_TRUE(game.Shows("FINAL OVER"));
    EXPECT_FALSE(game.Find("doubleRuns"));
    // The ball hangs still until the right button is pressed. The wrong one is tried first, and a
    // second later the position must be exactly the same.
    const Json frozen = game.Do("ball").at("position");
    game.Tap("leftButton");
    game.Run(1);
    EXPECT_EQ(game.Do("ball").at("position"), frozen);
    game.Tap("rightButton");
    game.Tap("lesson/ok", 30);
    EXPECT_EQ(game.TextOf("duel/player/score"), "4/0");

    game.WaitForText("Click Left Button if the ball is bowled towards Leg-Side.");
    game.Tap("leftButton");
    game.Tap("lesson/ok", 30);
    EXPECT_EQ(game.TextOf("duel/player/score"), "10/0");

    // The wicket ball waits on the player like the others, and says so.
    game.WaitForText("Click Left Button to play this ball.");
    game.Run(0.5f);
    game.Screenshot("lesson_third_ball");
    game.Tap("leftButton");
    game.Tap("lesson/ok", 30);
    EXPECT_EQ(game.TextOf("duel/player/score"), "5/1");
    game.Tap("lesson/ok");
}

/// Opens the first bag a drop at a time, and gives what each drop said it was.
std::vector<std::string> OpenFirstBag(Game& game) {
    // A drop stays on screen over several checks, so its text is added only when it differs from
    // the last one. Two equal drops in a row would count once, and a drop without an amount ends
    // in a space.
    std::vector<std::string> drops;
    game.RunUntil(
        [&] {
            if (game.CanTap("firstSquad/continue")) return true;
            game.Tap("kitBagOpening/screen");
            game.Run(2);
            if (const auto kind = game.Find("reveal/details/kind")) {
                const auto amount = game.Find("reveal/details/amount");
                const std::string drop = kind->text + " " + (amount ? amount->text : "");
                if (drops.empty() || drops.back() != drop) drops.push_back(drop);
            }
            return false;
        },
        "the first squad");
    return drops;
}

/// The free bag's countdown, in seconds.
int FreeBagWait(Game& game) {
    const std::string text = game.TextOf("freeBag/time");
    int seconds = 0;
    // Each part loses its unit letter and is added in base 60. For "1h:59m:58s" the sum goes 1,
    // then 1 x 60 + 59 = 119, then 119 x 60 + 58 = 7198.
    for (const std::string& part : Split(text, ":")) {
        const int value = ParseInt(part.substr(0, part.size() - 1)).value_or(-1);
        seconds = seconds * 60 + value;
    }
    EXPECT_TRUE(text.ends_with("s") && seconds >= 0) << text;
    return seconds;
}

Json SavedGame(const Path& profile, Game& game) {
    // The id is read from the home page, so the game must be showing it. The save then comes from
    // the server inside the profile, which shows what was stored and not what is on screen.
    const std::string userId = UserIdOnHome(game);
    return ParseJson(Server::Inside(profile).Admin({"get", "users3/" + userId})).value();
}

TEST(FirstRun, ANewcomerGetsASquadWinsTheLessonAndKeepsItAll) {
    const TempFolder profile;
    Game game(profile.GetPath());
    game.RunUntil([&] { return game.CanTap("login/guest"); }, "the login page");
    EXPECT_TRUE(
        game.Shows("for best experience you can choose login with facebook. play as a guest you may "
                   "lose your data."));
    game.Tap("login/guest");
    game.WaitForText("Players are Warming Up", 5);
    game.WaitForScene(MENU);
    // Whatever the first run then does, the free bag opens when this clock first said it would.
    const double freeBagDue = game.Time() + FreeBagWait(game);
    EXPECT_NEAR(freeBagDue - game.Time(), 2 * 3600, 2);

    const std::vector<std::string> drops = OpenFirstBag(game);
    // Stops the test on a wrong count, as the lines below read the drops by index.
    ASSERT_EQ(drops.size(), 7u) << JsonText(Json(drops));
    EXPECT_THAT(drops[0], testing::StartsWith("COINS +"));
    EXPECT_THAT(drops[1], testing::StartsWith("CASH +"));
    EXPECT_EQ(drops[2], "RARE PLAYER CARDS x 2");
    EXPECT_EQ(drops[3], "COMMON PLAYER CARDS x 13");
    EXPECT_THAT(drops[4], testing::StartsWith("COMMON BAT"));
    EXPECT_THAT(drops[5], testing::StartsWith("COMMON HELMET"));
    EXPECT_THAT(drops[6], testing::StartsWith("COMMON JERSEY"));

    game.Run(1);
    game.Screenshot("first_squad");
    const std::vector<SeenWidget> widgets = game.Widgets();
    std::vector<std::array<int, 4>> tiles;
    for (const SeenWidget& widget : widgets) {
        // Keeps the tiles themselves and drops the widgets inside them: after the last
        // "PlayerTile" the path may have no further slash. A path ending in "PlayerTile3" counts,
        // one ending in "PlayerTile3/name" does not.
        if (widget.path.find("firstSquad/content/tiles/PlayerTile") != std::string::npos &&
            widget.path.find('/', widget.path.rfind("PlayerTile")) == std::string::npos) {
            tiles.push_back(widget.rect);
        }
    }
    EXPECT_EQ(tiles.size(), 15u);
    const Json saved = SavedGame(profile.GetPath(), game);
    EXPECT_EQ(saved["privateData"]["allCardData"].size(), 18u) << "15 players, a bat, a helmet and a jersey";
    EXPECT_THAT(saved["onlineData"]["nickName"].get<std::string>(), testing::MatchesRegex("GUEST_[0-9]{6}"));
    game.Tap("firstSquad/continue");

    game.WaitForText("FINDING MATCH FOR YOU...WAIT FOR 10 SEC(S)");
    game.Run(1);
    game.Screenshot("searching");
    game.WaitForText("FETCHING PLAYER DATA...", 10);
    game.Run(1);
    game.Screenshot("first_opponent");
    game.WaitForScene("DubaiStadiumV2");
    TakeLesson(game);
    // The first match is played away from its room's stadium; its boards welcome the player to where he is.
    std::vector<std::string> signs;
    const Json lettered = game.Do("signs");
    for (const Json& sign : lettered.at("signs")) signs.push_back(sign.get<std::string>());
    EXPECT_THAT(signs, testing::Contains("DUBAI"));
    EXPECT_THAT(signs, testing::Not(testing::Contains("COLOMBO")));
    Batter batter(game);
    PlayToResult({&batter});
    EXPECT_TRUE(game.Shows("1 OVERS MATCH"));
    game.Run(5);
    EXPECT_TRUE(game.Find("result/player/winner/label"));
    // The first match offers a single way on, so neither the usual home button nor a rematch may
    // be there.
    EXPECT_FALSE(game.Find("buttons/home") || game.Find("buttons/rematch"));
    game.Tap("buttons/firstHome");

    game.WaitForScene(MENU);
    game.Run(6);
    game.Screenshot("tutorial_bag");
    EXPECT_NEAR(game.Time() + FreeBagWait(game), freeBagDue, 2);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(game.Find(fmt::format("kitBagSlots/slot{}/empty/Text", slot)))
            << "the first win gives no bag";
    // Read before the bag is started, so that the bag's coins are the only difference by the check
    // after the league's welcome.
    const int coinsBefore = CoinsOf(game);
    game.Tap("kitBagTutorial/bag");
    game.Run(1);
    game.Tap("startTimer/start");
    std::vector<std::string> countdown;
    game.RunUntil(
        [&] {
            // Collects each new text of the timer once. The check afterwards asks only that the
            // last three seconds were among them, whatever else was shown.
            if (const auto time = game.Find("kitBagTutorial/timer");
                time && (countdown.empty() || countdown.back() != time->text)) {
                countdown.push_back(time->text);
            }
            return game.Find("kitBagTutorial/ready").has_value();
        },
        "the bag to unlock");
    EXPECT_THAT(countdown, testing::IsSupersetOf({"3s", "2s", "1s"}));
    game.Tap("kitBagTutorial/bag");

    std::vector<std::string> tutorialDrops;
    game.RunUntil(
        [&] {
            if (game.CanTap("leagueScreen/welcome/ok")) return true;
            if (game.CanTap("decline")) game.Tap("decline");
            if (game.CanTap("kitBagOpening/screen")) game.Tap("kitBagOpening/screen");
            game.Run(2);
            if (const auto amount = game.Find("reveal/details/amount")) {
                // Only the amount is compared here, so equal neighbours would merge into one, and
                // the count below is a lower bound.
                if (tutorialDrops.empty() || tutorialDrops.back() != amount->text)
                    tutorialDrops.push_back(amount->text);
            }
            return false;
        },
        "the league's welcome");
    ASSERT_GE(tutorialDrops.size(), 3u);
    // "+47" becomes 47. A text that is no number becomes 0, which falls outside the range and
    // fails the check.
    const int coinsWon = ParseInt(ReplaceAll(tutorialDrops[0], "+", "")).value_or(0);
    EXPECT_TRUE(coinsWon >= 40 && coinsWon <= 59) << tutorialDrops[0];
    EXPECT_EQ(tutorialDrops[1], "x 6");
    EXPECT_EQ(tutorialDrops[2], "x 5");
    game.Tap("leagueScreen/welcome/ok");
    game.Run(1);
    EXPECT_EQ(CoinsOf(game), coinsBefore + coinsWon);
    // The welcome leads on to the season's table, which has a way back of its own.
    game.Tap("leagueScreen/screen/back");
    game.Run(1);
    game.PressBack();
    game.Run(1);
    EXPECT_TRUE(game.CanTap("quit/stay")) << "the back key asks before leaving";
    game.Tap("quit/stay");
    ReachHomePage(game);
    game.Screenshot("home");
    const int coins = CoinsOf(game);
    // Killed rather than closed: what the tutorial bag gave must already be saved.
    game.Kill();

    Game again(profile.GetPath());
    // Before the first daily reward, which this start brings, is claimed.
    again.RunUntil(
        [&] {
            // Tested at each check on the way to the reward, so a login page that showed up even
            // briefly would be noticed.
            EXPECT_FALSE(again.Find("login/guest")) << "a guest is not asked again";
            return again.CanTap("calendar/claim");
        },
        "the daily reward");
    EXPECT_EQ(CoinsOf(again), coins);
    EXPECT_FALSE(again.Find("kitBagTutorial/bag")) << "the tutorial bag was opened once";
}

}  // namespace
}  // namespace journeys
