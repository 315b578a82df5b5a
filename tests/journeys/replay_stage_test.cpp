// The development stages, played through the real game: an over on the replay stage ends in its traced
// deliveries, the challenge stage sets its challenge before the first ball, and the lesson stage tells the
// player what to do whenever it holds the game.
#include <gmock/gmock.h>

#include "base/strings.h"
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

TEST(Stages, TheLessonSaysWhatToDoWheneverItHoldsTheGame) {
    const base::TempFolder profile;
    Game game(profile.GetPath(), {"--scene", "LessonStage", "--seed", "1"});
    game.Tap("login/guest", 30);
    game.WaitForScene("LessonStage");
    CallTheToss(game);
    // The ball stands still on its way down the pitch, from the bowler's hand to the striker, only while the
    // lesson holds the game.
    constexpr float LOOK = 0.5f;
    constexpr double RUN_UP_ENDS = -125, STRIKER = 88;
    Json before;
    float still = 0;
    int holds = 0;
    game.RunUntil(
        [&] {
            for (const char* ok : {"batsmanSelector/ok", "bowlerSelector/ok"}) {
                if (game.CanTap(ok)) game.Tap(ok);
            }
            game.Run(LOOK);
            const Json at = game.Do("ball").at("position");
            const bool isBowled =
                !at.is_null() && at[2].get<double>() > RUN_UP_ENDS && at[2].get<double>() < STRIKER;
            still = isBowled && at == before ? still + LOOK : 0;
            before = at;
            if (still < 2 * LOOK) return false;
            const std::optional<SeenWidget> prompt = game.Find("lesson/prompt/content");
            EXPECT_TRUE(prompt && !prompt->text.empty())
                << "the game stands still with no word of what to do, the ball at " << at.dump();
            if (still == 2 * LOOK) ++holds;
            if (prompt && base::Contains(prompt->text, "Swipe")) game.Do("key Right");
            return holds >= 3;
        },
        "three holds of the lesson", 240);
}

}  // namespace
}  // namespace journeys
