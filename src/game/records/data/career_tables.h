// The single-player career: its stages from street cricket to the world cup, and what each one holds.
// In a text of several items, each item ends with ";".
#pragma once

#include <array>
#include <map>
#include <string>

namespace game::GameData {

// Both ages lie above 29, the highest in MYCAREER_AGES.
inline constexpr int AGE_RETIREMENT = 36;
inline constexpr int AGE_FORCED_RETIREMENT = 38;
inline constexpr int MYCAREER_GAVEUP_CAPTAIN = 1;
inline constexpr int MYCAREER_RETIRED = 2;
inline constexpr int MYCAREER_COINS_REWARD = 10;
inline constexpr int MYCAREER_PLAYER_ID = 999;
inline constexpr int MYCAREER_INIT_BATTING_SKILL = 51;
inline constexpr int MYCAREER_INIT_BATSMAN_BOWLING_SKILL = 10;
inline constexpr int MYCAREER_INIT_ARBATSMAN_BOWLING_SKILL = 55;

// In these arrays of names the elements are `const char*`, so `==` between an element and another
// `const char*` compares addresses. Put one side in a std::string or std::string_view to compare
// the text.
inline constexpr std::array MY_CAREER_GENDER{"MALE", "FEMALE"};
inline constexpr std::array MY_CAREER_ROLES{"BATSMAN", "WK-BATSMAN"};
inline constexpr std::array MY_CAREER_BATTINGSTYLES{"RIGHT", "LEFT"};
inline constexpr std::array MY_CAREER_BOWLINGSTYLES{"RIGHT", "LEFT"};
inline constexpr std::array MY_CAREER_BATTINGPOS_NAMES{"OPENER", "TOP ORDER", "MIDDLE ORDER"};
inline constexpr std::array MY_CAREER_BATTINGBEHAVIOURS{"BALANCED", "DEFENSIVE", "AGGRESSIVE"};
inline constexpr std::array MY_CAREER_BOWLINGTYPES{"MEDFAST", "FAST", "OFFSPIN", "LEGSPIN"};
inline constexpr std::array MY_CAREER_LEADERBOARD_DATA{
    "runs_scored",      "fours",          "sixes",           "fifties",     "centuries",
    "double_centuries", "matches_played", "batting_average", "matches_won", "tournaments_won",
    "momawards_won",    "balls_faced",    "times_out"};
// These spellings are the keys of MYCAREER_COUNTRY_NAMES. A country added here needs its short id
// there too.
inline constexpr std::array MYCAREER_COUNTRIES{"INDIA",        "AUSTRALIA", "ENGLAND",    "PAKISTAN",
                                               "SOUTH AFRICA", "SRI LANKA", "BANGLADESH", "WEST INDIES"};
// Has 15 names against the 22 stages of the basic cycle, so a stage number is no index into it.
// The names of single stages are in MY_CAREER_STAGES.
inline constexpr std::array MYCAREER_STAGE_NAMES{"Street Player",
                                                 "District Champion",
                                                 "Club Member",
                                                 "U19 Selection ",
                                                 "U19 World Cup",
                                                 "State Icon",
                                                 "Bangladesh Supreme League",
                                                 "Pakistan Premier League",
                                                 "Indian League Premier Cup",
                                                 "National Trophy State Captain",
                                                 "Team A Selection",
                                                 "International Team Selection",
                                                 "World Cup T20 Selection",
                                                 "World Cup Selection",
                                                 "International Icon"};
// Runs parallel to MY_CAREER_BATTINGPOS_NAMES: by the same index "OPENER" goes with 1, "TOP ORDER"
// with 3 and "MIDDLE ORDER" with 5.
inline constexpr std::array MY_CAREER_BATTINGPOS{1, 3, 5};
extern const std::map<std::string, std::string> MYCAREER_COUNTRY_NAMES;

// The order is the order of the career, and each id must be a key of both stage maps.
// CareerStageId takes the length from the array, so an added entry moves the start of the
// repeating cycle and changes which stage a later number means.
inline constexpr std::array MYCAREER_STAGE_BASIC_CYCLE{
    "STREET_P", "STREET_TC", "SCHOOL_P", "DISRICT_TC",  "CLUB_P",  "CLUB_TC", "U19_P",    "U19WC_TC",
    "STATE_P",  "BSL_TP",    "PPL_TP",   "NATIONAL_TC", "PLC_TP",  "TEAMA_P", "TEAMA_TP", "ODIS_TP",
    "T20S_TP",  "PPL_TC",    "ASIAC_TC", "PLC_TC",      "WT20_TC", "WC_TC"};
// Follows straight after the basic cycle. BSL_TC, ODIS_TC and T20S_TC occur only here, so a career
// first meets them from stage 23 on.
inline constexpr std::array MYCAREER_STAGE_REPEATING_CYCLE{"BSL_TC",  "PPL_TC",  "ASIAC_TC", "PLC_TC",
                                                           "WT20_TC", "ODIS_TC", "T20S_TC",  "WC_TC"};
// As long as the basic cycle: by the same index STREET_P goes with 16 and WC_TC with 29. Stages of
// the repeating cycle have no entry, so check the index before reading.
inline constexpr std::array MYCAREER_AGES{16, 16, 17, 17, 17, 17, 18, 18, 19, 20, 21,
                                          22, 23, 24, 24, 25, 25, 26, 26, 27, 28, 29};

/// The id of a stage, counted from 1: the basic cycle once, then the repeating one for ever.
std::string CareerStageId(int stageNumber);
bool IsTournamentStage(const std::string& stageId);

// An aggregate that the tables fill partly by position, so moving or inserting a field silently
// shifts the values of those entries.
struct CareerStage {
    std::string name;
    // Not unique: "ODI Captain" belongs to both ODIS_TC and ASIAC_TC. Use the stage id to tell
    // stages apart.
    std::string shortName;
    // One item for a "_P" stage and two for a "_TP" or "_TC" stage, which may differ, as in
    // "BSL;STATE;".
    std::string teamTypes;
    // Can hold more than one match length: "20;50;" for U19_P, STATE_P and TEAMA_P.
    std::string overs;
    // The tables use 2 throughout, except for ASIAC_TC, WT20_TC and WC_TC, which have 3.
    int difficulty;
    // Four numbers whose place gives their meaning, so none may be left out.
    std::string objectives;
    // Laid out like `objectives`, and equal to it for the stages built by Steady.
    std::string newObjectives;
    std::string feedbackCharacters;
    // Differs from `feedbackCharacters` only for STREET_P.
    std::string familyCharacters;
};

/// Both by stage id.
extern const std::map<std::string, CareerStage> MY_CAREER_STAGES;
extern const std::map<std::string, std::string> MY_CAREER_STAGE_MATCHTYPES;
/// By match-type code.
extern const std::map<std::string, std::string> MYCAREER_MATCHTYPES_NAMES;

struct CareerCircuit {
    std::string teamIds;  ///< Without a final ";".
    // For a team type that has a "_P" stage, this is the same text as that stage's entry in
    // MY_CAREER_STAGE_MATCHTYPES, kept in two places.
    std::string extraMatchTypes;
    std::string stadiumIds;
};

/// By team type.
extern const std::map<std::string, CareerCircuit> MYCAREER_CIRCUITS;

/// By chapter number - 1.
inline constexpr std::array KVR_MYCAREER_CHAPTER_NAMES{"Street Player",
                                                       "My Street Tournament",
                                                       "Inter-School Tournament",
                                                       "Club Tournament",
                                                       "Inter Zonal Tournament",
                                                       "State Tournament",
                                                       "National Tournament",
                                                       "Getting into U19 Squad",
                                                       "U19 World Cup",
                                                       "Domestic League",
                                                       "Champions League",
                                                       "National Trophy A",
                                                       "National Trophy B",
                                                       "Getting into Team A",
                                                       "International Team Playing XI",
                                                       "World Cup T20",
                                                       "World Cup"};
// One count for each of the 17 chapter names, by the same index: 2 for the first three chapters
// and 10 for the others. Add or remove entries in both arrays together.
inline constexpr std::array KVR_MYCAREER_CHAPTER_CHALLENGS_COUNT{2,  2,  2,  10, 10, 10, 10, 10, 10,
                                                                 10, 10, 10, 10, 10, 10, 10, 10};

}  // namespace game::GameData
