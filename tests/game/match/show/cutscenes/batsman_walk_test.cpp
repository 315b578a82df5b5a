/*
 * Runs the walks of batsmen on and off the field in a loaded match and checks their captions,
 * length and staging. Some tests let the match lead to the walk, through a real wicket; others
 * start a cut scene directly with a chosen player or score line and time it until its callback.
 * The usual walks are compared with those of a retired career batsman, which take their own time
 * and ignore a tap. Times are game seconds, read from the engine's clock before the start and
 * after the callback.
 */
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cutscenes/batsman_enter_cut_scene.h"
#include "game/match/show/cutscenes/players_entry_cut_scene.h"
#include "support/match_test.h"

namespace game {
namespace {

// The values lie on both sides of each change of mood: 0 is Shame, 1 to 50 Frustrated, and Proud
// starts at 51, so an innings of exactly fifty is not yet a proud one.
TEST(BatsmanWalk, TheMoodOfTheWalkOffFollowsHisRuns) {
    EXPECT_EQ(ExitMood(0), BatsmanMood::Shame);
    EXPECT_EQ(ExitMood(1), BatsmanMood::Frustrated);
    EXPECT_EQ(ExitMood(50), BatsmanMood::Frustrated);
    EXPECT_EQ(ExitMood(51), BatsmanMood::Proud);
}

class BatsmanWalks : public support::MatchTest {
protected:
    BatsmanWalks() { Load({.format = GameData::ASIA_CUP, .overs = 5, .teamType = "ODI"}); }
};

TEST_F(BatsmanWalks, ADismissedBatsmanWalksOffAndTheNewOneWalksIn) {
    ASSERT_TRUE(AwaitRelease());
    // Kept before the wicket falls, because by the end of the test Striker() is the new man.
    const int out = Book().Striker().id;
    // The wicket is made by reporting the ball on the upper stump, so it doesn't depend on how the
    // delivery would have gone.
    scene.stumpController->StumpHit(scene.stumpController->StumpAt(StumpLocation::Upper), *scene.ball);
    // After the wicket's replay.
    ASSERT_TRUE(RunUntil([] { return OnScreen("batsmanExit/batsmanName").has_value(); }, 30))
        << "no walk-off";
    EXPECT_EQ(TextOf("batsmanExit/batsmanName"), Book().GetScore().GetBatsmanScore(out).name);
    RunFor(1);
    EXPECT_TRUE(TextOf("batsmanExit/wicketBy").starts_with("[B] "));
    EXPECT_EQ(TextOf("batsmanExit/runs"), "0") << "only the duel charges runs for a wicket";
    EXPECT_EQ(Book().RunsTaken(), 0);
    ASSERT_TRUE(RunUntil(
        [this] {
            // The match waits here for a choice of batsman, so the predicate taps OK whenever it
            // can be tapped and goes on until the walk-in caption is up.
            if (CanTap("batsmanSelector/ok")) Tap("batsmanSelector/ok");
            return OnScreen("batsmanEnter/battingStyle").has_value();
        },
        30))
        << "the next batsman walks in";
    EXPECT_EQ(TextOf("batsmanEnter/battingStyle"), "Right HAND BATSMAN") << "the style as it is stored";
    EXPECT_TRUE(AwaitNextBall());
    EXPECT_NE(Book().Striker().id, out);
}

TEST_F(BatsmanWalks, TheWalkOffHoldsItsCaptionUnlessTappedAndADuckWearsItsBadge) {
    ASSERT_TRUE(AwaitRelease());
    const Player& batsman = Batsmen().at(0);
    // Untapped, the walk-off lasts SHOW_TIME and a closing second. The tap comes just after 0.5 s
    // and cuts the show but not that second: 0.5 + 1 = 1.5.
    const struct {
        int runs;
        bool tap;
        float seconds;
        bool duck;
    } CASES[] = {
        {0, false, BatsmanExitCutScene::SHOW_TIME + 1, true},
        {12, false, BatsmanExitCutScene::SHOW_TIME + 1, false},
        {12, true, 1.5f, false},
    };
    for (const auto& each : CASES) {
        const Score::BatsmanScore line{.id = batsman.id, .name = batsman.name, .runs = each.runs, .balls = 9};
        bool done = false, duck = false;
        const float from = engine::Time::Now();
        // Started directly with an invented score line, so the runs can be chosen without playing
        // them.
        scene.batsmanExitCutScene->StartBatsmenExitScene("", line, [&] { done = true; });
        bool tapped = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (each.tap && !tapped && engine::Time::Now() - from > 0.5f)
                    TapAt({960, 540}), tapped = true;
                // Gathered over the frames, since the badge need not still be on screen when the
                // callback comes.
                duck |= OnScreen("batsmanExit/uiHolder/duck/Text").has_value();
                return done;
            },
            20));
        EXPECT_NEAR(engine::Time::Now() - from, each.seconds, 0.1f) << each.runs << " " << each.tap;
        EXPECT_EQ(duck, each.duck) << each.runs;
    }
    const float from = engine::Time::Now();
    bool entered = false;
    scene.batsmanEnterCutScene->StartBatsmenEnterScene("", Batsmen().at(2), [&] { entered = true; });
    ASSERT_TRUE(RunUntil([&] { return entered; }, 20));
    EXPECT_NEAR(engine::Time::Now() - from, BatsmanEnterCutScene::SHOW_TIME + 1, 0.1f) << "the walk-in";
}

TEST_F(BatsmanWalks, TheFieldersCheerInRowsBehindTheNewBatsmanNotInHim) {
    ASSERT_TRUE(AwaitRelease());
    scene.batsmanEnterCutScene->StartBatsmenEnterScene("", Batsmen().at(2), [] {});
    RunFor(1);
    const Vec3 walker = scene.battingController->GetStriker()->node->Position();
    std::vector<Vec3> places;
    // Each fielder is compared with the walker and with those already in the list, which covers
    // every pair once. The distances are squared: 100 means 10 units apart.
    for (const Ref<Fielder>& fielder : scene.fielderController->GetAllFielders()) {
        const Vec3 place = fielder->node->Position();
        EXPECT_GT(SqrDistance(place, walker), 100) << "a fielder stands in the walking batsman";
        for (const Vec3& other : places)
            EXPECT_GT(SqrDistance(place, other), 100) << "two fielders in one place";
        places.push_back(place);
    }
}

/// A career whose batsman has retired: his walks out and off are a farewell.
class RetiredCareer : public support::MatchTest {
protected:
    // The three players are copies, so giving the first one the career batsman's id changes
    // nothing in the squad. That id marks him as the retired man; partner and other keep their
    // own.
    RetiredCareer() {
        Load({.format = GameData::MY_CAREER_MATCH, .overs = 1, .teamType = "ODI"});
        Preferences::SetInt(GameData::S_MYCAREER_RETIRED, 1);
        career = Batsmen().at(0);
        career.id = MatchManager::GetCareerBatsmanId();
        partner = Batsmen().at(1);
        other = Batsmen().at(2);
    }

    /// Game seconds from the start until `done` has been called, tapping once half a second in.
    template <typename Start>
    float TimeToCallback(Start start, const std::function<void()>& watch = [] {}) {
        bool done = false;
        const float from = engine::Time::Now();
        start([&] { done = true; });
        bool tapped = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The flag limits this to one tap. A scene that heeds it ends early, while one
                // that ignores it runs its full time, so the returned time tells the two apart.
                if (!tapped && engine::Time::Now() - from > 0.5f) TapAt({960, 540}), tapped = true;
                // Called in the frame of the callback too, before the wait ends, so a watcher
                // misses no frame the wait looks at.
                watch();
                return done;
            },
            40));
        return engine::Time::Now() - from;
    }

    Player career, partner, other;
};

TEST_F(RetiredCareer, OpenersWithTheRetiredBatsmanWalkOutThroughAGuardOfHonourThatNoTapCutsShort) {
    PlayersEntryCutScene& entry = *scene.playersEntryCutScene;
    bool cardShown = false;
    // Once seen, the card stays noted, however briefly it was up.
    const auto watch = [&] { cardShown |= OnScreen("playersEntry/batsmanName").has_value(); };
    // He is the non-striker: the striker walks in beside him as his partner.
    const float farewell =
        TimeToCallback([&](auto done) { entry.StartBatsmenEntryScene(partner, career, "", done); }, watch);
    EXPECT_NEAR(farewell, PlayersEntryCutScene::RETIRE_BATSMAN_ENTRY, 0.1f);
    EXPECT_FALSE(cardShown) << "a farewell has no card";

    // Neither opener is he: the usual entry, which the tap ends before any card.
    const float opening =
        TimeToCallback([&](auto done) { entry.StartBatsmenEntryScene(partner, other, "", done); }, watch);
    // The tap falls just after 0.5 s, so a time under 1 shows that this entry ends on it without
    // the closing second the other walks have.
    EXPECT_LT(opening, 1);
}

TEST_F(RetiredCareer, TheRetiredBatsmanWalksInAndOffAtHisOwnPaceWithAShortCaption) {
    const float walkIn = TimeToCallback(
        [&](auto done) { scene.batsmanEnterCutScene->StartBatsmenEnterScene("", career, done); });
    EXPECT_NEAR(walkIn, BatsmanEnterCutScene::RETIRE_BATSMAN_ENTRY_SHOW_TIME + 1, 0.1f)
        << "a tap does not cut it";

    Score::BatsmanScore line{.id = career.id, .name = career.name, .runs = 34, .balls = 40};
    line.country = scene.battingController->GetCountryName();
    float captionFor = 0;
    const float walkOff =
        TimeToCallback([&](auto done) { scene.batsmanExitCutScene->StartBatsmenExitScene("", line, done); },
                       [&] {
                           // Adds the length of each frame in which the name is on screen, which
                           // times the caption apart from the walk.
                           if (OnScreen("batsmanExit/batsmanName")) captionFor += engine::Time::Delta();
                       });
    EXPECT_NEAR(walkOff, BatsmanExitCutScene::RETIRE_BATSMAN_EXITSHOW_TIME + 1, 0.1f);
    EXPECT_NEAR(captionFor, BatsmanExitCutScene::RETIRE_BATSMAN_UISHOW_TIME, 0.1f);
}

}  // namespace
}  // namespace game
