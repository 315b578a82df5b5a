/*
 * Checks the ceremony after a match at two levels. The plan tests take what the planning functions
 * return, with no scene loaded, and compare steps, holds, clip lengths, award caption and cup name
 * with fixed tables. The fixture then loads a match and plays the real cut scene, sampling each
 * frame which list the camera films from. The filmed times should follow the planned holds, so a
 * changed hold has to be changed in both the plan table and the filming test.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "game/match/presentation/cameras/camera_move.h"
#include "game/match/presentation/cutscenes/presentation_ceremony_cut_scene.h"
#include "game/records/data/game_data.h"
#include "support/match_test.h"

namespace game {
namespace {

using Ceremony = PresentationCeremonyCutScene;

TEST(CeremonyPlan, EachFormatTakesItsStepsInOrderAndEveryClipCoversItsHold) {
    using Steps = std::vector<std::pair<std::string, float>>;
    const struct {
        int format;
        const char* teamType;
        bool finals;
        Steps steps;
    } CASES[] = {
        {GameData::ASIA_CUP, "ODI", false, {{"camAnimStr", 14}}},
        {GameData::ASIA_CUP,
         "ODI",
         true,
         {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}, {"bikeCeleb", 4}, {"dressingRoomHappyCeleb", 5}}},
        {8,
         "ODI",
         true,
         {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}, {"bikeCeleb", 4}, {"dressingRoomHappyCeleb", 5}}},
        {17, "ODI", true, {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}}},
        {3, "ODI", true, {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}, {"dressingRoomHappyCeleb", 5}}},
        {GameData::TEST, "STREET", false, {{"liftPlayerCupCelebCamAnimStr", 5}}},
        {GameData::TEST, "SCHOOL", true, {{"camAnimStr", 14}, {"liftPlayerCupCelebCamAnimStr", 5}}},
    };
    // Each plan is reduced to pairs of list name and hold so that one comparison covers the steps,
    // their order and their times.
    for (const auto& each : CASES) {
        Steps got;
        for (const CeremonyStep& step : PlanCeremony(each.format, each.teamType, each.finals)) {
            got.emplace_back(step.list, step.hold);
            const std::vector<CameraMove>& clips = CeremonyClips(step.list);
            EXPECT_EQ(clips.size(), 2u) << step.list;
            // A clip shorter than its step's hold would run out while the step is still on screen,
            // so both clips of a list are measured, whichever one gets played.
            for (const CameraMove& clip : clips) EXPECT_GE(clip.seconds, step.hold) << step.list;
        }
        EXPECT_EQ(got, each.steps) << each.format << " " << each.teamType << " " << each.finals;
    }
    // This list is in none of the plans above, so it is measured against its own show time.
    EXPECT_GE(CeremonyClips("capPresentationCeleb").front().seconds,
              Ceremony::DEBUT_CAP_PRESENTATION_SHOW_TIME);
}

TEST(CeremonyPlan, TheAwardLineStarsANotOutBatsmanAndEachFinalHasItsCup) {
    EXPECT_EQ(AwardScoreText({.runs = 75, .balls = 48, .isOut = false}), "75*(48)");
    EXPECT_EQ(AwardScoreText({.runs = 12, .balls = 20, .isOut = true}), "12(20)");
    EXPECT_EQ(CupName(GameData::ASIA_CUP), "asia_cup");
    EXPECT_EQ(CupName(26), "wc_cup");
    EXPECT_EQ(CupName(17), "cof_cup");
    EXPECT_EQ(CupName(GameData::TEST), "school_cup");
}

class PresentationCeremony : public support::MatchTest {
protected:
    PresentationCeremony() { Load({.format = GameData::ASIA_CUP, .overs = 1, .teamType = "ODI"}); }

    /// The lists the camera filmed from, with how long each lasted on the game clock, until the callback.
    std::vector<std::pair<std::string, float>> Film(bool finals, int& callbacks) {
        Ceremony& ceremony = *scene.presentationCeremonyCutScene;
        const Team winners = Match().GetGamePlayer().GetMyCurrentTeam();
        // The lambda refers to the caller's counter, which outlives this function, so a second
        // call that comes after Film has returned is still counted.
        ceremony.StartPresentationCeremony(winners, winners.players.front(), {.runs = 45, .balls = 30},
                                           finals, [&] { ++callbacks; });
        std::vector<std::pair<std::string, float>> filmed;
        // The condition runs once a frame and does the sampling itself. A new entry opens only
        // when the list name changes, so two steps in a row from the same list would merge into
        // one.
        EXPECT_TRUE(RunUntil(
            [&] {
                if (filmed.empty() || filmed.back().first != ceremony.CurrentList())
                    filmed.emplace_back(ceremony.CurrentList(), 0);
                filmed.back().second += engine::Time::Delta();
                return callbacks > 0;
            },
            60));
        return filmed;
    }
};

TEST_F(PresentationCeremony, AFinalFilmsTheAwardTrophyBikeAndDressingRoomForTheirHoldsThenCallsBackOnce) {
    int callbacks = 0;
    const auto filmed = Film(true, callbacks);
    // The tail is added to the award step alone. The ordinary match below expects 15 in all for
    // its 14 second award, so the tail is about one second.
    const std::vector<std::pair<std::string, float>> expected{{"camAnimStr", 14 + Ceremony::TAIL_TIME},
                                                              {"cubCelebAnimStr", 15},
                                                              {"bikeCeleb", 4},
                                                              {"dressingRoomHappyCeleb", 5}};
    // The loop indexes both vectors by the expected size, so a shorter film has to stop the test
    // here.
    ASSERT_EQ(filmed.size(), expected.size());
    for (size_t step = 0; step < expected.size(); ++step) {
        EXPECT_EQ(filmed[step].first, expected[step].first);
        EXPECT_NEAR(filmed[step].second, expected[step].second, 0.1f) << filmed[step].first;
    }
    // Film stops at the first callback, so two more seconds are run to let a second one show
    // itself.
    RunFor(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(scene.gameScene->Find("ScenePresentationCeremony/DressingRoom")) << "rooms are never removed";
}

TEST_F(PresentationCeremony, AnOrdinaryMatchHasTheAwardOnlyAndATieNone) {
    int callbacks = 0;
    const auto filmed = Film(false, callbacks);
    ASSERT_EQ(filmed.size(), 1u);
    EXPECT_NEAR(filmed[0].second, 15, 0.1f);

    MatchEnding tie;
    tie.result = StatsMenu::Result::Tied;
    bool went = false;
    // No frame is run between this call and the check, so the callback has to come from inside the
    // call itself.
    StartMatchCeremony(scene, tie, Score::BatsmanScore{.runs = 10, .balls = 5}, [&] { went = true; });
    EXPECT_TRUE(went) << "a tie goes straight on";
    EXPECT_FALSE(scene.presentationCeremonyCutScene->Running());
}

}  // namespace
}  // namespace game
