/*
 * Exercises the offer that lets a dismissed batsman carry on, first after a real dismissal and
 * then by calling the buzzer directly. The played case tries rewards that must not count, then
 * checks that the book goes back by one ball. The direct cases wait for a ball that is ready and
 * call ShowBuzzer with a callback. They share the revive count, the wallet and the stored format,
 * so the order of the offers decides what is asked for.
 */
#include "game/match/show/hud/revive_buzzer.h"
#include "engine/host/settings.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/player/platform/my_plugin_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

class ReviveBuzzerPlay : public support::MatchTest {
protected:
    /// A two-innings match whose stored format then says challenge, the other format that offers revives.
    ReviveBuzzerPlay() {
        Load({.format = GameData::TEST, .overs = 5, .teamType = "TEST"});
        // Comes after Load, so that loading the test match cannot overwrite it.
        Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::CHALLENGES);
    }

    ReviveBuzzer& Buzzer() const { return *scene.reviveBuzzer; }

    /// The user's side bats and nobody swings, until the buzzer asks or `done`. The match shows its replays
    /// and views between balls meanwhile.
    bool LeaveEveryBall(const std::function<bool()>& done, float limit = 900) {
        return PlayConfirming(done, limit);
    }
};

TEST_F(ReviveBuzzerPlay, ARevivedBatsmanBatsOnAsIfTheBallThatGotHimOutHadNeverBeenBowled) {
    // The outcome is not asserted here. If the match ends without an offer, the assertion below
    // reports the wickets, the balls and who was batting.
    LeaveEveryBall([this] { return Buzzer().IsShown() || IsOver(); });
    ASSERT_TRUE(Buzzer().IsShown()) << "no dismissal while the user batted: " << Book().Wickets()
                                    << " down after " << Book().BallsComplete() << " balls, user bats "
                                    << Match().IsPlayerTeamBatting();
    ASSERT_TRUE(Match().IsPlayerTeamBatting());
    EXPECT_TRUE(CanTap("reviveBuzzer/video"));
    EXPECT_FALSE(OnScreen("reviveBuzzer/token"));
    // A reference to the live score, which the revive changes, so the figures to compare with are
    // copied out first.
    const Score& book = Book().GetScore();
    const int out = book.Wickets();
    const int balls = book.BallsComplete();
    // The runs of the dismissal ball are taken off, since the revive takes the whole ball back:
    // with 40 on the board and 1 of them from that ball, 39 is expected.
    const int runs = book.RunsTaken() - book.RunsPerBall();
    const int wicketsTaken = book.GetBowlerInfo(book.BowlerId()).wickets;

    // The video is the one the phone plays; left before its end, or failed, it revives nobody.
    for (const char* script : {"cancel", "fail"}) {
        Settings::Set("ads_stand_in", script);
        Tap("reviveBuzzer/video");
        RunFor(3);
        EXPECT_TRUE(Buzzer().IsShown()) << script;
        EXPECT_EQ(book.Wickets(), out) << script;
    }
    // A finished video for some other offer arrives while the buzzer is up, and has to be told
    // apart by its name.
    MyPluginManager::OnRewardedAdsCompleteEvent("auto_score");
    EXPECT_TRUE(Buzzer().IsShown()) << "another placement's reward";
    Settings::Set("ads_stand_in", "succeed");
    Tap("reviveBuzzer/video");
    ASSERT_TRUE(RunUntil([this] { return !Buzzer().IsShown(); }, 3));
    EXPECT_EQ(book.Wickets(), out - 1);
    EXPECT_EQ(book.BallsComplete(), balls - 1);
    EXPECT_EQ(book.RunsTaken(), runs);
    // An upper bound, not an exact count: a run out, for one, gives the bowler no wicket to lose
    // again.
    EXPECT_LE(book.GetBowlerInfo(book.BowlerId()).wickets, wicketsTaken);
    EXPECT_FALSE(book.IsBatsmanOut(book.StrikerId()));
    EXPECT_EQ(Match().GetMyCareerReviveCount(), 1);
    ASSERT_TRUE(AwaitNextBall()) << "play goes on after the revive";
    // Counted once more when the next ball is ready, in case the ball taken back were booked late.
    EXPECT_EQ(book.BallsComplete(), balls - 1);
}

TEST_F(ReviveBuzzerPlay, AWalletWithNoTokenBalanceShowsNoneAndKeepsItsMark) {
    ASSERT_TRUE(LeaveEveryBall([this] { return Match().CurrentState() == BallState::Ready; }));
    MyXMLPrefs().SavePrefsTokens(-1);
    // The first two offers are videos and are accepted. The third is the first one priced in
    // tokens, and is left open so that the balance on it can be read.
    for (int revive = 0; revive < 3; ++revive) {
        Buzzer().ShowBuzzer(true, [](bool) {});
        RunFor(1);
        if (revive < 2) Buzzer().OnWatchVideoSuccess();
    }
    EXPECT_EQ(TextOf("reviveBuzzer/totalTokens"), "0");
    // The 0 is for display; the stored -1 must not be overwritten by it.
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), -1);
}

TEST_F(ReviveBuzzerPlay, TwoVideosThenThreeTokenPricesThenNoMoreChances) {
    ASSERT_TRUE(LeaveEveryBall([this] { return Match().CurrentState() == BallState::Ready; }));
    MyXMLPrefs().SavePrefsTokens(15);
    std::vector<bool> answers;
    // Answers are appended, so the comparison at the end checks their number and their order
    // together.
    const auto ask = [&] {
        Buzzer().ShowBuzzer(true, [&](bool revived) { answers.push_back(revived); });
        RunFor(1);
    };
    for (int revive = 0; revive < 2; ++revive) {
        ask();
        EXPECT_TRUE(OnScreen("reviveBuzzer/video"));
        EXPECT_FALSE(OnScreen("reviveBuzzer/token"));
        Buzzer().OnWatchVideoSuccess();
    }
    ask();
    EXPECT_TRUE(OnScreen("reviveBuzzer/token"));
    EXPECT_FALSE(OnScreen("reviveBuzzer/video"));
    EXPECT_EQ(TextOf("reviveBuzzer/token/cost"), "10");
    EXPECT_EQ(TextOf("reviveBuzzer/totalTokens"), "15");
    Tap("reviveBuzzer/token");
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), 5);
    ask();
    EXPECT_EQ(TextOf("reviveBuzzer/token/cost"), "20");
    // The first purchase left 15 - 10 = 5 tokens, short of the 20 asked now, so this tap opens the
    // token packs and takes nothing.
    Tap("reviveBuzzer/token");
    RunFor(1);
    EXPECT_TRUE(CanTap("reviveBuzzer/tokenPacks/close")) << "too few tokens";
    EXPECT_EQ(MyXMLPrefs().GetPrefsTokens(), 5);
    // Topped up while the packs are open: 60 pays the 20 and leaves 40, exactly the third price.
    MyXMLPrefs().SavePrefsTokens(60);
    Tap("reviveBuzzer/tokenPacks/close");
    RunFor(1);
    Tap("reviveBuzzer/token");
    ask();
    EXPECT_EQ(TextOf("reviveBuzzer/token/cost"), "40");
    Tap("reviveBuzzer/giveUp");
    EXPECT_FALSE(Buzzer().IsShown());
    // Giving up answers false but uses up no chance, so the offer made now can still be bought as
    // the fifth revive.
    ask();
    Tap("reviveBuzzer/token");
    EXPECT_EQ(Buzzer().ReviveCount(), 5);
    ask();
    EXPECT_FALSE(Buzzer().IsShown()) << "a sixth dismissal stands";
    // In order: two videos, the tokens at 10 and at 20, the offer given up, the tokens at 40, and
    // the sixth dismissal refused at once.
    EXPECT_EQ(answers, (std::vector{true, true, true, true, false, true, false}));

    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::TEST);
    // Starts as true, so only a callback that runs during the call can make the check below pass.
    bool answered = true;
    Buzzer().ShowBuzzer(true, [&](bool revived) { answered = revived; });
    EXPECT_FALSE(answered) << "only the challenge and career formats offer it";
}

TEST(ReviveBuzzerOffer, TimeLeftIsWrittenWithTwoDigitsAndDaysOnlyWhenThereAreAny) {
    EXPECT_EQ(OfferTimeText(5 * 3600 + 7 * 60 + 9), "05hr :07m :09s");
    EXPECT_EQ(OfferTimeText(86400 + 2 * 3600 + 3 * 60 + 4), "01d :02hr :03m :04s");
    EXPECT_EQ(OfferTimeText(0), "00hr :00m :00s");
}

}  // namespace
}  // namespace game
