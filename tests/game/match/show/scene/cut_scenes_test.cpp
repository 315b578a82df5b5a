// Lending the players to cut scenes, reviews and replays, and getting them back as they were.
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/game_data.h"
#include "support/match_test.h"

namespace game {
namespace {

// The tests start a scene through a controller or a player, look at clip, place and x scale while
// it runs, end it, and look again. A man counts as returned when he stands where he stood before
// the scene.
class CutScenes : public support::MatchTest {
protected:
    /// A left-hander is on strike, everyone is in place, and the bowler never sets off.
    CutScenes() {
        Load({});
        // Handedness shows in the sign of the striker's x scale: below zero while he stands at the
        // crease, above zero while a scene has him. The tests use it to check that a scene lifts
        // the mirroring and that its end restores it.
        Batsmen()[0].battingStyle = "Left";
        // The captain is picked by id, so the review test knows which man has to show the appeal.
        for (Player& player : Bowlers()) player.isCaptain = player.id == Bowlers()[1].id;
        EXPECT_TRUE(AwaitNextBall());
        scene.bowlingController->StopAllRoutines();
        RunFor(1);
    }

    static std::string ClipOf(const Component& player) {
        return player.node->Require<Figure>()->animator->CurrentClip();
    }
    // Places match within 0.01, because a position that was changed and put back may differ in its
    // last float digits.
    static bool IsAt(const Component& player, Vec3 place) {
        return glm::distance(player.node->Position(), place) < 0.01f;
    }
};

// Each pair runs begin, check, end, check on the same two batsmen. A scene that fails to give them
// back therefore upsets the cases after it as well as its own.
TEST_F(CutScenes, EveryLoanOfTheBatsmenEndsWhereItBegan) {
    using B = BattingController;
    B& batting = *scene.battingController;
    const Batsman& striker = Striker();
    const Batsman& partner = *batting.GetNonStriker();
    // This helper and the next turn a controller method into a call without arguments. This one
    // suits hooks that take nothing; the next puts the striker's id first, so the full century
    // hook is called with his id and then 7.
    const auto plain = [&](void (B::*hook)()) { return std::bind_front(hook, &batting); };
    const auto byId = [&](auto hook, auto... rest) {
        return std::bind_front(hook, &batting, striker.Id(), rest...);
    };
    // Broken-off play walks the first batsman off as the striker, and the second as his partner.
    const std::string leaving = batting.GetBatsman(1).Get() == &striker ? "leavestriker" : "leavenonstriker";
    // The clip is the one the striker must be playing between begin and end. Where begin makes two
    // calls, the single end has to undo both.
    const struct {
        std::string clip;
        std::function<void()> begin, end;
    } CASES[] = {
        {"bat_walk", plain(&B::CutSceneBatsmenEntryBegin), plain(&B::CutSceneBatsmenEntryEnd)},
        {leaving, plain(&B::CutSceneBatsmenExitNeutralBegin), plain(&B::CutSceneBatsmenExitNeutralEnd)},
        {"bat_talk", plain(&B::CutSceneBatsmenDiscussionBegin), plain(&B::CutSceneBatsmenDiscussionEnd)},
        {"bat_talk", plain(&B::CutSceneStrikerReactingToSledgingBegin),
         plain(&B::CutSceneStrikerReactingToSledgingEnd)},
        {"bat_walk", byId(&B::CutSceneBatsmanEnterBegin), byId(&B::CutSceneBatsmanEnterEnd)},
        {"bat_walk_sad", byId(&B::CutSceneBatsmanExitBegin, BatsmanMood::Shame),
         byId(&B::CutSceneBatsmanExitEnd)},
        {"bat_walk_proud", byId(&B::CutSceneRetireBatsmanExitBegin), byId(&B::CutSceneRetireBatsmanExitEnd)},
        {"bat_raise", byId(&B::CutSceneBatsmanHalfCenturyBegin), byId(&B::CutSceneBatsmanHalfCenturyEnd)},
        {"bat_celebrate", byId(&B::CutSceneBatsmanFullCenturyBegin, 7),
         byId(&B::CutSceneBatsmanFullCenturyEnd)},
        {"bat_review_appeal", [&] { batting.StartDRS(), batting.AppealDRS(); }, plain(&B::StopDRS)},
        // One scene straight after another must not take the stage for his place.
        {"bat_hand_shake", [&] { batting.CutSceneMatchLost(), batting.CutSceneHandShake(); },
         plain(&B::StopDRS)},
    };
    // Both places are read before the first scene, so every case is measured against the true
    // start and not against where the last scene left the men.
    const Vec3 crease = striker.node->Position();
    const Vec3 otherEnd = partner.node->Position();
    for (const auto& each : CASES) {
        SCOPED_TRACE(each.clip);
        each.begin();
        // Some time passes so that the scene is looked at while it runs, not in the moment of its
        // setting up.
        RunFor(0.2f);
        EXPECT_EQ(ClipOf(striker), each.clip);
        EXPECT_FALSE(IsAt(striker, crease));
        EXPECT_GT(striker.node->LocalScale().x, 0);
        each.end();
        // The partner has to be back in place too, even after a scene that was given only the
        // striker's id.
        EXPECT_TRUE(IsAt(striker, crease) && IsAt(partner, otherEnd));
        EXPECT_LT(striker.node->LocalScale().x, 0);
        EXPECT_TRUE(partner.IsActive());
    }

    const Ref<Node> stump = Node::Create("stump");
    batting.CutSceneMatchWon(stump);
    EXPECT_EQ(stump->Parent(), striker.node->Require<Figure>()->RightHand());

    // A review gives the batsman whose wicket it is and his partner each a pose of his own.
    batting.StartDRS();
    RunFor(0.2f);
    EXPECT_EQ(ClipOf(striker), "bat_review_striker_idle");
    EXPECT_EQ(ClipOf(partner), "bat_review_non_striker_idle");
    batting.StopDRS();
}

TEST_F(CutScenes, TheResultScenesPlayOnlyForTheFirstOrSecondBatsmanAndAKnownCelebration) {
    Batsman& striker = Striker();
    const BatsmanClips& clips = striker.clips;
    // The stump starts without a parent, so a parent found on it later shows that a scene put it
    // in a hand.
    const Ref<Node> stump = Node::Create("stump");
    const std::string before = ClipOf(striker);
    // These three calls must be refused: the first for a batsman number above 2, the second for a
    // celebration of 0, the third for a batsman number below 1. The unchanged clip and the
    // parentless stump show that none of them had an effect.
    striker.CutSceneMatchWon(3, stump, BattingController::BATTING_TEAM_COMMON_CELEBRATION);
    striker.CutSceneMatchWon(1, stump, 0);
    striker.CutSceneMatchLost(0);
    EXPECT_EQ(ClipOf(striker), before);
    EXPECT_EQ(stump->Parent(), nullptr);

    // Only the first batsman takes a stump off the field.
    striker.CutSceneMatchWon(2, stump, BattingController::BATTING_TEAM_NAGIN_CELEBRATION);
    EXPECT_EQ(ClipOf(striker), clips.batsman_2_Exit_NaginMatchWon_AnimationStr);
    EXPECT_EQ(stump->Parent(), nullptr);
    striker.CutSceneMatchWon(1, stump, BattingController::BATTING_TEAM_COMMON_CELEBRATION);
    EXPECT_EQ(ClipOf(striker), clips.batsman_1_Exit_MatchWon_AnimationStr);
    EXPECT_EQ(stump->Parent(), striker.node->Require<Figure>()->RightHand());
    striker.CutSceneBatsmanFullCenturyStop();

    // The career batsman always gets the grandest hundred.
    striker.CutSceneStrikerFullCenturyStart(0);
    EXPECT_EQ(ClipOf(striker), clips.striker_FullCentury_AnimationStr.front());
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::MY_CAREER_MATCH);
    // The argument is 0 as before, so the preference alone accounts for the change from the front
    // clip of the list to the back one.
    striker.CutSceneStrikerFullCenturyStart(0);
    EXPECT_EQ(ClipOf(striker), clips.striker_FullCentury_AnimationStr.back());
    striker.CutSceneBatsmanFullCenturyStop();
    EXPECT_LT(striker.node->LocalScale().x, 0) << "the left-hander is mirrored again";

    // The call goes to the controller, which has to pass the reaction on to the batsman on strike.
    scene.battingController->BallHitStumpReaction();
    EXPECT_EQ(ClipOf(striker), clips.bowledReactionClip);
}

TEST_F(CutScenes, AReviewBorrowsBowlerKeeperAndCaptainAndSledgingTheBowler) {
    FielderController& side = *scene.fielderController;
    // Places are stored in the order of GetAllFielders and looked up by index in the counter
    // below, so that order must not change during the test.
    std::vector<Vec3> places;
    for (const Ref<Fielder>& fielder : side.GetAllFielders()) places.push_back(fielder->node->Position());
    // Counts the men who are 0.01 or more from their stored place; the index moves on once for
    // each man.
    const auto away = [&] {
        int count = 0;
        for (int i = 0; const Ref<Fielder>& fielder : side.GetAllFielders())
            count += !IsAt(*fielder, places[i++]);
        return count;
    };

    side.StartDRS();
    side.AppealDRS();
    // Three is bowler, keeper and captain, which holds only while the captain is neither of the
    // other two.
    EXPECT_EQ(away(), 3);
    // Each stands in a place of his own, clear of the batsmen's review places in the middle.
    std::vector<Vec3> review;
    for (const Ref<Fielder>& fielder : side.GetAllFielders())
        if (fielder->IsOnStage()) review.push_back(fielder->node->Position());
    ASSERT_EQ(review.size(), 3u);
    // The inner loop stops before i, so each pair is measured once: 1 with 0, then 2 with 0 and 2
    // with 1.
    for (size_t i = 0; i < review.size(); ++i) {
        EXPECT_GT(glm::length(review[i]), 15) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(review[i], review[j]), 8) << i << j;
    }
    // Comparing the two flags checks both directions: the captain must play an appeal clip, and
    // everyone else must not.
    for (const Ref<Fielder>& fielder : side.GetAllFielders())
        EXPECT_EQ(ClipOf(*fielder).starts_with("appeal"), fielder->GetProfile().isCaptain);
    side.StopDRS();
    EXPECT_EQ(away(), 0);

    scene.bowlingController->CutSceneBowlerSledgingBatsmanBegin();
    EXPECT_EQ(away(), 1);
    scene.bowlingController->CutSceneBowlerSledgingBatsmanEnd();
    EXPECT_EQ(away(), 0);

    // The fielders take on players of the user's side, whose ids the loop then looks up among the
    // batsmen. A count of 1 means that the id stands in that list exactly once.
    side.AssignCostumeToTeam(Match().GetGamePlayer().GetMyCurrentTeam());
    for (const Ref<Fielder>& fielder : side.GetAllFielders())
        EXPECT_EQ(std::ranges::count(Batsmen(), fielder->GetProfile().id, &Player::id), 1);
}

TEST_F(CutScenes, AnAppealTurnsTheCameraAndTheRingToWhatHappened) {
    // This place is passed with every appeal but is the subject of the lbw alone. For the bowled
    // and run-out cases the camera must ignore it and turn to the stumps.
    const Vec3 pads{2, 3, 90};
    const struct {
        AppealType type;
        Vec3 subject;
        float fieldOfView;
    } CASES[] = {{AppealType::bowled, scene.stumpController->UpperStump().Position(), 30},
                 {AppealType::runout_lower, scene.stumpController->LowerStump().Position(), 30},
                 {AppealType::lbw, pads, 10}};
    for (const auto& each : CASES) {
        scene.fielderController->Appeal(pads, each.type);
        const Camera& camera = *Camera::Main();
        // The subject, projected to the screen with its depth dropped, must lie less than one
        // pixel from the centre of the picture.
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(each.subject)), camera.PixelRect().Center()), 1);
        EXPECT_EQ(camera.fieldOfView, each.fieldOfView);
    }
    // The flags must agree for every man, so those inside the field watch and those in the deep do
    // not.
    for (const Ref<Fielder>& fielder : scene.fielderController->GetAllFielders())
        EXPECT_EQ(fielder->CurrentState() == FielderState::IdleWatchTarget, fielder->IsInField());
}

}  // namespace
}  // namespace game
