/*
 * Checks the rules behind the match introduction and the toss by calling their functions directly,
 * with no match loaded. The rain is drawn inside its function, so those checks repeat the call and
 * test the range of the results. The toss takes its random number as an argument, so single draws
 * can be checked exactly as well as the share of wins over many.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "game/match/show/cutscenes/match_intro_scene.h"
#include "game/match/show/cutscenes/new_toss_scene.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

TEST(MatchIntro, TheCardNamesTheStoredSettingsAndLeavesAnUnlistedOneBlank) {
    const IntroCard card = FillIntroCard(GameData::TEST, "1", 2, 2, 1, GameData::TIME_DAY);
    EXPECT_EQ(card.matchType, "TEST SERIES");
    EXPECT_EQ(card.overs, "2");
    EXPECT_EQ(card.difficulty, "MEDIUM");
    EXPECT_EQ(card.pitchType, "GREEN");
    EXPECT_EQ(card.matchTime, "DAY");
    EXPECT_FALSE(card.stadium.empty());

    // Zero is no listed setting for the match type, difficulty, pitch or time, and an unknown
    // ground is treated the same way: the field stays empty.
    const IntroCard unset = FillIntroCard(0, "no such ground", 0, 0, 0, 0);
    EXPECT_EQ(unset.matchType, "");
    EXPECT_EQ(unset.stadium, "");
    EXPECT_EQ(unset.difficulty, "");
    EXPECT_EQ(unset.pitchType, "");
    EXPECT_EQ(unset.matchTime, "");
}

TEST(MatchIntro, TheWeatherLineFollowsTheChanceOfRain) {
    // The pair 29 and 30 pins the step from cloudy to drizzle, and a chance below zero counts as
    // clear.
    const struct {
        float chance;
        const char* line;
    } CASES[] = {{0, "Clear Sky"},      {-99, "Clear Sky"},       {10, "Cloudy"},
                 {29, "Cloudy"},        {30, "Drizzle Expected"}, {45, "Drizzle Expected"},
                 {50, "Rain Expected"}, {94, "Rain Expected"}};
    for (const auto& each : CASES) EXPECT_EQ(WeatherLine(each.chance), each.line) << each.chance;
}

TEST(MatchIntro, OnlyAnOvercastCupOrSeriesMatchDrawsRainAndALongOneHeavily) {
    using namespace GameData;
    // The draws differ from pass to pass, so 200 passes test the bounds. By the weather line's
    // table, 50 to 94 reads as rain expected, while the 10 of a five-over match reads only as
    // cloudy.
    for (int i = 0; i < 200; ++i) {
        const RainDraw twenty = DrawRain(TIME_DAY_OVERCAST, ASIA_CUP, 20);
        EXPECT_GE(twenty.rainProbability, 50);
        EXPECT_LE(twenty.rainProbability, 94);
        EXPECT_GE(twenty.rainOver, 6);
        EXPECT_LE(twenty.rainOver, 10);
        const RainDraw fifty = DrawRain(TIME_NIGHT_OVERCAST, ODI_SERIES, 50);
        EXPECT_GE(fifty.rainOver, 12);
        EXPECT_LE(fifty.rainOver, 15);
        const RainDraw five = DrawRain(TIME_DAY_OVERCAST, QUICK_MATCH, 5);
        EXPECT_EQ(five.rainProbability, 10);
        EXPECT_TRUE(five.rainOver == 1 || five.rainOver == 2);
    }
    EXPECT_EQ(DrawRain(TIME_DAY, ASIA_CUP, 20).rainProbability, 0) << "a clear day";
    EXPECT_EQ(DrawRain(TIME_DAY_OVERCAST, MULTIPLAYER_SCORE, 20).rainProbability, 0) << "the duel";
    EXPECT_EQ(DrawRain(TIME_DAY_OVERCAST, TEST, 20).rainProbability, 0) << "a test";
    EXPECT_EQ(DrawRain(TIME_DAY_OVERCAST, ASIA_CUP, 2).rainProbability, 10);
    EXPECT_FALSE(DrawRain(TIME_DAY_OVERCAST, ASIA_CUP, 15).changesOver);
}

TEST(Toss, CallingHeadsWinsEightInTenAndTailsOneInTen) {
    base::Random().Seed(11);
    int headsWins = 0, tailsWins = 0, fairWins = 0;
    for (int toss = 0; toss < 1000; ++toss) {
        // The draw runs from 0 to 9. A call of heads wins on 0 to 7 and a call of tails only on 9,
        // so a draw of 8 goes against the caller either way.
        headsWins += NewTossCall(true, base::RandomInt(0, 10)).userWins;
        tailsWins += NewTossCall(false, base::RandomInt(0, 10)).userWins;
        fairWins += FairTossCall(true, base::RandomInt(0, 2));
    }
    // The margins are about three standard deviations: for 1000 tosses won eight times in ten, one
    // deviation is about 12.6.
    EXPECT_NEAR(headsWins, 800, 40);
    EXPECT_NEAR(tailsWins, 100, 30);
    EXPECT_NEAR(fairWins, 500, 50);
    EXPECT_EQ(NewTossCall(true, 7).result, Comment::ResultIsHeads);
    EXPECT_EQ(NewTossCall(true, 8).result, Comment::ResultIsTails);
    EXPECT_EQ(NewTossCall(false, 9).result, Comment::ResultIsTails);
    EXPECT_EQ(NewTossCall(false, 8).result, Comment::ResultIsHeads);
}

}  // namespace
}  // namespace game
