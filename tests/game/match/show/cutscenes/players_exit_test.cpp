/*
 * Plays the cut scene that takes the players off the field and checks its length, its callback,
 * what it leaves on screen and where the stumps, ball and batsmen end up. Some tests start the
 * scene directly, one drives the batting controller's walks, and one lets the match itself end a
 * chase. The tables run all their rows in one loaded match, so a row has to put back what it
 * changed before the next begins. The last test covers the match's information line and skip
 * button.
 */
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/cutscenes/players_exit_cut_scene.h"
#include "support/match_test.h"

namespace game {
namespace {

class PlayersExit : public support::MatchTest {
protected:
    PlayersExit() { Load({.format = GameData::ASIA_CUP, .overs = 2, .teamType = "ODI"}); }

    // The path leads through the holder, so take the reference before a celebration can move the
    // stump elsewhere, and keep it.
    Ref<Node> CelebrationStump() const { return scene.gameScene->Find("stumpsHolder/wicket/Stump2"); }
    bool ResultUp() const {
        return scene.playersExitCutScene->node->Find("MatchResultPanel")->IsActiveSelf();
    }
    // Climbs from the stump's parent to the root, so the depth at which the stump hangs in the
    // holder does not matter. A stump left under a figure's hand would run out of parents and give
    // false.
    bool InTheSet(Ref<Node> stump) const {
        const Ref<Node> holder = scene.gameScene->Find("stumpsHolder");
        for (Ref<Node> up = stump->Parent(); up; up = up->Parent())
            if (up == holder) return true;
        return false;
    }
};

TEST_F(PlayersExit, EachEndingHoldsForItsLengthAndLeavesTheResultUpOnlyWhenNeutral) {
    // Play waits on the batting order, so nothing is bowled while the exits run.
    RunFor(1);
    // `panel` says whether the result was seen at some moment of the run, `leftOpen` whether it is
    // still up at the callback. Rain with a real line is true then false; rain with "NOTOVER"
    // never shows the panel at all.
    const struct {
        PlayersExitType type;
        const char* line;
        const char* teamType;
        float seconds;
        bool panel, leftOpen;
    } CASES[] = {
        // 5 s and 1 s; a tie leaves its line for the break, a rain exit takes it down.
        {PlayersExitType::Neutral, "Match Tied", "ODI", 6, true, true},
        {PlayersExitType::Neutral, "", "ODI", 6, true, true},
        {PlayersExitType::Rain, "NOTOVER", "ODI", 6, false, false},
        {PlayersExitType::Rain, "Rain Stops Play", "ODI", 6, true, false},
        // 5 s, 1 s and the 8 s hand-shake; a winning chase looks in on the dugout for 4 s more.
        {PlayersExitType::BowlingTeamWon, "India Won Australia by 7 Run(s)", "ODI", 14, true, false},
        {PlayersExitType::BattingTeamWon, "Australia Won India by 7 Wicket(s)", "ODI", 18, true, false},
        {PlayersExitType::BattingTeamWon, "Australia Won India by 7 Wicket(s)", "STREET", 14, true, false},
    };
    const Ref<Node> stump = CelebrationStump();
    ASSERT_TRUE(stump);
    // Taken once before the first row, so a small shift left by each celebration would add up and
    // show.
    const Vec3 stumpAt = stump->Position();
    for (const auto& each : CASES) {
        // Only this preference tells the last two rows apart: the same ending and line take 18 s
        // for ODI and 14 s for STREET.
        Preferences::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, each.teamType);
        int callbacks = 0;
        std::optional<std::string> shown;
        bool celebrated = false;
        const float from = engine::Time::Now();
        scene.playersExitCutScene->StartPlayersExitScene(each.type, each.line, [&] { ++callbacks; });
        // The condition samples the scene as well as waiting for it. `shown` keeps the last text
        // read while the panel was up and stays empty of any value if it never was, which differs
        // from a panel showing a blank line as in the second row.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (ResultUp()) shown = scene.playersExitCutScene->node->Find<Text>("textResult")->Value();
                // Both halves must hold in the same sample: the stumps of play hidden while the
                // celebration's holder is shown. Once seen, it stays true.
                celebrated |= !scene.stumpController->node->IsActiveSelf() &&
                              scene.gameScene->Find("stumpsHolder")->IsActiveSelf();
                return callbacks > 0;
            },
            30))
            << each.line;
        EXPECT_NEAR(engine::Time::Now() - from, each.seconds, 0.1f) << each.line << " " << each.teamType;
        EXPECT_EQ(shown, each.panel ? std::optional(ToUpper(each.line)) : std::nullopt) << each.line;
        EXPECT_EQ(ResultUp(), each.leftOpen) << each.line;
        const bool withStump =
            each.type == PlayersExitType::BattingTeamWon || each.type == PlayersExitType::BowlingTeamWon;
        EXPECT_EQ(celebrated, withStump) << "the winners play with a stump of their own: " << each.line;
        // Whatever the celebration did with it, the stump is back in its set and the stumps of play stand.
        EXPECT_TRUE(InTheSet(stump)) << each.line;
        // The distance is squared, so 1e-4 allows the stump to be 0.01 off.
        EXPECT_LT(SqrDistance(stump->Position(), stumpAt), 1e-4f) << each.line;
        EXPECT_FALSE(scene.gameScene->Find("stumpsHolder")->IsActiveSelf()) << each.line;
        EXPECT_TRUE(scene.stumpController->node->IsActiveSelf()) << each.line;
        // A further second gives a repeated callback time to be counted.
        RunFor(1);
        EXPECT_EQ(callbacks, 1) << each.line;
        // The neutral rows leave the panel open. Left there, it could be sampled by the "NOTOVER"
        // row, which expects to see none.
        scene.playersExitCutScene->CloseResultPanel();
    }
}

TEST_F(PlayersExit, BothBatsmenWalkOutAndOffSideBySideNotOneInsideTheOther) {
    RunFor(1);
    BattingController& pair = *scene.battingController;
    const Ref<Node> stump = CelebrationStump();
    const auto apart = [&] {
        return glm::distance(pair.GetBatsman(1)->node->Position(), pair.GetBatsman(2)->node->Position());
    };
    // Measured before any scene, and each of the five must return to it, so a scene that is not
    // undone also spoils the rows after it.
    const float before = apart();
    const struct {
        const char* scene;
        std::function<void()> begin;
    } CASES[] = {
        {"entry", [&] { pair.CutSceneBatsmenEntryBegin(); }},
        {"neutral exit", [&] { pair.CutSceneBatsmenExitNeutralBegin(); }},
        {"won", [&] { pair.CutSceneMatchWon(stump); }},
        {"lost", [&] { pair.CutSceneMatchLost(); }},
        {"hand-shake", [&] { pair.CutSceneHandShake(); }},
    };
    for (const auto& each : CASES) {
        each.begin();
        RunFor(0.5f);
        EXPECT_GT(apart(), 6) << each.scene;
        EXPECT_LT(apart(), 20) << "still a pair: " << each.scene;
        // The same end call closes all five scenes, not just the entry.
        pair.CutSceneBatsmenEntryEnd();
        RunFrame();
        EXPECT_NEAR(apart(), before, 0.01f) << "back where they stood before the " << each.scene;
    }
}

TEST_F(PlayersExit, AChaseThatRanOutOfOversLeavesWithBothSidesOnTheField) {
    RunFor(1);
    // The last over's ground view takes the batting and bowling sides off, as every innings' end does.
    scene.battingController->Enable(false);
    scene.bowlingController->Enable(false);
    // Goes through the match instead of starting the cut scene, so the match's own way from a
    // finished chase to the exit is tested too.
    Match().SecondInningsOver(MatchResult::TotalOversComplete);
    RunFor(2);
    ASSERT_TRUE(OnScreen("MatchResultPanel/textResult").has_value()) << "the exit is on";
    EXPECT_TRUE(scene.battingController->GetBatsman(1)->node->IsActive()) << "the losing batsmen trudge off";
    EXPECT_TRUE(scene.battingController->GetBatsman(2)->node->IsActive());
    EXPECT_TRUE(scene.bowlingController->node->IsActive());
}

TEST_F(PlayersExit, ACareerMatchsFirstInningsGoesStraightOn) {
    ASSERT_TRUE(AwaitRelease());
    const Vec3 ballAt = scene.ball->Position();
    // The match was loaded as ASIA_CUP; the format changes only now, just before the exit starts.
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::MY_CAREER_MATCH);
    bool done = false;
    scene.playersExitCutScene->StartPlayersExitScene(PlayersExitType::BowlingTeamWon, "NOTOVER",
                                                     [&] { done = true; });
    // No frame runs between the start and this check, so a callback put off to the next frame
    // would fail.
    EXPECT_TRUE(done) << "called back inside the start";
    EXPECT_EQ(scene.ball->Position(), ballAt) << "the ball is not parked";
    EXPECT_TRUE(scene.stumpController->node->IsActiveSelf());
}

TEST_F(PlayersExit, TheInformationLineShowsInCapitalsForItsTimeAndTheSkipButtonOnlyWhenAsked) {
    ASSERT_TRUE(AwaitRelease());
    Match().ShowInfoMsg("Rain delays the start", 2);
    RunFrame();
    EXPECT_EQ(TextOf("matchInfo/generalInfo"), "RAIN DELAYS THE START");
    // One frame and 1.8 s fall short of the 2 s asked for; the next 0.4 s carry it past them, to
    // about 2.2 s.
    RunFor(1.8f);
    EXPECT_TRUE(OnScreen("matchInfo/generalInfo").has_value()) << "still up before its time";
    RunFor(0.4f);
    EXPECT_FALSE(OnScreen("matchInfo/generalInfo").has_value());

    EXPECT_FALSE(OnScreen("matchInfo/skip").has_value());
    Match().EnableSkipUI(true);
    RunFrame();
    EXPECT_TRUE(OnScreen("matchInfo/skip").has_value());
    Match().EnableSkipUI(false);
    RunFrame();
    EXPECT_FALSE(OnScreen("matchInfo/skip").has_value());
}

}  // namespace
}  // namespace game
