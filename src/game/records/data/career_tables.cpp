/*
 * Builds the lookup tables of the single-player career and turns a stage number into a stage id.
 * The id from CareerStageId is the key to the stage's settings in MY_CAREER_STAGES and to its
 * matches in MY_CAREER_STAGE_MATCHTYPES. The match codes listed there are in turn keys of
 * MYCAREER_MATCHTYPES_NAMES, and a stage's team types are keys of MYCAREER_CIRCUITS. The maps are
 * filled at program start-up, so a global initialiser in another source file cannot count on
 * finding them ready.
 */
#include "game/records/data/career_tables.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::GameData {
namespace {

using Names = std::map<std::string, std::string>;

/// "ST_L1;ST_L2;ST_SF;ST_F;"
std::string Fixtures(const char* code, int leagueMatches, std::initializer_list<const char*> knockouts = {}) {
    // League matches are numbered from 1 and the knockouts follow in the order given, so
    // Fixtures("T20", 3) gives "T20_L1;T20_L2;T20_L3;" with no knockout part. The codes have to be
    // spelt as MatchTypeNames spells them, or they find no display name.
    std::string fixtures;
    for (int match = 1; match <= leagueMatches; ++match) fixtures += fmt::format("{}_L{};", code, match);
    for (const char* round : knockouts) fixtures += fmt::format("{}_{};", code, round);
    return fixtures;
}

Names MatchTypeNames() {
    // The ODI and T20 series are written out here because their titles count the matches ("1st",
    // "2nd") and call the last one the final, which the pattern in `add` cannot produce.
    Names names{
        {"FM", "Friendly Match"},
        {"BM", "Bat Match"},
        {"IS", "Inter-School Match"},
        {"WM", "Warm-Up Match"},
        {"CM", "Club Match"},
        {"UFM", "U19 Friendly Match"},
        {"UTM", "U19 Tour Match"},
        {"TWM", "Tour Warm-Up Match"},
        {"TM", "Tour Match"},
        {"ODI_L1", "ODI Series 1st Match"},
        {"ODI_L2", "ODI Series 2nd Match"},
        {"ODI_L3", "ODI Series 3rd Match"},
        {"ODI_L4", "ODI Series 4th Match"},
        {"ODI_L5", "ODI Series Final Match"},
        {"T20_L1", "Series 1st Match"},
        {"T20_L2", "Series 2nd Match"},
        {"T20_L3", "Series Final Match"},
    };
    // `league` is the wording shared by all the league matches of a tournament: ST_L1 and ST_L4
    // both read "Street Tournament Match". The match number is in the code only, never in the
    // name.
    const auto add = [&](const char* code, const char* title, int leagueMatches, const char* league,
                         const Names& knockouts) {
        for (int match = 1; match <= leagueMatches; ++match) {
            names[fmt::format("{}_L{}", code, match)] = fmt::format("{} {}", title, league);
        }
        // The knockout map's key becomes the end of the code and its value the end of the title,
        // so {"SF", "Semi-Finals"} under "ST" gives ST_SF, "Street Tournament Semi-Finals".
        for (const auto& [round, name] : knockouts)
            names[fmt::format("{}_{}", code, round)] = fmt::format("{} {}", title, name);
    };
    const Names semiFinals{{"SF", "Semi-Finals"}, {"F", "Finals"}};
    const Names playoffs{{"E", "Playoffs Eliminator"}, {"Q2", "Playoffs Qualifier-2"}, {"F", "Finals"}};
    add("ST", "Street Tournament", 4, "Match", semiFinals);
    add("DT", "District Tournament", 4, "Match", semiFinals);
    add("CT", "Inter-Club Tournament", 4, "Match", semiFinals);
    add("NT", "National Trophy", 4, "Match", semiFinals);
    add("TAT", "Team A Tournament", 4, "Match", semiFinals);
    add("U19T", "U19 World Cup", 7, "League Match", semiFinals);
    add("BSL", "BSL", 6, "League Match", playoffs);
    add("PPL", "PPL", 5, "League Match", playoffs);
    // PLC has its own wording for the knockouts: PLC_F reads "PLC League Finals", where the shared
    // playoffs map would give "PLC Finals".
    add("PLC", "PLC", 7, "League Match",
        {{"E", "Playoffs League Eliminator"}, {"Q2", "Playoffs League Qualifier-2"}, {"F", "League Finals"}});
    add("AC", "Champions Cup", 4, "League Match",
        {{"QF", "Quater-Finals"}, {"SF", "Semi-Finals"}, {"F", "Finals"}});
    // WT20 and WC have the same title, so WT20_SF and WC_SF both read "World Cup Semi-Finals". A
    // display name therefore cannot be turned back into a code.
    add("WT20", "World Cup", 7, "Match", semiFinals);
    add("WC", "World Cup", 7, "Match", {{"QF", "Quarter-Finals"}, {"SF", "Semi-Finals"}, {"F", "Finals"}});
    return names;
}

/// A stage whose goals are the same when it is played again, and whose one character gives both the
/// feedback and the family's news.
CareerStage Steady(std::string name, std::string shortName, std::string teamTypes, std::string overs,
                   int difficulty, const std::string& objectives, const std::string& characters) {
    // Designated initialisers must keep the order in which CareerStage declares its fields. The
    // goals and the characters are each copied into two fields, which is why they arrive by
    // reference while the other texts are moved.
    return {.name = std::move(name),
            .shortName = std::move(shortName),
            .teamTypes = std::move(teamTypes),
            .overs = std::move(overs),
            .difficulty = difficulty,
            .objectives = objectives,
            .newObjectives = objectives,
            .feedbackCharacters = characters,
            .familyCharacters = characters};
}

}  // namespace

std::string CareerStageId(int stageNumber) {
    // Zero and negative numbers are raised to 1 before the subtraction, so they give the first
    // stage instead of wrapping round to a huge unsigned index.
    const size_t index = std::max(stageNumber, 1) - 1;
    if (index < MYCAREER_STAGE_BASIC_CYCLE.size()) return MYCAREER_STAGE_BASIC_CYCLE[index];
    // With 22 basic and 8 repeating stages, stage 23 has index 22 and gives (22 - 22) % 8 = 0,
    // "BSL_TC"; stage 30 gives 7, "WC_TC"; stage 31 is "BSL_TC" again.
    return MYCAREER_STAGE_REPEATING_CYCLE[(index - MYCAREER_STAGE_BASIC_CYCLE.size()) %
                                          MYCAREER_STAGE_REPEATING_CYCLE.size()];
}

// Goes by the ending alone and does not look the id up: "TEAMA_TP" is a tournament and "TEAMA_P"
// is not. A new stage id has to follow the same endings.
bool IsTournamentStage(const std::string& stageId) {
    return stageId.ends_with("_TP") || stageId.ends_with("_TC");
}

// The values are the team ids that the U19, TEAMA and ODI circuits below use for the same
// countries.
const Names MYCAREER_COUNTRY_NAMES{
    {"INDIA", "IND"},        {"AUSTRALIA", "AUS"}, {"ENGLAND", "ENG"},    {"PAKISTAN", "PAK"},
    {"SOUTH AFRICA", "RSA"}, {"SRI LANKA", "SL"},  {"BANGLADESH", "BAN"}, {"WEST INDIES", "WI"},
};

// The entries written out in full are those whose two sets of goals differ; the rest go through
// Steady. Their values follow the field order of CareerStage, and as nearly all are texts, two
// swapped ones would still compile.
const std::map<std::string, CareerStage> MY_CAREER_STAGES{
    {"STREET_P",
     {"Street Player", "Street Hero", "STREET;", "10;", 2, "350;20;25;2;", "100;10;10;2;", "FRIEND;", "PW;"}},
    {"STREET_TC",
     {"Street Tournament Captain", "Street Captain", "STREET;STREET;", "10;", 2, "200;20;30;2;",
      "150;15;12;3;", "FRIEND;", "FRIEND;"}},
    {"SCHOOL_P",
     {"School Player", "School Hero", "SCHOOL;", "10;", 2, "350;25;30;3;", "175;20;15;2;", "SCHOOL_COACH;",
      "SCHOOL_COACH;"}},
    {"DISRICT_TC",
     {"District Tournament Captain", "School Captain", "SCHOOL;SCHOOL;", "10;", 2, "200;25;30;2;",
      "220;25;20;2;", "SCHOOL_COACH;", "SCHOOL_COACH;"}},
    {"CLUB_P",
     {"Club Player", "Club Debut", "CLUB;", "10;", 2, "500;35;40;4;", "350;35;40;3;", "CLUB_COACH;",
      "CLUB_COACH;"}},
    {"CLUB_TC",
     {"Club Tournament Captain", "Club Captain", "CLUB;CLUB;", "20;", 2, "300;30;35;2;", "400;30;35;2;",
      "CLUB_COACH;", "CLUB_COACH;"}},
    {"U19_P", Steady("U19 Player", "U19 Debut", "U19;", "20;50;", 2, "700;40;45;5;", "U19_COACH;")},
    {"U19WC_TC",
     Steady("U19 World Cup Captain", "U19 Captain", "U19;U19;", "50;", 2, "600;50;60;4;", "U19_COACH;")},
    {"STATE_P",
     Steady("State Player", "State Player", "STATE;", "20;50;", 2, "600;50;60;5;", "STATE_COACH;")},
    {"NATIONAL_TC", Steady("National Trophy Captain", "State Captain", "STATE;STATE;", "50;", 2,
                           "650;60;80;3;", "STATE_COACH;")},
    {"TEAMA_P", Steady("Team A Player", "A Debut", "TEAMA;", "20;50;", 2, "450;35;40;4;", "MANAGER;COACH;")},
    {"TEAMA_TP", Steady("Team A Tournament Player", "A Hero", "TEAMA;TEAMA;", "50;", 2, "450;35;40;4;",
                        "MANAGER;COACH;")},
    {"ODIS_TP",
     Steady("ODI Series Player", "ODI Debut", "ODI;ODI;", "50;", 2, "500;40;45;4;", "MANAGER;COACH;")},
    {"T20S_TP",
     Steady("T20 Series Player", "T20 Debut", "ODI;ODI;", "20;", 2, "300;30;30;2;", "MANAGER;COACH;")},
    {"ODIS_TC",
     Steady("ODI Series Captain", "ODI Captain", "ODI;ODI;", "50;", 2, "500;40;45;4;", "MANAGER;COACH;")},
    {"T20S_TC",
     Steady("T20 Series Captain", "T20 Captain", "ODI;ODI;", "20;", 2, "300;30;30;2;", "MANAGER;COACH;")},
    {"BSL_TP", Steady("BSL League Player", "BSL Hero", "BSL;STATE;", "20;", 2, "650;35;50;4;", "MANAGER;")},
    {"PPL_TP", Steady("PPL League Player", "PPL Champ", "PPL;STATE;", "20;", 2, "700;50;50;3;", "MANAGER;")},
    {"PLC_TP", Steady("PLC League Player", "PLC Champ", "PLC;STATE;", "20;", 2, "800;60;70;5;", "MANAGER;")},
    {"BSL_TC", Steady("BSL Captain", "BSL Captain", "BSL;ODI", "20;", 2, "650;35;50;4;", "MANAGER;")},
    {"PPL_TC", Steady("PPL Captain", "PPL Captain", "PPL;ODI", "20;", 2, "700;50;50;3;", "MANAGER;")},
    {"PLC_TC", Steady("PLC Captain", "PLC Captain", "PLC;ODI", "20;", 2, "800;60;70;6;", "MANAGER;")},
    {"ASIAC_TC",
     Steady("Champions Cup Captain", "ODI Captain", "ODI;ODI;", "50;", 3, "800;60;70;5;", "MANAGER;COACH;")},
    {"WT20_TC", Steady("World T20 Cup Captain", "World T20 Captain", "ODI;ODI;", "20;", 3, "900;70;80;7;",
                       "MANAGER;COACH;")},
    {"WC_TC", Steady("World Cup Captain", "World Cup Captain", "ODI;ODI;", "50;", 3, "1000;80;80;8;",
                     "MANAGER;COACH;")},
};

// Has the same keys as MY_CAREER_STAGES, so a new stage needs an entry in both. The "_P" stages
// list kinds of match without numbers, while the "_TP" and "_TC" stages list fixtures one by one.
const Names MY_CAREER_STAGE_MATCHTYPES{
    {"STREET_P", "FM;BM;"},
    {"SCHOOL_P", "IS;"},
    {"CLUB_P", "WM;CM;"},
    {"U19_P", "WM;UFM;UTM;"},
    {"STATE_P", "WM;FM;"},
    {"TEAMA_P", "TWM;TM;"},
    {"STREET_TC", Fixtures("ST", 4, {"SF", "F"})},
    {"DISRICT_TC", Fixtures("DT", 4, {"SF", "F"})},
    {"CLUB_TC", Fixtures("CT", 4, {"SF", "F"})},
    {"U19WC_TC", Fixtures("U19T", 4, {"SF", "F"})},
    {"NATIONAL_TC", Fixtures("NT", 4, {"SF", "F"})},
    {"TEAMA_TP", Fixtures("TAT", 4, {"SF", "F"})},
    {"ODIS_TP", Fixtures("ODI", 5)},
    {"ODIS_TC", Fixtures("ODI", 5)},
    {"T20S_TP", Fixtures("T20", 3)},
    {"T20S_TC", Fixtures("T20", 3)},
    {"BSL_TP", Fixtures("BSL", 6, {"E", "Q2", "F"})},
    {"BSL_TC", Fixtures("BSL", 6, {"E", "Q2", "F"})},
    {"PPL_TP", Fixtures("PPL", 5, {"E", "Q2", "F"})},
    {"PPL_TC", Fixtures("PPL", 5, {"E", "Q2", "F"})},
    {"PLC_TP", Fixtures("PLC", 7, {"E", "Q2", "F"})},
    {"PLC_TC", Fixtures("PLC", 7, {"E", "Q2", "F"})},
    {"ASIAC_TC", Fixtures("AC", 4, {"QF", "SF", "F"})},
    {"WT20_TC", Fixtures("WT20", 6, {"SF", "F"})},
    {"WC_TC", "WC_L1;WC_L2;WC_L3;WC_L3;WC_L4;WC_L5;WC_L6;WC_QF;WC_SF;WC_F;"},
};

// Filled by a function because part of the names is generated and the map is const afterwards. The
// function reads none of the other maps, so its place among them does not matter.
const Names MYCAREER_MATCHTYPES_NAMES = MatchTypeNames();

// Covers each team type that a stage in MY_CAREER_STAGES names, so a new team type there needs a
// circuit here.
const std::map<std::string, CareerCircuit> MYCAREER_CIRCUITS{
    {"STREET", {"COLK;LOCH;THUB;COOH;ELEA;VIBV", "FM;BM;", "3;"}},
    {"SCHOOL", {"NRS;NSS;WCS;CMS;EGS;TPS", "IS;", "12;"}},
    {"CLUB", {"FRYK;MAJB;RTIG;RIVG;STCH;VIKI", "WM;CM;", "13;"}},
    {"U19", {"IND;AUS;PAK;BAN;RSA;ENG;SL;WI", "WM;UFM;UTM;", "1;2;4;5;6;7;8;9;10;11;"}},
    {"STATE", {"AGRP;FARO;JAMF;KANS;MYSF;NESO", "WM;FM;", "5;11;8;10;17;"}},
    {"BSL", {"CHS;COC;DHT;KHB;RAH;RAW;SYM", "", "8;"}},
    {"PPL", {"MUL;LAL;ISK;QUG;PEK;KAB", "", "11;18;"}},
    {"PLC", {"BEB;CHL;DER;HYH;KOG;MUS;PUS;RAG", "", "1;2;4;5;7;10;14;"}},
    {"TEAMA", {"IND;AUS;PAK;BAN;RSA;ENG;SL;WI", "TWM;TM;", "1;2;4;5;6;7;8;9;10;11;"}},
    {"ODI", {"IND;AUS;PAK;BAN;RSA;ENG;SL;WI;NZ;AFG", "FM;TM;", "6;9;15;16;17;18;19;20;21;"}},
};

}  // namespace game::GameData
