/*
 * Plays the cut scenes that fill the time between balls and checks how long they last, where the
 * camera and the players stand, what is said and what becomes of the HUD. The first fixture sets
 * the replay stage and starts scenes by hand while the match goes on beneath them, so a test that
 * needs quiet turns the bowling off. The second sets the cut-scene stage, where the director
 * starts the scenes itself and holds the next ball for them. Nearly all tests wait for a ball to
 * be over first, and most measure game time from the start of a scene to its callback.
 */
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/audio/comment_lines.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/intermediat_cut_scene.h"
#include "game/match/show/cutscenes/show_off_cut_scenes.h"
#include "game/match/show/stages/stage_director.h"
#include "support/match_test.h"

namespace game {
namespace {

using Scene = IntermediatCutScene::Scene;

class BetweenBalls : public support::MatchTest {
protected:
    BetweenBalls() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        director = StageDirector::OnTheGround();
        // In this stage the next ball is not held for a scene, so a test must make its checks
        // before the next run-up or disable the bowling.
        director->SetStage(Stage::Replay);
        RunFrame();
        scenes = director->GetBetweenBalls();
    }

    /// Game seconds from the start to the callback, tapping after `tapAfter` seconds when it is given.
    float Lasts(Scene which, std::optional<float> tapAfter = std::nullopt) {
        bool done = false;
        const float start = Time::Now();
        scenes->StartScene(static_cast<int>(which), [&] { done = true; });
        bool tapped = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                // Tests whether a time was given, not whether it is above zero, so a tapAfter of 0
                // is a real tap in the first frame looked at.
                if (tapAfter && !tapped && Time::Now() - start >= *tapAfter) {
                    tapped = true;
                    TapAt({960, 540});
                }
                return done;
            },
            40));
        return Time::Now() - start;
    }

    Ref<StageDirector> director;
    Ref<IntermediatCutScene> scenes;
};

TEST_F(BetweenBalls, EachSceneHoldsForItsTimeOrUntilATapThenPausesASecond) {
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_NEAR(Lasts(Scene::StrikerRelaxing), IntermediatCutScene::STRIKER_RELAX_SHOW_TIME + 1, 0.05f);
    EXPECT_TRUE(scene.gameUI.front()->IsActive()) << "the HUD comes back";
    // The tap at 2 s ends the show, and the closing second still follows: 2 + 1 = 3.
    EXPECT_NEAR(Lasts(Scene::BowlerSettingField, 2), 2 + 1, 0.1f);
    EXPECT_NEAR(Lasts(Scene::CameraFocusGrass), IntermediatCutScene::CAMERAFOCUS_SHOW_TIME + 1, 0.05f);
    // The dugout takes no notice of a tap.
    EXPECT_NEAR(Lasts(Scene::Dugout_Happy, 1), IntermediatCutScene::DUGOUT_SHOW_TIME + 0.5f, 0.05f);
    // The closing pause here is 0.1 s in place of a second, so a tap at 3 s gives about 3.1. Left
    // untapped, the same scene has the whole second, as the next test shows.
    EXPECT_NEAR(Lasts(Scene::BowlerSledingBatsman, 3), 3 + 0.1f, 0.1f) << "sledging ends soon after a tap";
    EXPECT_NEAR(Lasts(Scene::CameraFocusGrass, 0), 1, 0.05f)
        << "a tap in the first frame ends the wait at once";
}

TEST_F(BetweenBalls, UntappedScenesRunTheirFullTime) {
    ASSERT_TRUE(AwaitNextBall());
    // The expected time is the scene's own show time and the closing second. The captain's
    // displeasure and the bowler's face-off have no time of their own and share the unhappy
    // bowler's.
    const struct {
        Scene scene;
        float seconds;
    } cases[] = {
        {Scene::BowlerNotHappy, IntermediatCutScene::BOWLER_NOT_HAPPY_SHOW_TIME + 1},
        {Scene::CaptainNotHappy, IntermediatCutScene::BOWLER_NOT_HAPPY_SHOW_TIME + 1},
        {Scene::BowlerSettingField, IntermediatCutScene::BOWLER_FIELD_SETUP_SHOW_TIME + 1},
        {Scene::CaptainBowlerDiscussion, IntermediatCutScene::CAPTAIN_BOWLER_DISCUSSION_SHOW_TIME + 1},
        {Scene::CheerLeaders6, IntermediatCutScene::CHEER_LEADERS_DANCE_SHOW_TIME + 1},
        {Scene::BowlerSledingBatsman, IntermediatCutScene::BOWLER_SLEDGING_BATSMAN_SHOW_TIME + 1},
        {Scene::BatsmanSledgingBowler, IntermediatCutScene::BATSMAN_SLEDGING_BOWLER_SHOW_TIME + 1},
        {Scene::BowlerFaceOffChallengeBatsman, IntermediatCutScene::BOWLER_NOT_HAPPY_SHOW_TIME + 1},
    };
    for (const auto& [which, seconds] : cases) {
        EXPECT_NEAR(Lasts(which), seconds, 0.05f) << static_cast<int>(which);
        EXPECT_TRUE(scene.gameUI.front()->IsActive()) << static_cast<int>(which);
        // Checked right after the callback, so the next case starts with no scene running.
        EXPECT_FALSE(scenes->IsRunning()) << static_cast<int>(which);
    }
}

TEST_F(BetweenBalls, TheBowlerStaysInTheShotFramedOnHimInsteadOfWalkingOnBackToHisMark) {
    ASSERT_TRUE(AwaitNextBall());
    // As after his follow-through: on his way back when the scene begins.
    Bowler& bowler = *scene.bowlingController->GetBowler();
    // He is put at z -60 and sent to his mark, which lies towards lower z. Without a walk under
    // way, the test could not tell whether the scene stops him.
    bowler.node->SetPosition({-10, 0, -60});
    bowler.MovetoBowlPos();
    RunFor(0.1f);
    ASSERT_LT(bowler.node->Position().z, -61) << "walking back";
    scenes->StartScene(static_cast<int>(Scene::BowlerNotHappy), [] {});
    const Vec3 posed = bowler.node->Position();
    const Node& lens = *scene.cameraManager->GetCutSceneCamera().GetCamera()->node;
    // The lens's distance from him as the scene opens. Both his place and this distance must hold
    // to within 1 unit, so neither he nor the camera may drift.
    const float framed = glm::distance(lens.Position(), posed);
    // Before the next ball's run-up, which this fixture does not hold.
    RunFor(0.4f);
    ASSERT_TRUE(scenes->IsRunning());
    EXPECT_LT(glm::distance(bowler.node->Position(), posed), 1);
    EXPECT_NEAR(glm::distance(lens.Position(), bowler.node->Position()), framed, 1);
}

TEST_F(BetweenBalls, AShotOfOneManLooksRoundWhoeverStandsInFrontOfHim) {
    ASSERT_TRUE(AwaitNextBall());
    Bowler& bowler = *scene.bowlingController->GetBowler();
    // Turned by 180 degrees he looks towards lower z, so the umpire, put at z -70 below, stands 10
    // units in front of him.
    bowler.node->SetPose({-10, 0, -60}, {0, 180, 0});
    // Where the camera would stand straight in front of him, half way.
    Node& umpire = *scene.umpire->node;
    umpire.SetPosition({-10, 0, -70});
    scenes->StartScene(static_cast<int>(Scene::BowlerNotHappy), [] {});
    const Vec3 lens = scene.cameraManager->GetCutSceneCamera().GetCamera()->node->Position();
    const Vec3 head = bowler.LookTarget()->Position();
    EXPECT_GT(glm::distance(lens, head), 15) << "still close";
    const Vec2 from{lens.x, lens.z}, sight = Vec2{head.x, head.z} - from, at{umpire.Position().x, -70};
    // The nearest point to the umpire on the line from lens to head, seen from above, as a share
    // of its length; the clamp keeps it between the two ends. With a lens at x -10, z -90 and the
    // head at x -10, z -60, along would be 20 * 30 / 900 = 0.67. That point is the umpire's own
    // place, at distance 0, which is the blocked view the test rules out.
    const float along = std::clamp(glm::dot(at - from, sight) / glm::dot(sight, sight), 0.0f, 1.0f);
    EXPECT_GT(glm::distance(from + sight * along, at), 6) << "clear of the umpire";
}

TEST_F(BetweenBalls, TheCutSceneCameraTakesEachShotsFieldOfViewAndPlace) {
    // Before the toss, when nothing else takes the camera.
    CutSceneCamera& shots = scene.cameraManager->GetCutSceneCamera();
    Camera& lens = *shots.GetCamera();
    scene.cameraManager->EnableCutSceneCamera();
    // The bowler's intro comes last on purpose: its move is still playing when the walk-off below
    // takes over.
    for (const auto& [shot, fov] : {std::pair{CutSceneCamera::Shot::CommentaryFocusEnglish, 45.0f},
                                    {CutSceneCamera::Shot::CommentaryFocusHindi, 45.0f},
                                    {CutSceneCamera::Shot::BowlerIntro, 40.0f}}) {
        shots.Play(shot);
        EXPECT_EQ(lens.fieldOfView, fov) << static_cast<int>(shot);
    }

    // Part of the way through the intro's move, a walk-off with no mood of its three kinds holds still.
    RunFor(0.5f);
    // Pushed off centre by hand, so that the zero expected below can only come from the shot
    // putting it back.
    lens.node->SetLocalPosition({1, 2, 3});
    shots.BatsmanExit(static_cast<BatsmanMood>(5));
    // Read after the shot has placed the camera, as the start for both checks that follow: under
    // 0.01 of travel without a move, over 1 with one.
    const Vec3 held = lens.node->Position();
    EXPECT_EQ(lens.node->LocalPosition(), Vec3(0));
    EXPECT_EQ(lens.fieldOfView, 50);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(lens.node->Position(), held), 0.01f) << "no move plays";
    shots.BatsmanExit(BatsmanMood::Shame);
    RunFor(0.5f);
    EXPECT_GT(glm::distance(lens.node->Position(), held), 1) << "a mood of its kinds has its move";

    // Off the stage, 40 ahead of it as it is turned and 15 up, aimed 85 % of the way to the pair.
    const Ref<Node> stage = Node::Create("stage", {10, 0, 20});
    // A quarter turn about y points the stage's forward along x, so a shot that ignored the turn
    // would end up 40 along z instead.
    stage->SetRotation(Euler(0, 90, 0));
    const Ref<Node> look = Node::Create("look", {10, 10, 60});
    shots.CaptainBowlerDiscussion(stage, look);
    // The eye is the stage at (10, 0, 20) moved 40 along x and 15 up: (50, 15, 20). The aim goes
    // 85 % of the way from the stage to the look node at (10, 10, 60): y is 0.85 * 10 = 8.5 and z
    // is 20 + 0.85 * 40 = 54.
    const Vec3 eye{50, 15, 20}, aim{10, 8.5f, 54};
    EXPECT_LT(glm::distance(lens.node->Position(), eye), 0.01f);
    EXPECT_GT(glm::dot(lens.node->Forward(), glm::normalize(aim - eye)), 0.99999f);
    EXPECT_EQ(lens.fieldOfView, 25);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(lens.node->Position(), eye), 0.01f) << "it stands still";
    ASSERT_TRUE(shots.IsActive());
}

TEST_F(BetweenBalls, TheCommentatorsOpenAndCloseTheSledging) {
    ASSERT_TRUE(AwaitNextBall());
    const CommentLines lines = LoadCommentLines();
    const auto lineOf = [&](Comment comment, const std::string& said) {
        return std::ranges::any_of(lines.at(comment),
                                   [&](int number) { return said.ends_with(fmt::format("/{}", number)); });
    };
    std::vector<std::pair<float, std::string>> said;
    bool done = false;
    const float start = Time::Now();
    scenes->StartScene(static_cast<int>(Scene::BowlerSledingBatsman), [&] { done = true; });
    ASSERT_TRUE(RunUntil(
        [&] {
            // The commentator gives out just his latest line, so it is looked at in every frame
            // and noted when it changes. The same line twice running would count as one.
            const std::string& last = scene.commentryManager->LastSaid();
            if (said.empty() || said.back().second != last) said.emplace_back(Time::Now() - start, last);
            return done;
        },
        30));
    // Only the remarks of this scene, each with when it began.
    std::vector<std::pair<Comment, float>> remarks;
    for (const auto& [at, path] : said) {
        for (Comment comment : {Comment::SledgingBegin, Comment::SledgingEnd}) {
            if (lineOf(comment, path)) remarks.emplace_back(comment, at);
        }
    }
    // The ball goes on under the scene here, so the second opening remark follows another comment and is no
    // repeat for the commentator to drop.
    ASSERT_EQ(remarks.size(), 3u);
    // The bowler's sledging opens with a remark at once, has a second opening remark some ten
    // seconds in and a closing one at about twenty. The bounds are wide, since the second and
    // third need only fall in their part of the scene.
    EXPECT_EQ(remarks[0].first, Comment::SledgingBegin);
    EXPECT_LT(remarks[0].second, 0.1f);
    EXPECT_EQ(remarks[1].first, Comment::SledgingBegin);
    EXPECT_GT(remarks[1].second, 8);
    EXPECT_LT(remarks[1].second, 12);
    EXPECT_EQ(remarks[2].first, Comment::SledgingEnd);
    EXPECT_GT(remarks[2].second, 17);
    EXPECT_LT(remarks[2].second, 22);
}

TEST_F(BetweenBalls, TheBowlerSledgesFaceToFaceAndANewSceneStopsTheRunningOne) {
    ASSERT_TRUE(AwaitNextBall());
    bool sledged = false;
    // Staged as it opens; here the match is not held, so check before the next run-up.
    scenes->StartScene(static_cast<int>(Scene::BowlerSledingBatsman), [&] { sledged = true; });
    const Node& bowler = *scene.fielderController->GetBowler()->node;  // the figure, wherever it is held
    const Node& striker = *scene.battingController->GetStriker()->node;
    // Heights are set to 0 first, so the 12 units are measured along the ground.
    EXPECT_NEAR(glm::distance(WithY(bowler.Position(), 0), WithY(striker.Position(), 0)), 12, 0.5f);
    // A positive product means the striker is somewhere in the half in front of the bowler; it
    // doesn't ask for an exact aim.
    EXPECT_GT(glm::dot(bowler.Forward(), striker.Position() - bowler.Position()), 0)
        << "he faces the striker";
    EXPECT_FALSE(scene.gameUI.front()->IsActive());

    // The field setting takes over: the sledging never calls back.
    EXPECT_NEAR(Lasts(Scene::BowlerSettingField, 1), 1 + 1, 0.1f);
    // Longer than the 22 s by which the sledging's closing remark is due in the test above, so a
    // sledging still running underneath would have had time to finish.
    RunFor(25);
    EXPECT_FALSE(sledged);
}

TEST_F(BetweenBalls, WithNoTargetTheBatsmenDoNotTalkAndTheHudIsLeftAlone) {
    ASSERT_TRUE(AwaitNextBall());
    // The scene depends on a target, so the test stops here if the match has one already.
    ASSERT_LE(Book().GetScore().RunsNeeded(), 0) << "the first innings has no target";
    bool called = false;
    scenes->StartScene(static_cast<int>(Scene::BatsmenDiscussion), [&] { called = true; });
    // No frame has run since the start: the callback came from inside StartScene, and a caller
    // must be ready for that.
    EXPECT_TRUE(called) << "at once";
    EXPECT_TRUE(scene.gameUI.front()->IsActive());
    EXPECT_FALSE(scenes->IsRunning());
}

TEST_F(BetweenBalls, InAChaseTheBatsmenTalkFaceToFaceInMidPitchBothInTheShot) {
    ASSERT_TRUE(AwaitNextBall());
    scene.bowlingController->Enable(false);
    // Gives the match a chase; without one the discussion calls back at once, as in the test
    // above.
    scene.scoreController->ReviseChase(Book().TotalOvers(), 100);
    scenes->StartScene(static_cast<int>(Scene::BatsmenDiscussion), [] {});
    RunFor(1);
    const Node& striker = *scene.battingController->GetStriker()->node;
    const Node& partner = *scene.battingController->GetNonStriker()->node;
    EXPECT_GT(glm::distance(striker.Position(), partner.Position()), 6) << "not one inside the other";
    // The two products check one man each: both have the other in front of them.
    EXPECT_GT(glm::dot(striker.Forward(), partner.Position() - striker.Position()), 0);
    EXPECT_GT(glm::dot(partner.Forward(), striker.Position() - partner.Position()), 0);
    const Node& lens = *scene.cameraManager->GetCutSceneCamera().GetCamera()->node;
    for (const Node* batsman : {&striker, &partner}) {
        // Aimed 10 units above each batsman's position, then held to within 20 degrees of the
        // middle of the view, so neither is left out of the shot.
        const Vec3 toHim = glm::normalize(batsman->Position() + Vec3(0, 10, 0) - lens.Position());
        EXPECT_GT(glm::dot(lens.Forward(), toHim), std::cos(glm::radians(20.f))) << batsman->name;
    }
}

TEST_F(BetweenBalls, TheCommentaryBoxRunsBesideAnotherSceneInTheChosenLanguage) {
    ASSERT_TRUE(AwaitNextBall());
    // The value 2 must bring Hindi: both figures in the box are expected to play the Hindi clip.
    Preferences::SetInt(GameData::PREFS_COMMENTARY_LANG, 2);
    bool boxDone = false, grassDone = false;
    const float start = Time::Now();
    scenes->StartCommentaryScene(
        static_cast<int>(Scene::CommentaryDiscussion), [&] { boxDone = true; }, Comment::Batsman_NoRun);
    // Started second on purpose. A new scene stops the one before it, as the sledging test shows,
    // but the commentary box has its own entry and must outlive this.
    scenes->StartScene(static_cast<int>(Scene::CameraFocusGrass), [&] { grassDone = true; });
    RunFor(0.5f);
    const Ref<Node> box = scenes->node->Find("CommentaryBox");
    ASSERT_TRUE(box && box->IsActive());
    ASSERT_EQ(box->GetAllInChildren<Figure>().size(), 2u);
    for (const Ref<Figure>& voice : box->GetAllInChildren<Figure>())
        EXPECT_EQ(voice->animator->CurrentClip(), "commentary_hindi");
    const Ref<Light> sun = FindOfType<Light>();
    ASSERT_TRUE(sun);
    const auto turnedTo = [&](Vec3 angles) {
        // Two quaternions of opposite sign are the same rotation, so the sign of the product is
        // dropped; a value near 1 means the same direction of light.
        return std::abs(glm::dot(sun->node->Rotation(), Euler(angles))) > 0.9999f;
    };
    EXPECT_TRUE(turnedTo({130, 140, 0})) << "the box is lit";

    ASSERT_TRUE(RunUntil([&] { return boxDone; }, 10));
    EXPECT_NEAR(Time::Now() - start, IntermediatCutScene::COMMENTARY_SHOW_TIME + 1, 0.05f);
    EXPECT_TRUE(turnedTo({130, 259, 0})) << "and back to the sun";
    EXPECT_TRUE(box->IsActiveSelf()) << "the voices stay a while";
    ASSERT_TRUE(RunUntil([&] { return grassDone; }, 10)) << "the box stopped nothing";
    // The delay is run in full after the other scene has ended, so the box has had at least that
    // long since its callback.
    RunFor(IntermediatCutScene::COMMENTARY_HIDE_DELAY);
    EXPECT_FALSE(box->IsActiveSelf());

    // Only the commentary box comes through this door.
    boxDone = false;
    scenes->StartCommentaryScene(
        static_cast<int>(Scene::StrikerRelaxing), [&] { boxDone = true; }, Comment::Batsman_NoRun);
    RunFor(8);
    EXPECT_FALSE(boxDone);
    EXPECT_FALSE(box->IsActiveSelf());
}

TEST_F(BetweenBalls, CheerleadersOnlyWhereTheyAreWantedAndSomeValuesNeverCallBack) {
    ASSERT_TRUE(AwaitNextBall());
    Preferences::SetInt(GameData::PREFS_ENABLE_CHEERLEADERS, 0);
    bool called = false;
    scenes->StartScene(static_cast<int>(Scene::CheerLeaders4), [&] { called = true; });
    EXPECT_TRUE(called);
    // The callback must come at once and the dancers must stay hidden; a caller waiting for the
    // scene would otherwise be kept by an empty stage.
    EXPECT_FALSE(scenes->CheerLeaders()->IsActive());

    // The commentary discussion starts through StartCommentaryScene, and 19 and -1 start nothing.
    // For these three StartScene drops the callback, so code that waits on it must not pass them.
    for (const int value : {static_cast<int>(Scene::CommentaryDiscussion), 19, -1}) {
        called = false;
        scenes->StartScene(value, [&] { called = true; });
        RunFor(1);
        EXPECT_FALSE(called) << value;
        EXPECT_FALSE(scenes->IsRunning()) << value;
    }
}

TEST_F(BetweenBalls, AFiftyShowsTheInningsCardThenTheDugoutWhenEligible) {
    ASSERT_TRUE(AwaitNextBall());
    const Ref<BatsmanShowOffCutScene> showOff = director->GetBatsmanShowOff();
    Score::BatsmanScore card = Book().GetScore().GetBatsmanScore(Book().GetScore().StrikerId());
    card.runs = 52;
    card.balls = 31;
    card.fours = 6;
    card.sixes = 2;
    // Agrees with the runs and balls above: 52 / 31 * 100 = 167.74, which the card shows with two
    // decimals.
    card.strikeRate = 167.74f;
    bool done = false;
    const float start = Time::Now();
    // The first argument picks the landmark: 0 is the fifty and 1, in the tests below, the
    // hundred. With 2 there is no scene and no callback, as the end of this test checks.
    showOff->StartBatsmanShowOffScene(0, "", card, [&] { done = true; });
    RunFor(0.5f);
    EXPECT_TRUE(showOff->IsCardShown());
    EXPECT_EQ(TextOf("showOffCard/runs/value"), "52");
    EXPECT_EQ(TextOf("showOffCard/strikeRate/value"), "167.74");
    EXPECT_EQ(TextOf("showOffCard/name"), card.name);
    EXPECT_FALSE(FindNamed("showOffCard")->Find("flag")->IsActive())
        << "no empty frame for a side without a flag";
    EXPECT_FALSE(scene.battingController->GetNonStriker()->IsActive()) << "the partner steps aside";
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    // Whether the dugout follows is up to the match, so its time is added on the same condition; a
    // fixed sum would fail in one of the two cases.
    const float dugout = Match().IsDugoutEligible() ? BatsmanShowOffCutScene::DUGOUT_TIME : 0;
    EXPECT_NEAR(Time::Now() - start, BatsmanShowOffCutScene::HALFCEN_SHOW_TIME + 1 + dugout, 0.05f);
    EXPECT_FALSE(showOff->IsCardShown());

    done = false;
    showOff->StartBatsmanShowOffScene(2, "", card, [&] { done = true; });
    RunFor(1);
    EXPECT_FALSE(done) << "no such century";
}

TEST_F(BetweenBalls, ACareerHundredIsShortWithTheCardForItsLastFiveSeconds) {
    ASSERT_TRUE(AwaitNextBall());
    // Between balls in play; here the bowler would run in meanwhile, and the next ball bring the HUD back.
    scene.bowlingController->Enable(false);
    // Changed after loading, so that this one scene sees a career match while the rest of the
    // fixture stays as it was.
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::MY_CAREER_MATCH);
    const Ref<BatsmanShowOffCutScene> showOff = director->GetBatsmanShowOff();
    Score::BatsmanScore card = Book().GetScore().GetBatsmanScore(Book().GetScore().StrikerId());
    card.runs = 100;
    bool done = false;
    const float start = Time::Now();
    showOff->StartBatsmanShowOffScene(1, "", card, [&] { done = true; });
    // The career hundred lasts 6 s and its card the last 5, so it appears at 1 s. The checks fall
    // on either side, at 0.8 and 1.3 s.
    RunFor(0.8f);
    EXPECT_FALSE(showOff->IsCardShown());
    EXPECT_FALSE(scene.gameUI.front()->IsActive());
    RunFor(0.5f);
    EXPECT_TRUE(showOff->IsCardShown()) << "5 s before the end of 6";
    EXPECT_EQ(TextOf("showOffCard/runs/value"), "100");
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    const float dugout = Match().IsDugoutEligible() ? BatsmanShowOffCutScene::DUGOUT_TIME : 0;
    EXPECT_NEAR(Time::Now() - start, BatsmanShowOffCutScene::CAREER_FULCEN_SHOW_TIME + 1 + dugout, 0.05f);
    EXPECT_FALSE(scene.gameUI.front()->IsActive()) << "the scene leaves the HUD to its caller";
}

TEST_F(BetweenBalls, AFiftyBroughtUpAtTheOtherEndIsFilmedThere) {
    ASSERT_TRUE(AwaitNextBall());
    scene.bowlingController->Enable(false);
    // As after the single that brought it up: he is the non-striker now.
    const Node& celebrating = *scene.battingController->GetNonStriker()->node;
    // The card is the non-striker's, and nothing else in the call says who is celebrating. A scene
    // that took the man on strike would film the wrong end.
    Score::BatsmanScore card = Book().GetScore().GetBatsmanScore(Book().GetScore().NonStrikerId());
    card.runs = 50;
    director->GetBatsmanShowOff()->StartBatsmanShowOffScene(0, "", card, [] {});
    RunFor(1);
    EXPECT_TRUE(celebrating.IsActive());
    const Node& lens = *scene.cameraManager->GetCutSceneCamera().GetCamera()->node;
    // Above 0.9 he is within about 26 degrees of the middle of the view.
    EXPECT_GT(glm::dot(lens.Forward(), glm::normalize(celebrating.Position() - lens.Position())), 0.9f);
    EXPECT_LT(glm::distance(lens.Position(), celebrating.Position()), 120);
}

TEST_F(BetweenBalls, AHundredLastsNineSecondsOrOneTimeInFourFifteenWithTheCardForTheLastFive) {
    ASSERT_TRUE(AwaitNextBall());
    scene.bowlingController->Enable(false);
    const Ref<BatsmanShowOffCutScene> showOff = director->GetBatsmanShowOff();
    Score::BatsmanScore card = Book().GetScore().GetBatsmanScore(Book().GetScore().StrikerId());
    card.runs = 100;
    const float dugout = Match().IsDugoutEligible() ? BatsmanShowOffCutScene::DUGOUT_TIME : 0;
    // Counts the hundreds by length in whole seconds; rounding takes up the small frame error.
    std::map<long, int> lengths;
    // With one long scene in four, 40 tries give about 30 short and 10 long. No long one at all
    // has a chance of 0.75 to the 40th, about 1 in 100,000, so the test hardly ever fails by luck.
    for (int hundred = 0; hundred < 40; ++hundred) {
        bool done = false;
        const float start = Time::Now();
        std::optional<float> cardFrom;
        showOff->StartBatsmanShowOffScene(1, "", card, [&] { done = true; });
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!cardFrom && showOff->IsCardShown()) cardFrom = Time::Now() - start;
                return done;
            },
            30));
        const float length = Time::Now() - start - 1 - dugout;  // and the closing second
        ++lengths[std::lround(length)];
        ASSERT_TRUE(cardFrom);
        // Measured back from the end of the show, so one check serves both lengths: the card is
        // due at 4 s of 9 and at 10 s of 15.
        EXPECT_NEAR(length - *cardFrom, BatsmanShowOffCutScene::CARD_TIME, 0.05f);
    }
    // Counted before the lookups below, because indexing a map adds an entry for a missing key.
    EXPECT_EQ(lengths.size(), 2u);
    EXPECT_GT(lengths[BatsmanShowOffCutScene::FULCEN_SHOW_TIME],
              lengths[BatsmanShowOffCutScene::LONG_FULCEN_SHOW_TIME]);
    EXPECT_GT(lengths[BatsmanShowOffCutScene::LONG_FULCEN_SHOW_TIME], 0);
}

TEST_F(BetweenBalls, TheBowlersMomentIsTheStrikersReaction) {
    ASSERT_TRUE(AwaitNextBall());
    bool done = false;
    const float start = Time::Now();
    FindOfType<BowlerShowOffCutScene>()->StartBowlerShowOffScene([&] { done = true; });
    RunFor(0.2f);
    // Although the moment is the bowler's, it is the striker's figure that is animated.
    EXPECT_EQ(scene.battingController->GetStriker()->node->GetInChildren<Figure>()->animator->CurrentClip(),
              "striker_out");
    EXPECT_TRUE(scene.gameUI.front()->IsActive()) << "the HUD is not touched";
    ASSERT_TRUE(RunUntil([&] { return done; }, 10));
    EXPECT_NEAR(Time::Now() - start, BowlerShowOffCutScene::SHOW_TIME + 1, 0.05f);
}

/// The cut-scene stage plays one scene after each ball and holds the next ball until it has called back.
class CutSceneStage : public support::MatchTest {
protected:
    CutSceneStage() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        director = StageDirector::OnTheGround();
        // Unlike the replay stage of the fixture above, this one makes the director start the
        // scenes, so the tests below never call StartScene.
        director->SetStage(Stage::CutScene);
        RunFrame();
    }

    Ref<StageDirector> director;
};

TEST_F(CutSceneStage, TheFirstBallIsFollowedByTheFirstSceneBeforeTheNextBall) {
    const Ref<IntermediatCutScene> scenes = director->GetBetweenBalls();
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(RunUntil([&] { return scenes->IsRunning(); }, 20));
    // Taken when the scene is first seen running, which may be a little after it began; the 0.05 s
    // allowed below covers that.
    const float start = Time::Now();
    EXPECT_TRUE(director->HoldsNextBall());
    EXPECT_FALSE(scene.gameUI.front()->IsActive());
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_FALSE(scenes->IsRunning()) << "the next ball waits for the scene";
    // The bowler not happy: 2.5 s and the closing second.
    EXPECT_GE(Time::Now() - start, IntermediatCutScene::BOWLER_NOT_HAPPY_SHOW_TIME + 1 - 0.05f);
    EXPECT_TRUE(scene.gameUI.front()->IsActive());
}

TEST_F(CutSceneStage, AFiftyIsCreditedOnceAndCelebratedBeforeTheNextBall) {
    ASSERT_TRUE(AwaitRelease());
    // The id is kept from before the runs, so the count below follows the same man whoever is on
    // strike later.
    const int striker = Book().GetScore().StrikerId();
    // Reads the book anew at each call: once while the card is up and again after the next ball,
    // which would show a fifty credited twice.
    const auto fifties = [&] { return Book().GetScore().GetBatsmenScore().at(striker).fifties; };
    // The fifty comes in one addition while the ball is in play, so the landmark is reached
    // without batting for it.
    scene.scoreController->AddRuns(50, RunType::Secured);
    const Ref<BatsmanShowOffCutScene> showOff = director->GetBatsmanShowOff();
    ASSERT_TRUE(RunUntil([&] { return showOff->IsCardShown(); }, 30));
    EXPECT_TRUE(director->HoldsNextBall());
    EXPECT_EQ(fifties(), 1);
    ASSERT_TRUE(AwaitNextBall());
    EXPECT_FALSE(showOff->IsCardShown());
    EXPECT_EQ(fifties(), 1);
}

}  // namespace
}  // namespace game
