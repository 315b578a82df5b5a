/*
 * Plays balls of a duel on the pitch and checks what each does to the score, the wickets, the
 * strike, the figures and the screen. A test loads a match, waits for the release, swings, leaves
 * the ball or hits the stumps by hand, and reads the book once the next ball is due. Some tests
 * force the pitching point or set the computer's total, so that a rare case comes up at once. A
 * parameterised suite repeats whole innings for different bowlers and frame rates, and a last test
 * checks the screen that holds a device running ahead.
 */
#include "engine/animation/animator.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/ai_scoring.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/ambience/character_animation.h"
#include "game/match/show/ambience/uv_scrolling_dynamic_adboard.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/duel/duel_chat.h"
#include "game/match/show/duel/duel_hud.h"
#include "game/match/show/hud/ball_speed_label.h"
#include "game/match/show/hud/shot_indicator.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/online/player_properties.h"
#include "support/match_test.h"

namespace game {
namespace {

class DuelPlay : public support::MatchTest {
protected:
    /// The next ball goes where a bowler could only wish: it is put on the stumps as it is released.
    void BowlHimOut() {
        // The stumps can only be hit to effect with a ball in play, hence the wait. The helper
        // returns at once, without waiting for the wicket to be booked.
        ASSERT_TRUE(AwaitRelease());
        scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
    }

    /// Keeps the computer's total level with the user's until the next ball, or the end.
    void LevelTheScores() {
        // The computer must have finished as many balls as the user first. A ball of his still to
        // be added would change the total after it was set level.
        ASSERT_TRUE(RunUntil([&] { return scene.aiScoring->totalBall == Book().BallsComplete(); }));
        scene.aiScoring->totalScore = Book().RunsTaken();
        // The result is not asserted, because the match may rightly end here instead of going on.
        AwaitNextBall();
    }
};

TEST_F(DuelPlay, TheLessonFreezesThreeBallsForAFourASixAndAWicket) {
    Load({.matchesPlayed = 0, .lesson = true});
    // One ball of the lesson: it is released, time stops, a press of the wrong button changes
    // nothing, and the wanted one plays the shot. The hint is compared only where the caller gives
    // one.
    const auto playFrozenBall = [&](Key ignored, Key wanted, std::string_view hint = "") {
        ASSERT_TRUE(AwaitRelease());
        const float released = Time::Now();
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 2));
        // The moment of the freeze is measured in game time, 0.85 seconds after the release, with
        // a few frames allowed either way.
        EXPECT_NEAR(Time::Now() - released, 0.85f, 0.04f);
        if (!hint.empty()) EXPECT_EQ(TextOf("hint/label"), hint);
        Press(ignored);
        EXPECT_EQ(Time::Scale(), 0);
        Press(wanted);
    };
    playFrozenBall(Key::Left, Key::Right, "Click Right Button if the ball is bowled towards Off-Side.");
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(Book().RunsTaken(), 4);
    EXPECT_EQ(scene.shotIndicator->MarkerPosition(), 17);
    playFrozenBall(Key::Right, Key::Left);
    ASSERT_TRUE(RunUntil([] { return FindOfType<CharacterAnimation>()->IsMascotShowing(); }));
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(scene.shotIndicator->MarkerPosition(), 0);
    // The six comes on top of the four.
    EXPECT_EQ(Book().RunsTaken(), 10);
    EXPECT_GE(SixDistanceMeter::sixDistancePlayer, 99);
    playFrozenBall(Key::Right, Key::Left);
    ASSERT_TRUE(AwaitNextBall());
    // The wicket takes five from the ten.
    EXPECT_EQ(std::pair(Book().RunsTaken(), Book().Wickets()), std::pair(5, 1));

    ASSERT_TRUE(AwaitRelease());
    // The fourth ball must not stop: the wait for a time scale of 0 has to run out its two seconds
    // unanswered.
    EXPECT_FALSE(RunUntil([] { return Time::Scale() == 0; }, 2));
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_TRUE(IsPlayed(Hit(PERFECT)));
}

TEST_F(DuelPlay, TheHandSetRunsClassLastsOneBallAndTheDestinationsLieAtTheHolders) {
    Load({});
    StrikeController& strike = *scene.strikeController;
    // Each press moves to the next entry, and after the 0 the round starts again at 1. The seventh
    // press therefore leaves 1 set for the ball that follows.
    for (const char* shown : {"1", "2", "4", "6", "-1", "0", "1"}) {
        strike.ToggleTargetOutcome();
        EXPECT_EQ(strike.txtTargetRun->Value(), shown);
    }
    EXPECT_EQ(strike.Outcome(), 1);
    ASSERT_TRUE(AwaitNextBall());
    // The setting is used up by that one ball.
    EXPECT_EQ(strike.Outcome(), 0);

    // An angle is replaced by that of a holder near it, so 32.4 becomes 30.
    EXPECT_FLOAT_EQ(strike.GetInfluencedShotAngle(32.4f), 30);
    // Angles do not wrap past 360, and 160.9 counts as 160, after the holder at 160 itself.
    EXPECT_FLOAT_EQ(strike.GetInfluencedShotAngle(359.6f), 355);
    EXPECT_FLOAT_EQ(strike.GetInfluencedShotAngle(161.2f), 160);
    // Only x and z are kept. The height of 40 gives way to the height of the controller's own
    // node.
    EXPECT_EQ(strike.GroundLocation({3, 40, -7}), Vec3(3, strike.node->Position().y, -7));
    EXPECT_TRUE(StrikeController::IsSafeLoftShot("s_straight_drive_1"));
    EXPECT_FALSE(StrikeController::IsSafeLoftShot("Loft_HookShot"));
}

TEST_F(DuelPlay, AnOversCountThatNoMatchHasMeansFiftyOvers) {
    // Seven is not among the lengths a match can have, and the fallback has to reach the settings
    // and the book alike.
    Load({.overs = 7});
    EXPECT_EQ(Match().GetCurrentMatchOvers(), 50);
    EXPECT_EQ(Match().CurrentMatchOvers(), MatchOvers::Overs_50);
    EXPECT_EQ(Match().CurrentMatchDifficulty(), MatchDifficulty::Medium);
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(Book().TotalOvers(), 50);
    // A fifth of 50 overs is 10.
    EXPECT_EQ(Book().GetScore().MaxBowlerOvers(), 10) << "a fifth of the innings each";
}

TEST_F(DuelPlay, TheBoardsCheerForABoundaryAsItWasScoredWithOrWithoutDoubleRuns) {
    Load({});
    // The callback list is a static member, so the subscription is tied to an object that lives as
    // long as this test.
    const base::Tracked listener;
    // A set, so that a banner announced more than once still counts as one.
    std::set<int> banners;
    UVScrollingDynamicAdboard::onHittingBoundaryCallBack.Add(&listener,
                                                             [&](int runs) { banners.insert(runs); });
    const struct {
        int runs;
        bool is2xActive;
        int banner;
    } CASES[] = {{4, false, 4}, {4, true, 0},  {8, false, 4}, {8, true, 4}, {6, false, 6},
                 {6, true, 0},  {12, true, 6}, {2, false, 0}, {1, true, 0}, {0, false, 0}};
    // The runs arrive already doubled. With doubling on, 8 is a four and 12 a six, whereas 4 is
    // only a two and 6 a three, which bring no banner.
    for (const auto& [runs, is2xActive, banner] : CASES) {
        banners.clear();
        Match().EnableCheerOnHittingBoundary(runs, is2xActive);
        // A 0 in the table stands for no call at all, hence the empty set.
        EXPECT_EQ(banners, banner ? std::set{banner} : std::set<int>{})
            << runs << (is2xActive ? " doubled" : "");
    }
}

TEST_F(DuelPlay, TheOpponentsPictureAndWordsLeaveHisScoreAndTheBallSpeedClear) {
    Load({});
    ASSERT_TRUE(AwaitRelease());
    const Ref<Node> chat = FindOfType<DuelChat>()->node;
    // Speech, picture and ball speed are all switched on together, the most crowded the screen can
    // get with them.
    chat->Find("opponent/speech")->SetActive(true);
    chat->Find<Text>("opponent/speech/label")->Set("Well played!");
    chat->Find("opponent/picture")->SetActive(true);
    FindOfType<BallSpeedLabel>()->Show(141.5f);
    RunFor(1);
    engine::UiSystem::Report();
    // The areas are in canvas units, so widgets that hang under different nodes can be compared.
    const Area speed = FindOfType<BallSpeedLabel>()->node->Find<Widget>("panel")->CanvasArea();
    const Area card = FindOfType<DuelHud>()->node->Find<Widget>("opponent/card")->CanvasArea();
    for (const char* bubble : {"opponent/speech", "opponent/picture"}) {
        const Area area = chat->Find<Widget>(bubble)->CanvasArea();
        EXPECT_FALSE(area.Overlaps(speed)) << bubble << " covers the ball's speed";
        EXPECT_FALSE(area.Overlaps(card)) << bubble << " covers the opponent's score";
    }
}

TEST_F(DuelPlay, ABlowOnTheBodyIsADotAndPlayGoesOn) {
    Load({});
    for (BodyPart part : {BodyPart::Head, BodyPart::Leg}) {
        ASSERT_TRUE(AwaitRelease());
        // Waits until the ball has bounced, so that the blow comes after the pitch.
        ASSERT_TRUE(RunUntil([&] { return BeforeBounce() <= 0; }));
        // The point of contact is the same for both blows; only the named part of the body
        // differs.
        Striker().BodyHit(*scene.ball, part, Striker().node->Position() + Vec3(0, 9, -2));
        ASSERT_TRUE(AwaitNextBall());
    }
    // Both balls count, without a run or a wicket, so even the blow on the leg is not out.
    EXPECT_EQ(std::tuple(Book().RunsTaken(), Book().Wickets(), Book().BallsComplete()), std::tuple(0, 0, 2));
}

TEST_F(DuelPlay, APerfectShotIsASixAndTheOtherButtonIsTheWrongDirection) {
    Load({});
    ASSERT_TRUE(AwaitRelease());
    // The button is chosen from the line of the ball, because the pitching point is not fixed yet
    // for this first one.
    EXPECT_EQ(Swing(WithTheLine(), PERFECT), StrikeResult::bp6_flat);
    EXPECT_EQ(TextOf("verdict"), "PERFECT");
    EXPECT_EQ(scene.shotIndicator->MarkerPosition(), 0);
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(Book().RunsTaken(), 6);
    EXPECT_GE(SixDistanceMeter::sixDistancePlayer, 67);
    EXPECT_LE(SixDistanceMeter::sixDistancePlayer, 72);

    // The edge of the perfect window, on a ball outside the off stump.
    for (const Ref<Bowling>& style : scene.bowlingController->parts.styles)
        style->forcePitchTarget = PitchTarget{"Forced", {-4, 0.1f, 54}, {PitchDirection::Right_1}};
    // The target was forced on all the bowling styles, so whoever bowls pitches this ball and the
    // next at x = -4, on the right button's side.
    ASSERT_TRUE(AwaitRelease());
    ASSERT_EQ(WithTheLine(), Key::Right);
    EXPECT_EQ(Swing(Key::Right, 42), StrikeResult::bp6_flat);
    EXPECT_EQ(scene.shotIndicator->MarkerPosition(), 0);
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_EQ(Book().RunsTaken(), 12);

    // The same ball, with the other button.
    ASSERT_TRUE(AwaitRelease());
    // The timing is the same 42 that made a six a ball earlier, so only the button can be what
    // makes him miss.
    EXPECT_EQ(Swing(Key::Left, 42), StrikeResult::bp_unconnected);
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("wrongDirection/label"), "Wrong Direction");
    EXPECT_FALSE(OnScreen("verdict"));
    ASSERT_TRUE(AwaitNextBall());
    // The miss is a ball like any other and counts as the third.
    EXPECT_EQ(Book().BallsComplete(), 3);
}

TEST_F(DuelPlay, TheSparksAtTheBatStayUpForThreeSecondsAfterAScoringShot) {
    Load({});
    const Ref<Node> sparks = scene.strikeController->node->Find("Sparks");
    ASSERT_TRUE(sparks);
    ASSERT_TRUE(AwaitRelease());
    ASSERT_EQ(Swing(WithTheLine(), PERFECT), StrikeResult::bp6_flat);
    // Asks for the node's own switch, so that a hidden parent cannot be taken for the end of the
    // effect.
    EXPECT_TRUE(sparks->IsActiveSelf());
    RunFor(2.6f);
    EXPECT_TRUE(sparks->IsActiveSelf()) << "the burst has faded, but the effect is still up";
    // 2.6 and 0.5 make 3.1 seconds, just past the three.
    RunFor(0.5f);
    EXPECT_FALSE(sparks->IsActiveSelf());
}

TEST_F(DuelPlay, TheScenesTablesAreLoadedAsItStartsAndTheCommentaryIsInTheChosenLanguage) {
    Load({});
    // The language is chosen before the scene is loaded, so that the scene starts with it.
    Preferences::SetInt(GameData::PREFS_COMMENTARY_LANG, 2);
    Scenes::Load(scenes::STADIUMS[0]);
    RunFor(0.1f);
    const BattingConseqenceParcer& table = *scene.matchManager->node->Get<BattingConseqenceParcer>();
    // Any result other than none shows that the table has been filled; which one it is does not
    // matter here.
    EXPECT_NE(table.Table().GetStrikeResult(BowlingType(0), 90, false, BallLength(3), ActionTime(3)),
              StrikeResult::bp_none);
    scene.commentryManager->Play(Comment::Wide);
    // The clip need not start at once, so up to two seconds are allowed before its name is read.
    ASSERT_TRUE(RunUntil([&] { return scene.commentryManager->IsPlaying(); }, 2));
    EXPECT_TRUE(scene.commentryManager->LastSaid().starts_with("sounds/commentary/hindi/"))
        << scene.commentryManager->LastSaid();
}

TEST_F(DuelPlay, ABallThatIsLeftIsLetGoAndTheKeepersTakeEndsIt) {
    Load({.overs = 5});
    for (const char* kind : {"fast", "offspin"}) {
        SCOPED_TRACE(kind);
        for (Player& bowler : Bowlers()) bowler.bowlingType = kind;
        // Pitched well wide of the stumps, so that a ball left alone goes through to the keeper
        // and cannot bowl the batsman.
        for (const Ref<Bowling>& style : scene.bowlingController->parts.styles)
            style->forcePitchTarget = PitchTarget{"Forced", {-4, 0.1f, 54}, {PitchDirection::Right_1}};
        // One ball goes by before the one that is watched, and the count is taken after it, so the
        // changed bowlers and targets are in use by then.
        ASSERT_TRUE(AwaitNextBall());
        const int balls = Book().BallsComplete();
        ASSERT_TRUE(AwaitRelease());
        ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }, 5));
        EXPECT_EQ(Match().CurrentState(), BallState::BallCaught);
        EXPECT_EQ(Striker().node->Require<Figure>()->animator->CurrentClip(), "well_left");
        // He has it in his gloves, and it stays there: it never flies on past him and into the ground.
        const Ref<Node> gloves = scene.fielderController->GetKeeper()->node->Require<Figure>()->RightHand();
        float lowest = scene.ball->Height();
        bool inGloves = true;
        // Looks at every frame until the ball is put away. One frame outside the gloves turns
        // inGloves false for good, and the lowest height is kept to show that the ball stayed
        // above the ground.
        ASSERT_TRUE(RunUntil(
            [&] {
                inGloves = inGloves && scene.ball->node->Parent() == gloves;
                lowest = std::min(lowest, scene.ball->Height());
                return !scene.ball->node->IsActive();
            },
            5));
        EXPECT_TRUE(inGloves);
        EXPECT_GT(lowest, 0);
        ASSERT_TRUE(AwaitNextBall());
        EXPECT_EQ(Book().BallsComplete(), balls + 1);
    }
    EXPECT_EQ(std::pair(Book().RunsTaken(), Book().Wickets()), std::pair(0, 0));
}

TEST_F(DuelPlay, BeingBowledCostsFiveAndBringsInNumberThree) {
    Load({});
    BowlHimOut();
    // Nothing is confirmed on his behalf: the next man walks in with no screen to pass.
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() == BallState::Ready; }, 20));
    EXPECT_EQ(std::pair(Book().RunsTaken(), Book().Wickets()), std::pair(-5, 1));
    // The openers are entries 0 and 1 of the list, so number three is entry 2.
    EXPECT_EQ(Striker().Id(), Batsmen()[2].id);
    EXPECT_TRUE(IsSix(Hit(PERFECT)));
}

TEST_F(DuelPlay, AnOddRunBringsTheLeftHanderOnStrike) {
    Load({});
    // Entry 1 starts at the other end and comes on strike with an odd run.
    Batsmen()[1].battingStyle = "Left";
    ASSERT_TRUE(AwaitNextBall());
    const BowlingSide side = scene.bowlingController->GetBowlingSide();
    // The non-striker and the keeper stand to one side according to the striker's hand, so the
    // signs of their x values tell which way the field is set.
    const auto sides = [&] {
        return Vec2(scene.battingController->GetNonStriker()->node->Position().x,
                    scene.fielderController->GetKeeper()->node->Position().x);
    };
    ASSERT_TRUE(AwaitRelease());
    const Vec2 forRightHander = sides();
    while (Book().RunsTaken() % 2 == 0 && Book().BallsComplete() < 5) Hit(LATE);
    // The late hits above stop at the first odd total and after five balls at most, so that the
    // end of the over cannot be what changes the strike.
    EXPECT_EQ(Striker().Id(), Batsmen()[1].id);
    // A left-hander is the same figure mirrored, which shows as a negative scale in x.
    EXPECT_LT(Striker().node->LocalScale().x, 0);
    EXPECT_NE(scene.bowlingController->GetBowlingSide(), side);
    ASSERT_TRUE(AwaitRelease());
    EXPECT_EQ(glm::sign(sides()), -glm::sign(forRightHander));
    EXPECT_TRUE(IsSix(Hit(PERFECT)));

    // His off side is the other side of the pitch, and the left button plays there.
    bool offSide = false;
    // Goes on until a ball pitches on his off side, or until no ball is left; the check after the
    // loop tells these two endings apart.
    while (!offSide && AwaitRelease()) {
        offSide = scene.bowlingController->Pitch().x > 1;
        // On that side the button is named outright and not asked of the helper, so the test does
        // not merely agree with itself.
        const Key key = offSide ? Key::Left : WithTheLine();
        EXPECT_TRUE(IsSix(Swing(key, PERFECT))) << scene.bowlingController->Pitch().x;
    }
    EXPECT_TRUE(offSide) << "no ball on his off side";
}

TEST_F(DuelPlay, DoubleRunsLastOneBallAndDoubleAWicketOffTheWrongButton) {
    Load({});
    // A reference, so that each check sees the value as the game has left it.
    bool& armed = MyPluginManager::instance->DoubleRunsEnabled;
    ASSERT_TRUE(AwaitRelease());
    armed = true;
    Swing(WithTheLine(), PERFECT);
    ASSERT_TRUE(RunUntil([] { return FindOfType<CharacterAnimation>()->IsMascotShowing(); }));
    ASSERT_TRUE(AwaitRelease());
    // Twice six.
    EXPECT_EQ(Book().RunsTaken(), 12);
    EXPECT_FALSE(armed);

    armed = true;
    Swing(AcrossTheLine(), PERFECT);
    scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
    ASSERT_TRUE(AwaitNextBall());
    // A doubled wicket costs ten, and 12 less 10 leaves 2.
    EXPECT_EQ(Book().RunsTaken(), 2);
    EXPECT_FALSE(armed);
}

TEST_F(DuelPlay, ALevelScoreAddsAnOverAndAManOutOffTheLastBallDoesNotBatIt) {
    Load({.overs = 1});
    // Five sixes and a wicket make 25 off the whole over, the total the computer is then given.
    for (int ball = 0; ball < 5; ++ball) Hit(PERFECT);
    const int dismissed = Striker().Id();
    BowlHimOut();
    LevelTheScores();
    ASSERT_FALSE(IsOver());
    // The level score has added one over to the one the match was loaded with.
    EXPECT_EQ(Book().TotalOvers(), 2);
    // The over's end changes the strike, so the man who is out is looked for at both ends.
    EXPECT_NE(Striker().Id(), dismissed);
    EXPECT_NE(scene.battingController->GetNonStriker()->Id(), dismissed);
    EXPECT_TRUE(IsPlayed(Hit(PERFECT)));
}

TEST_F(DuelPlay, AllOutEndsTheInningsEvenWhenLevel) {
    // With a single wicket to lose, the man bowled is the last. Balls and scores are those of the
    // test before, and here the level score must not add an over.
    Load({.overs = 1, .wickets = 1});
    for (int ball = 0; ball < 5; ++ball) Hit(PERFECT);
    BowlHimOut();
    LevelTheScores();
    EXPECT_TRUE(IsOver());
}

TEST_F(DuelPlay, TheLastManOutLeavesNobodyToWaitFor) {
    Load({.overs = 5});
    for (int wicket = 0; wicket < MAX_WICKETS; ++wicket) BowlHimOut();
    EXPECT_FALSE(AwaitNextBall());
    // Ten wickets at five each, with no run scored.
    EXPECT_EQ(Book().RunsTaken(), -50);
}

TEST_F(DuelPlay, WildTappingNeverStallsTheMatchOrLosesCountOfTheScore) {
    Load({.overs = 10});
    for (Player& bowler : Bowlers()) {
        bowler.bowlingType = Random().Pick(std::array{"fast", "medfast", "offspin", "legspin"});
        bowler.levelNo = 10;
    }
    for (Player& batsman : Batsmen()) batsman.battingStyle = Random().Pick(std::array{"Left", "Right"});

    for (int ball = 1; AwaitRelease(); ++ball) {
        // Five is added back for each wicket, so the difference is what the bat has made. Going
        // from 20 with no wicket to 15 with one gives 20 both times, a ball worth 0.
        const int before = Book().RunsTaken() + 5 * Book().Wickets();
        RunFor(RandomFloat(0, 1.4f));
        for (int tap = 0; tap < 3; ++tap) Press(Random().Pick(std::array{Key::Left, Key::Right}));
        // Read before the next ball is awaited, so that it still belongs to this one.
        const StrikeResult result = scene.battingController->LastStrikeResult();
        AwaitNextBall();
        // Ends the test at the first ball booked twice or not at all, since every later count
        // would be off as well.
        ASSERT_EQ(Book().BallsComplete(), ball);
        ASSERT_EQ(Book().RunsTaken() + 5 * Book().Wickets() - before, RunsOf(result)) << "ball " << ball;
    }
    EXPECT_TRUE(IsOver());
}

// One parameter of the suite below: the bowling arm, the kind of bowling and the frame rate to
// play at.
struct Attack {
    const char* arm;
    const char* kind;
    int framesPerSecond;

    // The printed form becomes part of the test's name, as in Right_fast_30, so it keeps to
    // letters, digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const Attack& attack) {
        return out << attack.arm << "_" << attack.kind << "_" << attack.framesPerSecond;
    }
};

class EveryBowler : public support::MatchTest, public testing::WithParamInterface<Attack> {
protected:
    EveryBowler() {
        // The frame time is set before the match is loaded, so that all of it runs at that rate:
        // 30 frames give steps of about 0.033 seconds, 70 about 0.014.
        frameTime = 1.0f / static_cast<float>(GetParam().framesPerSecond);
        Load({.overs = 5});
        for (Player& bowler : Bowlers()) {
            bowler.bowlingStyle = GetParam().arm;
            bowler.bowlingType = GetParam().kind;
            bowler.levelNo = 8;
        }
        // Left and right hands alternate in the batting order, so the attack can meet both within
        // an innings.
        for (Player& batsman : Batsmen())
            batsman.battingStyle = batsman.battingOrder % 2 == 0 ? "Left" : "Right";
    }

    // Describes the ball for the trace, which is printed only when a check fails; with random
    // pitching it is the record of what was bowled.
    std::string Delivery() const {
        const Vec3 pitch = scene.bowlingController->Pitch();
        const Vec3 target = scene.bowlingController->Target()->Position();
        return fmt::format("pitching at {:.1f}, {:.1f} for {:.1f}, {:.1f} to a {}-hander", pitch.x, pitch.z,
                           target.x, target.y, Striker().GetProfile().battingStyle);
    }
};

TEST_P(EveryBowler, AWellTimedTapAlwaysConnectsAndBooksItsRuns) {
    for (int ball = 1; AwaitRelease(); ++ball) {
        SCOPED_TRACE(Delivery());
        const int before = Book().RunsTaken();
        // The timing is drawn afresh for each ball from the range in which a shot must connect; 42
        // is the edge of the perfect window used above.
        const StrikeResult result = Swing(WithTheLine(), RandomFloat(42, 79));
        EXPECT_TRUE(IsPlayed(result));
        // The speed limits are checked for this one type only; the other attacks pass by.
        if (scene.bowlingController->GetBowlingType() == BowlingType::RightArmFast) {
            EXPECT_GE(scene.bowlingController->GetLastBallSpeed(), 127.75f);
            EXPECT_LE(scene.bowlingController->GetLastBallSpeed(), 150.31f);
        }
        AwaitNextBall();
        EXPECT_EQ(Book().RunsTaken() - before, RunsOf(result));
        ASSERT_EQ(Book().BallsComplete(), ball);
    }
}

TEST_P(EveryBowler, ABallThatIsLeftIsNeverAWideAndAStumpBallBowlsHim) {
    int stumpBalls = 0;
    for (int ball = 1; AwaitRelease(); ++ball) {
        SCOPED_TRACE(Delivery());
        const int wickets = Book().Wickets();
        // The controller counts the balls aimed at the stumps. If the count has risen since the
        // last ball, this one is aimed: 1 before and 2 now means yes.
        const bool aimed = scene.bowlingController->StumpBallCount() > stumpBalls;
        // At a new over the remembered number goes back to 0, so that the count is compared
        // afresh.
        stumpBalls = Book().IsNewOver() ? 0 : scene.bowlingController->StumpBallCount();
        AwaitNextBall();
        // Asks for a wicket only when the ball was aimed; any other ball may pass with or without
        // one.
        EXPECT_TRUE(!aimed || Book().Wickets() > wickets);
        ASSERT_EQ(Book().BallsComplete(), ball);
    }
    EXPECT_GT(Book().Wickets(), 0);
    // With no shot played, a wide would be the one source of runs, so the total must be exactly
    // the cost of the wickets: three of them make -15.
    EXPECT_EQ(Book().RunsTaken(), -5 * Book().Wickets());
}

// Two arms, four kinds and two frame rates make 16 attacks. The slow and the fast rate are there
// because the flight and the timing advance in steps of a frame.
std::vector<Attack> AllAttacks() {
    std::vector<Attack> attacks;
    for (const char* arm : {"Right", "Left"}) {
        for (const char* kind : {"fast", "medfast", "offspin", "legspin"}) {
            for (int rate : {30, 70}) attacks.push_back({arm, kind, rate});
        }
    }
    return attacks;
}

// The prefix is left empty, and each name ends in the printed attack instead of a bare index.
INSTANTIATE_TEST_SUITE_P(, EveryBowler, testing::ValuesIn(AllAttacks()), testing::PrintToStringParamName());

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds nothing to the base and only gives the test a suite name of its own.
class DuelWaitScreen : public support::MatchTest {};

TEST_F(DuelWaitScreen, ADeviceMoreThanABallAheadWaitsBehindTheScreenUntilTheOtherCatchesUp) {
    Load({});
    ASSERT_TRUE(AwaitNextBall());
    services::Relay& relay = services::TheRelay();
    MultiplayerGameManager& duel = *scene.mpGameManager;
    // Sets this device's own published count of finished balls, the figure that tells how far
    // ahead it is.
    const auto published = [&](int balls) { relay.SetPlayerProperties({{KVRLIVE_BALL_COMPLETE, balls}}); };

    published(1);
    duel.CheckForMatchSync();
    EXPECT_FALSE(OnScreen("wait/message")) << "one ball ahead is in step";
    // Two balls ahead is the first gap that calls for the wait; one was let through above.
    published(2);
    duel.CheckForMatchSync();
    EXPECT_EQ(TextOf("wait/message"), "WAITING FOR THE OPPONENT TO COMPLETE HIS TURN...");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextOf("wait/countdown"), "10");
    // Starts at ten and stands at 7 after three seconds, although the time scale is 0, so it
    // cannot be counting game time.
    RunFor(3);
    EXPECT_EQ(TextOf("wait/countdown"), "7") << "in real seconds, while the game stands still";

    // The gap is closed by lowering this side's count, which comes to the same as the other side
    // catching up.
    published(0);
    duel.CheckForMatchSync();
    EXPECT_FALSE(OnScreen("wait/message"));
    // The normal speed has to return with the screen's going, or the match would stand still.
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

}  // namespace
}  // namespace game
