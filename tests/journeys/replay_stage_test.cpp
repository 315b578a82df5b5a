// The development stages, played through the real game: an over on the replay stage ends in its traced
// deliveries, and the challenge stage sets its challenge before the first ball.
#include <gmock/gmock.h>

#include "journeys/roads.h"

namespace journeys {
namespace {

/// Calls heads, and bats on winning; on a stage he bats first even when he loses.
void CallTheToss(Game& game) {
    game.Tap("choosePlayUI/heads", 60);
    game.RunUntil(
        [&] {
            if (game.CanTap("tossWonUI/bat")) game.Tap("tossWonUI/bat");
            return game.Shows("BATSMEN") || game.Shows("DECIDED TO");
        },
        "the toss", 30);
}

/// Confirms the screens before play, and swings at each ball once it is well down the pitch.
void BatAnOver(Game& game) {
    for (int ball = 0; ball < 6; ++ball) {
        game.RunUntil(
            [&] {
                for (const char* ok : {"batsmanSelector/ok", "bowlerSelector/ok"}) {
                    if (game.CanTap(ok)) game.Tap(ok);
                }
                const Json at = game.Do("ball").at("position");
                return !at.is_null() && at[2].get<double>() > 30 && at[1].get<double>() < 15;
            },
            "a delivery", 120);
        game.Do("key Right");
        game.RunUntil(
            [&] {
                const Json at = game.Do("ball").at("position");
                return at.is_null() || at[2].get<double>() < 0 || game.Shows("TAP TO SKIP");
            },
            "the ball's end", 120);
        if (game.Shows("TAP TO SKIP")) return;
    }
}

TEST(Stages, AnOverOnTheReplayStageEndsInItsTracedDeliveries) {
    const base::TempFolder profile;
    Game game(profile.GetPath(), {"--scene", "ReplayStage", "--seed", "3"});
    game.Tap("login/guest", 30);
    game.WaitForScene("ReplayStage");
    CallTheToss(game);
    BatAnOver(game);
    game.WaitForText("TAP TO SKIP", 120);
    game.Run(1);
    game.Screenshot("stage_over_view");
    game.Do("tap 960 540");
    game.Run(0.5f);
    // An over with a four or a six goes on to its wagon wheel, which a second tap ends.
    if (game.Shows("TAP TO SKIP")) {
        game.Screenshot("stage_wagon_wheel");
        game.Do("tap 960 540");
        game.Run(0.5f);
    }
    EXPECT_FALSE(game.Shows("TAP TO SKIP"));
}

TEST(Stages, TheChallengeIsSetBeforeTheFirstBall) {
    const base::TempFolder profile;
    Game game(profile.GetPath(), {"--scene", "ChallengeStage"});
    game.Tap("login/guest", 30);
    game.WaitForScene("ChallengeStage");
    CallTheToss(game);
    game.RunUntil(
        [&] {
            for (const char* ok : {"batsmanSelector/ok", "bowlerSelector/ok"}) {
                if (game.CanTap(ok)) game.Tap(ok);
            }
            return game.Shows("CHALLENGE NO.1");
        },
        "the challenge", 60);
    EXPECT_TRUE(game.Shows("36 RUNS NEEDED FROM 36 BALLS"));
    game.Screenshot("stage_challenge");
    game.Tap("beginChallenge/ok");
    game.RunUntil([&] { return !game.Shows("CHALLENGE NO.1"); }, "play");
}

}  // namespace
}  // namespace journeys
