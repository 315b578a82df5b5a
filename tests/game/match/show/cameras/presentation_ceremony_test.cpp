/*
 * Checks the presentation ceremony from its plan to what stands on the stage. The plan tests need
 * no scene: they call the functions that choose the steps, the cup and the series winner, and that
 * read the camera and staging tables. The scene tests load a match, start a ceremony and run
 * frames until its callback, noting which camera list is shown and for how long. The kit, the
 * poses, the dressing room, the podium and the award card are then read from the scene's nodes.
 * Preferences supply the team type and the series wins, so they are set before a ceremony starts.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "game/match/play/fielding/fielding_zones.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/camera_move.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/match/show/cutscenes/presentation_ceremony_cut_scene.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/records/data/game_data.h"
#include "support/match_test.h"

namespace game {
namespace {

using Ceremony = PresentationCeremonyCutScene;

TEST(CeremonyPlan, EachFormatTakesItsStepsInOrderAndEveryClipCoversItsHold) {
    using Steps = std::vector<std::pair<std::string, float>>;
    // Each row gives the inputs and the whole expected plan, as camera lists with their holds in
    // seconds. The career type comes last and defaults to empty, so rows outside a career can
    // leave it out.
    const struct {
        int format;
        const char* teamType;
        bool finals;
        Steps steps;
        const char* careerType = "";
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
        // A career final rides and goes to the room by the career's tournament.
        {GameData::MY_CAREER_MATCH,
         "ODI",
         true,
         {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}, {"bikeCeleb", 4}, {"dressingRoomHappyCeleb", 5}},
         "WC_F"},
        {GameData::MY_CAREER_MATCH,
         "ODI",
         true,
         {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}, {"dressingRoomHappyCeleb", 5}},
         "PLC_F"},
        {GameData::MY_CAREER_MATCH, "ODI", true, {{"camAnimStr", 14}, {"cubCelebAnimStr", 15}}, "AC_F"},
    };
    for (const auto& each : CASES) {
        Steps got;
        for (const CeremonyStep& step :
             PlanCeremony(each.format, each.teamType, each.finals, each.careerType)) {
            // List and hold are gathered as pairs, so one comparison covers the choice, the order
            // and the length of the steps.
            got.emplace_back(step.list, step.hold);
            const std::vector<CameraMove>& clips = CeremonyClips(step.list);
            EXPECT_EQ(clips.size(), 2u) << step.list;
            // A clip shorter than its hold would run out before the next step begins, so each of
            // the two must last at least as long. For "bikeCeleb" that is 4 seconds.
            for (const CameraMove& clip : clips) EXPECT_GE(clip.seconds, step.hold) << step.list;
        }
        EXPECT_EQ(got, each.steps) << each.format << " " << each.teamType << " " << each.finals << " "
                                   << each.careerType;
    }
    // The cap ceremony is in none of the plans above, so its first clip is held to its show time
    // here.
    EXPECT_GE(CeremonyClips("capPresentationCeleb").front().seconds,
              Ceremony::DEBUT_CAP_PRESENTATION_SHOW_TIME);
}

TEST(CeremonyPlan, TheCameraTableGivesEachRowAClipAndRefusesABadRowByItsLine) {
    const std::string head =
        "// clips\n"
        "list | from angle | from distance | from height | from aim | to angle | to distance | to height | "
        "to aim "
        "| seconds\n";
    // The blank line after the head and the comment before it are passed over, and the two rows of
    // one name become two clips in the order written.
    const auto clips = ReadCameraClips(head +
                                           "\nbikeCeleb | -70 | 80 | 25 | 10 | -20 | 60 | 16 | 10 | 5.5\n"
                                           "bikeCeleb | 70 | 80 | 25 | 10 | 20 | 60 | 16 | 10 | 5\n",
                                       "cameras.txt");
    ASSERT_EQ(clips.at("bikeCeleb").size(), 2u);
    const CameraMove& first = clips.at("bikeCeleb").front();
    EXPECT_EQ(first.from.angle, -70);
    EXPECT_EQ(first.from.aim, 10);
    EXPECT_EQ(first.to.distance, 60);
    EXPECT_EQ(first.to.height, 16);
    EXPECT_EQ(first.seconds, 5.5f);
    // This head has no loops column, and a clip then does not loop.
    EXPECT_FALSE(first.loops);

    const struct {
        std::string text, error;
    } bad[] = {
        {head + "bikeCeleb | -70 | 80 | 25 | 10 | -20 | 60 | 16 | 10\n", "cameras.txt:3: 9 cells"},
        {head + "\nbikeCeleb | -70 | 80 | 25 | ten | -20 | 60 | 16 | 10 | 5\n", "cameras.txt:4: from aim"},
        {head + "bikeCeleb | -70 | 80 | 25 | 10 | -20 | 60 | 16 | 10 | 0\n", "cameras.txt:3: a clip lasts"},
        {head + " | -70 | 80 | 25 | 10 | -20 | 60 | 16 | 10 | 5\n", "cameras.txt:3: a row names"},
        {"list | from angle | to angle | from distance | from height | from aim | to distance | to height | "
         "to aim "
         "| seconds\n",
         "cameras.txt:1: the head"},
        {"// nothing\n", "cameras.txt: no table"},
    };
    for (const auto& each : bad) {
        try {
            ReadCameraClips(each.text, "cameras.txt");
            ADD_FAILURE() << each.text;
        } catch (const std::runtime_error& refused) {
            // Only the start of the message is compared, so the wording after it may change
            // freely.
            EXPECT_TRUE(std::string_view(refused.what()).starts_with(each.error)) << refused.what();
        }
    }
}

TEST(CeremonyPlan, TheStagingTableGivesEveryFigureOnceAndRefusesABadRowByItsLine) {
    const std::string head = "figure | value | meaning\n";
    // These are the figures other than the podium's, so each case below can vary the podium row
    // alone.
    const std::string rest =
        "fountain x | -4 | left\nfountain x | 4 | right\nfountain z | -46 | behind\nconfetti x | 36 | aside\n"
        "confetti z | -30 | behind\nconfetti size | 0.45 | a scrap\nwheel radius | 2.2 | the wheels\n";
    const CeremonyStaging staging =
        ReadCeremonyStaging(head + "podium height | 3 | the podium\n" + rest, "staging.txt");
    EXPECT_EQ(staging.podiumHeight, 3);
    // "fountain x" may be given more than once, and its values are kept in the order of the rows.
    // "podium height" may not: its second row is refused below.
    EXPECT_EQ(staging.fountainsX, (std::vector<float>{-4, 4}));
    EXPECT_EQ(staging.confettiSize, 0.45f);
    EXPECT_EQ(staging.wheelRadius, 2.2f);

    const struct {
        std::string text, error;
    } bad[] = {
        {head + "podium height | 3\n" + rest, "staging.txt:2: 2 cells"},
        {head + "podium height | tall | the podium\n" + rest, "staging.txt:2: value is not a number"},
        {head + "podium height | 3 | \n" + rest, "staging.txt:2: a figure says"},
        {head + "podium width | 3 | the podium\n" + rest, "staging.txt:2: no figure is called"},
        {head + "podium height | 3 | the podium\npodium height | 4 | again\n" + rest, "staging.txt:3: "},
        {head + rest, "staging.txt: no \"podium height\""},
    };
    for (const auto& each : bad) {
        try {
            ReadCeremonyStaging(each.text, "staging.txt");
            ADD_FAILURE() << each.text;
        } catch (const std::runtime_error& refused) {
            EXPECT_TRUE(std::string_view(refused.what()).starts_with(each.error)) << refused.what();
        }
    }
}

TEST(CeremonyPlan, TheAwardLineStarsANotOutBatsmanAndEachFinalHasItsCup) {
    // The star stands for not out: 75 runs from 48 balls reads "75*(48)", and the same line for a
    // man who is out has no star.
    EXPECT_EQ(AwardScoreText({.runs = 75, .balls = 48, .isOut = false}), "75*(48)");
    EXPECT_EQ(AwardScoreText({.runs = 12, .balls = 20, .isOut = true}), "12(20)");
    EXPECT_EQ(CupName(GameData::ASIA_CUP), "asia_cup");
    EXPECT_EQ(CupName(26), "wc_cup");
    EXPECT_EQ(CupName(17), "cof_cup");
    EXPECT_EQ(CupName(GameData::TEST), "school_cup");
    // The format is the same in these three calls, so the cup must come from the career's
    // tournament.
    EXPECT_EQ(CupName(GameData::MY_CAREER_MATCH, "AC_F"), "champleague_cup");
    EXPECT_EQ(CupName(GameData::MY_CAREER_MATCH, "U19T_F"), "u19wc_cup");
    EXPECT_EQ(CupName(GameData::MY_CAREER_MATCH, "ILF"), "knockout_cup");
}

TEST(CeremonyPlan, ACareerHonoursOnlyItsOwnBatsmanOutsideAFinalAndASeriesGoesToTheSideWithMoreWins) {
    // The first three rows show that a career match outside a final needs both the user's win and
    // the award to his batsman; dropping either one cancels the ceremony. A final holds it even
    // when both are missing, and so does a format outside the career.
    const struct {
        int format;
        bool finals, userSideWon, careerBatsmanAward, holds;
    } CASES[] = {
        {GameData::MY_CAREER_MATCH, false, true, true, true},
        {GameData::MY_CAREER_MATCH, false, true, false, false},
        {GameData::MY_CAREER_MATCH, false, false, true, false},
        {GameData::MY_CAREER_MATCH, true, false, false, true},
        {GameData::ASIA_CUP, false, false, false, true},
    };
    for (const auto& each : CASES) {
        EXPECT_EQ(HoldsCeremony(each.format, each.finals, each.userSideWon, each.careerBatsmanAward),
                  each.holds)
            << each.format << " " << each.finals << " " << each.userSideWon << " " << each.careerBatsmanAward;
    }
    // This match is counted to the stored wins.
    EXPECT_EQ(SeriesWonByUser(1, 1, true), true);
    // Stored wins of 0 and 2 become 1 and 2 with this match, so winning it does not win the
    // series.
    EXPECT_EQ(SeriesWonByUser(0, 2, true), false);
    // A lead of 1-0 followed by a loss makes 1-1. The result is then empty rather than false,
    // because false means that the other side won.
    EXPECT_EQ(SeriesWonByUser(1, 0, false), std::nullopt);
    EXPECT_EQ(SeriesWonByUser(0, 0, false), false);
}

// Gives the ceremony tests their sides and a way to film. It loads no match itself: each derived
// fixture does so in its constructor with its own format, and the scene must be loaded before Film
// is called.
class CeremonyScene : public support::MatchTest {
protected:
    using Filmed = std::vector<std::pair<std::string, float>>;

    Team UserSide() const { return Match().GetGamePlayer().GetMyCurrentTeam(); }
    Team OpponentSide() const { return Match().GetGamePlayer().GetMyOpponentTeam(); }

    /// The lists the camera filmed from, with how long each lasted on the game clock, until the callback.
    Filmed Film(bool finals, int& callbacks) { return Film(UserSide(), finals, callbacks); }
    // Starts a ceremony and looks at its current list on each frame until the callback has come.
    // The callback counts into the caller's variable, which therefore has to outlive the ceremony:
    // a test may go on running frames afterwards to see whether a second call comes.
    Filmed Film(const Team& winners, bool finals, int& callbacks) {
        Ceremony& ceremony = *scene.presentationCeremonyCutScene;
        ceremony.StartPresentationCeremony(winners, winners.players.front(), {.runs = 45, .balls = 30},
                                           finals, [&] { ++callbacks; });
        std::vector<std::pair<std::string, float>> filmed;
        EXPECT_TRUE(RunUntil(
            [&] {
                // A new entry begins only when the list changes, so two steps in a row from the
                // same list would be added up as one.
                if (filmed.empty() || filmed.back().first != ceremony.CurrentList())
                    filmed.emplace_back(ceremony.CurrentList(), 0);
                // The frame's time is added before the callback is looked at, so the last frame
                // counts too.
                filmed.back().second += engine::Time::Delta();
                return callbacks > 0;
            },
            60));
        return filmed;
    }

    static std::vector<std::string> Lists(const Filmed& filmed) {
        std::vector<std::string> lists;
        for (const auto& [list, seconds] : filmed) lists.push_back(list);
        return lists;
    }
};

class PresentationCeremony : public CeremonyScene {
protected:
    PresentationCeremony() { Load({.format = GameData::ASIA_CUP, .overs = 1, .teamType = "ODI"}); }
};

// The award lasts its hold of 14 seconds plus the tail, while the later steps last just their
// holds. Times are compared within a tenth of a second because they are sums of whole frames.
TEST_F(PresentationCeremony, AFinalFilmsTheAwardTrophyBikeAndDressingRoomForTheirHoldsThenCallsBackOnce) {
    int callbacks = 0;
    const auto filmed = Film(true, callbacks);
    const std::vector<std::pair<std::string, float>> expected{{"camAnimStr", 14 + Ceremony::TAIL_TIME},
                                                              {"cubCelebAnimStr", 15},
                                                              {"bikeCeleb", 4},
                                                              {"dressingRoomHappyCeleb", 5}};
    // This has to stop the test on failure, because the loop below indexes the filmed steps by the
    // expected count.
    ASSERT_EQ(filmed.size(), expected.size());
    for (size_t step = 0; step < expected.size(); ++step) {
        EXPECT_EQ(filmed[step].first, expected[step].first);
        EXPECT_NEAR(filmed[step].second, expected[step].second, 0.1f) << filmed[step].first;
    }
    // Two more seconds are run so that a second callback would be caught.
    RunFor(2);
    EXPECT_EQ(callbacks, 1);
    const Ref<Node> room = scene.gameScene->Find("ScenePresentationCeremony/DressingRoom");
    ASSERT_TRUE(room) << "rooms are never removed";
    const TexturePtr theme = room->Find("BackWall")->Get<SpriteRenderer>()->texture;
    EXPECT_EQ(theme->Name(), "dressingroom/ind_dressingroom") << "the user's side's theme, lower case";
}

TEST_F(PresentationCeremony, TheRiderWearsTheWinnersKitAndTheDressingRoomTheUsersSides) {
    // Both outcomes are filmed in one scene. The rider's kit has to change with the winner, while
    // the seated men stay in the user's kit even after a defeat.
    for (const bool userWon : {true, false}) {
        int callbacks = 0;
        Film(userWon ? UserSide() : OpponentSide(), true, callbacks);
        const Ref<Node> set = scene.gameScene->Find("ScenePresentationCeremony");
        // Each final builds its own bike and room: the latest are the last children.
        Ref<Node> bike, room;
        // The loop does not stop at the first match, so a later child replaces an earlier one and
        // the newest bike and room remain.
        for (const Ref<Node>& child : set->Children()) {
            if (child->name == "Bike") bike = child;
            if (child->name == "DressingRoom") room = child;
        }
        ASSERT_TRUE(bike && room);
        EXPECT_EQ(bike->Find("Rider")->Get<Figure>()->CurrentKit().team, userWon ? "IND" : "AUS");
        int seated = 0;
        for (const Ref<Node>& child : room->Children()) {
            if (child->name != "TeamMate") continue;
            ++seated;
            EXPECT_EQ(child->Get<Figure>()->CurrentKit().team, "IND") << "won " << userWon;
        }
        // Without this count, a room with nobody in it would pass the kit check above.
        EXPECT_EQ(seated, 5);
    }
}

TEST_F(PresentationCeremony, AStreetSideLiftsItsManOfTheMatchInItsKitWhereASideOfTheNationsCallsHimUp) {
    // The sides have taken the field, as after a match.
    ASSERT_TRUE(AwaitNextBall());
    const std::vector<Ref<Fielder>>& side = scene.fielderController->GetAllFielders();
    ASSERT_EQ(side.size(), 11u);
    // The fielders do not wear IND yet, so finding IND on them later proves that the ceremony
    // dressed them.
    ASSERT_NE(side.front()->node->GetInChildren<Figure>()->CurrentKit().team, "IND")
        << "the other side fields";
    // The user's career batsman is among the winners: he is the one they celebrate.
    Team winners = UserSide();
    // The last player is given the career batsman's id and is also passed as the man of the match,
    // so both roles fall on one man.
    winners.players.back().id = MatchManager::GetCareerBatsmanId();
    Ceremony& ceremony = *scene.presentationCeremonyCutScene;
    int callbacks = 0;
    // The team type is stored before the start, because the ceremony takes it from the preferences
    // and not from an argument.
    const auto beginAward = [&](const std::string& teamType) {
        Preferences::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, teamType);
        ceremony.StartPresentationCeremony(winners, winners.players.back(), {.runs = 45, .balls = 30}, false,
                                           [&] { ++callbacks; });
    };

    const float from = engine::Time::Now();
    beginAward("STREET");
    // For a street side the very first list is the lift; the award shot is left out.
    EXPECT_EQ(ceremony.CurrentList(), "liftPlayerCupCelebCamAnimStr");
    std::set<std::string> poses;
    int dressed = 0;
    for (const Ref<Fielder>& fielder : side) {
        const Ref<Figure> figure = fielder->node->GetInChildren<Figure>();
        EXPECT_TRUE(fielder->node->IsActive());
        // The comparison adds one for each fielder in the winners' kit, so 11 means the whole
        // side.
        dressed += figure->CurrentKit().team == "IND";
        poses.insert(figure->animator->CurrentClip());
    }
    EXPECT_EQ(dressed, 11) << "in the winners' kit";
    std::set<std::string> cheering;
    // Comparing sets leaves open which fielder has which place, but a clip that is missing or does
    // not belong to the eleven places fails.
    for (int place = 1; place <= 11; ++place) cheering.insert(NumberedClip("cut_cheer", place));
    EXPECT_EQ(poses, cheering) << "round their man of the match, each in his place";
    RunFor(1);
    // A second in, the line that calls up the player must not have been said. The second award
    // below waits just as long and expects it.
    EXPECT_NE(scene.commentryManager->LastSaid(), "sounds/commentary/english/82");
    ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }, 10));
    // The lift is the only step, so the whole ceremony lasts its show time plus the tail.
    EXPECT_NEAR(engine::Time::Now() - from,
                Ceremony::CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME + Ceremony::TAIL_TIME, 0.1f);

    // The same match and winners go again with only the team type changed, so every difference
    // from here on comes from that.
    beginAward("ODI");
    EXPECT_EQ(ceremony.CurrentList(), "camAnimStr");
    EXPECT_FALSE(side.front()->node->IsActive()) << "the side stays off the stage";
    RunFor(1);
    EXPECT_EQ(scene.commentryManager->LastSaid(), "sounds/commentary/english/82")
        << "\"Let us call up the player of the match.\"";
}

TEST_F(PresentationCeremony, TheCapsAreGivenOnTheGroundAndTheMatchCamerasComeBack) {
    int callbacks = 0;
    scene.presentationCeremonyCutScene->StartCapPresentationCeremony(UserSide(), [&] { ++callbacks; });
    // The match's cameras go off as soon as the ceremony starts, before a frame has run.
    EXPECT_FALSE(scene.cameraManager->node->IsActiveSelf());
    float filmed = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Only frames that show the cap list are counted, so time before or after it does not
            // blur the measured length.
            if (scene.presentationCeremonyCutScene->CurrentList() == "capPresentationCeleb")
                filmed += engine::Time::Delta();
            return callbacks > 0;
        },
        20));
    EXPECT_NEAR(filmed, Ceremony::DEBUT_CAP_PRESENTATION_SHOW_TIME, 0.1f);
    // One more second would show a callback that comes twice.
    RunFor(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(scene.cameraManager->node->IsActiveSelf());
    // The ceremony's set is switched off and not removed: it can still be found afterwards.
    EXPECT_FALSE(scene.gameScene->Find("ScenePresentationCeremony")->IsActiveSelf());
}

TEST_F(PresentationCeremony, AnOrdinaryMatchHasTheAwardOnlyAndATieNone) {
    int callbacks = 0;
    const auto filmed = Film(false, callbacks);
    ASSERT_EQ(filmed.size(), 1u);
    // Outside a final the award is the only step: 14 seconds and the tail make about 15.
    EXPECT_NEAR(filmed[0].second, 15, 0.1f);

    MatchEnding tie;
    tie.result = StatsMenu::Result::Tied;
    bool went = false;
    StartMatchCeremony(scene, tie, Score::BatsmanScore{.runs = 10, .balls = 5}, [&] { went = true; });
    // No frame has run since the call, so the callback must come before StartMatchCeremony
    // returns. Waiting for a later frame would fail here.
    EXPECT_TRUE(went) << "a tie goes straight on";
    EXPECT_FALSE(scene.presentationCeremonyCutScene->Running());
}

TEST_F(PresentationCeremony, TheAwardCardsLinesStandApartOnTheCard) {
    int callbacks = 0;
    scene.presentationCeremonyCutScene->StartPresentationCeremony(
        UserSide(), UserSide().players.front(), {.runs = 145, .balls = 130}, false, [&] { ++callbacks; });
    // By now the award is under way and its card should be up; the assertion below stops the test
    // if it is not, since the areas are read from it.
    RunFor(3);
    engine::UiSystem::Report();
    const Ref<Node> card = scene.presentationCeremonyCutScene->node->Find("PanelMoMInfo");
    ASSERT_TRUE(card && card->IsActive());
    const Area panel = card->Get<Widget>()->CanvasArea();
    const char* LINES[] = {"title", "txtPlayerName", "txtPlayerScore"};
    for (size_t line = 0; line < std::size(LINES); ++line) {
        const Area area = card->Find<Widget>(LINES[line])->CanvasArea();
        // Only the upper and lower edges are held to the card; the width is not checked.
        EXPECT_TRUE(area.min.y >= panel.min.y && area.max.y <= panel.max.y)
            << LINES[line] << " leaves the card";
        // Starting after the current line compares each pair once: three lines make three pairs.
        for (size_t other = line + 1; other < std::size(LINES); ++other)
            EXPECT_FALSE(area.Overlaps(card->Find<Widget>(LINES[other])->CanvasArea()))
                << LINES[line] << " runs into " << LINES[other];
    }
}

class SeriesCeremony : public CeremonyScene {
protected:
    SeriesCeremony() { Load({.format = GameData::ODI_SERIES, .overs = 1, .teamType = "ODI"}); }
};

TEST_F(SeriesCeremony, ASeriesFinalWithTheWinsLevelEndsAfterTheAwardAndOneWonHasTheTrophy) {
    // The stored wins are 1-0 to the user. The opponents' win makes it 1-1, with no trophy.
    Preferences::SetInt(GameData::PREFS_ODIS_PW, 1);
    Preferences::SetInt(GameData::PREFS_ODIS_OW, 0);
    int callbacks = 0;
    const Filmed level = Film(OpponentSide(), true, callbacks);
    EXPECT_EQ(Lists(level), std::vector<std::string>{"camAnimStr"}) << "1-1: no trophy";
    EXPECT_EQ(callbacks, 1);

    // The count must return to zero, because Film stops as soon as it is above zero and would
    // otherwise end on its first frame.
    callbacks = 0;
    // The stored wins are still 1-0, since the first film did not add to them, so the user's win
    // makes it 2-0 and the trophy step follows the award.
    const Filmed won = Film(UserSide(), true, callbacks);
    EXPECT_EQ(Lists(won), (std::vector<std::string>{"camAnimStr", "cubCelebAnimStr"})) << "2-0";
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PresentationCeremony, TheCupIsLiftedOnThePodiumWithTheRestOfTheSideInRowsBehind) {
    int callbacks = 0;
    Ceremony& ceremony = *scene.presentationCeremonyCutScene;
    ceremony.StartPresentationCeremony(UserSide(), UserSide().players.front(), {.runs = 45, .balls = 30},
                                       true, [&] { ++callbacks; });
    // The award comes first and takes about 15 seconds, so the wait allows 30 for the trophy's
    // list to come up.
    ASSERT_TRUE(RunUntil([&] { return ceremony.CurrentList() == "cubCelebAnimStr"; }, 30));
    RunFor(1);
    const Ref<Node> cup = FindNamed("Cup");
    ASSERT_TRUE(cup);
    Ref<Fielder> lifter;
    // The cup hangs somewhere below the man who holds it, so the search climbs from parent to
    // parent until one has a Fielder. It ends empty at the root if nobody holds the cup, and the
    // assertion below then stops the test.
    for (Ref<Node> holder = cup->Parent(); holder && !lifter; holder = holder->Parent())
        lifter = holder->Get<Fielder>();
    ASSERT_TRUE(lifter) << "a fielder holds the cup";
    EXPECT_TRUE(lifter->node->IsActive());
    EXPECT_GT(lifter->node->Position().y, 0.5f) << "on the podium";
    int behind = 0;
    for (const Ref<Fielder>& fielder : scene.fielderController->GetAllFielders()) {
        // The lifter and those who are switched off are passed over; everyone else on the stage
        // must stand more than 10 behind him.
        if (fielder == lifter || !fielder->node->IsActive()) continue;
        EXPECT_LT(fielder->node->Position().z, lifter->node->Position().z - 10) << fielder->GetProfile().name;
        ++behind;
    }
    // Ten of the eleven remain without the lifter, so at most one may be off the stage. The count
    // also keeps an empty stage from passing.
    EXPECT_GE(behind, 9);
    const Ref<Camera> camera =
        scene.gameScene->Find("ScenePresentationCeremony/PresentationCamera/Camera")->Get<Camera>();
    // The mask has one bit for each layer, so a result of zero means that this camera does not
    // draw the minimap's layer.
    EXPECT_EQ(camera->layerMask & (1u << MINIMAP_LAYER), 0u) << "the fielders' map dots stay off the stage";
}

}  // namespace
}  // namespace game
