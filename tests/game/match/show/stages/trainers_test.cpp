/*
 * Plays the batting and keeper practice scenes through their own buttons and holds what they
 * measure against the tables built into the game. A test opens one scene, taps a button by name,
 * and lets the game run until the status text or the time scale shows that the step is over.
 * Measured tables are read back from the XML file in the profile folder, so the wait for "Saved"
 * has to come before the load. Ball and bat positions are read straight from the live scene.
 */
#include "engine/scene/scenes.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/fielding/keeper_catch_animations_xml.h"
#include "game/match/play/figures/figure.h"
#include "game/match/show/stages/batsman_trainer.h"
#include "game/match/show/stages/keeper_tester.h"
#include "game/match/show/stages/keeper_trainer.h"
#include "game/match/show/stages/trainer_stage.h"
#include "support/ui_test.h"

namespace game {
namespace {

class Trainers : public support::UiTest {
protected:
    void Open(void (*build)()) {
        Scenes::Register("Trainer", build);
        Scenes::Load("Trainer");
        RunFor(SETTLING_TIME);
    }

    // Looks for the words anywhere in the status text, so words left there by an earlier run
    // satisfy it at once. A test that waits twice for the same words must blank the status in
    // between.
    bool AwaitStatus(std::string_view words) {
        return RunUntil(
            [&] { return FindNamed("status")->Require<Text>()->Value().find(words) != std::string::npos; },
            240);
    }

    /// A measurement is as exact as a frame.
    static constexpr float FRAME = 0.02f;
};

TEST_F(Trainers, MeasuringTheShotsGivesTheBuiltInTable) {
    using BatsmanShotAnimationsXML::ShotDetails;
    Open(BuildBattingTrainerScene);
    Tap("measure");
    ASSERT_TRUE(AwaitStatus("Saved"));
    const auto measured = ShotDetails::Load(profile / BatsmanShotAnimationsXML::XML_FILE).value().shots;
    const auto builtIn = ShotDetails::Load().value().shots;
    ASSERT_EQ(measured.size(), builtIn.size());
    for (const auto& shot : builtIn) {
        // Matched by name, so the order in which the shots were saved does not matter.
        const auto same =
            std::ranges::find(measured, shot.animation_name, &ShotDetails::Shot::animation_name);
        ASSERT_NE(same, measured.end()) << shot.animation_name;
        EXPECT_NEAR(same->shot_frame_time, shot.shot_frame_time, FRAME) << shot.animation_name;
    }
}

TEST_F(Trainers, InATrialTheBatMeetsTheBall) {
    Open(BuildBattingTrainerScene);
    // Contact is recognised by slow motion: the gap is taken once the time scale has dropped below
    // 1. The check inside is an EXPECT because a fatal ASSERT cannot be used in a lambda that
    // returns a value.
    const auto gapAtContact = [&] {
        EXPECT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 5));
        return glm::distance(FindOfType<Figure>()->BatHitPoint(), FindOfType<Ball>()->Position());
    };
    Tap("autoTrial");
    for (int shot = 0; shot < 5; ++shot) {
        EXPECT_LT(gapAtContact(), 6);
        // Waits until the slow motion is over and time runs fast again. Without this the next
        // round would find the scale still below 1 and measure the same contact twice.
        ASSERT_TRUE(RunUntil([] { return Time::Scale() > 1; }, 3));
    }

    Tap("manualTrial");
    Press(Key::Space);
    TapAt({10, 10});
    EXPECT_LT(gapAtContact(), 6);
}

TEST_F(Trainers, TheKeeperIsMeasuredAndTakesATestBall) {
    using KeeperCatchAnimationsXML::AnimationDetails;
    Open(BuildKeeperTrainerScene);
    Tap("measure");
    ASSERT_TRUE(AwaitStatus("Saved"));
    const auto measured =
        AnimationDetails::Load(profile / KeeperCatchAnimationsXML::XML_FILE).value().animations;
    const auto builtIn = AnimationDetails::Load().value().animations;
    for (const auto& take : builtIn) {
        const auto same = std::ranges::find(measured, take.animation_name,
                                            &AnimationDetails::AnimationInfo::animation_name);
        ASSERT_NE(same, measured.end()) << take.animation_name;
        EXPECT_EQ(same->ball_length, take.ball_length);
        EXPECT_NEAR(same->catch_frame_time, take.catch_frame_time, FRAME);
        // Only the height is compared, within 2 units. A difference in x or z passes here.
        EXPECT_NEAR(same->catch_position.y, take.catch_position.y, 2) << take.animation_name;
    }

    // A trial cut into by another must not be timed by the clip it interrupted.
    for (const char* interrupted : {"measure", "testCatch"}) {
        Tap(interrupted);
        RunFor(0.3f);
        Tap("testCatch");
        ASSERT_TRUE(AwaitStatus("from the ball"));
        const std::string words = FindNamed("status")->Require<Text>()->Value();
        // Skips the seven characters of "closed " and reads the number behind them: "closed 3.5
        // from the ball" would give 3.5, as stof stops at the first character that cannot belong
        // to a number.
        EXPECT_LT(std::stof(words.substr(words.find("closed ") + 7)), 8) << words;
        EXPECT_TRUE(FindOfType<Ball>()->IsHolded());
    }
}

TEST_F(Trainers, TheTesterLaysTheTablesPointsInTheWorldAndTakesABallAtOne) {
    using KeeperCatchAnimationsXML::AnimationDetails;
    Open(BuildKeeperTrainerScene);
    const KeeperTester& tester = *FindOfType<KeeperTrainer>()->keeperTester;
    const auto table = AnimationDetails::Load().value().animations;
    const std::vector<Ref<CatchPoint>> points = tester.CatchPoints();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(points.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& [x, y, z] = table[i].catch_position;
        EXPECT_EQ(points[i]->node->name, table[i].animation_name);
        EXPECT_EQ(points[i]->AnimationName(), table[i].animation_name);
        EXPECT_LT(glm::distance(points[i]->Position(), Vec3(x, y, z)), 1e-3f) << table[i].animation_name;
    }

    Tap("testPoints");
    ASSERT_TRUE(AwaitStatus("held"));
    const Ball& ball = *FindOfType<Ball>();
    EXPECT_TRUE(ball.IsHolded());
    // A held ball hangs from the keeper's right hand at offset zero, so it follows the hand
    // without being moved itself.
    EXPECT_EQ(ball.node->Parent(), FindNamed("KeeperTester")->Require<Figure>()->RightHand());
    EXPECT_EQ(ball.node->LocalPosition(), Vec3(0));
}

TEST_F(Trainers, ATakeMeasuredTwiceIsSavedOnceWithItsSecondLengthAndSavingAgainReplacesTheFile) {
    using KeeperCatchAnimationsXML::AnimationDetails;
    Open(BuildKeeperTrainerScene);
    KeeperTrainer& trainer = *FindOfType<KeeperTrainer>();
    trainer.animationsList = {{"keeper_take_good", BallLength::Good},
                              {"keeper_take_full_left", BallLength::Full},
                              {"keeper_take_good", BallLength::Short}};
    for (int run = 0; run < 2; ++run) {
        Tap("measure");
        ASSERT_TRUE(AwaitStatus("Saved"));
        const auto saved =
            AnimationDetails::Load(profile / KeeperCatchAnimationsXML::XML_FILE).value().animations;
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved[0].animation_name, "keeper_take_good");
        // The first run measures the good take as Good and then as Short, and the later length
        // wins while the entry keeps its first place. The pop_back below drops the Short entry, so
        // the second run must save GOOD; a file that still held the first run's result would say
        // SHORT.
        EXPECT_EQ(saved[0].ball_length, run == 0 ? "SHORT" : "GOOD");
        EXPECT_EQ(saved[1].animation_name, "keeper_take_full_left");
        // Clears the first "Saved", which would otherwise end the next wait before the second file
        // is written.
        FindNamed("status")->Require<Text>()->SetLiteral("");
        trainer.animationsList.pop_back();
    }
}

}  // namespace
}  // namespace game
