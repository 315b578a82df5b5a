#include <gtest/gtest.h>

#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

void TakeLesson(Game& game) {
    game.WaitForText("Follow the Steps to learn the Controls.");
    game.Run(0.5f);
    game.Screenshot("lesson_welcome");
    game.Tap("lesson/ok");
    game.Tap("bowlerSelector/bowler0");

    game.WaitForText("Click Right Button if the ball is bowled towards Off-Side.");
    game.Run(0.5f);
    game.Screenshot("lesson_first_ball");
    EXPECT_TRUE(game.Shows("FINAL OVER"));
    EXPECT_FALSE(game.Find("doubleRuns"));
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

    game.Run(12);
    game.Tap("leftButton");
    game.Tap("lesson/ok", 30);
    EXPECT_EQ(game.TextOf("duel/player/score"), "5/1");
    game.Tap("lesson/ok");
}

TEST(FirstRun, ANewcomerGetsASquadWinsTheLessonAndKeepsItAll) {
    const TempFolder profile;
    Game game(profile.GetPath());
    game.Tap("login/guest");
    game.WaitForScene(MENU);
    TapThroughKitBag(game, "firstSquad/continue");
    game.Run(1);
    game.Screenshot("first_squad");
    game.Tap("firstSquad/continue");

    game.WaitForText("FINDING MATCH FOR YOU...WAIT FOR 10 SEC(S)");
    game.Run(1);
    game.Screenshot("searching");
    game.WaitForText("FETCHING PLAYER DATA...", 10);
    game.Run(1);
    game.Screenshot("first_opponent");
    game.WaitForScene("DubaiStadiumV2");
    TakeLesson(game);
    Batter batter(game);
    PlayToResult({&batter});
    EXPECT_TRUE(game.Shows("1 OVERS MATCH"));
    game.Run(5);
    EXPECT_TRUE(game.Find("result/player/winner/label"));
    EXPECT_FALSE(game.Find("buttons/home") || game.Find("buttons/rematch"));
    game.Tap("buttons/firstHome");

    game.WaitForScene(MENU);
    game.Run(6);
    game.Screenshot("tutorial_bag");
    game.Tap("kitBagTutorial/bag");
    game.Run(1);
    if (game.CanTap("startTimer/start")) game.Tap("startTimer/start");
    game.RunUntil([&] { return game.Find("kitBagTutorial/ready").has_value(); }, "the bag to unlock");
    game.Tap("kitBagTutorial/bag");
    TapThroughKitBag(game, "leagueScreen/welcome/ok");
    ReachHomePage(game);
    game.Screenshot("home");
    const int coins = CoinsOf(game);
    game.Quit();

    Game again(profile.GetPath());
    // Before the first daily reward, which this start brings, is claimed.
    again.RunUntil([&] { return again.CanTap("calendar/claim"); }, "the daily reward");
    EXPECT_EQ(CoinsOf(again), coins);
}

}  // namespace
}  // namespace journeys
