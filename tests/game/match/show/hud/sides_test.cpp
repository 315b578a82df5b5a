// The three sides in the match scene: selection screens, meters, sticks, running, and the computer with the
// bat.
#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/batting/single_joystick.h"
#include "game/match/play/batting/swipe_controller.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_side_controller.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/controls/run_ui.h"
#include "game/match/play/controls/visual_joystick_controller.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/new_keeper.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/fielder_body_camera.h"
#include "game/match/show/hud/ball_information_panel.h"
#include "game/match/show/hud/bowler_selector.h"
#include "game/match/show/hud/confidence_meter_ui.h"
#include "game/match/show/hud/fielding_profile_selector.h"
#include "game/match/show/hud/score_panel.h"
#include "game/match/show/hud/shot_indicator.h"
#include "support/match_test.h"

namespace game {
namespace {

// Gives the tests short names for the batting and bowling controllers, and ways to bring a match
// to a known point: the bowler selection, a still field or the user's own delivery. The accessors
// dereference objects of the scene, so the match has to be loaded first; TakeTheBall is the one
// helper here that is called without a Load before it.
class ThreeSides : public support::MatchTest {
protected:
    BattingController& Batting() const { return *scene.battingController; }
    BowlingController& Attack() const { return *scene.bowlingController; }

    void AwaitSelection() {
        // A failed ASSERT leaves this helper alone; the test that called it carries on with its
        // next statement.
        ASSERT_TRUE(RunUntil([&] { return scene.bowlerSelector->IsActive(); }));
    }

    // Forces the same target on each style, so the ball pitches there whichever style the bowler
    // uses. Here x runs across the pitch and z along it.
    void BowlOnlyAt(float x, float z) {
        for (const Ref<Bowling>& style : Attack().parts.styles) {
            style->forcePitchTarget = PitchTarget{"Forced", {x, 0.1f, z}, {PitchDirection::Right_1}};
        }
    }

    /// Everyone is in place, and the bowler never sets off.
    void HoldUpPlay() {
        ASSERT_TRUE(AwaitNextBall());
        // Stopping the attack's routines is what holds the bowler back, so it is done as soon as
        // the next ball is ready. The second that follows lets movements already begun come to
        // rest.
        Attack().StopAllRoutines();
        RunFor(1);
    }

    /// The computer has the bat, and the player is asked for his first delivery.
    void TakeTheBall() {
        BowlFirstInASuperOver();
        RunFor(2);
    }
};

TEST_F(ThreeSides, TheCountdownConfirmsTheBestCardWhoThenRests) {
    Load({});
    for (Player& player : Batsmen()) {
        // Orders 8 to 11 get exactly 50 and the others fall just short at 49.9. Number 11 keeps
        // wicket, so 8, 9 and 10 remain as the cards bowler0 to bowler2, with the highest grade at
        // 9, which is index 8.
        player.bowlingSkill = player.battingOrder > 7 ? 50 : 49.9f;
        player.isWicketKeeper = player.battingOrder == 11;
        player.gradeVal = player.battingOrder == 9 || player.isWicketKeeper ? 3 : 1;
    }
    AwaitSelection();
    // The countdown is measured on the real clock, from the moment the selection opened to the
    // moment it closed itself.
    const float opened = Time::RealNow();
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("countdown/seconds"), "9");
    EXPECT_EQ(TextOf("matchUp/strength"), "50");
    EXPECT_EQ(TextOf("batsman1/effective"), "(50% EFFECTIVE)");
    EXPECT_EQ(TextOf("bowler/name"), Batsmen()[8].name);
    EXPECT_TRUE(CanTap("bowler2"));
    EXPECT_FALSE(OnScreen("bowler3"));
    ASSERT_TRUE(RunUntil([&] { return !scene.bowlerSelector->IsActive(); }));
    EXPECT_NEAR(Time::RealNow() - opened, 9, 0.05);

    // Five balls are hit and the sixth is only waited for. Once that one is over, the selection
    // opens again for the next over.
    for (int ball = 0; ball < 5; ++ball) Hit(LATE);
    ASSERT_TRUE(AwaitRelease());
    const int firstBowler = Book().BowlerId();
    AwaitSelection();
    RunFor(SETTLING_TIME);
    // bowler1 is the man who has just bowled, so he cannot be chosen for a second over running.
    // bowler0 is order 8, found at index 7.
    EXPECT_FALSE(CanTap("bowler1"));
    Tap("bowler0");
    EXPECT_EQ(TextOf("bowler/name"), Batsmen()[7].name);
    ASSERT_TRUE(AwaitRelease());
    EXPECT_NE(Book().BowlerId(), firstBowler);
    EXPECT_EQ(Attack().GetBowler()->GetProfile().id, Book().BowlerId());
}

TEST_F(ThreeSides, PlayersWithNoSkillAtAllAreEvenlyMatched) {
    Load({});
    // With zero on both sides neither man has a share to work out, and the card still has to read
    // an even 50.
    for (Player& player : Batsmen()) player.bow_Fast = 0;
    for (Player& player : Bowlers()) {
        player.bat_Fast = player.bat_Medium = player.bat_Slow = player.bat_Spin = player.bat_Swing = 0;
    }
    AwaitSelection();
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("matchUp/strength"), "50");
}

TEST_F(ThreeSides, TheBookTellsWhoIsBowlingTheOverInProgress) {
    Load({});
    HoldUpPlay();
    const int bowling = Book().BowlerId();
    // Picks a player who is not bowling and gives the figure his profile, so that the figure and
    // the book disagree. UpdateBowlersInfo has to settle it in favour of the book and leave the
    // book unchanged.
    const auto stranger =
        std::ranges::find_if(Attack().Players(), [&](const Player& player) { return player.id != bowling; });
    ASSERT_NE(stranger, Attack().Players().end()) << Attack().Players().size();
    Attack().GetBowler()->SetProfile(*stranger);
    Attack().UpdateBowlersInfo();
    EXPECT_EQ(Attack().GetBowler()->GetProfile().id, bowling);
    EXPECT_EQ(Book().BowlerId(), bowling);

    int captain = 0;
    // Keeps the id found so far unless this player is the captain. The 0 it starts from would mean
    // that nobody is, which the check below rules out before the two ids are compared.
    for (const Player& player : Attack().Players()) captain = player.isCaptain ? player.id : captain;
    EXPECT_NE(captain, 0);
    EXPECT_EQ(Attack().CaptainId(), captain);

    const std::vector<Player>& order = Batting().GetBatsmenList();
    // Places are counted from 1, so index 2 bats third. An id that is not in the list gets the
    // size of the list.
    EXPECT_EQ(Batting().GetBattingOrder(order[2].id), 3);
    EXPECT_EQ(Batting().GetBattingOrder(-1), std::ssize(order));
}

TEST_F(ThreeSides, AnOpponentsEarlyPickIsKeptEvenIfHeIsNoBowler) {
    Load({.format = GameData::MULTIPLAYER_SCORE});
    Bowlers()[0].bowlingType = "na";
    // Handed over before the curtain opens, when the book does not have both teams yet, so the
    // selector has to hold on to the pick until the bowler is chosen.
    scene.bowlerSelector->SetOppoBowler(Bowlers()[0]);
    Match().OpenCurtain();
    ASSERT_TRUE(RunUntil([&] { return Book().GetScore().GetTeams().size() == 2; }));
    Attack().SelectBowler();
    scene.bowlerSelector->OnOK();
    ASSERT_TRUE(RunUntil([&] { return Book().BowlerId() == Bowlers()[0].id; }, 8));
    // The type "na" names no way of bowling, so the attack falls back to right-arm medium-fast.
    EXPECT_EQ(Attack().GetBowlingType(), BowlingType::RightArmMediumFast);
    // The pick is spent once it has been used, and so cannot decide the next over as well.
    EXPECT_FALSE(scene.bowlerSelector->IsOppoDataReceived());
}

TEST_F(ThreeSides, ASixCostsConfidenceAndAFourReplacesTheRuns) {
    Load({});
    Batsmen()[0].battingSkill = 60;
    HoldUpPlay();
    ConfidenceMeter& meter = *scene.confidenceMeter;
    // The two runs are recorded first and then replaced by the boundary: 60 + 5 = 65. Had they
    // been kept as well, the skill would come to 67.
    meter.BatsmanSecuredRuns(2);
    meter.BallReachedBoundary();
    meter.Reset();
    EXPECT_EQ(Striker().GetProfile().battingSkill, 65);

    const float bowlingSkill = Attack().GetBowler()->GetProfile().bowlingSkill;
    // The six takes 10 off the striker, 65 to 55, and a small part off the bowler.
    meter.BallReachedSixer();
    meter.Reset();
    EXPECT_EQ(Striker().GetProfile().battingSkill, 55);
    EXPECT_NEAR(Book().GetScore().Bowler().bowlingSkill, bowlingSkill - 0.3125f, 1e-3);

    // Runs counted without being kept for a boundary stay when it comes.
    meter.UpdateRunsSecured(3);
    // The 3 counted above stays this time, so the skill goes from 55 to 55 + 3 + 5 = 63.
    meter.BallReachedBoundary();
    meter.Reset();
    EXPECT_EQ(Striker().GetProfile().battingSkill, 63);

    // The less sure the batsman is than the bowler, the longer the ball seems to take.
    meter.SetBowler(Attack().GetBowler());
    const float bowlerConfidence = Attack().GetBowler()->GetProfile().bowlingSkill / 100 * 40;
    // With a bowler's skill of 50, his confidence is 50 / 100 x 40 = 20, and the result is 2 x (2
    // - 0.43) = 3.14.
    EXPECT_NEAR(meter.CalculateBallReachTime(2), 2 * (2 - (63 - bowlerConfidence) / 100), 1e-4);
}

TEST_F(ThreeSides, TheConfidencePanelNamesEveryStrikerAtAReadableSize) {
    Load({.overs = 1});
    ASSERT_TRUE(AwaitNextBall());
    const Ref<ConfidenceMeterUI> panel = FindOfType<ConfidenceMeterUI>();
    ASSERT_TRUE(panel);
    // Goes through the names of the whole card pack rather than the two at the crease, so that a
    // long name which has to shrink to fit is found here.
    for (const PlayerCard& card : Bank().myPlayerCardPack.playerCards) {
        panel->SetBatsmanConfidence(card.name, 1, 10, 20);
        RunFrame();
        const auto name = OnScreen("confidence/batsman/name");
        ASSERT_TRUE(name);
        EXPECT_GE(name->textSize, 24) << card.name;
    }
}

TEST_F(ThreeSides, TheBowlerSelectorKeepsOffTheScreensEdgesAndNamesEveryBowlerAtAReadableSize) {
    constexpr float SCREEN_MARGIN = 48;
    // The screen size is shared static state. It is kept here and put back at the end, so that
    // later tests run at the usual size.
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2400, 1080)}) {
        Load({});
        Application::FitScreenTo(size);
        AwaitSelection();
        RunFor(SETTLING_TIME);
        // Called for its effect alone: the result is dropped, and the areas are read after it.
        engine::UiSystem::Report();
        const Area sheet = scene.bowlerSelector->node->Find<Widget>("sheet")->CanvasArea();
        const Vec2 screen = Canvas::Extent();
        // Takes the smallest of the four gaps between the sheet and the canvas edges, so one
        // comparison covers all four sides.
        EXPECT_GE(std::min({sheet.min.x, sheet.min.y, screen.x - sheet.max.x, screen.y - sheet.max.y}),
                  SCREEN_MARGIN)
            << "at " << size.x << "x" << size.y;
        for (const PlayerCard& card : Bank().myPlayerCardPack.playerCards) {
            for (const char* name : {"bowler0/name", "matchUp/bowler/name", "matchUp/batsman1/name"})
                scene.bowlerSelector->node->Find<Text>(name)->SetLiteral(card.name);
            // The frame comes between writing the name and reading the sizes, so that the sizes
            // belong to this name and not to the one before.
            RunFrame();
            for (const char* name : {"bowler0/name", "matchUp/bowler/name", "matchUp/batsman1/name"}) {
                const auto seen = OnScreen(name);
                ASSERT_TRUE(seen) << name;
                EXPECT_GE(seen->textSize, 24) << card.name << " in " << name << " at " << size.x;
            }
        }
    }
    Application::FitScreenTo(window);
}

TEST_F(ThreeSides, TheTimingBarShowsOneTimingAtATime) {
    Load({});
    HoldUpPlay();
    ShotIndicator& bar = *scene.shotIndicator;
    bar.ShowIndicator(ActionTime::Late);
    RunFor(2);
    bar.ShowIndicator(ActionTime::Early);
    // Both positions are read before another frame runs, so they show the marker as the call
    // itself leaves it.
    EXPECT_EQ(bar.MarkerPosition(), -41);
    RunFor(1.5f);
    bar.ShowIndicator(ActionTime::Early);
    EXPECT_EQ(bar.MarkerPosition(), 38);
}

TEST_F(ThreeSides, TheTimingBarStandsClearOfTheScoreStrip) {
    Load({});
    HoldUpPlay();
    const Ref<ScorePanel> scorePanel = FindOfType<ScorePanel>();
    ASSERT_TRUE(scorePanel);
    // Both panels are put up together, because an overlap matters only while they share the
    // screen.
    scorePanel->Show(true);
    scene.shotIndicator->ShowIndicator(ActionTime::Good);
    RunFor(1);
    engine::UiSystem::Report();
    const Area bar = scene.shotIndicator->node->Find<Widget>("panel")->CanvasArea();
    const Area strip = scorePanel->node->Find<Widget>("strip")->CanvasArea();
    EXPECT_FALSE(bar.Overlaps(strip)) << "the timing bar covers the score and the batsmen at the crease";
}

TEST_F(ThreeSides, TheScoreStripNamesEveryBatsmanAtAReadableSizeLateInABigInnings) {
    Load({.format = GameData::ASIA_CUP, .overs = 50, .teamType = "ODI"});
    HoldUpPlay();
    const Ref<ScorePanel> scorePanel = FindOfType<ScorePanel>();
    ASSERT_TRUE(scorePanel);
    scorePanel->Show(true);
    // The labels are written directly: nine down with one ball of 50 overs to go makes wide
    // figures, which leave less room for the names, without an innings having to be played.
    scorePanel->node->Find<Text>("runsWickets")->Set("388-9");
    scorePanel->node->Find<Text>("oversBalls")->Set("49.5");
    const Ref<BallInformationPanel> thisOver = FindOfType<BallInformationPanel>();
    for (const PlayerCard& card : Bank().myPlayerCardPack.playerCards) {
        scorePanel->SetBatsman(0, {.name = card.name, .runs = 188, .balls = 149}, true);
        scorePanel->SetBatsman(1, {.name = card.name, .runs = 100, .balls = 88}, false);
        // This row holds the name twice, which makes it a harder fit than the two batsmen's rows.
        thisOver->SetBowlerInfo(card.name + " to " + card.name);
        RunFor(0.5f);
        for (const char* row : {"batsman1/name", "batsman2/name", "thisOver/bowlerInfo"}) {
            const auto name = OnScreen(row);
            ASSERT_TRUE(name) << row;
            EXPECT_GE(name->textSize, 24) << name->text;
        }
    }
}

TEST_F(ThreeSides, AChaseReadsAsItsTargetAndTwoLinesOfRunsAndBallsAtEveryShape) {
    const Vec2 window = Application::screenSize;
    Load({.format = GameData::ASIA_CUP, .overs = 50, .teamType = "ODI"});
    HoldUpPlay();
    const Ref<ScorePanel> scorePanel = FindOfType<ScorePanel>();
    ASSERT_TRUE(scorePanel);
    scorePanel->Show(true);
    scorePanel->SetInnings(MatchInnings::Second);
    // Written after the switch to the second innings, so that the switch cannot replace these
    // texts.
    scorePanel->node->Find<Text>("target")->Set("TARGET 388");
    scorePanel->node->Find<Text>("runsNeeded")->Set("NEEDED 188 RUNS IN 120 BALLS");
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1440)}) {
        Application::FitScreenTo(size);
        RunFor(0.5f);
        const auto needed = OnScreen("runsNeeded");
        ASSERT_TRUE(needed);
        EXPECT_GE(needed->textSize, 24) << size.x;
        // A line is a little taller than its letters.
        EXPECT_LT(needed->height, 3 * needed->textSize)
            << "\"" << needed->text << "\" takes three lines or more at " << size.x << "x" << size.y;
        // The text must fit its box as well, or it could pass the size check by running over the
        // edge.
        EXPECT_FALSE(needed->spills) << size.x;
    }
    Application::FitScreenTo(window);
}

TEST_F(ThreeSides, OnANarrowScreenTheDirectionButtonsStandOnTheScoreStrip) {
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720)}) {
        // Loaded anew for each size, so that one shape's match leaves nothing behind for the
        // other.
        Load({.format = GameData::ASIA_CUP, .overs = 1, .teamType = "ODI"});
        Application::FitScreenTo(size);
        ASSERT_TRUE(AwaitRelease());
        RunFor(1);
        engine::UiSystem::Report();
        const Area strip = FindOfType<ScorePanel>()->node->Find<Widget>("strip")->CanvasArea();
        for (const char* button : {"leftButton", "rightButton"}) {
            const Area area = FindOfType<BattingControls>()->node->Find<Widget>(button)->CanvasArea();
            EXPECT_FALSE(area.Overlaps(strip))
                << button << " covers the score strip at " << size.x << "x" << size.y;
            // Clearing the strip is not enough, because moving the button away from it could push
            // it over the edge of the canvas.
            EXPECT_LE(area.max.y, Canvas::Extent().y) << button << " leaves the screen";
        }
    }
    Application::FitScreenTo(window);
}

TEST_F(ThreeSides, TheOnScreenStickAimsTheShotAndAnEarlyPressWastesNothing) {
    Load({});
    Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, 1);
    // Fixes where the ball pitches, so that the timing awaited below does not vary with the
    // bowler's choice.
    BowlOnlyAt(-4, 60);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(SETTLING_TIME);
    const Vec2 stick = OnScreen("stick")->rect.Center();
    Drag(stick, stick + Vec2(60, 60));
    // Pressed before the ball is released, so it must not use up the shot: the loft press further
    // down still has to play one.
    Tap("stroke");

    ASSERT_TRUE(AwaitRelease());
    // BeforeBounce() falls as the ball comes on, so this waits until a press counts as well timed.
    ASSERT_TRUE(RunUntil([&] { return BeforeBounce() <= GOOD; }));
    Tap("loft");
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
    EXPECT_TRUE(IsPlayed(Batting().LastStrikeResult()));
    // The drag went 60 along each axis, a true diagonal, and the shot goes at 225, halfway between
    // 180 and 270. The aim was set before the release and still holds here.
    EXPECT_NEAR(Batting().LastShotAngle(), 225, 1);
}

TEST_F(ThreeSides, TheStickFollowsAFingerPastItsRimWithinTheScreenUnlessItIsFixed) {
    Load({});
    Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, 1);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(SETTLING_TIME);
    const Rect start = OnScreen("stick")->rect;
    // 400 is far beyond the rim. The ring has to come along for more than 200 of it, without
    // drifting in height or changing size.
    Drag(start.Center(), start.Center() + Vec2(400, 0), 40);
    const Rect followed = OnScreen("stick")->rect;
    EXPECT_GT(followed.Center().x, start.Center().x + 200) << "the ring went after the finger";
    EXPECT_NEAR(followed.Center().y, start.Center().y, 1);
    EXPECT_NEAR(followed.Size().x, start.Size().x, 1);

    // The finger ends outside the screen on both axes, so the ring has to be stopped by both
    // edges, with its size still inside them.
    Drag(followed.Center(), Vec2(-300, Application::screenSize.y + 300), 40);
    const Rect cornered = OnScreen("stick")->rect;
    EXPECT_NEAR(cornered.min.x, 0, 1) << "held on the screen";
    EXPECT_NEAR(cornered.max.y, Application::screenSize.y, 1);

    FindNamed("stick")->Get<SingleJoystick>()->joystickStaysInFixedPosition = true;
    // Dragged from the corner back towards the open screen, where a ring that followed would have
    // room to move.
    Drag(cornered.Center(), cornered.Center() + Vec2(400, -400), 40);
    EXPECT_EQ(OnScreen("stick")->rect.min, cornered.min);
}

TEST_F(ThreeSides, TheStickModeBringsATouchPadThatFollowsOneFingerOnly) {
    Load({});
    Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, 1);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(SETTLING_TIME);
    ASSERT_TRUE(CanTap("touchPad"));
    TouchPad& pad = *scene.visualJoystickController->swipeController.touchPad;
    EXPECT_GT(pad.Width(), 0);
    EXPECT_GT(pad.Height(), 0);

    const Vec2 centre = OnScreen("touchPad")->rect.Center();
    // The pointer is fed step by step, with a frame after each, so that the pad can be read while
    // the finger is still down.
    Input::FeedPointerMove(centre);
    Input::FeedPointerButton(true);
    RunFrame();
    Input::FeedPointerMove(centre + Vec2(30, -10));
    RunFrame();
    EXPECT_TRUE(pad.IsTouched());
    EXPECT_EQ(pad.GetPosition(), centre + Vec2(30, -10));
    EXPECT_EQ(pad.GetDelta(), Vec2(30, -10));
    // The ratio is the position itself divided by the size of the pad, not the distance from its
    // centre.
    EXPECT_EQ(pad.GetRatio(), (centre + Vec2(30, -10)) / Vec2(pad.Width(), pad.Height()));

    // A second finger neither moves nor lifts the pad.
    pad.PointerDown(1, Vec2(5));
    pad.PointerDrag(1, Vec2(9), Vec2(4));
    pad.PointerUp(1);
    EXPECT_TRUE(pad.IsTouched());
    EXPECT_EQ(pad.GetPosition(), centre + Vec2(30, -10));
    // The finger is still down here, so the zero that follows comes from consuming the movement
    // and not from lifting.
    pad.ConsumeDelta();
    EXPECT_EQ(pad.GetDelta(), Vec2(0));

    Input::FeedPointerButton(false);
    RunFrame();
    EXPECT_FALSE(pad.IsTouched());

    Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, 0);
    // Called after the preference changes, so that the match already under way takes up the new
    // control mode.
    Match().EnableVisualJoystick();
    RunFrame();
    EXPECT_FALSE(OnScreen("touchPad")) << "the pad is there only for the stick";
}

TEST_F(ThreeSides, TheCaptainLeadsAReviewAndAPoseHeLeavesIsHandedBack) {
    Load({});
    ASSERT_TRUE(AwaitNextBall());
    FielderController& field = *scene.fielderController;
    const std::vector<Ref<Fielder>>& all = field.GetAllFielders();
    // Gives the indexes of the fielders on stage in rising order, which is why the expected lists
    // below are written in that order.
    const auto posing = [&] {
        std::vector<size_t> on;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->IsOnStage()) on.push_back(i);
        return on;
    };
    // The keeper is the last in the list.
    const size_t keeper = all.size() - 1;
    const struct {
        // captain is the index that gets the captaincy, or empty for a side without one, and leads
        // is the fielder expected to head the review. The two lists say who is posing after each
        // step.
        std::optional<size_t> captain;
        size_t leads;
        std::vector<size_t> afterStart, afterBowlerLeaves;
    } CASES[] = {{std::nullopt, keeper, {0, keeper}, {keeper}},
                 {0, keeper, {0, keeper}, {0}},
                 {keeper, keeper, {0, keeper}, {keeper}},
                 {3, 3, {0, 3, keeper}, {3, keeper}}};
    // Fielder 0 and the keeper pose in each case, and a captain from elsewhere joins them: with 3
    // as captain, 0, 3 and the keeper go on. Fielder 0 then leaves, unless he is the captain, in
    // which case the keeper goes instead.
    for (const auto& each : CASES) {
        SCOPED_TRACE(each.captain.value_or(99));
        for (size_t i = 0; i < all.size(); ++i) {
            Player profile = all[i]->GetProfile();
            // An empty optional equals no index, so the first case clears the flag on every
            // fielder, including a captain the side was loaded with.
            profile.isCaptain = i == each.captain;
            all[i]->UpdateProfile(profile);
        }
        EXPECT_EQ(field.GetDRSCaptainOrFielder(), all[each.leads]);
        field.StartDRS();
        EXPECT_EQ(posing(), each.afterStart);
        field.StopBowlerDRSAndResetKeeper();
        EXPECT_EQ(posing(), each.afterBowlerLeaves);
        field.StopDRS();
        // Everyone has to be off again, or the next case would start with a pose left over.
        EXPECT_EQ(posing(), std::vector<size_t>{});
    }
}

TEST_F(ThreeSides, AGamePadShufflesTheStrikerAndPlaysWhereItsStickSettles) {
    Load({});
    BowlOnlyAt(-4, 60);
    ASSERT_TRUE(AwaitNextBall());
    RunFor(1.5f);
    const float guard = Striker().node->Position().x;
    Input::FeedAxis(Axis::LeftX, 1);
    RunFor(0.2f);
    // Centred again, so that he is not still shuffling when the ball is bowled.
    Input::FeedAxis(Axis::LeftX, 0);
    EXPECT_LT(Striker().node->Position().x, guard) << "from behind him, the right of the screen is -x";

    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(RunUntil([&] { return BeforeBounce() <= 110; }));
    // Both axes go over together and stay there. After a single frame no shot may be chosen yet;
    // it comes once the stick has settled, and then at the diagonal, 225.
    Input::FeedAxis(Axis::RightX, 1);
    Input::FeedAxis(Axis::RightY, 1);
    RunFrame();
    EXPECT_EQ(Striker().GetSelectedShot().playType, PlayType::None) << "a flick plays nothing";
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
    EXPECT_NEAR(Striker().GetSelectedShot().shotAngle, 225, 0.1);
}

TEST_F(ThreeSides, ASwipeIsTrackedAndMeasuredAsTheCameraSeesIt) {
    using enum SwipeTouch;
    Load({});
    // The controller looks at the input only when CheckInput is called, so this small component
    // owns one and calls it on each update.
    struct Owner final : Component {
        void OnUpdate() override { swipes.CheckInput(); }
        SwipeController swipes;
    };
    Owner& owner = *Node::Create("swipes")->Add<Owner>();
    RunFrame();
    std::vector<SwipeTouch> track;
    float angle = -1;
    owner.swipes.RegisterTouchTrackCallback([&](SwipeTouch touch) { track.push_back(touch); });
    owner.swipes.RegisterSwipeAngle([&](float measured) { angle = measured; });
    // One step of a gesture: moves the pointer to an offset from (300, 300), sets the button and
    // runs a frame, so that each step is seen separately.
    const auto touch = [&](Vec2 at, bool isDown) {
        Input::FeedPointerMove(Vec2(300) + at);
        Input::FeedPointerButton(isDown);
        RunFrame();
    };
    // The angles run clockwise from up: right is 90, down 180 and left 270. Reversing swaps left
    // and right in both the direction and the angle.
    const struct {
        Vec2 swipe;
        bool isReversed;
        SwipeTouch direction;
        float angle;
    } CASES[] = {{{50, 0}, false, Right, 90},
                 {{-50, 0}, false, Left, 270},
                 {{0, -50}, false, Down, 180},
                 {{50, 0}, true, Left, 270},
                 {{-50, 0}, true, Right, 90}};
    for (const auto& each : CASES) {
        SwipeController::ReverseSwipeAngle(each.isReversed);
        touch(Vec2(0), true);
        touch(each.swipe, true);
        touch(each.swipe, false);
        // Takes the recorded touches and leaves the track empty for the next gesture.
        EXPECT_EQ(std::exchange(track, {}), (std::vector{Begin, each.direction, End}));
        EXPECT_NEAR(angle, each.angle, 0.01);
    }
    // The setting is static, shared by all swipe controllers, so it is put back before going on.
    SwipeController::ReverseSwipeAngle(false);

    // A press by the loft toggle is the toggle's; with the pad in use only a swipe on it counts.
    owner.swipes.SetLoftToggle(Vec2(320, 300));
    touch(Vec2(0), true);
    touch({50, 0}, true);
    touch({50, 0}, false);
    EXPECT_EQ(std::exchange(track, {}), (std::vector{Right, End}));
    owner.swipes.SetLoftToggle(std::nullopt);
    owner.swipes.UseTouchPad(true);
    owner.swipes.DetectSwipeAngle(false);
    angle = -1;
    // The pad is in use but has not been touched, so this gesture must leave no trace.
    touch(Vec2(0), true);
    touch({50, 0}, false);
    EXPECT_TRUE(track.empty());
    owner.swipes.Touched(true);
    touch(Vec2(0), true);
    touch({0, 50}, false);
    EXPECT_EQ(track, (std::vector{Begin, Up, End}));
    // Still the -1 set before these gestures: with angle detection off, the callback must not run
    // even for a swipe that counts.
    EXPECT_EQ(angle, -1);
}

TEST_F(ThreeSides, EveryRunIsCreditedOnceAndACancelledOneChangesNothing) {
    Load({});
    HoldUpPlay();
    // Held on to here, because Striker() may name the other man once the two have crossed.
    const Ref<Batsman> opener = &Striker();
    const auto isRunning = [&] { return opener->CurrentState() == Batsman::State::Run; };
    FindOfType<RunUI>()->Enable(true);
    RunFor(SETTLING_TIME);

    Tap("run");
    ASSERT_TRUE(RunUntil([&] { return Batting().CanReRun(); }));
    // Asks for the second run while the first is still being completed. The first is in the book
    // already, and the second is added when he arrives.
    Batting().Run();
    EXPECT_EQ(Book().RunsTaken(), 1);
    ASSERT_TRUE(RunUntil([&] { return !isRunning(); }));
    RunFor(1);
    EXPECT_EQ(Book().RunsTaken(), 2);
    EXPECT_TRUE(Batting().BatsmanInsideCrease(StumpLocation::Upper));

    Tap("run");
    // While the run can still be called off, its button reads CANCEL, and the same tap target then
    // turns him back.
    ASSERT_TRUE(RunUntil([&] { return TextOf("run") == "CANCEL"; }));
    EXPECT_FALSE(Batting().BatsmanInsideCrease(StumpLocation::Upper));
    Tap("run");
    ASSERT_TRUE(RunUntil([&] { return !isRunning(); }));
    Batting().Ready();
    EXPECT_EQ(Book().RunsTaken(), 2);
    // Two runs bring him back to his own end and the cancelled third adds no crossing, so the
    // opener keeps the strike.
    EXPECT_EQ(Batting().GetStriker(), opener);
}

TEST_F(ThreeSides, ABowlerChangingSidesHandsTheTracksOverCrosswise) {
    Load({});
    HoldUpPlay();
    BattingController& batting = Batting();
    Node& side = *batting.node;
    // Copies all eight track points at once, so that the layouts before and after a change of side
    // can be compared whole.
    const auto tracks = [&] {
        return std::array{batting.StrikerCreaseBegin(),    batting.StrikerCreaseEnd(),
                          batting.NonStrikerCreaseBegin(), batting.NonStrikerCreaseEnd(),
                          batting.StrikerReachBegin(),     batting.StrikerReachEnd(),
                          batting.NonStrikerReachBegin(),  batting.NonStrikerReachEnd()};
    };
    // Indexes into the array above, in the same order; the two have to be kept in step.
    enum { SCB, SCE, NCB, NCE, SRB, SRE, NRB, NRE };
    const auto left = tracks();
    // Each track begins at its own batsman's end, and he pulls up beyond each crease.
    EXPECT_GT(left[SCB].z, 0);
    EXPECT_LT(left[NCB].z, 0);
    EXPECT_EQ(left[SCE].z, left[NCB].z);
    EXPECT_EQ(left[NCE].z, left[SCB].z);
    // Adding SRB, which is 4, turns a crease index into the reach index of the same track: SCE at
    // 1 becomes SRE at 5.
    for (int crease = SCB; crease <= NCE; ++crease) {
        EXPECT_GT(std::abs(left[crease + SRB].z), std::abs(left[crease].z)) << crease;
        EXPECT_EQ(left[crease + SRB].x, left[crease].x) << crease;
    }
    // The two keep to opposite sides of the pitch, the non-striker's away from the bowler on the left.
    EXPECT_LT(left[SCB].x * left[NCE].x, 0);
    // A negative product means that the two x values lie on opposite sides of zero.
    EXPECT_LT(left[SCE].x * left[NCB].x, 0);
    EXPECT_EQ(batting.NonStrikerPlace(), side.Find("nonStrikerPlaceRight"));
    EXPECT_GT(batting.NonStrikerPlace()->Position().x, 0);

    const Ref<Batsman> striker = batting.GetStriker();
    const Ref<Batsman> nonStriker = batting.GetNonStriker();
    batting.BowlerSideChanged(BowlingSide::Right);
    const auto right = tracks();
    // Begin and end change places along with the owner: the striker's track now begins where the
    // non-striker's ended. If only the owners changed, the striker would set off from the wrong
    // end.
    for (const auto [now, before] : {std::pair{SCB, NCE},
                                     {SCE, NCB},
                                     {NCB, SCE},
                                     {NCE, SCB},
                                     {SRB, NRE},
                                     {SRE, NRB},
                                     {NRB, SRE},
                                     {NRE, SRB}}) {
        EXPECT_EQ(right[now], left[before]) << now;
        // So the layout for a bowler on the right is the mirror image of the other.
        EXPECT_EQ(right[now], left[now] * Vec3(-1, 1, 1)) << now;
    }
    EXPECT_EQ(nonStriker->node->Position(), side.Find("nonStrikerPlaceLeft")->Position());
    EXPECT_EQ(striker->node->Position(), side.Find("strikerPlace")->Position());
    EXPECT_EQ(striker->node->Rotation(), side.Find("strikerPlace")->Rotation());
    // The tracks change hands, the strike does not.
    EXPECT_EQ(batting.GetStriker(), striker);

    batting.BowlerSideChanged(BowlingSide::Right);
    EXPECT_EQ(tracks(), right) << "the same side changes nothing";
    batting.BowlerSideChanged(BowlingSide::Left);
    EXPECT_EQ(tracks(), left);
    EXPECT_EQ(nonStriker->node->Position(), side.Find("nonStrikerPlaceRight")->Position());
}

TEST_F(ThreeSides, ALeftHandedStrikerBringsTheBowlerRoundAndThePairStandsMirrored) {
    Load({});
    // Given to the whole side, so that both men at the crease are left-handed whoever opens.
    for (Player& player : Batsmen()) player.battingStyle = "Left";
    HoldUpPlay();
    EXPECT_EQ(Attack().GetBowlingSide(), BowlingSide::Right);
    const BattingController& batting = Batting();
    Node& side = *batting.node;
    const Ref<Batsman> striker = batting.GetStriker();
    EXPECT_TRUE(striker->IsLeftHand());
    // A left-hander is the same figure mirrored by a negative x scale.
    EXPECT_LT(striker->node->LocalScale().x, 0);
    EXPECT_EQ(striker->node->Position(), side.Find("strikerPlace")->Position());
    EXPECT_EQ(batting.GetNonStriker()->node->Position(), side.Find("nonStrikerPlaceLeft")->Position());
    // The nodes carry the names of the layout for a bowler on the left. With him on the right, the
    // striker's begin is the node called the non-striker's end, as in the pairs of the test above.
    EXPECT_EQ(batting.StrikerCreaseBegin(), side.Find("nonStrikerCreaseEnd")->Position());
    EXPECT_EQ(batting.NonStrikerReachBegin(), side.Find("strikerReachEnd")->Position());
}

TEST_F(ThreeSides, AThrowAtTheStumpsRunsOutABatsmanWhoIsShort) {
    Load({});
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsPlayed(Swing(WithTheLine(), LATE)));
    // Sets the pair running at once, so that they are between the creases when the fielder has the
    // ball.
    Batting().Run();
    const Ref<Fielder> fielder = scene.fielderController->NineFielders().front();
    fielder->HoldBall();
    RunFor(0.5f);
    // A ball that has touched the ground is fielded and not caught, so the wicket counted at the
    // end comes from the throw.
    scene.ball->SetGroundPitchCount(1);
    Match().BallCaughtByFielder(*fielder, *scene.ball);
    ASSERT_TRUE(RunUntil([&] { return scene.stumpController->IsStumpHit(); }, 4));
    for (const Ref<Batsman>& batsman : {Batting().GetStriker(), Batting().GetNonStriker()})
        EXPECT_TRUE(batsman->IsBallReachingStump()) << "both saw the throw coming";
    EXPECT_EQ(scene.stumpController->HittedStump(), StumpLocation::Lower);
    EXPECT_FALSE(scene.stumpController->IsBowledOut()) << "the match decides who is out";
    ASSERT_TRUE(AwaitNextBall());
    // Read when the next ball is ready, after the match has made its decision. One throw gives one
    // wicket, although both batsmen were running.
    EXPECT_EQ(Book().Wickets(), 1);
}

TEST_F(ThreeSides, AFielderTossesTheBallUpInJoyAndItComesDownByItself) {
    Load({});
    HoldUpPlay();
    const Ref<Fielder> fielder = scene.fielderController->NineFielders().front();
    // The toss comes after 0.2 s, and 0.3 s in all is run before the ball is found still in his
    // hand.
    fielder->ReactionThrowUpBall(0.2f);
    RunFor(0.3f);
    EXPECT_TRUE(scene.ball->IsHolded()) << "in his hand before the toss";
    EXPECT_EQ(fielder->CurrentState(), FielderState::Idle);
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, scene.ball->Height());
            // The ball is low as it leaves the hand too, so it must have been above 20 before a
            // height under 5 counts as coming down.
            return !scene.ball->IsHolded() && scene.ball->Height() < 5 && highest > 20;
        },
        4));
    EXPECT_GT(highest, fielder->node->Position().y + 35);
}

TEST_F(ThreeSides, AThrowFromTheDeepGetsItsCloseUpAndAMissSendsTheGuardsBack) {
    Load({});
    HoldUpPlay();
    FielderController& side = *scene.fielderController;
    Fielder& thrower = *side.NineFielders().back();
    // The close-up is for a throw from the deep, so the thrower has to stand outside the infield.
    ASSERT_FALSE(thrower.IsInField());
    // Scripts the random draw, so that what follows does not depend on chance.
    Random().Script({0});
    thrower.ThrowToTarget(Vec3(60, 3, 0));
    EXPECT_TRUE(FielderBodyCamera::isCamActive);
    // Reports the throw as missed at the point halfway between the thrower and his target.
    side.HandleOverThrow(glm::mix(thrower.node->Position(), Vec3(60, 3, 0), 0.5f), thrower);

    ASSERT_TRUE(RunUntil([&] { return side.GetBowler()->CurrentState() == FielderState::MoveToStump; }, 6));
    // The two guards go to different ends, the bowler to the lower stumps and the keeper to the
    // upper. Each spot has to be within 15 of its stumps.
    EXPECT_LT(
        glm::distance(side.GetBowler()->StumpHitLocation(), scene.stumpController->LowerStump().Position()),
        15);
    EXPECT_LT(
        glm::distance(side.GetKeeper()->StumpHitLocation(), scene.stumpController->UpperStump().Position()),
        15);
}

TEST_F(ThreeSides, AReplayedDeliveryPitchesOnTheSameSpotAndPassesThroughTheStumps) {
    Load({});
    BowlOnlyAt(-4, 60);
    ASSERT_TRUE(AwaitRelease());
    RunFor(0.2f);
    // The match and the fielders are stopped in mid-delivery, so that their routines do not go on
    // handling the ball while it is bowled again.
    Match().StopAllRoutines();
    scene.fielderController->StopAllRoutines();
    scene.stumpController->LBWReplay(true);
    Attack().RebowlLastBall(1);
    RunFor(0.5f);
    // Half a second after the call the ball is still at the release point, so the flight is
    // checked only from the wait below onwards.
    EXPECT_EQ(scene.ball->Position(), Attack().GetBowler()->BallReleasePoint());
    EXPECT_TRUE(RunUntil([&] { return glm::distance(scene.ball->Position(), Attack().Pitch()) < 4; }, 3));
    // The stumps are taken out for this replay, which lets the ball pass through where they stood.
    EXPECT_FALSE(scene.stumpController->LowerStump().IsActive());
}

TEST_F(ThreeSides, TheKeepersGlovesMeetTheBallAtItsCatchPoint) {
    Load({});
    BowlOnlyAt(-4, 54);
    ASSERT_TRUE(AwaitRelease());
    // The end of the ball's path says where and when it arrives, and the keeper is sent to meet it
    // there.
    const BallWaypointTarget& end = Attack().GetLastBowling()->GetBallPath().GetLastWaypointTarget();
    scene.fielderController->parts.newKeeper->CatchBall(end, *Attack().Target());
    ASSERT_TRUE(RunUntil([&] { return scene.ball->IsHolded(); }, 3));
    // Holding the ball is not enough: the catch has to fall at the arrival time of the path, or
    // the hands would close before or after the ball.
    EXPECT_NEAR(Time::Now(), end.ballArrivalTime, 0.04);
    EXPECT_EQ(Match().CurrentState(), BallState::BallCaught);
    EXPECT_EQ(Striker().node->Require<Figure>()->animator->CurrentClip(), "well_left");
}

TEST_F(ThreeSides, AFielderRemembersHisLastThreeStates) {
    Load({});
    HoldUpPlay();
    Fielder& fielder = *scene.fielderController->NineFielders().front();
    using enum FielderState;
    fielder.ChangeState(Idle);
    // Changing to the state he is already in must not be recorded. If it were, Idle would fill two
    // of the three places and push Fielding out.
    fielder.ChangeState(Idle);
    fielder.ChangeState(MoveToStump);
    fielder.ChangeState(IdleWatchTarget);
    EXPECT_EQ(fielder.CurrentState(), IdleWatchTarget);
    // Newest first, with the current state left out.
    EXPECT_EQ(fielder.PastStates(), (std::array{MoveToStump, Idle, Fielding}));
}

TEST_F(ThreeSides, AutoPlayBatsAnInningsAndBooksEachShotOnce) {
    Load({.overs = 3});
    ASSERT_TRUE(AwaitNextBall());
    Match().PlayerAutoPlay(true);
    int played = 0;
    while (AwaitRelease()) {
        // The runs and the striker are noted before the ball is played, since both may have
        // changed by the next one.
        const int runs = Book().RunsTaken();
        const Ref<Batsman> striker = &Striker();
        ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
        const StrikeResult result = Batting().LastStrikeResult();
        // Asked before waiting for the next ball, while the book still stands at this one.
        const bool isLastOfOver = Book().IsNewOver();
        // Balls that were not hit are not checked. When no next ball comes, control returns to the
        // head of the loop, where the wait for a release ends it.
        if (!AwaitNextBall() || !IsPlayed(result)) continue;
        ++played;
        EXPECT_EQ(Book().RunsTaken() - runs, RunsOf(result));
        // Odd runs change the strike and so does the end of an over. A single off the last ball
        // does both, and leaves the same man facing.
        EXPECT_EQ(Batting().GetStriker() != striker, (RunsOf(result) % 2 == 1) != isLastOfOver);
    }
    // Of the 18 balls in 3 overs at least 15 have to be hit, so the loop cannot pass by having
    // checked almost nothing.
    EXPECT_GE(played, 15);
}

TEST_F(ThreeSides, ACareerPlayerBatsForHimselfAndTheComputerForHisPartner) {
    Load({});
    HoldUpPlay();
    Batting().SetMode(BattingMode::AIPartner);
    // The user's own man is at the other end, so the computer has the strike. The user's shot is
    // refused below, while the striker chooses one by himself.
    Batting().ConfigureAIPartner(Batting().GetNonStriker()->Id());
    Match().BeginNextBall();
    ASSERT_TRUE(AwaitRelease());
    EXPECT_FALSE(Batting().PlayShot(180));
    EXPECT_TRUE(RunUntil([&] { return Striker().GetSelectedShot().playType != PlayType::None; }, 3));
    EXPECT_FALSE(Batting().GetNonStriker()->AI()->IsAutoPlay());
}

TEST_F(ThreeSides, ThePlayerPicksHisOpenersOutsideADuel) {
    Load({.format = GameData::SUPER_OVER});
    ASSERT_TRUE(RunUntil([&] { return CanTap("batsman0"); }));
    RunFor(SETTLING_TIME);
    EXPECT_EQ(TextOf("playerHeading"), "BATSMEN");
    EXPECT_FALSE(CanTap("batsman2")) << "the pair is full";
    // The first two are chosen from the start. Tapping one gives his place up, which blocks ok
    // until the pair is full again.
    Tap("batsman0");
    EXPECT_FALSE(CanTap("ok"));
    EXPECT_TRUE(CanTap("batsman2"));
    Tap("batsman3");
    EXPECT_FALSE(CanTap("batsman2"));
    Tap("ok");
    // The new pick takes the place that was given up: 3 opens as striker instead of 0, and 1 stays
    // the non-striker.
    EXPECT_EQ(Book().Striker().id, Batsmen()[3].id);
    EXPECT_EQ(Book().NonStriker().id, Batsmen()[1].id);
}

TEST_F(ThreeSides, ThePlayerPicksTheNextManInOutsideADuel) {
    Load({.format = GameData::SUPER_OVER});
    ASSERT_TRUE(RunUntil([&] { return CanTap("batsman0"); }));
    RunFor(SETTLING_TIME);
    Tap("ok");
    // Aimed straight at the stumps, so a ball that nobody plays takes a wicket and calls for the
    // next man.
    for (const Ref<Bowling>& style : Attack().parts.styles)
        style->forcePitchTarget = PitchTarget{"Forced", {0, 0.1f, 72}, {PitchDirection::Straight}};
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(RunUntil([&] { return CanTap("batsman3"); }, 40))
        << "the ball at the stumps is left alone, and is seen again";
    RunFor(SETTLING_TIME);
    EXPECT_EQ(Book().Wickets(), 1);
    EXPECT_EQ(TextOf("batsman0/info"), "OUT");
    EXPECT_FALSE(CanTap("batsman0"));
    EXPECT_FALSE(CanTap("batsman1")) << "his partner is in";
    EXPECT_FALSE(CanTap("batsman2")) << "the next man is picked already";
    // Replaces the man already picked, which frees his card again, as the check below shows.
    Tap("batsman4");
    EXPECT_TRUE(CanTap("batsman2"));
    Tap("ok");
    ASSERT_TRUE(AwaitNextBall());
    const std::array pair{Book().Striker().id, Book().NonStriker().id};
    // Counted over both places, so the check does not depend on which end the new man takes.
    EXPECT_EQ(std::ranges::count(pair, Batsmen()[4].id), 1);
    EXPECT_EQ(std::ranges::count(pair, Batsmen()[1].id), 1);
}

TEST_F(ThreeSides, TheBowlingCaptainIsOfferedTheOversSettingsAndAFieldSetByHandStays) {
    TakeTheBall();
    FielderController& side = *scene.fielderController;
    FieldingProfileSelector& choice = *scene.fieldingProfileSelector;
    const int last = std::ssize(choice.fieldingProfiles) - 1;
    ASSERT_GT(last, 0);
    // Chooses the last profile, so that the return to index 0 at the end of the innings can be
    // seen.
    side.SelectFieldingProfile(last);
    EXPECT_EQ(choice.fieldingProfiles[choice.selectedProfileIndex], side.GetCurrentFieldingProfile());
    EXPECT_GE(choice.minOutField, 2);
    // The upper limit is the number of men in the outfield of the deepest profile on offer.
    EXPECT_EQ(choice.maxOutField,
              choice.fieldingProfiles[DeepestProfiles(choice.fieldingProfiles)[0]]->OutFieldCount());

    Fielder& moved = *side.NineFielders().front();
    const Vec3 byHand{30, 0, 70};
    // Set before the fielder is moved and the field made ready, so that Ready leaves him where he
    // was put instead of applying the profile.
    choice.isManualSelection = true;
    moved.TakePosition(FieldingPosition{FieldPosition::Closefield, 120, byHand}, false);
    side.Ready();
    EXPECT_EQ(moved.node->Position(), byHand);
    // The end of the innings drops the setting made by hand, so the same call to Ready now moves
    // him away.
    side.InningsComplete();
    side.Ready();
    EXPECT_NE(moved.node->Position(), byHand);
    EXPECT_EQ(choice.selectedProfileIndex, 0);
}

TEST_F(ThreeSides, TheMeterFillsByItselfForTheComputer) {
    Load({});
    HoldUpPlay();
    BowlingSpeedIndicator& meter = *Attack().parts.speedIndicator;
    meter.Show(true);
    meter.SetAutoMeter(0.45f);
    RunFor(0.2f);
    EXPECT_EQ(meter.Ratio(), 0);
    // The meter still reads 0 at this point, and the stop does not freeze it there: it goes on to
    // fill, and ends at 0.5 for the 0.45 asked.
    meter.StopMeter();
    RunFor(2);
    EXPECT_FLOAT_EQ(meter.Ratio(), 0.5f);
}

TEST_F(ThreeSides, ThePlayersMarkerEasesForASecondAfterHisChoiceThenHoldsItsSize) {
    TakeTheBall();
    const Ref<Node> ground = Attack().parts.ballPitchIndicator->node->Find("Ground");
    ASSERT_TRUE(ground);
    Tap("option1");
    const Vec2 middle = Application::screenSize / 2.f;
    // A drag in 60 steps, long enough to count as choosing the spot.
    Drag(middle, middle - Vec2(10, 0), 60);
    const float chosen = ground->LocalScale().x;
    RunFor(0.5f);
    EXPECT_LT(ground->LocalScale().x, chosen - 0.1f) << "it shrinks back towards its idle size";
    // 1.1 s after the choice in all, so the second of easing is over and the size can be compared
    // exactly with a later reading.
    RunFor(0.6f);
    const float held = ground->LocalScale().x;
    RunFor(1);
    EXPECT_EQ(ground->LocalScale().x, held);
    EXPECT_GT(held, 1.05f) << "the easing stopped before it reached the idle size";
}

TEST_F(ThreeSides, ThePlayerBowlsAtTheComputer) {
    TakeTheBall();
    const BowlingSide side = Attack().GetBowlingSide();
    // The mark on the side the bowler is not using; tapping it sends him across.
    const Node& otherMark =
        *(side == BowlingSide::Left ? Attack().parts.rightSideBowling : Attack().parts.leftSideBowling)->node;
    TapAt(Vec2(Camera::Main()->WorldToScreen(otherMark.Position())));
    EXPECT_NE(Attack().GetBowlingSide(), side);

    Tap("option1");
    const Vec2 middle = Application::screenSize / 2.f;
    // Ten steps without any movement make a touch too short to choose a spot, so no meter may
    // appear yet.
    Drag(middle, middle, 10);
    EXPECT_FALSE(CanTap("meterPad")) << "a short touch chooses nothing";
    Drag(middle, middle - Vec2(10, 0), 60);
    // Stopped after 1.05 s, the meter is in the red: the ball goes at the full speed of 1 but
    // counts as a no-ball.
    RunFor(1.05f);
    Tap("meterPad");

    ASSERT_TRUE(AwaitRelease());
    EXPECT_TRUE(Attack().IsNoBall()) << "the meter was stopped in the red";
    EXPECT_EQ(Attack().GetLastBowling()->SpeedPercentage(), 1);
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }));
    EXPECT_TRUE(IsPlayed(Batting().LastStrikeResult()));
    EXPECT_TRUE(AwaitNextBall());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The choice before an over is titled for the side that chooses, and the bowler it draws is filled in.
TEST_F(ThreeSides, TheBowlerChoiceIsTitledForTheSideThatChoosesIt) {
    const struct {
        bool userBats;
        const char* heading;
        const char* title;
    } CASES[] = {
        {true, "OPPONENT'S BOWLERS", "OPPONENT'S BOWLER"},
        {false, "SELECT BOWLER", "YOUR BOWLER"},
    };
    for (const auto& each : CASES) {
        // Sides from the team lists, as the two-innings formats field them.
        Load({.format = GameData::TEST, .teamType = "TEST", .takesTheBat = false});
        // As the team lists have them: the side's name for a country.
        for (Player& player : Batsmen()) player.country = "INDIA";
        for (Player& player : Bowlers()) player.country = "AUSTRALIA";
        ASSERT_TRUE(RunUntil([&] { return CanTap("toss/heads"); }));
        // The toss is put away and the role given directly, so the user's side does what the case
        // asks for and not what a coin decides.
        scene.newTossScene->Enable(false);
        Match().PlayerChooseTeam(each.userBats ? TeamRole::Batting : TeamRole::Bowling, MatchInnings::First,
                                 false);
        int frame = 0;
        ASSERT_TRUE(RunUntil([&] {
            // The choice of batsmen may come up first. It is confirmed when it can be tapped,
            // tried once in 20 frames so that the screen has time to react.
            if (++frame % 20 == 0 && CanTap("batsmanSelector/ok")) Tap("batsmanSelector/ok");
            return scene.bowlerSelector->IsActive();
        })) << each.userBats;
        RunFor(SETTLING_TIME);
        EXPECT_EQ(TextOf("bowlerSelector/heading"), each.heading) << each.userBats;
        EXPECT_EQ(TextOf("bowlerSelector/matchUp/title"), each.title) << each.userBats;
        Node& card = *scene.bowlerSelector->node->Find("matchUp/bowler");
        // A card that was titled but never filled in would have no shirt picture and an empty bar.
        EXPECT_TRUE(card.Find<Image>("shirt")->Picture()) << each.userBats;
        EXPECT_GT(card.Find<Slider>("fast/bar")->Value(), 0) << each.userBats;
    }
}

}  // namespace
}  // namespace game
