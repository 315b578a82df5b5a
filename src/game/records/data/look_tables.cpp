/*
 * Builds the look tables at start-up from a few constant rows kept in the unnamed namespace. A
 * stadium or a kit is one row with several columns, and a builder walks the rows and picks one
 * column through a pointer to member, so tables made from the same rows share their keys. Team
 * colours come in two steps: the nations first, then a copy that gains the other teams. The tables
 * are filled in the order written here, and an initialiser in another translation unit can't count
 * on them being ready. The functions at the end answer an unlisted key with a fallback.
 */
#include "game/records/data/look_tables.h"

#include <algorithm>
#include <set>

#include "base/strings.h"

namespace game::GameData {
namespace {

// Plain ints keep this a literal type, so that colours can sit in the constexpr rows below; they
// become a Color only when a table is filled.
struct Rgb {
    int r, g, b;

    // Has to stay implicit: the builders assign an Rgb straight to a Color inside a map.
    operator Color() const { return Color::FromBytes(r, g, b); }
};

// Inserts or overwrites: a code listed twice keeps its last colour, and one already in the table
// is repainted.
void Add(ColorTable& table, std::initializer_list<std::pair<const char*, Rgb>> entries) {
    for (const auto& [code, color] : entries) table[code] = color;
}

struct Stadium {
    const char* id;
    const char* name;
    const char* daySky;
    const char* nightSky;
    const char* otherSkies;  ///< The prefix of the afternoon, evening and dusk skies.
};

// Row order matters, not the numbers: ByStadium inserts from top to bottom, and the screens and
// the unlock list follow that order, so "4" comes first and "22" second. An id must stay unique,
// or the later row would replace the earlier one's value.
constexpr Stadium STADIUMS[] = {
    {"4", "jaipur", "mohali_day", "jaipur_night", "g1"},
    {"22", "dubai", "mohali_day", "jaipur_night", "g1"},
    {"5", "chennai", "bangalore_day", "columbo_night", "g1"},
    {"6", "columbo", "mohali_day", "columbo_night", "g1"},
    {"15", "lords", "mohali_day", "jaipur_night", "g1"},
    {"16", "manchester", "mohali_day", "columbo_night", "g1"},
    {"17", "melbourne", "mohali_day", "jaipur_night", "g1"},
    {"20", "sharjah", "mohali_day", "columbo_night", "g1"},
    {"18", "faisalabad", "bangalore_day", "jaipur_night", "g1"},
    {"1", "bangalore", "bangalore_day", "columbo_night", "g1"},
    {"7", "delhi", "bangalore_day", "columbo_night", "g1"},
    {"10", "hyderabad", "bangalore_day", "columbo_night", "g1"},
    {"14", "kolkata", "bangalore_day", "columbo_night", "g1"},
    {"2", "pune", "bangalore_day", "columbo_night", "g1"},
    {"8", "dhaka", "bangalore_day", "columbo_night", "g1"},
    {"9", "dharmashala", "dharmashala_day", "dharmashala_night", "dharmashala"},
    {"11", "karachi", "mohali_day", "columbo_night", "g1"},
    {"19", "mumbai", "mohali_day", "columbo_night", "g1"},
    {"21", "sydney", "mohali_day", "jaipur_night", "g1"},
    {"3", "street", "bangalore_day", "jaipur_night", "g1"},
    {"12", "school", "bangalore_day", "columbo_night", "g1"},
    {"13", "club", "mountain_day", "mountain_night", "g1"},
};

// The suffix is a std::string, so the plus joins text and is no pointer arithmetic. For id "9",
// the otherSkies column with "_dusk" gives "dharmashala_dusk"; for "4" it gives "g1_dusk", a sky
// shared by every stadium with the "g1" prefix.
StadiumTable ByStadium(const char* Stadium::* column, const std::string& suffix = "") {
    StadiumTable table;
    for (const Stadium& stadium : STADIUMS) table[stadium.id] = stadium.*column + suffix;
    return table;
}

struct Kit {
    const char* jerseyId;
    Rgb helmet;
    Rgb nameAndNumber;
};

// Must cover each of FRANCHISE_JERSEY_IDS, as it does now; the other ids here are not in that
// list.
constexpr Kit KITS[] = {
    {"CSK", {254, 202, 57}, {30, 34, 87}},   {"ESS", {39, 39, 39}, {25, 41, 75}},
    {"CTB", {230, 64, 84}, {232, 229, 229}}, {"HCC", {249, 247, 64}, {232, 229, 229}},
    {"JMT", {254, 221, 4}, {247, 235, 1}},   {"KKR", {188, 167, 80}, {225, 188, 108}},
    {"MS", {48, 172, 100}, {41, 40, 36}},    {"MI", {47, 63, 158}, {198, 175, 97}},
    {"MSC", {43, 52, 69}, {27, 35, 54}},     {"NMBG", {41, 41, 41}, {232, 229, 229}},
    {"PS", {245, 80, 0}, {27, 35, 54}},      {"RCB", {202, 53, 33}, {203, 186, 94}},
    {"DC", {47, 63, 158}, {255, 255, 255}},  {"RR", {43, 52, 69}, {0, 14, 59}},
    {"SRH", {245, 80, 0}, {12, 12, 12}},     {"PK", {202, 53, 33}, {255, 192, 0}},
};

// One row feeds both kit tables, so an id found in the helmet table is also in the name and number
// table.
ColorTable ByKit(Rgb Kit::* column) {
    ColorTable table;
    for (const Kit& kit : KITS) table[kit.jerseyId] = kit.*column;
    return table;
}

ColorTable Nations() {
    ColorTable table;
    Add(table, {
                   {"AFG", {229, 229, 231}}, {"AUS", {13, 113, 1}},    {"BAN", {227, 227, 227}},
                   {"CAN", {53, 49, 48}},    {"ENG", {10, 11, 31}},    {"IND", {255, 114, 0}},
                   {"IRE", {23, 44, 73}},    {"KEN", {255, 255, 255}}, {"NED", {255, 255, 255}},
                   {"NEP", {250, 95, 99}},   {"NZ", {225, 225, 225}},  {"PAK", {228, 228, 228}},
                   {"HK", {247, 222, 31}},   {"RSA", {239, 226, 0}},   {"SCO", {67, 170, 245}},
                   {"SL", {236, 235, 233}},  {"UAE", {255, 1, 63}},    {"USA", {254, 0, 50}},
                   {"WI", {225, 220, 128}},  {"ZIM", {255, 255, 1}},
               });
    return table;
}

// Takes its table by value: the caller's nations stay as they are, and the additions go into the
// copy. No code below repeats a nation's, so nothing is repainted.
ColorTable WithClubTeams(ColorTable table) {
    Add(table, {
                   {"BEB", {34, 31, 38}},    {"CHL", {2, 42, 238}},    {"DER", {193, 53, 40}},
                   {"GUJ", {186, 185, 165}}, {"HYH", {253, 214, 74}},  {"KOG", {190, 158, 15}},
                   {"MUS", {167, 132, 38}},  {"PNE", {172, 143, 39}},  {"PUS", {187, 186, 168}},
                   {"RAG", {199, 177, 128}}, {"ISK", {254, 237, 0}},   {"KAB", {251, 172, 67}},
                   {"LAL", {51, 53, 50}},    {"PEK", {25, 29, 67}},    {"QUG", {243, 217, 0}},
                   {"MUL", {243, 217, 0}},   {"ADC", {21, 21, 21}},    {"BRB", {39, 37, 38}},
                   {"HOS", {255, 255, 255}}, {"MER", {24, 22, 23}},    {"MES", {20, 20, 20}},
                   {"PES", {251, 204, 52}},  {"SYS", {207, 207, 207}}, {"SYT", {50, 49, 47}},
                   {"SYM", {0, 88, 238}},    {"CHS", {252, 201, 198}}, {"COC", {221, 196, 142}},
                   {"DHT", {0, 0, 0}},       {"KHB", {254, 254, 0}},   {"RAH", {253, 206, 56}},
                   {"RAW", {255, 206, 56}},  {"ATS", {255, 255, 3}},   {"BLM", {0, 0, 2}},
                   {"MIL", {23, 93, 4}},     {"REP", {145, 0, 0}},     {"DES", {224, 34, 46}},
                   {"FIB", {233, 33, 35}},   {"WIP", {208, 88, 27}},   {"RUD", {213, 72, 1}},
                   {"OXI", {255, 255, 102}}, {"TXI", {40, 38, 43}},    {"LXI", {40, 38, 43}},
                   {"AXI", {42, 97, 39}},    {"GAXI", {40, 38, 43}},   {"AKXI", {40, 38, 43}},
                   {"POXI", {40, 38, 43}},
               });
    // These codes share a single near-black, so a new street team needs only its code in the list.
    for (const char* street : {"COLK", "LOCH", "THUB", "COOH", "ELEA", "VIBV"})
        table[street] = Rgb{10, 10, 10};
    // The same for the teams that share one dark grey.
    for (const char* whites : {"NSS", "NRS", "WCS", "CMS", "EGS", "TPS", "FRYK", "MAJB", "RIVG", "RTIG",
                               "STCH", "VIKI", "AGRP", "FARO", "JAMF", "KANS", "MYSF", "NESO"}) {
        table[whites] = Rgb{59, 59, 59};
    }
    return table;
}

}  // namespace

const StadiumTable intl_stadiumsdata = ByStadium(&Stadium::name);

std::string StadiumNameTitle(const std::string& tableName) {
    // Pairs of a table name and its right spelling. Correct a spelling here and not in STADIUMS,
    // whose names are also keys to pictures.
    constexpr std::pair<std::string_view, std::string_view> SPELT_AS[] = {{"columbo", "colombo"}};
    const auto spelt =
        std::ranges::find(SPELT_AS, tableName, &std::pair<std::string_view, std::string_view>::first);
    // A name without a pair is only put in capitals: "lords" becomes "LORDS". The match is exact,
    // so "Columbo" would keep its u.
    return base::ToUpper(spelt == std::end(SPELT_AS) ? tableName : std::string(spelt->second));
}
const StadiumTable intl_stadiums_day_skyboxdata = ByStadium(&Stadium::daySky);
const StadiumTable intl_stadiums_night_skyboxdata = ByStadium(&Stadium::nightSky);
const StadiumTable intl_stadiums_afternoon_skyboxdata = ByStadium(&Stadium::otherSkies, "_afternoon");
const StadiumTable intl_stadiums_evening_skyboxdata = ByStadium(&Stadium::otherSkies, "_evening");
const StadiumTable intl_stadiums_dusk_skyboxdata = ByStadium(&Stadium::otherSkies, "_dusk");

// Goes from id to table name to title: "6" finds "columbo", which StadiumNameTitle then respells.
std::string StadiumTitle(const std::string& stadiumId) {
    const auto name = intl_stadiumsdata.Find(stadiumId);
    return name ? StadiumNameTitle(*name) : std::string();
}

// Must stay above JerseyTextColors, which copies it: within one source file such objects are
// initialised in order of definition, and the reverse order would copy a map not yet constructed.
const ColorTable JerseyTextColors_kvrLive = Nations();
const ColorTable JerseyTextColors = WithClubTeams(JerseyTextColors_kvrLive);
const ColorTable KVRLIVE_HELMETCOLORCODE = ByKit(&Kit::helmet);
const ColorTable KVRLIVE_NAMENUMBERCOLORCODE = ByKit(&Kit::nameAndNumber);

// Codes are matched in capitals. "PLC" gives "costumes/plc/"; "ODI" and any code not listed, such
// as "U19" or "Test", give "costumes/odi/".
std::string CostumeFolder(const std::string& teamType) {
    static const std::map<std::string, const char*> FOLDERS{
        {"TEST", DIR_TEST},     {"PLC", DIR_IPL},   {"PPL", DIR_PPL},     {"BSL", DIR_BSL},
        {"APL", DIR_APL},       {"COF", DIR_COF},   {"DXI", DIR_DXI},     {"STREET", DIR_STREET},
        {"SCHOOL", DIR_SCHOOL}, {"CLUB", DIR_CLUB}, {"STATE", DIR_STATE},
    };
    return std::string(DIR_COSTUMES) + (FOLDERS.contains(teamType) ? FOLDERS.at(teamType) : DIR_ODI);
}

const char* CostumeName(const std::string& teamType, bool isLeftHanded) {
    static const std::set<std::string> IN_WHITES{"TEST", "STREET", "SCHOOL", "CLUB", "STATE"};
    // Comes before the look at the hand, so a left-hander in "TEST" gets "gencostume_rh", while
    // one in "PLC" gets "gencostume_lh".
    if (IN_WHITES.contains(teamType)) return COSTUME;
    return isLeftHanded ? COSTUME_L : COSTUME_R;
}

}  // namespace game::GameData
