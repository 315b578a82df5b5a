// From ids and team codes to looks: stadiums and their skies, kit colours, and the names of costume
// folders and trophies.
#pragma once

#include <map>
#include <string>

#include "base/ordered_map.h"
#include "engine/math.h"
#include "game/records/fwd.h"

namespace game::GameData {

inline constexpr Color COLOR_GREEN = Color::FromBytes(23, 145, 18);
inline constexpr Color COLOR_RED = Color::FromBytes(198, 50, 27);
inline constexpr Color COLOR_BLUE = Color::FromBytes(0, 67, 175);
inline constexpr Color COLOR_ORANGE = Color::FromBytes(255, 153, 51);

/// By stadium id, in the order of the stadium screens and of the unlock list.
using StadiumTable = base::OrderedMap<std::string, std::string>;
extern const StadiumTable intl_stadiumsdata;
/// A stadium of that table as a player reads its name, in capitals: the table's names key pictures and
/// skies, one of them misspelt.
std::string StadiumNameTitle(const std::string& tableName);
extern const StadiumTable intl_stadiums_day_skyboxdata;
extern const StadiumTable intl_stadiums_night_skyboxdata;
extern const StadiumTable intl_stadiums_afternoon_skyboxdata;
extern const StadiumTable intl_stadiums_evening_skyboxdata;
extern const StadiumTable intl_stadiums_dusk_skyboxdata;
/// The stadium's name as a match prints it, in capitals and spelt right ("COLOMBO"); empty for an unknown id.
std::string StadiumTitle(const std::string& stadiumId);

using ColorTable = std::map<std::string, Color, std::less<>>;
/// The name and number on a shirt, by team code: every team, and the twenty nations of the cards.
extern const ColorTable JerseyTextColors;
extern const ColorTable JerseyTextColors_kvrLive;
/// The duel's kits, by jersey id.
extern const ColorTable KVRLIVE_HELMETCOLORCODE;
extern const ColorTable KVRLIVE_NAMENUMBERCOLORCODE;

inline constexpr const char* DIR_COSTUMES = "costumes/";
inline constexpr const char* DIR_ODI = "odi/";
inline constexpr const char* DIR_TEST = "test/";
inline constexpr const char* DIR_IPL = "plc/";
inline constexpr const char* DIR_PPL = "ppl/";
inline constexpr const char* DIR_BSL = "bsl/";
inline constexpr const char* DIR_APL = "apl/";
inline constexpr const char* DIR_COF = "cof/";
inline constexpr const char* DIR_DXI = "dxi/";
inline constexpr const char* DIR_STREET = "street/";
inline constexpr const char* DIR_SCHOOL = "school/";
inline constexpr const char* DIR_CLUB = "club/";
inline constexpr const char* DIR_STATE = "state/";
inline constexpr const char* DIR_TROPHIES = "trophies/";
inline constexpr const char* DIR_DRESSING_ROOM_THEME = "dressingroom/";
inline constexpr const char* DIR_FACES = "faces/";
inline constexpr const char* DIR_UMPIRE_COSTUMES = "umpirecostumes/";
inline constexpr const char* DIR_COMMENTARY_COSTUMES_ENGLISH = "commentarycostumes/english/";
inline constexpr const char* DIR_COMMENTARY_COSTUMES_HINDI = "commentarycostumes/hindi/";
inline constexpr const char* DIR_TOSS_PC_COSTUMES = "tosspresentationcostumes/";
inline constexpr const char* COSTUME = "gencostume_rh";
inline constexpr const char* COSTUME_R = "gencostume_rh";
inline constexpr const char* COSTUME_L = "gencostume_lh";
inline constexpr const char* COSTUME_BATSMAN_KEEPER_PROPS = "batkeeper_props";
inline constexpr const char* COSTUME_LEGPAD = "legpad";
inline constexpr const char* COSTUME_HELMET = "helmet";
inline constexpr const char* COSTUME_PLAYERSKIN = "batkeeper_props";

// Trophies, under DIR_TROPHIES
inline constexpr const char* CUP_WC = "wc_cup";
inline constexpr const char* CUP_WCT20 = "wct20_cup";
inline constexpr const char* CUP_PLC = "plc_cup";
inline constexpr const char* CUP_PPL = "ppl_cup";
inline constexpr const char* CUP_BSL = "bsl_cup";
inline constexpr const char* CUP_APL = "apl_cup";
inline constexpr const char* CUP_CHAMPIONS_LEAGUE = "champleague_cup";
inline constexpr const char* CUP_KNOCKOUT = "knockout_cup";
inline constexpr const char* CUP_COF = "cof_cup";
inline constexpr const char* CUP_ASIA = "asia_cup";
inline constexpr const char* CUP_STREET = "street_cup";
inline constexpr const char* CUP_SCHOOL = "school_cup";
inline constexpr const char* CUP_CLUB = "club_cup";
inline constexpr const char* CUP_U19WC = "u19wc_cup";
inline constexpr const char* CUP_NATIONAL = "national_cup";
inline constexpr const char* CUP_TEAMA = "knockout_cup";

/// "costumes/odi/": where a team type's costumes are.
std::string CostumeFolder(const std::string& teamType);
/// The whites of Test and the lower levels have no left-handed variant.
const char* CostumeName(const std::string& teamType, bool isLeftHanded);

}  // namespace game::GameData
