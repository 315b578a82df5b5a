/*
 * Checks how an online match is arranged: which rooms a search asks for, when the computer steps
 * in, and which opponent, team and figures the player then sees. Most tests build a small record
 * in place and pass it straight to a rule. Room settings reach the search rules through the
 * controller pointer in RoomStanding, which may be left null. Where a rule draws at random, Spread
 * gathers many draws and the test compares their two ends. Computer names already given out are
 * remembered between calls until ClearBlackListedNames is called.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "game/live/online/lobby/search_rules.h"
#include "game/live/online/opponent/computer_names.h"
#include "game/live/online/opponent/computer_profile.h"
#include "game/live/online/opponent/computer_team.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/online/player_properties.h"
#include "game/screens/online/rooms/modes_page_online_players_handler.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum AI_DIFFICULTY;
using Matchmaking = support::EngineTest;

/// The lowest and highest of many draws.
IntRange Spread(auto draw) {
    // Starts inverted so that the first draw sets both ends. Tests compare the result for
    // equality, so both limits have to turn up within the 3000 draws and nothing may fall outside
    // them.
    IntRange seen{INT_MAX, INT_MIN};
    for (int i = 0; i < 3000; ++i) {
        const int value = draw();
        seen = {std::min(seen.low, value), std::max(seen.high, value)};
    }
    return seen;
}

TEST_F(Matchmaking, TheFilterFollowsTrophiesAndCategory) {
    using enum PLAYER_CATEGORY;
    const MatchMakingControllerV1 room{.OppoTrophyMin = -40, .OppoTrophyMax = 60};
    // Without a controller the trophy window is ten either side, so 5 trophies give -5 to 15 and
    // the lower end may be negative. The data version is compared as text, with 1.1 written as
    // 110.
    EXPECT_EQ(RoomFilter({.trophies = 5}, Amature, false, DataVersionText(1.1f)),
              "C0 BETWEEN -5 AND 15 AND C1 BETWEEN -2 AND 1 AND C2 = '110'");
    EXPECT_EQ(RoomFilter({.trophies = 100, .controller = &room}, Beginer, true, "100"),
              "C0 BETWEEN 75 AND 185 AND C1 BETWEEN 2 AND 3 AND C2 = '100'");
    // The upper category stops at 4: with the same flag set, Beginer asks for 2 to 3 and Legend
    // for 3 to 4.
    EXPECT_TRUE(Contains(RoomFilter({.controller = &room}, Legend, true, ""), "C1 BETWEEN 3 AND 4"));
}

TEST_F(Matchmaking, ATournamentRoomsStageLetterPicksTheComputersOddsAndAnyOtherKeepsThem) {
    // The letter right after the first dash decides, in capitals only, so "t41-Final-2" is read by
    // its F. Another letter, a lower-case r, nothing after the dash or no dash at all gives no
    // value, and the odds in force stay.
    const AiForTournamentsData odds{.Round = 70, .Semi = 40, .Final = 15};
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"t41-R0", 70},           {"t41-S1", 40},         {"t41-Final-2", 15},  {"t41-Q0", std::nullopt},
        {"t41-r0", std::nullopt}, {"t41-", std::nullopt}, {"t41", std::nullopt}};
    for (const auto& [room, percent] : cases) EXPECT_EQ(ComputerWinPercent(odds, room), percent) << room;
}

TEST_F(Matchmaking, StreakyAndUnderStrengthPlayersAreSentUp) {
    // Strength counts from ten matches on and must be below the minimum: 29 at ten matches is sent
    // up, while 29 at nine or 30 at ten is not. The streak has no such wait, as three wins in
    // three matches are enough. A limit that cannot be read, or a missing controller, sends nobody
    // up.
    const MatchMakingControllerV1 room{.MinPlayerStrength = 30, .MaxContinousWins = "3/3"};
    const MatchMakingControllerV1 garbled{.MaxContinousWins = "three"};
    const std::pair<RoomStanding, bool> cases[] = {
        {{.totalMatches = 9, .strength = 29, .controller = &room}, false},
        {{.totalMatches = 10, .strength = 29, .controller = &room}, true},
        {{.totalMatches = 10, .strength = 30, .winStreak = 2, .controller = &room}, false},
        {{.totalMatches = 3, .strength = 30, .winStreak = 3, .controller = &room}, true},
        {{.totalMatches = 50, .winStreak = 9, .controller = &garbled}, false},
        {{.totalMatches = 50, .winStreak = 99}, false},
    };
    for (const auto& [user, widened] : cases)
        EXPECT_EQ(ShouldWidenSearch(user), widened) << &user - &cases[0].first;
}

TEST_F(Matchmaking, HumansAreSoughtFromTheFourthMatchUnlessTheRoomSaysOtherwise) {
    // The total counts matches already played, so 3 stands for the fourth. Until then a computer
    // is planned even where AIConn is 0, and the second argument being true has the same effect
    // later on.
    const MatchMakingControllerV1 humans{.AIConn = 0};
    // Chances of 100 and 0 leave nothing to the draw, so the result needs no scripted random
    // numbers.
    const MatchMakingControllerV1 computers{.AIConn = 100, .AIWin = 0};
    EXPECT_TRUE(PlanSearch({.totalMatches = 2, .controller = &humans}, false).computerAfterSeconds);
    EXPECT_TRUE(PlanSearch({.totalMatches = 3, .controller = &humans}, true).computerAfterSeconds);
    EXPECT_FALSE(PlanSearch({.totalMatches = 3, .controller = &humans}, false).computerAfterSeconds);
    EXPECT_EQ(PlanSearch({.totalMatches = 3, .controller = &computers}, false).difficulty, AI_SlowStart_Lose);
}

TEST_F(Matchmaking, TheComputersTeamClimbsWithTheUser) {
    const MatchMakingControllerV1 room{.MinPlayerStrength = 19};
    struct Case {
        int matches, strength;
        AI_DIFFICULTY difficulty;
        IntRange teams;
    };
    // Strengths 24 and 25 lie on either side of a step: after two matches a losing computer moves
    // from teams 1 to 6 up to teams 7 to 12. A winning one gets teams 19 to 24 at strength 21 and
    // at 60 alike. A first match uses team 0.
    for (const Case& c : {Case{0, 19, AI_Lose, {0, 0}},
                          {2, 24, AI_Lose, {1, 6}},
                          {2, 25, AI_Lose, {7, 12}},
                          {2, 21, AI_Win, {19, 24}},
                          {2, 60, AI_Win, {19, 24}},
                          {3, 18, AI_Lose, {7, 12}},
                          {4, 100, AI_Competitive_Win, {37, 42}},
                          {4, 40, AI_Lose, {13, 24}}}) {
        const RoomStanding user{.totalMatches = c.matches, .strength = c.strength, .controller = &room};
        EXPECT_EQ(Spread([&] { return SetFinalPlayingXIData(user, {0, c.difficulty}).teamIndex; }), c.teams)
            << c.matches << " matches, strength " << c.strength;
    }
}

TEST_F(Matchmaking, TheComputerNeverWearsTheUsersKitAndIsNearHisTrophies) {
    for (size_t i = 0; i < BAT_IDS.size(); ++i) {
        const UserLook user{"IN", JERSEY_IDS[i % JERSEY_IDS.size()], BAT_IDS[i], 5, 20};
        // The kit checks sit inside the draw, so they cover all 3000 profiles, while Spread itself
        // keeps only the lowest and highest trophies.
        const IntRange trophies = Spread([&] {
            const OpponentProfile opponent = DrawComputerProfile(user, {}).opponent;
            EXPECT_NE(opponent.jersey, user.jersey);
            EXPECT_NE(opponent.bat, user.bat);
            return opponent.trophies;
        });
        EXPECT_EQ(trophies, (IntRange{0, 14}));
    }
}

TEST_F(Matchmaking, EarlyOpponentsDoNotRepeatUntilTheNamesRunOut) {
    UserLook user{.flag = "NZ", .isFirstTimeMatch = true};
    // In a first match the borrowed identity is passed over: the opponent carries the user's own
    // flag and a name other than the borrowed one.
    const ComputerProfile first = DrawComputerProfile(user, BorrowedIdentity{"Real", "IN"});
    EXPECT_EQ(first.opponent.flag, "NZ");
    EXPECT_NE(first.opponent.name, "Real");

    user = {.flag = "NZ", .totalMatches = 1};
    for (int match = 0; match < 300; ++match) {
        const ComputerProfile profile = DrawComputerProfile(user, {});
        // The caller has to add each shownEntry to alreadyShown, or the next draw knows nothing of
        // it. The first fifteen names must be new; after that a repeat is allowed, and the loop
        // goes on to show that a profile still comes back.
        if (match < 15) EXPECT_FALSE(Contains(user.alreadyShown, profile.opponent.name));
        user.alreadyShown += profile.shownEntry;
    }
}

TEST_F(Matchmaking, TheBlacklistGivesEachNameOnceAndThenGuests) {
    const std::vector<std::string>& names = ComputerNames()._AINames.at("BD");
    std::set<std::string> given;
    // Runs until the names for this flag are used up and a guest is returned. A repeated name
    // fails the assertion at once, so the loop cannot go round forever.
    for (std::string name; !(name = GetUnusedAIName("BD")).starts_with("GUEST_");) {
        ASSERT_TRUE(given.insert(name).second) << name;
    }
    EXPECT_EQ(given, std::set(names.begin(), names.end()));
    ClearBlackListedNames();
    EXPECT_TRUE(given.contains(GetUnusedAIName("BD")));
}

TEST_F(Matchmaking, WhatAPeerSaysOfHimselfIsChecked) {
    // Each property has the wrong type, length or form. The long name is cut, a path in the jersey
    // or flag gives way to a default, the numeric bat becomes ROOKIE, and the unreadable trophies
    // and the avatar 15 both become 0.
    const OpponentProfile peer =
        OpponentProfile::OfPeer({.properties = {{KVRLIVE_USERNAME, std::string(900, 'x')},
                                                {KVRLIVE_JERSEY, "../../x"},
                                                {KVRLIVE_BAT, 7},
                                                {KVRLIVE_FLAG, "../../Logo"},
                                                {KVRLIVE_TROPHY, "many"},
                                                {KVRLIVE_PROFILEPIC_ID, 15},
                                                {KVRLIVE_FACEBOOK_ID, "1/friends?x"}}});
    EXPECT_LT(peer.name.size(), 30u);
    EXPECT_EQ(std::tie(peer.jersey, peer.bat, peer.flag, peer.facebookId),
              std::tuple("", "ROOKIE", "GO", ""));
    EXPECT_EQ(std::tie(peer.trophies, peer.avatarId), std::tuple(0, 0));

    const MatchConditions conditions = MatchConditions{"99", 5, 0}.Checked();
    EXPECT_EQ(std::tie(conditions.stadium, conditions.pitch, conditions.matchTime), std::tuple("4", 1, 1));
}

TEST_F(Matchmaking, PlayersOnlineFollowTheHour) {
    // The room's base figure arrives as text: 400 at hour 20 gives 471 to 528. Text that is no
    // number falls back to 10 to 199.
    EXPECT_EQ(Spread([] { return DrawPlayersOnline("400", 20); }), (IntRange{471, 528}));
    EXPECT_EQ(Spread([] { return DrawPlayersOnline("lots", 1); }), (IntRange{10, 199}));
}

}  // namespace
}  // namespace game
