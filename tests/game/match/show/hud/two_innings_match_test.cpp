/*
 * Plays one-over matches through both innings and checks what the screens, the score book and the
 * stored coins and points say along the way. The fixtures load a match as they are constructed,
 * and the tests then advance it with PlayConfirming until a condition holds or a time limit runs
 * out. Figures that the next phase replaces are read before play goes on, so the order of steps
 * inside a test matters. The last test needs no match and puts a table of formats, sides and rain
 * states to MayAutoScore.
 */
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/play/scoring/revised_target.h"
#include "game/match/show/audio/bgm_manager.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/match/show/hud/session_screen.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/screens/home/spin_wheel.h"
#include "support/match_test.h"

namespace game {
namespace {

class TwoInningsMatch : public support::MatchTest {
protected:
    TwoInningsMatch() { Load({.format = GameData::TEST, .overs = 1, .teamType = "TEST"}); }

    /// Both sides play themselves; the selection screens are confirmed as they come. The user took the bat
    /// as the match loaded, so there is no toss to answer.
    bool PlayUntil(const std::function<bool()>& done, float limit = 240) {
        return PlayConfirming(done, limit, true, {});
    }

    // The same node serves the break between the innings and the one before the result, so a
    // caller has to tell them apart by the innings or by the text of msgBegin.
    bool BreakShown() const { return scene.sessionScreen->node->IsActiveSelf(); }
};

TEST_F(TwoInningsMatch, TheSideThatBatsSecondChasesTheFirstTotalAndTheResultScreenSaysWhoWon) {
    ASSERT_TRUE(PlayUntil([this] { return BreakShown(); })) << "the first innings never ended";
    EXPECT_EQ(Match().GetCurrentInnings(), MatchInnings::First);
    EXPECT_EQ(Book().BallsComplete(), BALLS_PER_OVER) << "the last over ends the innings";
    // The toss decides who bats first.
    const bool userBatsFirst = Match().IsPlayerTeamBatting();
    const std::string first = userBatsFirst ? "INDIA" : "AUSTRALIA";
    const std::string second = userBatsFirst ? "AUSTRALIA" : "INDIA";
    // Kept now because Book() gives the chasing side's figures once the second innings is on; the
    // target and the result text below are both worked out from it.
    const int firstTotal = Book().RunsTaken();
    EXPECT_EQ(TextOf("sessionScreen/inningsInfo"), fmt::format("INNINGS SUMMARY - {} VS {}", first, second));
    EXPECT_EQ(TextOf("sessionScreen/sessionInfo"), "Innings Break");
    EXPECT_EQ(TextOf("sessionScreen/summary/teamInfo"), first + " - 1st Innings");
    EXPECT_EQ(TextOf("sessionScreen/timeCounter"), "5");
    EXPECT_EQ(TextOf("sessionScreen/msgBegin"), "NEXT INNINGS IN");
    EXPECT_EQ(TextOf("sessionScreen/msgEnd"), "seconds..");

    // The limit of 10 leaves room for the countdown, which stood at 5 above.
    ASSERT_TRUE(PlayUntil([this] { return Match().GetCurrentInnings() == MatchInnings::Second; }, 10));
    EXPECT_FALSE(BreakShown());
    EXPECT_EQ(Match().IsPlayerTeamBowling(), userBatsFirst);
    // One more than the first total is needed to win: after 8 runs the target is 9, and a chase
    // that stops at 8 is a tie.
    EXPECT_EQ(Book().TargetRuns(), firstTotal + 1);

    // Both balances are taken before the result screen comes up, so that the difference afterwards
    // is what the match paid.
    const int coinsBefore = PreferenceUtility::GetCurrentCoins();
    const int pointsBefore = Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS);
    // The first break was seen to be gone above, so this waits for a new one instead of passing at
    // once on the old.
    ASSERT_TRUE(PlayUntil([this] { return BreakShown(); }, 300)) << "the chase never came to its break";
    EXPECT_EQ(TextOf("sessionScreen/msgBegin"), "RESULT IN") << "after the last innings none follows";
    ASSERT_TRUE(PlayUntil([this] { return scene.statsMenu->node->IsActiveSelf(); }, 300))
        << "the chase never reached the result: " << Book().BallsComplete() << " balls, state "
        << static_cast<int>(Match().CurrentState()) << ", status "
        << static_cast<int>(Match().CurrentGameStatus());
    const int chased = Book().RunsTaken();
    const std::string info = TextOf("statsMenu/info");
    // The result depends on how the match happened to go, so the expected text is built from the
    // book. With 12 to chase, 13 runs for 4 wickets is a win by 6 wickets, while 9 runs is a loss
    // by 3 runs.
    if (chased > firstTotal) {
        EXPECT_EQ(info, fmt::format("{} WON {} BY {} WICKET(S)", second, first, 10 - Book().Wickets()));
    } else if (chased == firstTotal) {
        EXPECT_EQ(info, "MATCH TIED");
    } else {
        EXPECT_EQ(info, fmt::format("{} WON {} BY {} RUN(S)", first, second, firstTotal - chased));
    }
    EXPECT_EQ(TextOf("statsMenu/overs"), "1 OVERS");
    EXPECT_EQ(TextOf("statsMenu/matchFormat"), "TEST SERIES");
    EXPECT_EQ(TextOf("statsMenu/matchDifficulty"), "MEDIUM");
    EXPECT_EQ(TextOf("statsMenu/team1/name"), second) << "the chasing side comes first";

    const int coinsAfter = PreferenceUtility::GetCurrentCoins();
    const int pointsAfter = Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS);
    const int earned = scene.statsMenu->CoinsEarned();
    EXPECT_EQ(pointsAfter, pointsBefore + scene.statsMenu->XPsEarned()) << "paid as the screen shows them";
    EXPECT_EQ(coinsAfter, coinsBefore + earned);
    RunFor(2);
    EXPECT_EQ(TextOf("statsMenu/topBar/coins/amount"), std::to_string(coinsAfter))
        << "the top bar counts the match's coins in";
    const bool lost = scene.statsMenu->CurrentResult() == StatsMenu::Result::Loose;
    // Asserted, because the taps below only make sense if the gift is there exactly when the match
    // was not lost.
    ASSERT_EQ(CanTap("PanelGift/closedGift"), !lost) << "a gift after a win or a tie";
    if (!lost) {
        Tap("PanelGift/closedGift");
        // The close button is tapped only after its delay has run.
        RunFor(GiftHandler::CLOSE_BUTTON_DELAY);
        Tap("PanelGift/close");
    }
    // Then, every third match, the offers. The count is read when they are asked for: with the screen, before
    // this match is counted, or once the gift is closed, after.
    const int played = Preferences::GetInt("S_MATCHES_PLAYED");
    // After a win with 3 matches played, 3 % 3 is 0 and the offers show. After a loss the count
    // has since gone up by one, so 4 played is tested as 3 and shows them, while 3 played is
    // tested as 2 and does not.
    EXPECT_EQ(CanTap("inGameOffers/close"), (lost ? played - 1 : played) % 3 == 0);
    if (CanTap("inGameOffers/close")) Tap("inGameOffers/close");
    // Whatever the gift and the offers changed is measured here, just before leaving, so the check
    // after the tap compares against the balance at this moment.
    const int giftCoins = PreferenceUtility::GetCurrentCoins() - coinsAfter;
    Tap("statsMenu/home");
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), coinsAfter + giftCoins) << "leaving pays nothing again";
    EXPECT_EQ(Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS), pointsAfter);
}

TEST_F(TwoInningsMatch, TheWayToTheFixturesPutsTheMenuMusicBackOn) {
    const Ref<BGMManager> music = BGMManager::instance;
    ASSERT_TRUE(music);
    // Without this check the later one would prove nothing, as the music could have been playing
    // all along.
    ASSERT_FALSE(music->isPlaying()) << "a match plays without it";
    scene.statsMenu->GoToTournamentFixtures();
    EXPECT_TRUE(music->isPlaying());
    // The music is expected at once, but the scene name is read only after a second of running.
    RunFor(1);
    EXPECT_EQ(engine::Scenes::CurrentName(), scenes::LOADING_HOME) << "this game has no fixtures scene";
}

class CareerMatch : public support::MatchTest {
protected:
    CareerMatch() { Load({.format = GameData::MY_CAREER_MATCH, .overs = 1, .teamType = "ODI"}); }
};

TEST_F(CareerMatch, TossesByItselfAndBowlsEveryBallOfBothInningsWithoutAStall) {
    // Nobody calls a career toss; the selections are confirmed as they come and both sides play themselves.
    int balls = -1;
    float lastBall = Time::Now();
    float longestWait = 0;
    const bool ended = PlayConfirming(
        [&] {
            // Starting from -1 makes the first poll count as a change even at 0 balls. Comparing
            // with != rather than > also restarts the clock if the count falls back for a new
            // innings. The time after the final ball is never measured here; the limit of 400
            // covers a match that hangs there.
            if (const int now = Book().BallsComplete(); now != balls) {
                longestWait = std::max(longestWait, Time::Now() - lastBall);
                balls = now;
                lastBall = Time::Now();
            }
            return scene.statsMenu->node->IsActiveSelf();
        },
        400, true);
    ASSERT_TRUE(ended) << "stuck after " << Book().BallsComplete() << " balls of innings "
                       << static_cast<int>(Match().GetCurrentInnings());
    // The longest wait is the card, the toss and the walk-out before the first ball.
    EXPECT_LT(longestWait, 60) << "a ball waited too long";
    EXPECT_EQ(Match().GetCurrentInnings(), MatchInnings::Second);
}

TEST_F(CareerMatch, ThePauseMenuOffersNoAutoPlay) {
    // The pause button is tapped only once the game has started, the ball is ready and the button
    // takes taps.
    ASSERT_TRUE(PlayConfirming(
        [&] {
            return Match().CurrentGameStatus() == GameStatus::GameStarted &&
                   Match().CurrentState() == BallState::Ready && CanTap("hud/matchHud/pause");
        },
        120, true));
    Tap("hud/matchHud/pause");
    // Being on screen is asserted first, so that the failed tap below means a button that is shown
    // but refuses, not one that is missing.
    ASSERT_TRUE(OnScreen("pauseMenu/autoScore"));
    EXPECT_FALSE(CanTap("pauseMenu/autoScore"));
    EXPECT_TRUE(CanTap("pauseMenu/resume"));
}

TEST(AutoScoreOffer, IsWithheldByTheFormatACupOfFameSideAndRain) {
    using namespace GameData;
    const RainState dry;
    RainState raining, cloudy, drizzling, cut;
    // Each state departs from the default in a single field, so a refused row points to the one
    // condition behind it.
    raining.isRaining = true;
    cloudy.isCloudy = true;
    drizzling.isDrizzling = true;
    cut.rainProbability = RainState::TARGET_REVISED;
    // The rain is held by reference, so the states above must be filled in first and outlive the
    // table. Every refused row differs from the first, accepted one in just one column. Drizzle
    // alone does not withhold the offer, though clouds do.
    const struct {
        int format;
        std::string first, second;
        const RainState& rain;
        bool offered;
    } CASES[] = {
        {QUICK_MATCH, "ODI", "ODI", dry, true},
        {ASIA_CUP, "ODI", "ODI", drizzling, true},
        {COF, "ODI", "ODI", dry, false},
        {CHALLENGES, "ODI", "ODI", dry, false},
        {MY_CAREER_MATCH, "ODI", "ODI", dry, false},
        {MULTIPLAYER_SCORE, "ODI", "ODI", dry, false},
        {QUICK_MATCH, "COF", "ODI", dry, false},
        {QUICK_MATCH, "ODI", "COF", dry, false},
        {QUICK_MATCH, "ODI", "ODI", raining, false},
        {QUICK_MATCH, "ODI", "ODI", cloudy, false},
        {QUICK_MATCH, "ODI", "ODI", cut, false},
    };
    for (const auto& each : CASES) {
        EXPECT_EQ(MayAutoScore(each.format, each.first, each.second, each.rain), each.offered)
            << "format " << each.format << ", " << each.first << " against " << each.second;
    }
}

}  // namespace
}  // namespace game
