/*
 * Holds the lookup data for stadium names, kit colours and costume paths. Rows are written once in
 * constant arrays, and small builders copy one column at a time into the maps that the rest of the
 * game reads. The two costume functions supply the folder and the file name of a costume path,
 * which the caller joins with the team id.
 */
#include "game/data/look_tables.h"

#include <set>

namespace game::GameData {
namespace {

// Plain integers let the kit rows be constexpr; the conversion to Color runs when an entry is put
// into a ColorTable.
struct Rgb {
    int r, g, b;

    operator Color() const { return Color::FromBytes(r, g, b); }
};

void Add(ColorTable& table, std::initializer_list<std::pair<const char*, Rgb>> entries) {
    for (const auto& [code, color] : entries) table[code] = color;
}

struct Stadium {
    const char* id;
    const char* name;
};

// Ids must stay unique, since a repeated one would overwrite the earlier row in the map. The
// number of rows, now 22, is also the number of slots in the stored stadium unlock list, so a new
// row lengthens that list.
constexpr Stadium STADIUMS[] = {
    {"4", "jaipur"},      {"22", "dubai"},     {"5", "chennai"},  {"6", "columbo"},     {"15", "lords"},
    {"16", "manchester"}, {"17", "melbourne"}, {"20", "sharjah"}, {"18", "faisalabad"}, {"1", "bangalore"},
    {"7", "delhi"},       {"10", "hyderabad"}, {"14", "kolkata"}, {"2", "pune"},        {"8", "dhaka"},
    {"9", "dharmashala"}, {"11", "karachi"},   {"19", "mumbai"},  {"21", "sydney"},     {"3", "street"},
    {"12", "school"},     {"13", "club"},
};

StadiumTable ByStadium(const char* Stadium::* column) {
    StadiumTable table;
    for (const Stadium& stadium : STADIUMS) table[stadium.id] = stadium.*column;
    return table;
}

struct Kit {
    const char* jerseyId;
    Rgb helmet;
    Rgb nameAndNumber;
};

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

// The pointer to member picks the column: for CSK, &Kit::helmet gives 254, 202, 57 and
// &Kit::nameAndNumber gives 30, 34, 87.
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

}  // namespace

// These maps are filled during static initialisation, so a static initialiser in another source
// file can't count on finding them ready.
const StadiumTable intl_stadiumsdata = ByStadium(&Stadium::name);

const ColorTable JerseyTextColors_kvrLive = Nations();
const ColorTable KVRLIVE_HELMETCOLORCODE = ByKit(&Kit::helmet);
const ColorTable KVRLIVE_NAMENUMBERCOLORCODE = ByKit(&Kit::nameAndNumber);

// A team type that is not in the map gets the ODI folder. The result is a prefix to which the
// caller adds the team id directly, so no separator is put in here.
std::string CostumeFolder(const std::string& teamType) {
    static const std::map<std::string, const char*> FOLDERS{
        {"TEST", DIR_TEST},     {"PLC", DIR_IPL},   {"PPL", DIR_PPL},     {"BSL", DIR_BSL},
        {"APL", DIR_APL},       {"COF", DIR_COF},   {"DXI", DIR_DXI},     {"STREET", DIR_STREET},
        {"SCHOOL", DIR_SCHOOL}, {"CLUB", DIR_CLUB}, {"STATE", DIR_STATE},
    };
    return std::string(DIR_COSTUMES) + (FOLDERS.contains(teamType) ? FOLDERS.at(teamType) : DIR_ODI);
}

// The types in the set share one costume for both hands; the others have a left and a right one.
const char* CostumeName(const std::string& teamType, bool isLeftHanded) {
    static const std::set<std::string> IN_WHITES{"TEST", "STREET", "SCHOOL", "CLUB", "STATE"};
    if (IN_WHITES.contains(teamType)) return COSTUME;
    return isLeftHanded ? COSTUME_L : COSTUME_R;
}

}  // namespace game::GameData
