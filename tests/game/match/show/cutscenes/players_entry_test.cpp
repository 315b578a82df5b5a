// Before the first ball of a two-innings match: the card over the fly-over, then the sides walking out, the
// fielders first and the openers with their cards, then the bowler's choice.
#include "engine/host/preferences.h"
#include "engine/render/renderers.h"
#include "engine/scene/time.h"
#include "game/match/show/ambience/stadium_manager.h"
#include "game/match/show/cutscenes/match_intro_scene.h"
#include "game/match/show/cutscenes/players_entry_cut_scene.h"
#include "support/match_test.h"

namespace game {
namespace {

// The match is loaded in the constructor, and GoogleTest builds a new fixture for each test, so
// every walk starts from a freshly loaded match.
class PlayersEntry : public support::MatchTest {
protected:
    PlayersEntry() { Load({.format = GameData::TEST, .overs = 2, .teamType = "TEST"}); }

    // A time of -1 means that the event has not been seen. WatchTheWalk also uses it to tell the
    // first card from the second.
    struct Walk {
        float firstCard = -1, secondCard = -1, bowlerChoice = -1;
        std::string nonStriker, striker, firstStyle, secondStyle, country;
    };

    /// Game seconds from the openers' OK to each card and to the bowler's choice, tapping once at
    /// `tapAt` when it is not negative.
    Walk WatchTheWalk(float tapAt = -1) {
        EXPECT_TRUE(RunUntil([] { return CanTap("batsmanSelector/ok"); }, 10));
        RunFor(1);
        const float from = engine::Time::Now();
        TapAt(OnScreen("batsmanSelector/ok")->rect.Center());
        Walk walk;
        std::string shown;
        // With a negative `tapAt` the tap counts as already made, so none is sent.
        bool tapped = tapAt < 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                const float now = engine::Time::Now() - from;
                if (!tapped && now >= tapAt) TapAt({960, 540}), tapped = true;
                const std::string name =
                    OnScreen("playersEntry/batsmanName") ? TextOf("playersEntry/batsmanName") : "";
                // A card counts as new when its name differs from the last one shown, so the same
                // card seen over many frames is timed once, at its first frame. The two openers
                // therefore need different names.
                if (!name.empty() && name != shown) {
                    shown = name;
                    if (walk.firstCard < 0) {
                        walk.firstCard = now, walk.nonStriker = name;
                    } else {
                        walk.secondCard = now, walk.striker = name;
                    }
                }
                if (OnScreen("playersEntry/country")) walk.country = TextOf("playersEntry/country");
                // The name is handled earlier in the same frame, so secondCard is already set when
                // the striker's style first appears and the style goes to the right opener. Until
                // then it belongs to the non-striker.
                if (OnScreen("playersEntry/battingStyle"))
                    (walk.secondCard < 0 ? walk.firstStyle : walk.secondStyle) =
                        TextOf("playersEntry/battingStyle");
                if (OnScreen("bowlerSelector/ok")) walk.bowlerChoice = now;
                return walk.bowlerChoice >= 0;
            },
            30));
        return walk;
    }
};

TEST_F(PlayersEntry, TheFieldersWalkOutForFiveSecondsThenEachOpenerIsIntroducedASecondIntoHisWalk) {
    const Walk walk = WatchTheWalk();
    // With the five seconds of the test's name, the openers start at 5.1, the cards are due at 6.1
    // and 11.1, and the bowler's choice at 15.1.
    const float openers = PlayersEntryCutScene::FIELDING_TEAM_ENTRY_TIME + 0.1f;
    EXPECT_NEAR(walk.firstCard, openers + 1, 0.1f);
    EXPECT_EQ(walk.nonStriker, Book().NonStriker().name);
    EXPECT_EQ(walk.firstStyle, "RIGHT HAND BATSMAN");
    EXPECT_NEAR(walk.secondCard, openers + 6, 0.1f);
    EXPECT_EQ(walk.striker, Book().Striker().name);
    EXPECT_EQ(walk.secondStyle, "RIGHT HAND BATSMAN");
    EXPECT_NEAR(walk.bowlerChoice, openers + 10, 0.2f);
    EXPECT_FALSE(OnScreen("playersEntry/batsmanName")) << "the card goes with the openers";
}

TEST_F(PlayersEntry, ATapCutsTheFieldersWalkShortButNotTheOpenersCards) {
    // The tap at 0.5 takes the place of the full fielding entry, which puts the cards at 1.6 and
    // 6.6. The gap of five seconds between them is the same as without a tap.
    const Walk walk = WatchTheWalk(0.5f);
    EXPECT_NEAR(walk.firstCard, 0.5f + 0.1f + 1, 0.1f);
    EXPECT_NEAR(walk.secondCard, 0.5f + 0.1f + 6, 0.1f);
}

// The unnamed namespace lets this fixture share its name with the IntroCard that FillIntroCard
// returns; in here the name means the fixture.
class IntroCard : public support::MatchTest {
protected:
    IntroCard() { Load({.format = GameData::TEST, .overs = 2, .teamType = "TEST", .takesTheBat = false}); }
};

TEST_F(IntroCard, TheMatchComesUpAfterTheFirstClipAndTheConditionsAfterTheSecondUntilTheLastEnds) {
    const float from = engine::Time::Now();
    // Measures from the one start time and not from the previous event, so 4, 8 and 11 are all
    // seconds since the introduction began. The match panel thus lasts four seconds and the
    // conditions three.
    const auto when = [&](const std::function<bool()>& shown) {
        EXPECT_TRUE(RunUntil(shown, 15));
        return engine::Time::Now() - from;
    };
    scene.matchIntroScene->Show();
    EXPECT_NEAR(when([] { return OnScreen("PanelMatchInfo/textMatchType").has_value(); }), 4, 0.05f);
    EXPECT_EQ(TextOf("PanelMatchInfo/textMatchType"), "TEST SERIES");
    EXPECT_EQ(TextOf("PanelMatchInfo/textPlayerTeamName"), "INDIA");
    EXPECT_EQ(TextOf("PanelMatchInfo/textOpponentTeamName"), "AUSTRALIA");
    EXPECT_EQ(TextOf("PanelMatchInfo/overs/value"), "2");
    EXPECT_EQ(TextOf("PanelMatchInfo/level/value"), "MEDIUM");

    EXPECT_NEAR(when([] { return OnScreen("PanelPitchInfo/pitch/value").has_value(); }), 8, 0.05f);
    EXPECT_FALSE(OnScreen("PanelMatchInfo/textMatchType")) << "one panel at a time";
    EXPECT_EQ(TextOf("PanelPitchInfo/pitch/value"), "GREEN");
    EXPECT_EQ(TextOf("PanelPitchInfo/time/value"), "DAY");
    // A test match draws no rain, so its chance is 0 and the line reads as a clear sky.
    EXPECT_EQ(TextOf("PanelPitchInfo/weather/value"), "Clear Sky");

    EXPECT_NEAR(when([] { return !OnScreen("PanelPitchInfo/pitch/value"); }), 11, 0.05f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Every stadium is played on one of the six grounds; the words of the match name the stadium chosen.
class VenueCard : public support::MatchTest {};

// The ground drawn and the stadium chosen are passed separately, and the rows pair them freely: id
// "14" is played on ground 5 and must still read KOLKATA. The card, VenueOfThisMatch and the board
// in the stands all have to follow the id.
TEST_F(VenueCard, TheCardTheGrassAndTheBoardsNameTheStadiumChosenWhicheverGroundIsDrawn) {
    const struct {
        const char* chosen;
        int ground;
        const char* venue;
    } CASES[] = {{"14", 5, "KOLKATA"}, {"1", 1, "BANGALORE"}, {"13", 0, "CLUB"}, {"6", 2, "COLOMBO"}};
    for (const auto& each : CASES) {
        Load({.format = GameData::TEST,
              .overs = 2,
              .teamType = "TEST",
              .takesTheBat = false,
              .stadium = each.ground,
              .stadiumId = each.chosen});
        scene.matchIntroScene->Show();
        ASSERT_TRUE(RunUntil([] { return OnScreen("PanelMatchInfo/venue/value").has_value(); }, 15));
        EXPECT_EQ(TextOf("PanelMatchInfo/venue/value"), each.venue) << each.chosen;
        EXPECT_EQ(VenueOfThisMatch(), each.venue) << "as the grass spells it";
        // The board must hold a single text, so the venue is the only thing written on it.
        const std::vector<Ref<WorldText>> board = FindNamed("LedBoard1")->GetAllInChildren<WorldText>();
        ASSERT_EQ(board.size(), 1u);
        EXPECT_EQ(board[0]->text, each.venue) << "the welcome board of ground " << each.ground;
    }
}

// The country is changed after the constructor has loaded the match and before the walk begins.
// The batsmen then carry BAN while the card must still read INDIA, so the name has to come from
// the side and not from the player.
TEST_F(PlayersEntry, AnOpenerFromAnotherCountryIsIntroducedUnderHisSidesFlagAndName) {
    // As the players of a squad of cards are.
    for (Player& batsman : Batsmen()) batsman.country = "BAN";
    const Walk walk = WatchTheWalk();
    EXPECT_EQ(walk.country, "INDIA");
}

}  // namespace
}  // namespace game
