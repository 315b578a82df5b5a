/*
 * Checks what a match shows and sounds like around the play: cameras, cut scenes, commentary, the
 * curtain and the words laid over the picture. The first tests call plain choosing functions with
 * fixed or scripted input, while the Broadcast ones load a match, run game time forward and then
 * read the scene as it stands. Framing is judged by projecting world points through whichever
 * camera is the main one at that moment, so a check means something only once the expected camera
 * has taken over. Preferences, the match mode and the screen size live outside the fixture, and
 * the tests that resize the screen put the old size back at their end.
 */
#include <cfloat>
#include <set>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "game/match/play/batting/swipe_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/ambience/character_animation.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/bowler_camera.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cameras/fielder_camera_controller.h"
#include "game/match/show/cameras/follow_cameras.h"
#include "game/match/show/cameras/radar_cameras.h"
#include "game/match/show/cutscenes/bowler_intro_cut_scene.h"
#include "game/match/show/cutscenes/curtain.h"
#include "game/match/show/cutscenes/dressing_room_squad_item.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/match/show/cutscenes/match_intro_scene.h"
#include "game/match/show/cutscenes/winning_celebration.h"
#include "game/match/show/hud/ball_speed_label.h"
#include "game/player/platform/my_plugin_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

// The two rows at angle 211 differ only in the draw and pin the cut between the views there: 19
// gives LegUmpire and 20 gives Side. The cut moves with the angle, since at 100 a draw as high as
// 49 still gives LegUmpire, while at 140 a draw of 1 already gives Side.
TEST(ChasePattern, OnlyBoundariesAreChasedAndStraightOnesNeverFromTheSide) {
    using enum StrikeResult;
    const struct {
        StrikeResult result;
        float angle;
        double firstDraw;
        ChasePattern expected;
    } CASES[] = {
        {bp1_rolling, 100, 0, ChasePattern::None},     {bp4_oneboune, 100, 49, ChasePattern::LegUmpire},
        {bp4_oneboune, 140, 1, ChasePattern::Side},    {bp6_flat, 210, 0, ChasePattern::MiddlePitch},
        {bp6_tower, 211, 19, ChasePattern::LegUmpire}, {bp6_tower, 211, 20, ChasePattern::Side},
    };
    for (const auto& each : CASES) {
        // Seed and script are set again for every row, so a row's outcome rests on its own first
        // draw and not on how many draws the row before it used up.
        Random().Seed(1);
        Random().Script({each.firstDraw, 1});
        EXPECT_EQ(ChooseChasePattern(each.result, each.angle), each.expected)
            << each.angle << " " << each.firstDraw;
    }
}

// Counted from one, place n of the result holds the number given to n. With 3 and 8 passed, place
// 3 holds 5 and place 5 holds 3, and places 8 and 11 trade in the same way. In the second call the
// last argument is 11 already, so that swap changes nothing.
TEST(FieldingPoses, BowlerAndKeeperSwapCheersWithFiveAndEleven) {
    EXPECT_EQ(CheerNumbers(11, 3, 8), (std::vector{1, 2, 5, 4, 3, 6, 7, 11, 9, 10, 8}));
    EXPECT_EQ(CheerNumbers(11, 1, 11), (std::vector{5, 2, 3, 4, 1, 6, 7, 8, 9, 10, 11}));
}

TEST(Bench, TheLastMenOutFillThePaddedUpPlacesWhenThereAreAny) {
    // Everyone numbered up to `out` is marked out and the next two are passed as the pair at the
    // crease, so the numbers above those are still to bat.
    const auto paddedUp = [](int sideSize, int out) {
        std::vector<Player> side;
        Score::BatsmenScores lines;
        for (int id = 1; id <= sideSize; ++id) {
            side.push_back({.id = id});
            lines[id] = {.id = id, .isOut = id <= out};
        }
        std::vector<int> ids;
        for (const Player& player : ChooseBench(side, lines, out + 1, out + 2).paddedUp)
            ids.push_back(player.id);
        return ids;
    };
    EXPECT_EQ(paddedUp(11, 1), (std::vector{4, 5}));
    // Eight out with 9 and 10 in leaves only 11 to come, so the latest man out, 8, takes the
    // second place.
    EXPECT_EQ(paddedUp(11, 8), (std::vector{11, 8}));
    // With 10 and 11 in, nobody is left to bat, and both places go to the last two out, the latest
    // first.
    EXPECT_EQ(paddedUp(11, 9), (std::vector{9, 8}));
    // One man is left to bat and nobody is out to sit beside him, so the list is simply shorter.
    EXPECT_EQ(paddedUp(3, 0), std::vector{3});
}

class Broadcast : public support::MatchTest {
protected:
    CameraManager& Cameras() const { return *scene.cameraManager; }

    // A point behind the camera can still project to coordinates inside the picture, so its depth
    // in z has to be positive before the pixel counts.
    static bool IsInFrame(Vec3 point) {
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        return pixel.z > 0 && Camera::Main()->PixelRect().Contains(Vec2(pixel));
    }
    // Two points, 3 and 19 units above the node's position, stand for the whole figure. Nothing is
    // tested at the sides, so an arm may reach out of the picture without failing the check.
    static bool IsWholeInFrame(const Node& player) {
        return IsInFrame(player.Position() + AXIS_UP * 3.0f) &&
               IsInFrame(player.Position() + AXIS_UP * 19.0f);
    }

    /// The part of the screen that one of the screens in the stands covers, and whether it all lies farther
    /// than that depth (in front of the camera, by default).
    static std::pair<Rect, bool> ScreenInTheStands(const char* name, float fartherThan = 0) {
        // Width and height of the glass in world units, centred on the node: the corners lie 88
        // units along Right() and 49.5 along Up(), either way.
        constexpr Vec2 GLASS{176, 99};
        const Ref<Node> screen = FindNamed(name);
        // The box starts inside out, its minimum at the largest float and its maximum at the
        // lowest, so the first corner replaces both.
        Rect covered{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
        bool isInFront = true;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec3 world = screen->Position() + screen->Right() * (corner.x * GLASS.x / 2) +
                               screen->Up() * (corner.y * GLASS.y / 2);
            const Vec3 pixel = Camera::Main()->WorldToScreen(world);
            // One corner at or short of the depth makes the whole answer false. Corners behind the
            // camera are still folded into the box, so a caller has to look at the flag before
            // using the rectangle.
            isInFront &= pixel.z > fartherThan;
            // This is an upright box round the four projected corners. For a screen seen at a
            // slant it is larger than the glass itself, which makes the overlap checks stricter
            // than the picture.
            covered = {glm::min(covered.min, Vec2(pixel)), glm::max(covered.max, Vec2(pixel))};
        }
        return {covered, isInFront};
    }
    static constexpr const char* SCREENS_IN_THE_STANDS[] = {"ScoreBoard1", "ScoreBoard2", "LedBoard1",
                                                            "LedBoard2"};

    // Matches any part of what LastSaid returns at this moment, so a short word such as "Out" is
    // also found inside a longer name.
    bool WasSaid(std::string_view remark) const {
        return scene.commentryManager->LastSaid().find(remark) != std::string::npos;
    }
    /// Game seconds until the condition holds.
    float TimeUntil(const std::function<bool()>& condition) {
        const float start = Time::Now();
        // GoogleTest's fatal assertions cannot stand in a function that returns a value. A
        // condition that is not met in time is therefore recorded as a failure, and the test goes
        // on with the time that has passed.
        EXPECT_TRUE(RunUntil(condition, 30));
        return Time::Now() - start;
    }
};

// The waits form a chain, because TimeUntil counts from its own start, which is where the wait
// before it stopped. The expected numbers are therefore gaps and not times since loading: the
// remark on the bowling comes 1 second after the stadium has turned, and the strength panel goes 5
// seconds after that remark.
TEST_F(Broadcast, ANewcomersMatchOpensInOrderAndFlattersHisBowler) {
    Load({.matchesPlayed = 0});
    // The high pace goes into the loaded bowlers before any more time runs, so it is in place when
    // the remark on a high bowling score is due.
    for (Player& bowler : Bowlers()) bowler.bow_Fast = 90;
    EXPECT_TRUE(scene.curtain->IsClosed());
    EXPECT_TRUE(scene.soundManager->IsPlaying(SoundType::AudienceNoise));
    std::string board;
    // The pieces are joined in the order in which the search returns them, so the expected string
    // pins the order of the text nodes under the board as well as their words.
    for (const Ref<WorldText>& line : FindNamed("ScoreBoard1")->GetAllInChildren<WorldText>())
        board += line->text + "|";
    EXPECT_EQ(board, "PLAYER|OPPONENT|0/0|0/0|OVER 1 OF 2|");

    EXPECT_NEAR(TimeUntil([&] { return !scene.curtain->IsClosed(); }), 3, 0.2);
    EXPECT_TRUE(WasSaid("MatchIntro")) << scene.commentryManager->LastSaid();
    EXPECT_EQ(Camera::Main(), Cameras().GetCutSceneCamera().GetCamera());

    const Ref<Node> stadium = FindNamed("stadium");
    // A Forward z below -0.99 means that the node has turned to within about 8 degrees of the
    // negative z axis, as the arc cosine of 0.99 is about 8.1 degrees.
    TimeUntil([&] { return stadium->Forward().z < -0.99f; });
    EXPECT_NEAR(TimeUntil([&] { return WasSaid("PlayerBowlingScoreHigh"); }), 1, 0.1);
    EXPECT_EQ(TextOf("player/batsman1/effective"), "(50% EFFECTIVE)");
    EXPECT_EQ(TextOf("player/bowler/hand"), "RH");
    EXPECT_LT(std::stoi(TextOf("opponent/strength")), std::stoi(TextOf("player/strength")));
    EXPECT_NEAR(TimeUntil([&] { return !OnScreen("player/strength"); }), 5, 0.1);

    ASSERT_TRUE(AwaitRelease());
    EXPECT_LT(glm::distance(Camera::Main()->node->Position(), Vec3(-4, 10, 125)), 0.01f);
    ASSERT_TRUE(RunUntil([&] { return OnScreen("speedGun/speed").has_value(); }, 5));
    // The expected text is built from the speed the controller holds for this ball, so the wording
    // and the two decimals are pinned while the speed itself may vary.
    EXPECT_EQ(TextOf("speedGun/speed"),
              fmt::format("BALL SPEED: {:.2f} kmph", scene.bowlingController->GetLastBallSpeed()));
}

TEST_F(Broadcast, TheIntroductionsSecondShotFindsBothVoicesAtTheirDeskAndLeavesItEmptyAfter) {
    Load({.format = GameData::ASIA_CUP, .teamType = "ODI"});
    scene.matchIntroScene->Show();
    // Half of the second clip on top of the first puts the checks in the middle of the second
    // shot. The full clip length run further down then lands half a clip length past the end of
    // that shot, when the desk must be gone.
    RunFor(MatchIntroScene::CLIP_TIMES[0] + MatchIntroScene::CLIP_TIMES[1] / 2);
    const Ref<Node> desk = Cameras().GetCutSceneCamera().CommentaryBox();
    ASSERT_TRUE(desk);
    EXPECT_TRUE(desk->IsActive()) << "the camera films an empty place at the rope";
    const std::vector<Ref<Figure>> voices = desk->GetAllInChildren<Figure>();
    EXPECT_EQ(voices.size(), 2u);
    for (const Ref<Figure>& voice : voices) {
        const Vec3 pixel = Camera::Main()->WorldToScreen(voice->node->Position() + AXIS_UP * 15.0f);
        EXPECT_GT(pixel.z, 0);
        EXPECT_TRUE(pixel.x > 0 && pixel.x < Application::screenSize.x && pixel.y > 0 &&
                    pixel.y < Application::screenSize.y)
            << "a voice stands out of the frame at " << pixel.x << ", " << pixel.y;
    }
    RunFor(MatchIntroScene::CLIP_TIMES[1]);
    EXPECT_FALSE(desk->IsActive()) << "the desk stays at the end of the ground";
}

TEST_F(Broadcast, AFirstBallWicketIsHeardAndCelebrated) {
    Load({});
    ASSERT_TRUE(AwaitRelease());
    // The hit is reported straight to the stump controller instead of waiting for the ball to
    // reach the stumps, which makes the first ball a wicket however it was bowled.
    scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
    EXPECT_TRUE(scene.soundManager->IsPlaying(SoundType::StumpHit));
    TimeUntil([&] { return WasSaid("Out"); });
    TimeUntil([&] { return Camera::Main() == Cameras().GetCutSceneCamera().GetCamera(); });
    RunFor(1);
    EXPECT_TRUE(IsWholeInFrame(*scene.fielderController->GetBowler()->node));
    ASSERT_TRUE(AwaitRelease());
    // The wicket takes five runs off a score of nought, which is why the total stands below zero.
    EXPECT_EQ(TextOf("player/score"), "-5/1");
}

TEST_F(Broadcast, ADoubledFourIsNotEnoughForTheMascot) {
    Load({});
    int runs = 0;
    // Balls are played until one brings exactly four. The loop also ends when no further release
    // comes, and the check on `runs` after it tells the two endings apart.
    while (runs != 4 && AwaitRelease()) {
        MyPluginManager::instance->DoubleRunsEnabled = true;
        const int before = Book().RunsTaken();
        runs = RunsOf(Swing(WithTheLine(), GOOD));
        bool hasShown = false;
        ASSERT_TRUE(RunUntil([&] {
            // The flag gathers over the frames, because the mascot may have come and gone by the
            // time the ball state is Ready again.
            hasShown |= FindOfType<CharacterAnimation>()->IsMascotShowing();
            return Match().CurrentState() == BallState::Ready;
        }));
        // A four must add 8 to the book and a six 12. The mascot goes by the runs hit and not by
        // the doubled figure, so the 8 from a four does not bring it out.
        EXPECT_EQ(Book().RunsTaken() - before, 2 * runs);
        EXPECT_EQ(hasShown, runs == 6);
    }
    EXPECT_EQ(runs, 4);
}

TEST_F(Broadcast, TheCurtainWaitsForTheDuelAndTheIntroductionFramesAndNamesTheBowler) {
    Load({});
    ASSERT_TRUE(AwaitNextBall());
    scene.curtain->Shut(Curtain::EventType::None);
    // While isDataSyncStart is false, Open leaves the curtain closed. Once the flag is true the
    // same call takes effect at once, with no time run in between.
    scene.mpGameManager->isDataSyncStart = false;
    scene.curtain->Open(Curtain::EventType::Four);
    EXPECT_TRUE(scene.curtain->IsClosed());
    scene.mpGameManager->isDataSyncStart = true;
    scene.curtain->Open(Curtain::EventType::Four);
    EXPECT_FALSE(scene.curtain->IsClosed());

    int abandoned = 0, finished = 0;
    // Starting a second introduction drops the first together with its callback, so `abandoned`
    // stays at 0 and only the later callback runs.
    scene.bowlerIntroCutScene->StartBowlerIntroScene("", Bowlers()[0], [&] { ++abandoned; });
    scene.bowlerIntroCutScene->StartBowlerIntroScene("", Bowlers()[0], [&] { ++finished; });
    RunFor(1);
    EXPECT_EQ(TextOf("caption/style"), "RIGHT ARM FAST BOWLER");
    EXPECT_TRUE(IsWholeInFrame(*scene.fielderController->GetBowler()->node));
    // One second has been run already, hence the subtraction. This stops just short of the end of
    // the scene and the 0.2 run next goes past it, so the callback has to come within that narrow
    // window.
    RunFor(3.9f / GameData::DEFAULT_TIME_SCALE - 1);
    EXPECT_EQ(finished, 0);
    RunFor(0.2f);
    EXPECT_EQ(std::pair(abandoned, finished), std::pair(0, 1));
}

TEST_F(Broadcast, ASixIsFollowedInEitherViewAndThenTheStrikerIsShown) {
    Load({});
    for (int view : {GameData::BATSMAN_PRO_CAM, GameData::BATSMAN_BROADCAST_CAM}) {
        // The view is stored before waiting for the release, so that it already holds for the
        // delivery about to be played.
        Preferences::SetInt(GameData::PREFS_BATSMAN_CAM_ID, view);
        ASSERT_TRUE(AwaitRelease());
        EXPECT_TRUE(IsWholeInFrame(*Striker().node));
        EXPECT_EQ(SwipeController::ReverseAngle, view == GameData::BATSMAN_PRO_CAM);
        ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
        RunFor(1);
        EXPECT_EQ(Camera::Main(), Cameras().GetFielderCamera().InUse().GetCamera());
        EXPECT_TRUE(IsInFrame(scene.ball->Position()));
        // The broadcast view ends its pass here; the shot of the striker afterwards is checked for
        // the first view only.
        if (view != GameData::BATSMAN_PRO_CAM) break;

        ASSERT_TRUE(
            RunUntil([&] { return Camera::Main() == Cameras().GetCutSceneCamera().GetCamera(); }, 15));
        RunFor(1);
        EXPECT_TRUE(IsWholeInFrame(*Striker().node));
    }
}

TEST(BowlerCameraMoves, EachDeliveryHasItsOwnMoveOnEitherSideAndNoneFromBehindTheBatsman) {
    using Pos = BowlerCamera::CameraPos;
    for (Pos view : {Pos::BATSMAN_BROADCAST_CAM, Pos::BOWLER_PRO_CAM}) {
        // Equal moves collapse into one entry, so a size of 8 proves that no two delivery types
        // share a move. The right side is left out because it mirrors the left.
        std::set<std::tuple<float, float, float, float>> moves;
        for (int type = 0; type <= static_cast<int>(BowlingType::LeftArmLegSpin); ++type) {
            const auto left = BowlerCamera::DeliveryMoveOf(BowlingType(type), BowlingSide::Left, view);
            const auto right = BowlerCamera::DeliveryMoveOf(BowlingType(type), BowlingSide::Right, view);
            EXPECT_GT(left.seconds, 0) << type;
            EXPECT_EQ(left.rotation.x, right.rotation.x) << type;
            // Together with the next check this means that the left side turns by a negative angle
            // and the right side by the same positive one, so neither can be zero.
            EXPECT_LT(left.rotation.y, right.rotation.y) << type;
            EXPECT_EQ(left.rotation.y, -right.rotation.y) << type;
            moves.insert({left.rotation.x, left.rotation.y, left.fov, left.seconds});
            // The length of the move separates the two kinds of bowling: a spin delivery takes a
            // second or more, and the others take less.
            EXPECT_EQ(IsSpin(BowlingType(type)), left.seconds >= 1) << type;
        }
        EXPECT_EQ(moves.size(), 8u);
    }
    EXPECT_EQ(BowlerCamera::DeliveryMoveOf(BowlingType::RightArmFast, BowlingSide::Left, Pos::BATSMAN_PRO_CAM)
                  .seconds,
              0);
    // The delivery types run from 0 to 7, so 8 is the first number past them. It gets a move of
    // zero seconds, as the view from behind the batsman does.
    EXPECT_EQ(
        BowlerCamera::DeliveryMoveOf(BowlingType(8), BowlingSide::Left, Pos::BATSMAN_BROADCAST_CAM).seconds,
        0);
}

TEST_F(Broadcast, TheLongLensEndsTheDeliveryOnItsMove) {
    Load({});
    Preferences::SetInt(GameData::PREFS_BATSMAN_CAM_ID, GameData::BATSMAN_BROADCAST_CAM);
    ASSERT_TRUE(AwaitRelease());
    // Type and side are read after the release, so they belong to the delivery the camera is
    // following. Running for exactly move.seconds then lands on the end of the move, where the
    // field of view must have reached its target.
    const auto move = BowlerCamera::DeliveryMoveOf(scene.bowlingController->GetBowlingType(),
                                                   scene.bowlingController->GetBowlingSide(),
                                                   BowlerCamera::CameraPos::BATSMAN_BROADCAST_CAM);
    RunFor(move.seconds);
    EXPECT_EQ(Camera::Main(), Cameras().GetBowlerCamera().GetCamera());
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, move.fov);
    EXPECT_TRUE(IsWholeInFrame(*Striker().node));
}

TEST_F(Broadcast, NoScreenInTheStandsHangsBehindTheHeadOfAManOnCamera) {
    constexpr float HEAD_HEIGHT = 17;
    const auto isHeadClear = [&](const Node& man, std::string_view shot) {
        const Vec3 head = Camera::Main()->WorldToScreen(man.Position() + AXIS_UP * HEAD_HEIGHT);
        for (const char* name : SCREENS_IN_THE_STANDS) {
            // Passing the head's own depth makes isBehind true only when all four corners lie
            // farther away than the man. A screen nearer than he is, or one that reaches across
            // his depth, does not count against the shot.
            const auto [covered, isBehind] = ScreenInTheStands(name, head.z);
            EXPECT_FALSE(isBehind && covered.Contains(Vec2(head))) << name << " behind the head in " << shot;
        }
    };
    // Once the cut-scene camera is on, this looks up to six times at half-second steps, so over 3
    // seconds at most. A shorter shot ends the looks early, since the man need not be in another
    // camera's picture.
    const auto watch = [&](const Node& man, std::string_view shot) {
        ASSERT_TRUE(RunUntil([&] { return Camera::Main() == Cameras().GetCutSceneCamera().GetCamera(); }, 20))
            << shot;
        for (int look = 0; look < 6; ++look) {
            RunFor(0.5f);
            if (Camera::Main() != Cameras().GetCutSceneCamera().GetCamera()) break;
            EXPECT_TRUE(IsWholeInFrame(man)) << shot;
            isHeadClear(man, shot);
        }
    };

    Load({});
    ASSERT_TRUE(RunUntil([&] { return OnScreen("caption/style").has_value(); }, 30));
    watch(*scene.fielderController->GetBowler()->node, "the introduction");
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    watch(*Striker().node, "the striker at rest");
    ASSERT_TRUE(AwaitRelease());
    scene.stumpController->StumpHit(scene.stumpController->UpperStump(), *scene.ball);
    watch(*scene.fielderController->GetBowler()->node, "the celebration");

    for (int id = 0; id < 3; ++id) {
        bool isDone = false;
        scene.winningCelebration->OnShowWinning(id, [&] { isDone = true; });
        RunFor(0.1f);
        const Ref<Figure> winner = scene.winningCelebration->node->GetInChildren<Figure>();
        ASSERT_TRUE(winner);
        // The callback is what ends this loop. Testing it before each look also means that the
        // winner's node is not used once the win screen has finished.
        while (!isDone) {
            isHeadClear(*winner->node, fmt::format("win screen {}", id));
            RunFor(0.5f);
        }
    }
}

TEST_F(Broadcast, ALaterSwitchDropsTheDelayedFollowView) {
    Load({});
    ASSERT_TRUE(AwaitRelease());
    // The delayed switch falls due at 0.3, but a direct one comes at 0.1. The checks are made at
    // 0.5, by when the delayed view would have taken the picture had it not been dropped.
    Cameras().DelayEnableFielderCamera(0.3f);
    RunFor(0.1f);
    Cameras().EnableStumpsHitCamera(Vec3(0));
    RunFor(0.4f);
    EXPECT_EQ(Camera::Main(), Cameras().GetStumpHitsCamera().GetCamera());
    // The stump view takes over the picture without becoming the current active camera, which is
    // still the bowler's.
    EXPECT_EQ(Cameras().CurrentActiveCamera(), Cameras().GetBowlerCamera().GetCamera());
}

TEST_F(Broadcast, EveryShotAndPoseHasItsContentAndTheSideComesBack) {
    Load({});
    ASSERT_TRUE(AwaitNextBall());
    Time::SetScale(0);
    // This counts on the shots being numbered from 0 without gaps and on CommentaryFocusHindi
    // being the last; a shot added after it would not be played here. Nothing is expected of a
    // shot beyond being able to play.
    for (int shot = 0; shot <= static_cast<int>(CutSceneCamera::Shot::CommentaryFocusHindi); ++shot) {
        Cameras().GetCutSceneCamera().Play(static_cast<CutSceneCamera::Shot>(shot));
    }

    const FieldingPoses poses(*scene.fielderController);
    // One fielder stands for the side. Begin must move him and End must bring him back to exactly
    // the same position, with no tolerance allowed.
    const Node& fielder = *scene.fielderController->NineFielders()[3]->node;
    const Vec3 place = fielder.Position();
    poses.CutSceneFieldersCheeringBegin();
    EXPECT_NE(fielder.Position(), place);
    poses.CutSceneFieldersCheeringEnd();
    EXPECT_EQ(fielder.Position(), place);

    using P = FieldingPoses;
    // One pose follows another with no ending call between them, so each has to start from
    // wherever the last one left the fielders.
    for (auto pose :
         {&P::CutSceneFieldersRelaxingBegin, &P::CutSceneFieldersEntryBegin, &P::CutSceneFieldersGaurdOfHonor,
          &P::CutSceneFieldersRetireBatsmanExit, &P::CutSceneFieldersExitNeutralBegin, &P::CutSceneHandShake,
          &P::CutSceneFieldersCapPresentation, &P::CutSceneBikeRideCeleb,
          &P::CutSceneFieldersReactingToSledging}) {
        (poses.*pose)();
    }
    // The pose is handed a function that makes the trophy, not a finished node. The sad dressing
    // room after it must clear the cup away, which the second search for "Cup" shows.
    poses.CutSceneFieldersCupCelebration([] { return Node::Create("trophy"); });
    EXPECT_TRUE(FindNamed("Cup"));
    poses.CutSceneFieldersDressingRoomSad();
    EXPECT_FALSE(FindNamed("Cup"));

    for (auto reaction : {DugoutPlayers::Reaction::Watch, DugoutPlayers::Reaction::Win}) {
        scene.dugoutManager->ShowDugout(true, reaction);
        // Nine figures both times show that the second call replaces those of the first; adding to
        // them would give 18.
        EXPECT_EQ(scene.dugoutManager->node->GetAllInChildren<Figure>().size(), 9u);
    }
    scene.dugoutManager->ShowDugout(false, DugoutPlayers::Reaction::NA);
    EXPECT_EQ(scene.dugoutManager->node->ChildCount(), 0);
    EXPECT_TRUE(LoadLayout("match/dressing_room_squad_item")->GetInChildren<DressingRoomSquadItem>());
}

TEST_F(Broadcast, TheWordsOfATournamentWinCoverNoScreenInTheStandsAndKeepOffTheScreensEdge) {
    constexpr float SCREEN_MARGIN = 48;
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080)}) {
        Application::FitScreenTo(size);
        Load({});
        GameData::matchMode = GameData::KVRLive_MatchMode::TournamentPlayer;
        // Widget rectangles are in pixels while the margin is in canvas units, so the edge is
        // scaled before the two are compared. The ratio depends on the screen size and is worked
        // out again for each one.
        const float unitsPerPixel = Canvas::Extent().y / size.y;
        for (int id = 0; id < 3; ++id) {
            bool isDone = false;
            scene.winningCelebration->OnShowWinning(id, [&] { isDone = true; });
            while (!isDone) {
                RunFor(0.25f);
                const auto words = OnScreen("nextRound");
                if (!words) continue;
                EXPECT_GE(words->rect.min.y * unitsPerPixel, SCREEN_MARGIN)
                    << words->text << " at " << size.x;
                for (const char* name : SCREENS_IN_THE_STANDS) {
                    const auto [covered, isInFront] = ScreenInTheStands(name);
                    // Two rectangles are apart when one ends before the other begins along either
                    // axis, and sharing an edge still counts as apart. A screen with a corner
                    // behind the camera is let through, because its projected box means nothing.
                    const bool apart =
                        words->rect.max.x <= covered.min.x || covered.max.x <= words->rect.min.x ||
                        words->rect.max.y <= covered.min.y || covered.max.y <= words->rect.min.y;
                    EXPECT_TRUE(!isInFront || apart) << words->text << " over " << name << " at " << size.x;
                }
            }
        }
    }
    // The screen size is global, so it is handed back for the tests that run after this one.
    Application::FitScreenTo(window);
}

TEST_F(Broadcast, WhatTheDuelShowsOverTheBatsmansViewLeavesTheScreensInTheStandsClear) {
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080)}) {
        Application::FitScreenTo(size);
        for (int stadium = 0; stadium < std::ssize(scenes::STADIUMS); ++stadium) {
            Load({.overs = 1, .stadium = stadium});
            ASSERT_TRUE(AwaitRelease());
            RunFor(0.6f);
            for (const char* shown :
                 {"overs/label", "duel/speed", "speedGun/speed", "player/card/score", "opponent/card/score",
                  "opponent/card/name", "confidence/bowler/name"}) {
                const auto widget = OnScreen(shown);
                // Which of these widgets are up depends on the match and the moment, so one that
                // is not on screen is passed over and is no failure.
                if (!widget) continue;
                for (const char* name : SCREENS_IN_THE_STANDS) {
                    const auto [covered, isInFront] = ScreenInTheStands(name);
                    const Rect& area = widget->rect;
                    const bool apart = area.max.x <= covered.min.x || covered.max.x <= area.min.x ||
                                       area.max.y <= covered.min.y || covered.max.y <= area.min.y;
                    EXPECT_TRUE(!isInFront || apart)
                        << widget->path << " (\"" << widget->text << "\") over " << name << " at "
                        << scenes::STADIUMS[stadium] << ", " << size.x << "x" << size.y;
                }
            }
        }
    }
    Application::FitScreenTo(window);
}

TEST_F(Broadcast, ThePlayerWhoBatsWithTheOnScreenStickSeesTheBallsSpeedClearOfItsButtons) {
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080)}) {
        Application::FitScreenTo(size);
        Load({.overs = 1});
        // Stored after loading and before the release, so the ball about to be bowled is already
        // batted with the stick.
        Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, 1);
        ASSERT_TRUE(AwaitRelease());
        std::optional<engine::WidgetReport> speed;
        for (int frame = 0; frame < 300 && !speed; ++frame, RunFrame()) speed = OnScreen("speedGun/speed");
        // Once it has slid in.
        RunFor(0.5f);
        // The first report may come from a label still on the move, so its rectangle is read
        // afresh and only the resting place is compared with the buttons.
        speed = OnScreen("speedGun/speed");
        ASSERT_TRUE(speed) << "the ball's speed shows at " << size.x << "x" << size.y;
        for (const char* button : {"visualJoystick/controls/loft", "visualJoystick/controls/stroke"}) {
            const auto shown = OnScreen(button);
            ASSERT_TRUE(shown) << button << " shows at " << size.x << "x" << size.y;
            const Rect &a = speed->rect, &b = shown->rect;
            EXPECT_TRUE(a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y)
                << "the ball's speed covers " << button << " at " << size.x << "x" << size.y;
        }
    }
    Application::FitScreenTo(window);
}

TEST_F(Broadcast, TheBallsSpeedSlidesInToStandWithinTheScreensMarginOnEveryShape) {
    constexpr float SCREEN_MARGIN = 48;
    const Vec2 window = Application::screenSize;
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1440), Vec2(2400, 1080)}) {
        Application::FitScreenTo(size);
        Load({.format = GameData::TEST, .overs = 1, .teamType = "TEST"});
        ASSERT_TRUE(AwaitRelease());
        ASSERT_TRUE(RunUntil([&] { return OnScreen("speedGun/speed").has_value(); }, 5));
        RunFor(0.5f);
        engine::UiSystem::Report();
        const Area panel = FindOfType<BallSpeedLabel>()->node->Find<Widget>("panel")->CanvasArea();
        const Vec2 canvas = Canvas::Extent();
        // The right edge is allowed half a canvas unit over the margin and the left edge nothing.
        // From top to bottom the panel only has to stay inside the canvas.
        EXPECT_LE(panel.max.x, canvas.x - SCREEN_MARGIN + 0.5f) << size.x << "x" << size.y;
        EXPECT_GE(panel.min.x, SCREEN_MARGIN) << size.x << "x" << size.y;
        EXPECT_TRUE(panel.min.y >= 0 && panel.max.y <= canvas.y) << size.x << "x" << size.y;
    }
    Application::FitScreenTo(window);
}

TEST_F(Broadcast, TheWinScreenLastsItsTimeAndSpeaksOnlyInATournament) {
    using Mode = GameData::KVRLive_MatchMode;
    Load({});
    const struct {
        int id;
        Mode mode;
        float seconds;
        const char* text;
    } CASES[] = {{0, Mode::RandomOpponent, 6.5f, ""},
                 {1, Mode::TournamentLocal, 7.5f, "YOU ARE QUALIFIED FOR FINALS !"},
                 {2, Mode::TournamentPlayer, 10, "YOU ARE A CHAMPION !"},
                 // In a tournament an id of no stage leaves the line as the last one had it.
                 {3, Mode::TournamentPlayer, 5, "YOU ARE A CHAMPION !"},
                 {-1, Mode::TournamentLocal, 5, "YOU ARE A CHAMPION !"},
                 {3, Mode::RandomOpponent, 5, ""}};
    // One loaded match serves all the rows and the line of text is carried from one to the next,
    // so their order matters. The ids 3 and -1 find the champion's words because the row with id 2
    // came before them, and the last row shows that a match outside a tournament empties the line.
    for (const auto& each : CASES) {
        GameData::matchMode = each.mode;
        const float start = Time::Now();
        bool isDone = false;
        scene.winningCelebration->OnShowWinning(each.id, [&] { isDone = true; });
        // Read straight after the call with no time run, so the text has to be set when the win
        // screen starts and not later in its course.
        EXPECT_EQ(FindNamed("nextRound")->Get<Text>()->Value(), each.text);
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
        EXPECT_NEAR(Time::Now() - start, each.seconds, 0.05f);
        EXPECT_FALSE(scene.winningCelebration->IsActive());
    }
}

}  // namespace
}  // namespace game
