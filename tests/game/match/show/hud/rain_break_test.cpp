/*
 * Plays a two-innings cup match on autoplay, moves the rain to an early over of the chase and
 * follows the break through its wait and the revised target to the result. PlayUntil drives the
 * frames and dismisses prompts, while the checks hold the texts on the screen against the score
 * book and the rain state. Order matters: the rain over is set before the chase begins, the wall
 * clock is moved while the rain screen is up, and the par read after the wait decides which result
 * text is expected.
 */
#include "engine/host/preferences.h"
#include "game/match/show/hud/rain_stats_menu.h"
#include "game/match/show/hud/stats_menu.h"
#include "support/match_test.h"

namespace game {
namespace {

class RainBreak : public support::MatchTest {
protected:
    RainBreak() {
        Load({.format = GameData::ASIA_CUP,
              .overs = 20,
              .wickets = 2,
              .teamType = "ODI",
              .matchTime = GameData::TIME_DAY_OVERCAST});
    }

    // Switches autoplay on again at each check and taps the first ok button that can be tapped.
    // The ok under rainDLS is passed over, so that the test can read the revised target before
    // closing it.
    bool PlayUntil(const std::function<bool()>& done, float limit) {
        return RunUntil(
            [&] {
                Match().PlayerAutoPlay(true);
                for (const engine::WidgetReport& widget : engine::UiSystem::Report()) {
                    if (widget.tappable && widget.path.ends_with("/ok") &&
                        !widget.path.ends_with("rainDLS/ok")) {
                        TapAt(widget.rect.Center());
                        // One tap a check, because the tap may change the screen that this report
                        // describes.
                        break;
                    }
                }
                return done();
            },
            limit);
    }

    bool Shown(const std::string& id) const { return !TextOf(id).starts_with("(not on screen)"); }
};

TEST_F(RainBreak, AnOverThatEndsInTheRainStopsPlayUntilTheWaitIsOverAndTheTargetIsRevisedOnce) {
    EXPECT_GE(Match().rain.rainProbability, 50) << "an overcast 20-over cup match";
    EXPECT_GE(Match().rain.rainOver, 6);
    // Counted from zero: over 2 is the third, so the break is due when 3 overs are complete.
    Match().rain.rainOver = 2;
    ASSERT_TRUE(PlayUntil([this] { return Match().GetCurrentInnings() == MatchInnings::Second; }, 3000));
    const int firstTotal = Book().GetScore().GetTeamScore("IND");

    ASSERT_TRUE(PlayUntil([this] { return scene.rainStatsMenu->node->IsActiveSelf(); }, 600))
        << "no rain after " << Book().BallsComplete() << " balls of the chase";
    EXPECT_EQ(Book().BallsComplete(), 3 * BALLS_PER_OVER) << "the break comes at the end of the rain over";
    EXPECT_FALSE(scene.battingController->IsActiveSelf()) << "the ground is cleared";
    EXPECT_EQ(TextOf("rainStats/remainingTime/label"), "WAIT FOR 10:00s");
    // Headed, as the result is, by the match as it was set up, then the side batting and the side bowling.
    EXPECT_EQ(TextOf("rainStats/overs"), "20 OVERS");
    EXPECT_EQ(TextOf("rainStats/matchFormat"), "ASIAN CUP");
    EXPECT_EQ(TextOf("rainStats/team1/name"), "AUSTRALIA");
    EXPECT_EQ(TextOf("rainStats/team2/name"), "INDIA");
    // 475 s into the break, the frames since it began included.
    base::WallClock().Advance(475 - RainStatsMenu::GetRemainingTime() - 0.05);
    RunFor(0.05f);
    EXPECT_EQ(TextOf("rainStats/remainingTime/label"), "WAIT FOR 02:05s");
    // One second more than the 125 left, so the wait runs out without a tap.
    base::WallClock().Advance(126);
    RunFor(0.1f);
    EXPECT_FALSE(scene.rainStatsMenu->node->IsActiveSelf()) << "the wait ends itself";
    ASSERT_TRUE(scene.rainDLS->node->IsActiveSelf());
    EXPECT_EQ(Match().rain.dlsNewTotOvers, 6);
    // The par depends on how autoplay batted first, so it is read here, held within bounds and
    // reused for the texts below.
    const int par = Match().rain.dlsNewTarget;
    EXPECT_GT(par, 0);
    EXPECT_LE(par, firstTotal);
    EXPECT_EQ(TextOf("rainDLS/targetInfo"),
              fmt::format("AS PER D/L METHOD PAR SCORE FOR AUS IS {} FROM 6.0 OVERS", par));
    EXPECT_EQ(Match().rain.rainProbability, RainState::TARGET_REVISED);

    Tap("rainDLS/ok");
    EXPECT_TRUE(scene.battingController->IsActiveSelf());
    EXPECT_EQ(Preferences::GetString(RainStatsMenu::PREFS_LAST_SAVED_RAIN_TIME), "");
    EXPECT_EQ(Book().BallsRemaining(), 3 * BALLS_PER_OVER) << "the book plays the shortened chase";
    // The rest of the chase on paper stops with the revised overs too, and is judged by the par.
    Match().QueueAutoScore(true, 1);
    ASSERT_TRUE(PlayUntil([this] { return scene.statsMenu->node->IsActiveSelf(); }, 600));
    EXPECT_LE(Book().BallsComplete(), 6 * BALLS_PER_OVER) << "the chase ends with its revised overs";
    const int runs = Book().RunsTaken();
    // Reaching the par wins. With a par of 50, a score of 50 wins by the wickets left, 49 ties,
    // and 45 loses by 50 - 1 - 45 = 4 runs.
    EXPECT_EQ(TextOf("statsMenu/info"),
              runs >= par       ? fmt::format("AUSTRALIA WON INDIA BY {} WICKET(S)", 10 - Book().Wickets())
              : runs == par - 1 ? "MATCH TIED"
                                : fmt::format("INDIA WON AUSTRALIA BY {} RUN(S)", par - 1 - runs))
        << runs << " for " << Book().Wickets() << " chasing " << par;
    EXPECT_EQ(TextOf("statsMenu/overs"), "20 OVERS") << "the match's length, not the revised chase's";
    EXPECT_FALSE(Shown("rainStats/remainingTime/label")) << "one break a match";
}

}  // namespace
}  // namespace game
