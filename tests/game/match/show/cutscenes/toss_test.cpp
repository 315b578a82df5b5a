// The toss in the middle: what the captains wear, and both toss scenes played on their set.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/match/show/cutscenes/toss_scene.h"
#include "game/match/show/cutscenes/toss_set.h"
#include "support/match_test.h"

namespace game {
namespace {

using namespace GameData;

// In the ODI day rows a cap draw of 4 gives the player the cap and the opponent the hat, and 5
// swaps them, with glasses going to whoever has the cap. Band draws of 0 and 4 give a wrist band,
// 5 and above give none. STREET, SCHOOL and CLUB sides wear nothing extra, even on draws of 0.
TEST(TossSetRules, CaptainsWearCapsHatsGlassesAndBandsByTheTimeOfDayAndThreeDraws) {
    const struct {
        const char* type;
        int matchTime, capDraw, oppoBandDraw, playerBandDraw;
        TossAccessories wear;
    } CASES[] = {
        {"ODI",
         TIME_DAY,
         4,
         4,
         5,
         {.playerCap = true, .playerGlasses = true, .oppoHat = true, .oppoWristBand = true}},
        {"ODI",
         TIME_DAY,
         5,
         5,
         0,
         {.playerHat = true, .playerWristBand = true, .oppoCap = true, .oppoGlasses = true}},
        {"TEST", TIME_DAY, 9, 9, 9, {.playerHat = true, .oppoCap = true}},
        // Glasses only by day; caps for both at any other time.
        {"ODI",
         TIME_NIGHT,
         0,
         0,
         0,
         {.playerCap = true, .playerWristBand = true, .oppoCap = true, .oppoWristBand = true}},
        {"ODI", TIME_DUSK, 7, 8, 9, {.playerCap = true, .oppoCap = true}},
        {"STREET", TIME_DAY, 0, 0, 0, {}},
        {"SCHOOL", TIME_NIGHT, 0, 0, 0, {}},
        {"CLUB", TIME_DAY, 9, 9, 9, {}},
    };
    // The draws are passed in, not made inside, so each row has one right answer. A failure prints
    // them run together: 4, 4 and 5 read as 445.
    for (const auto& each : CASES) {
        EXPECT_EQ(ChooseTossAccessories(each.type, each.matchTime, each.capDraw, each.oppoBandDraw,
                                        each.playerBandDraw),
                  each.wear)
            << each.type << " at " << each.matchTime << " drawing " << each.capDraw << each.oppoBandDraw
            << each.playerBandDraw;
    }
}

TEST(TossSetRules, StarShadowsUnderLightsAndKitsByTheSceneThatKnowsThem) {
    for (const int time : {TIME_NIGHT, TIME_NIGHT_OVERCAST, TIME_DUSK})
        EXPECT_STREQ(TossShadowPicture(time), "figures/shadow_star") << time;
    for (const int time : {TIME_DAY, TIME_DAY_OVERCAST, TIME_AFTERNOON, TIME_EVENING})
        EXPECT_STREQ(TossShadowPicture(time), "figures/shadow") << time;

    // The path is made of the side type's folder, the team and the right-hander's file. U19
    // borrows the odi folder, and the last argument asks for the older scene, which still dresses
    // ODI and TEST sides.
    EXPECT_EQ(TossCostume("ODI", "IND", false), "costumes/odi/IND/gencostume_rh");
    EXPECT_EQ(TossCostume("TEST", "AUS", true), "costumes/test/AUS/gencostume_rh");
    EXPECT_EQ(TossCostume("U19", "IND", false), "costumes/odi/IND/gencostume_rh") << "an under-19 side";
    EXPECT_EQ(TossCostume("DXI", "DXI1", false), "costumes/dxi/DXI1/gencostume_rh");
    EXPECT_EQ(TossCostume("DXI", "DXI1", true), "") << "the older scene has no such kits";
    EXPECT_EQ(TossCostume("STREET", "ST1", true), "");
    EXPECT_EQ(TossRefereeCostume(TEST), "umpirecostumes/test");
    EXPECT_EQ(TossRefereeCostume(ASIA_CUP), "umpirecostumes/odi");
}

TEST(TossSetRules, OnlyCupsAndOneDayMatchesBetweenNationsAreAnthemMatches) {
    for (const int format : {1, 8, 9, 11, 26})
        EXPECT_TRUE(IsNationalAnthemMatch(format, "ODI", "ODI")) << format;
    // One refusal for each condition: a TEST format between two ODI sides, then a second side that
    // is not ODI, then a first side that is not.
    EXPECT_FALSE(IsNationalAnthemMatch(TEST, "ODI", "ODI"));
    EXPECT_FALSE(IsNationalAnthemMatch(ASIA_CUP, "ODI", "PLC"));
    EXPECT_FALSE(IsNationalAnthemMatch(ASIA_CUP, "TEST", "ODI"));
}

// Loads a match as far as its toss and reads the set that both toss scenes play on, so the same
// helpers serve either. Nothing is loaded on construction: a test must call Start before it
// touches the set or the scene.
class TossInTheMiddle : public support::MatchTest {
protected:
    void Start(int matchTime, bool fairCoin) {
        // Has to be set before Load, which takes the flag to choose the toss scene. It is static,
        // so writing it for both kinds of toss keeps one test's value from reaching the next.
        TossScene::forNextMatch = fairCoin;
        Load({.format = TEST, .overs = 1, .teamType = "ODI", .matchTime = matchTime, .takesTheBat = false});
        // The match takes the bat when the toss hands over.
        Match().PlayerAutoPlay(true);
    }

    TossSet& Set() const { return *scene.tossSet; }
    /// The fielders can be seen, through one of the match's cameras.
    bool CrewOnTheGround() const {
        // One enabled camera is enough. The first figure found stands for the whole crew, and the
        // answer is false if either the camera or the figure is missing from view.
        bool filmed = false;
        for (const Ref<engine::Camera>& camera :
             scene.cameraManager->node->GetAllInChildren<engine::Camera>())
            filmed |= camera->IsEnabled();
        return filmed && scene.fielderController->node->GetInChildren<Figure>()->IsVisible();
    }
    // Counts the accessories that are switched on, so a result of 1 for a cap and a hat means
    // exactly one of them is worn.
    static int Worn(const std::vector<Ref<Node>>& accessories) {
        int worn = 0;
        for (const Ref<Node>& accessory : accessories) worn += accessory->IsActiveSelf();
        return worn;
    }
    static std::string Clip(const Ref<Figure>& figure) { return figure->animator->CurrentClip(); }

    /// Taps heads or tails and follows the coin to the grass; true when it flew above the captains' heads.
    bool CallAndWatchTheCoin(const std::string& call) {
        // The coin's height is sampled until it lands, and the peak is kept because the landed
        // coin is back on the grass. If it does not land within 4 s the test is marked failed but
        // carries on.
        Tap(call);
        float highest = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                highest = std::max(highest, Set().CoinPosition().y);
                return Set().GetCoinState() == TossSet::CoinState::Landed;
            },
            4));
        // Gives the scene a moment after the landing before the caller reads the camera and the
        // captains' clips.
        RunFor(0.2f);
        return highest > 25;
    }
};

TEST_F(TossInTheMiddle, TheCaptainsMeetInTheMiddleAndTheCoinFallsAsCalledBeforeTheWinnerChooses) {
    Start(TIME_DAY, false);
    ASSERT_TRUE(Set().Shown());
    EXPECT_FALSE(CrewOnTheGround()) << "the set has the middle to itself";
    EXPECT_EQ(Set().CameraPlaying(), "camAnimationPart1Str");
    EXPECT_EQ(Clip(Set().opponentCaptain), TossSet::tossCoinAnimationStr);
    EXPECT_EQ(Set().GetCoinState(), TossSet::CoinState::InHand);
    // The opponent's captain is the one who tosses, so the coin waits in his right hand until the
    // call.
    EXPECT_LT(glm::distance(Set().CoinPosition(), Set().opponentCaptain->RightHand()->Position()), 1.0f);
    // By day one captain wears a cap and the other a hat.
    EXPECT_EQ(Worn({Set().playerCaptainCap, Set().playerCaptainHat}), 1);
    EXPECT_EQ(Worn({Set().oppoCaptainCap, Set().oppoCaptainHat}), 1);
    // Each captain has one piece of headgear by the two counts above; differing cap flags then
    // mean one cap and one hat, not two of a kind.
    EXPECT_NE(Set().playerCaptainCap->IsActiveSelf(), Set().oppoCaptainCap->IsActiveSelf());

    EXPECT_TRUE(CallAndWatchTheCoin("toss/heads"));
    // The test does not fix how the coin falls. It reads the outcome once and picks winner and
    // loser by it from here on.
    const bool won = scene.newTossScene->TossWon();
    EXPECT_EQ(Set().CoinShowsHeads(), won) << "a heads call wins when heads comes down";
    EXPECT_LT(glm::distance(Set().CoinPosition(), TossSet::COIN_SPOT), 0.5f);
    EXPECT_EQ(Set().CameraPlaying(), "camAnimationPart3Str") << "on the coin";
    EXPECT_EQ(Clip(won ? Set().playerCaptain : Set().opponentCaptain), TossSet::winAnimationStr);
    EXPECT_EQ(Clip(won ? Set().opponentCaptain : Set().playerCaptain), TossSet::loseAnimationStr);

    // A won toss offers the user the bat button, a lost one shows the opponent's decision, so the
    // wait accepts either.
    ASSERT_TRUE(RunUntil(
        [] { return CanTap("toss/bat") || OnScreen("toss/oppoBats") || OnScreen("toss/oppoBowls"); }, 3));
    EXPECT_EQ(Set().CameraPlaying(), "camAnimationPart4Str") << "back on the captains";
    EXPECT_EQ(Clip(won ? Set().opponentCaptain : Set().playerCaptain), "toss_sad")
        << "and the loser is long-faced";
    if (won) {
        Tap("toss/bowl");
        EXPECT_EQ(TextOf("toss/tossText"), "IND WON THE TOSS & DECIDED TO BOWL FIRST");
    } else {
        // The opponent may choose to bat or to bowl. Joining the two texts lets one search cover
        // both choices.
        const std::string line = TextOf("toss/oppoBats") + TextOf("toss/oppoBowls");
        EXPECT_NE(line.find("AUS WON THE TOSS & DECIDED TO "), std::string::npos) << line;
    }
    ASSERT_TRUE(RunUntil([this] { return !Set().Shown(); }, 4));
    EXPECT_TRUE(CrewOnTheGround()) << "the players and the match's cameras are back";
    EXPECT_FALSE(scene.newTossScene->IsActiveSelf());
    // Only a won toss has a known result, since the test itself tapped bowl; after a loss the side
    // batting first is the opponent's choice.
    if (won) {
        EXPECT_TRUE(RunUntil([this] { return Match().IsPlayerTeamBowling(); }, 1));
    }
}

TEST_F(TossInTheMiddle, EveryKitTheDoorsSidesAndTheRefereeWearAtTheTossIsThere) {
    Start(TIME_DAY, false);
    // A missing kit would leave the captain in the model's own clothes and without his face.
    for (const char* type : {"ODI", "TEST"}) {
        for (const char* team : {"IND", "AUS"}) {
            // Two types, two teams and both scenes make eight lookups, tying the names that
            // TossCostume builds to pictures that really load.
            for (const bool olderScene : {false, true})
                EXPECT_TRUE(engine::Texture::TryLoad(TossCostume(type, team, olderScene))) << type << team;
        }
    }
    for (const int format : {TEST, ASIA_CUP, ODI_SERIES, MY_CAREER_MATCH})
        EXPECT_TRUE(engine::Texture::TryLoad(TossRefereeCostume(format))) << format;
}

TEST_F(TossInTheMiddle, UnderLightsBothCaptainsWearCapsOverStarShadowsAndNoGlasses) {
    Start(TIME_NIGHT, false);
    EXPECT_TRUE(Set().playerCaptainCap->IsActiveSelf());
    EXPECT_TRUE(Set().oppoCaptainCap->IsActiveSelf());
    EXPECT_EQ(Worn({Set().playerCaptainGlasses, Set().oppoCaptainGlasses, Set().playerCaptainHat,
                    Set().oppoCaptainHat}),
              0);
    // The rule test proves the picture's name for night; this shows that the set really uses it.
    EXPECT_EQ(Set().matMicShadow->texture, engine::Texture::Load("figures/shadow_star"));
}

TEST_F(TossInTheMiddle, TheDoorsFairCoinIsCalledOnTheSamePanelsAndEndsInAHandshake) {
    Start(TIME_DAY, true);
    // Starting the match clears the flag, so the match after it gets the newer toss unless it is
    // set again.
    EXPECT_FALSE(TossScene::forNextMatch) << "taken once";
    ASSERT_TRUE(scene.tossScene->IsActiveSelf());
    EXPECT_FALSE(scene.newTossScene->IsActiveSelf());
    // Played by day, when the newer scene would hand out caps and hats, so a count of 0 over all
    // eight belongs to the scene and not to the hour.
    EXPECT_EQ(Worn({Set().playerCaptainCap, Set().playerCaptainHat, Set().playerCaptainGlasses,
                    Set().playerCaptainWristBand, Set().oppoCaptainCap, Set().oppoCaptainHat,
                    Set().oppoCaptainGlasses, Set().oppoCaptainWristBand}),
              0)
        << "the older toss has no accessories";

    EXPECT_TRUE(CallAndWatchTheCoin("fair_toss/tails"));
    const bool won = scene.tossScene->TossWon();
    // The mirror of the heads call: a win means the coin shows tails, a loss means it shows heads.
    EXPECT_EQ(Set().CoinShowsHeads(), !won) << "a tails call wins when tails comes down";
    // Only the winner has something to tap. After a loss the handshake must come without any
    // input.
    if (won) {
        ASSERT_TRUE(CanTap("fair_toss/bat"));
        Tap("fair_toss/bat");
    }
    EXPECT_EQ(Clip(Set().playerCaptain), TossSet::handShakeAnimationStr);
    EXPECT_EQ(Clip(Set().opponentCaptain), TossSet::handShakeAnimationStr);
    EXPECT_EQ(Set().CameraPlaying(), "camAnimationPart3Str");
    ASSERT_TRUE(RunUntil([this] { return !Set().Shown(); }, 4)) << "hands over 3 s after the handshake";
    EXPECT_TRUE(CrewOnTheGround());
    // The user tapped bat, so his side must be batting soon after the set has gone; a lost toss
    // leaves that open.
    if (won) {
        EXPECT_TRUE(RunUntil([this] { return Match().IsPlayerTeamBatting(); }, 1));
    }
}

}  // namespace
}  // namespace game
