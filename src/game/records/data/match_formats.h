// The match formats and what a set-up screen may offer for each: team types, overs, difficulties,
// match times, fees and rewards. Reached through game_data.h.
#pragma once

#include <array>

namespace game::GameData {

// Ids run from 1 to 26 without a gap, because tables are read at id - 1: PLC, 3, finds "Premier
// League Cup" and an unlock cost of 350000 at index 2. Give a new format the next number and add
// its name at the end; renumbering would shift every later lookup.
inline constexpr int QUICK_MATCH = 1;  ///< Also the online duel against a computer opponent.
inline constexpr int TEST = 2;
// TeamType has enumerators called PLC, PPL, BSL, APL and COF too. They don't clash with these ints
// only because that enum is scoped.
inline constexpr int PLC = 3;
inline constexpr int PPL = 4;
inline constexpr int BSL = 5;
inline constexpr int APL = 6;
inline constexpr int CHAMPIONS_LEAGUE = 7;
inline constexpr int WORLD_CUP_50 = 8;
inline constexpr int WORLD_CUP_20 = 9;
inline constexpr int CHAMPIONS_TROPHY = 10;
inline constexpr int ASIA_CUP = 11;
inline constexpr int KNOCKOUT_CUP = 12;
inline constexpr int SUPER_OVER = 13;
inline constexpr int WORLD_TOUR = 14;
inline constexpr int CHALLENGES = 15;
inline constexpr int NET_PRACTICE = 16;
inline constexpr int COF = 17;
inline constexpr int GULLY_CRICKET = 18;
inline constexpr int AUCTION_PLC = 19;
inline constexpr int LEGENDS_CUP = 20;
inline constexpr int MY_CAREER = 21;
inline constexpr int LIVE_EVENTS = 22;
inline constexpr int MY_CAREER_MATCH = 23;
// From here on FORMATS_UNLOCK_COST has no entry: it holds 23 costs, so id - 1 is past its end for
// 24, 25 and 26. Check the id before reading a cost.
inline constexpr int MULTIPLAYER_SCORE = 24;  ///< The online duel against a human.
inline constexpr int ODI_SERIES = 25;
// A format of its own beside WORLD_CUP_50, with other difficulties, fees and rewards, though both
// are played over 50 overs.
inline constexpr int NEWWORLDCUP50 = 26;

/// By format id - 1.
inline constexpr std::array MATCH_FORMAT_NAMES{"Quick Match",
                                               "Test Series",
                                               "Premier League Cup",
                                               "Pakistan League Cup",
                                               "Bangladesh Supreme League",
                                               "Aussie Premier League",
                                               "Champions League Cup",
                                               "World Cup",
                                               "World T20 Cup",
                                               "Champions Cup",
                                               "Asian Cup",
                                               "Knockout Cup",
                                               "Super Over",
                                               "World Tour",
                                               "Challenges",
                                               "Net Practise",
                                               "Clash Of Fans",
                                               "Gully Cricket",
                                               "Auction PLC",
                                               "Legends Cup",
                                               "My Career",
                                               "Live Events",
                                               "My Career Match",
                                               "Player Vs Player",
                                               "ODI Series",
                                               "World Cup 2019"};
/// Coins, by format id - 1. The last three formats are never locked.
inline constexpr std::array FORMATS_UNLOCK_COST{
    0, 0, 350000, 300000, 200000, 300000, 400000, 700000, 500000, 250000, 0, 100000,
    0, 0, 0,      0,      0,      100000, 0,      300000, 0,      0,      0};

/// The tournament list and the modes list, in display order.
inline constexpr std::array KVR_TOURNAMENT_FORMAT_IDS{
    ASIA_CUP, PLC, PPL, BSL, APL, CHAMPIONS_LEAGUE, COF, KNOCKOUT_CUP, WORLD_CUP_20, WORLD_CUP_50};
// These lists hold format ids, not positions: the first entry is 25, whose name is at index 24 of
// MATCH_FORMAT_NAMES.
inline constexpr std::array KVR_MODES{ODI_SERIES, CHALLENGES, NET_PRACTICE, TEST, GULLY_CRICKET};
// The elements are const char*, so == between two of them compares addresses; compare the text
// through std::string_view.
inline constexpr std::array DressingRoomTeamTypes{"ODI", "DXI", "PLC", "PPL", "BSL", "COF", "APL"};

// Quick match
inline constexpr std::array QuickMatchTeamTypes{"ODI", "DXI", "PLC", "PPL", "BSL", "APL"};
// The length is deduced and is part of the type: a ninth choice turns std::array<int, 8> into
// std::array<int, 9>, so callers should loop over the list or ask for its size.
inline constexpr std::array QUICKMATCH_OVERS{1, 2, 3, 4, 5, 10, 20, 50};
// Codes from DIFF_EASY to DIFF_HARD, as in all the difficulty lists below.
inline constexpr std::array QUICKMATCH_DIFFICULTIES{1, 2, 3};
// In order of offer, not of code: the two night times come last. Turn a position into its code
// before looking up a name: position 1 holds 3, and MATCH_TIME_NAMES[3 - 1] is "OVERCAST (DAY)".
inline constexpr std::array ODI_TIME{1, 3, 5, 6, 7, 2, 4};
// Leaves out PITCH_COMMON, 4.
inline constexpr std::array ODI_PITCH_TYPES{1, 2, 3};
inline constexpr int ODI_MATCH_FEES = 100;

// Test
inline constexpr std::array TestSeriesTeamTypes{"TEST"};
inline constexpr std::array TEST_OVERS{15, 30, 60, 90};
// Starts at medium, so a position is not code - 1 here: position 0 holds 2, which is "MEDIUM" at
// index 1 of DIFFICULTY_NAMES.
inline constexpr std::array TEST_DIFFICULTIES{2, 3};
// Plain day and night only, without the overcast variants.
inline constexpr std::array TEST_TIME{1, 2};
inline constexpr std::array TEST_SERIES{1, 3, 5};
// No green pitch: position 0 is PITCH_DEAD.
inline constexpr std::array TEST_PITCH_TYPES{2, 3};
inline constexpr int TEST_MATCH_FEES = 500;

// The four leagues (PLC, PPL, BSL, APL) and the champions league: each plays its own team type, and all
// by the same rules. The champions league has no reward coins.
inline constexpr std::array LeagueTeamTypes{"PLC", "PPL", "BSL", "APL"};
inline constexpr std::array LEAGUE_OVERS{5, 10, 20};
inline constexpr std::array LEAGUE_DIFFICULTIES{2, 3};
// Night and both overcast skies; plain day, 1, is not offered.
inline constexpr std::array LEAGUE_TIME{2, 3, 4};
// As many entries as LEAGUE_OVERS, both rising: 5, 10 and 20 overs stand at the positions of
// 10000, 15000 and 25000. Keep the two equally long, or a reward read at the position of the
// chosen overs could run past the end.
inline constexpr std::array LEAGUE_REWARD_COINS{10000, 15000, 25000};
inline constexpr int LEAGUE_MATCH_FEES = 250;
inline constexpr int LEAGUE_TOURNAMENT_FEES = 2000;

// World cup 50
inline constexpr std::array WORLD_CUP_50MatchTeamTypes{"ODI"};
// A single choice is still a list, so it can be walked like the longer ones.
inline constexpr std::array WORLD_CUP_50_OVERS{50};
inline constexpr std::array WORLD_CUP_50_DIFFICULTIES{2, 3};
// Day and night, each clear or overcast; afternoon, evening and dusk, 5 to 7, appear only in
// ODI_TIME.
inline constexpr std::array WORLD_CUP_50_TIME{1, 2, 3, 4};
inline constexpr std::array WORLD_CUP_50_REWARD_COINS{50000};
inline constexpr int WORLD_CUP_50_MATCH_FEES = 1000;
inline constexpr int WORLD_CUP_50_TOURNAMENT_FEES = 5000;

// World cup 20
inline constexpr std::array WORLD_CUP_20MatchTeamTypes{"ODI"};
inline constexpr std::array WORLD_CUP_20_OVERS{20};
inline constexpr std::array WORLD_CUP_20_DIFFICULTIES{2, 3};
// Unlike the 50-over cup, this one has no plain day.
inline constexpr std::array WORLD_CUP_20_TIME{2, 3, 4};
inline constexpr std::array WORLD_CUP_20_REWARD_COINS{30000};
inline constexpr int WORLD_CUP_20_MATCH_FEES = 500;
inline constexpr int WORLD_CUP_20_TOURNAMENT_FEES = 2000;

// Champions trophy
inline constexpr std::array CHAMPIONS_TROPHY_OVERS{10, 20, 50};
inline constexpr std::array CHAMPIONS_TROPHY_DIFFICULTIES{1, 2, 3};
inline constexpr std::array CHAMPIONS_TROPHY_TIME{1, 2, 3, 4};
inline constexpr int CHAMPIONS_TROPHY_MATCH_FEES = 250;
inline constexpr int CHAMPIONS_TROPHY_TOURNAMENT_FEES = 2000;

// Asia cup
inline constexpr std::array ASIA_CUPMatchTeamTypes{"ODI"};
inline constexpr std::array ASIA_CUP_OVERS{5, 10, 20, 50};
inline constexpr std::array ASIA_CUP_DIFFICULTIES{1, 2, 3};
inline constexpr std::array ASIA_CUP_TIME{1, 2, 3, 4};
// Four rewards beside four choices of overs: 5 overs stand with 7500 and 50 with 25000. A change
// to one list needs the same change in the other.
inline constexpr std::array ASIA_CUP_REWARD_COINS{7500, 10000, 15000, 25000};
inline constexpr int ASIA_CUP_MATCH_FEES = 250;
inline constexpr int ASIA_CUP_TOURNAMENT_FEES = 2000;

// Knockout cup
inline constexpr std::array KNOCKOUT_CUP_OVERS{2, 5, 10, 15, 20, 50};
inline constexpr std::array KNOCKOUT_CUP_DIFFICULTIES{1, 2, 3};
inline constexpr std::array KNOCKOUT_CUP_TIME{1, 2, 3, 4};
inline constexpr int KNOCKOUT_CUP_MATCH_FEES = 250;
inline constexpr int KNOCKOUT_CUP_TOURNAMENT_FEES = 2000;

// Super over
inline constexpr std::array SUPER_OVER_OVERS{1};
// Hard is the only choice, so position 0 holds 3; a default of position 0 means easy in some lists
// and hard here.
inline constexpr std::array SUPER_OVER_DIFFICULTIES{3};
inline constexpr std::array SUPER_OVER_TIME{2, 3, 4};
inline constexpr int SUPER_OVER_MATCH_FEES = 250;

// World tour
inline constexpr std::array WORLD_TOUR_ODI_OVERS{10, 50};
// The tour keeps separate overs, times, series and match fees for its three kinds of match, so a
// change to TEST_OVERS or the other Test constants doesn't reach it.
inline constexpr std::array WORLD_TOUR_TEST_OVERS{15, 30, 90};
inline constexpr std::array WORLD_TOUR_T20_OVERS{5, 20};
inline constexpr std::array WORLD_TOUR_DIFFICULTIES{2, 3};
inline constexpr std::array WORLD_TOUR_ODI_TIME{1, 2, 3, 4};
// Day only, where TEST_TIME also offers night.
inline constexpr std::array WORLD_TOUR_TEST_TIME{1};
inline constexpr std::array WORLD_TOUR_T20_TIME{2, 3, 4};
inline constexpr std::array WORLD_TOUR_ODI_SERIES{1, 3, 5};
inline constexpr std::array WORLD_TOUR_TEST_SERIES{1, 3, 5};
// The one series list here with an even length.
inline constexpr std::array WORLD_TOUR_T20_SERIES{1, 2};
// Ten times ODI_MATCH_FEES, so the two can't stand in for each other.
inline constexpr int WORLD_TOUR_ODI_MATCH_FEES = 1000;
inline constexpr int WORLD_TOUR_TEST_MATCH_FEES = 5000;
inline constexpr int WORLD_TOUR_T20_MATCH_FEES = 2500;
inline constexpr int WORLD_TOUR_TOURNAMENT_FEES = 10000;

// Clash of fans
inline constexpr std::array COFMatchTeamTypes{"COF"};
inline constexpr std::array COF_OVERS{5, 10, 20};
inline constexpr std::array COF_DIFFICULTIES{2, 3};
// Overs and rewards equal the leagues' at present, but the times differ: plain day is allowed
// here. Changing a LEAGUE_ constant leaves this format as it was.
inline constexpr std::array COF_TIME{1, 2, 3, 4};
inline constexpr std::array COF_REWARD_COINS{10000, 15000, 25000};

// Auction PLC
inline constexpr std::array AUCTION_PLC_OVERS{20};
inline constexpr std::array AUCTION_PLC_DIFFICULTIES{2, 3};
// Counted in tokens, unlike the _REWARD_COINS lists, so it must not be added to a sum of coins.
inline constexpr int AUCTION_REWARD_TOKENS = 50;

// Career
inline constexpr std::array MYCAREER_TIME{1, 2};

// Online duel
inline constexpr std::array MULTIPLAYER_OVERS{2};

// ODI series
inline constexpr std::array ODI_SERIES_OVERS{50};
inline constexpr std::array ODI_SERIES_DIFFICULTIES{2, 3};
inline constexpr std::array ODI_SERIES_MATCHES{3, 5};
// Lines up with ODI_SERIES_MATCHES and not with the overs, of which there is only one choice: 3
// matches stand with 30000 and 5 with 50000.
inline constexpr std::array ODI_SERIES_REWARD_COINS{30000, 50000};

// World cup 2019
inline constexpr std::array NEWWORLDCUP50_MatchTeamTypes{"ODI"};
inline constexpr std::array NEWWORLDCUP50_OVERS{50};
// Easy is offered here, while WORLD_CUP_50 starts at medium.
inline constexpr std::array NEWWORLDCUP50_DIFFICULTIES{1, 2, 3};
inline constexpr std::array NEWWORLDCUP50_TIME{1, 2, 3, 4};
// One amount in tokens for the whole format, where WORLD_CUP_50 has a list of coins.
inline constexpr int NEWWORLDCUP50_REWARD_TOKENS = 50;
inline constexpr int NEWWORLDCUP50_TOURNAMENT_FEES = 10;

}  // namespace game::GameData
