/*
 * Buys the autoscore through the pause menu and checks what it does to the match, once for coins
 * while the user bats and once for a video while he bowls. Paying only queues the simulation; the
 * current over is played out first, and the queue flag drops when the simulated overs have been
 * entered in the book. The tests therefore wait for that flag to rise and then to fall before they
 * read the score.
 */
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/hud/pause_menu.h"
#include "support/match_test.h"

namespace game {
namespace {

class AutoScorePlay : public support::MatchTest {
protected:
    explicit AutoScorePlay(bool takesTheBat = true) {
        Load({.format = GameData::TEST, .overs = 10, .teamType = "TEST", .takesTheBat = takesTheBat});
    }

    /// Plays on, confirming the toss (heads, then the bat) and the selection screens as they come.
    bool PlayUntil(const std::function<bool()>& done, float limit = 120) {
        return PlayConfirming(done, limit, true);
    }

    // The pause button has to be tappable as well as the ball ready, because the tests open the
    // menu straight after this turns true.
    bool Ready() const {
        return Match().CurrentGameStatus() == GameStatus::GameStarted &&
               Match().CurrentState() == BallState::Ready && CanTap("hud/matchHud/pause");
    }
};

TEST_F(AutoScorePlay, FiveOversBoughtFromThePauseMenuArePlayedAtTheOversEnd) {
    ASSERT_TRUE(PlayUntil([this] { return Ready() && Book().BallsComplete() == 1; }));
    // Adds the difference, which may be negative, to land on exactly 579 coins, one short of the
    // price of 580.
    PreferenceUtility::AddCoins(579 - PreferenceUtility::GetCurrentCoins());
    Tap("hud/matchHud/pause");
    ASSERT_TRUE(CanTap("pauseMenu/autoScore")) << "offered outside the duel";
    Tap("pauseMenu/autoScore");
    EXPECT_TRUE(CanTap("autoScore/fiveOvers"));
    Tap("autoScore/fiveOvers");
    EXPECT_EQ(TextOf("autoScore/confirm/question"), "ARE YOU READY TO SPEND 580 COINS FOR THIS AUTOSCORE?");
    Tap("autoScore/pay");
    EXPECT_TRUE(RunUntil([] { return CanTap("kitShop/coins/close"); }, 1)) << "the shop's coin packs";
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 579) << "nothing taken";
    EXPECT_FALSE(Match().IsAutoScoreQueued());
    Tap("kitShop/coins/close");

    PreferenceUtility::AddCoins(1);
    // The confirmation is still open behind the closed shop, so paying again needs no new choice
    // of overs. The balance now equals the price, which is enough.
    Tap("autoScore/pay");
    ASSERT_TRUE(RunUntil([this] { return Match().IsAutoScoreQueued(); }, 1));
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 0);
    EXPECT_EQ(TextOf("autoScore/queued/label"), "Autoscore is queued!");

    ASSERT_TRUE(PlayUntil([this] { return !Match().IsAutoScoreQueued(); }));
    const Score& score = Book().GetScore();
    // One ball was bowled when the autoscore was bought. The first over runs to its 6 balls and
    // five simulated overs add 30, making 36, unless the side is all out sooner.
    EXPECT_TRUE(score.BallsComplete() == 36 || score.Wickets() == MAX_WICKETS) << score.BallsComplete();
    int batsmenRuns = 0;
    for (const auto& [id, line] : score.GetBatsmenScore()) batsmenRuns += line.runs;
    // The simulation writes the total and the batsmen's lines, and the two must still agree: runs
    // off the bat plus extras.
    EXPECT_EQ(score.RunsTaken(), batsmenRuns + score.TotalExtras());
    // Play goes on from the simulated state, with the book's pair at the crease.
    ASSERT_TRUE(PlayUntil([this] { return Ready(); }, 60));
    EXPECT_FALSE(score.IsBatsmanOut(Striker().Id()));
    EXPECT_TRUE(Striker().Id() == score.StrikerId() || Striker().Id() == score.NonStrikerId());
}

// Puts the user in the field for the first innings by switching the toss scene off and choosing
// the role directly.
class AutoScoreInTheField : public AutoScorePlay {
protected:
    AutoScoreInTheField() : AutoScorePlay(false) {
        scene.newTossScene->Enable(false);
        Match().PlayerChooseTeam(TeamRole::Bowling, MatchInnings::First, false);
    }
};

// The offer stands while the user's side bowls: the rest of the other side's innings goes by on paper at the
// end of the over, as it does for his own.
TEST_F(AutoScoreInTheField, TheRestOfTheInningsHeBowlsInIsPlayedAtTheOversEndForAWatchedVideo) {
    ASSERT_TRUE(PlayUntil([this] { return Ready() && Book().BallsComplete() == 1; }));
    ASSERT_TRUE(Match().IsPlayerTeamBowling());
    const int coins = PreferenceUtility::GetCurrentCoins();
    Tap("hud/matchHud/pause");
    Tap("pauseMenu/autoScore");
    Tap("autoScore/completeInnings");
    Tap("autoScore/confirm/video");
    // The video has to run for a while before the test leaves it for the reward.
    RunFor(5.5f);
    Tap("ad/leave");
    ASSERT_TRUE(RunUntil([this] { return Match().IsAutoScoreQueued(); }, 1));
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), coins) << "the video paid";

    ASSERT_TRUE(PlayUntil([this] { return !Match().IsAutoScoreQueued(); }));
    const Score& score = Book().GetScore();
    // Ten overs of 6 balls make 60, so the whole innings is used up unless ten wickets or the
    // side's last one fell first.
    EXPECT_TRUE(score.BallsComplete() == 60 || score.Wickets() == MAX_WICKETS) << score.BallsComplete();
    EXPECT_TRUE(IsOver()) << "the innings ended on paper";
}

}  // namespace
}  // namespace game
