// A development stage played through the real game: an over on the replay stage ends in its traced
// deliveries.
#include <gmock/gmock.h>

#include "journeys/roads.h"

namespace journeys {
namespace {

/// Calls heads, and bats on winning, as he does with this seed.
void WinTheToss(Game& game) {
    game.Tap("choosePlayUI/heads", 60);
    game.Tap("tossWonUI/bat", 30);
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
    WinTheToss(game);
    BatAnOver(game);
    game.WaitForText("TAP TO SKIP", 120);
    game.Run(1);
    game.Screenshot("stage_over_view");
    game.Do("tap 960 540");
    game.Run(0.5f);
    EXPECT_FALSE(game.Shows("TAP TO SKIP"));
}

}  // namespace
}  // namespace journeys
