/*
 * Holds the fixed names and counts for match times, team types and loading tips, and turns the
 * names of a player's looks into numeric ids. The ids are positions in name arrays, found through
 * one shared search, so the order of those arrays is part of their meaning.
 */
#include "game/records/data/game_data.h"

#include <algorithm>
#include <span>

#include "base/random.h"

namespace game::GameData {
namespace {

// The position is the helmet's id: add new names at the end, since inserting one renumbers those
// after it.
constexpr std::array HELMETS{"KVR_Titanium_Helmet", "KVR_Master_Class", "KVR_Armor", "KVR_Legacy",
                             "KVR_Pro_Guard"};

// Compares the text exactly, including case, and returns the first match.
int IndexOf(std::span<const char* const> names, std::string_view name, int fallback) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? fallback : static_cast<int>(found - names.begin());
}

}  // namespace

const std::map<int, std::string> MATCHTIME_NAMES{
    {TIME_DAY, "DAY"},
    {TIME_NIGHT, "NIGHT"},
    {TIME_DAY_OVERCAST, "DAY (OVERCAST)"},
    {TIME_NIGHT_OVERCAST, "NIGHT (OVERCAST)"},
    {TIME_AFTERNOON, "AFTERNOON"},
    {TIME_EVENING, "EVENING"},
    {TIME_DUSK, "DUSK"},
};

const std::map<std::string, TeamType> TeamTypes{
    {"ODI", TeamType::ODI},       {"TEST", TeamType::Test},   {"PLC", TeamType::PLC},
    {"PPL", TeamType::PPL},       {"BSL", TeamType::BSL},     {"APL", TeamType::APL},
    {"COF", TeamType::COF},       {"DXI", TeamType::DXI},     {"STREET", TeamType::STREET},
    {"SCHOOL", TeamType::SCHOOL}, {"CLUB", TeamType::CLUB},   {"STATE", TeamType::STATE},
    {"U19", TeamType::U19},       {"TEAMA", TeamType::TEAMA},
};

// Has the same keys as TeamTypes, so a new team type needs an entry in both.
const std::map<std::string, int> TeamsInTeamType{
    {"ODI", 20}, {"TEST", 10},  {"PLC", 8},    {"PPL", 6},  {"BSL", 7},   {"APL", 8}, {"COF", 8},
    {"DXI", 7},  {"STREET", 3}, {"SCHOOL", 3}, {"CLUB", 6}, {"STATE", 6}, {"U19", 8}, {"TEAMA", 8},
};

const std::map<std::string, std::string> TEAMTYPE_NAMES{
    {"ODI", "One Day International"},
    {"PLC", "Premier League Cup"},
    {"PPL", "Pakistan Premier League"},
    {"BSL", "Bangladesh Supreme League"},
    {"APL", "Aussie Premier League"},
    {"COF", "Clash Of Fans"},
    {"DXI", "Dream XI"},
    {"STREET", "Street Teams"},
    {"SCHOOL", "School Teams"},
    {"CLUB", "Club Teams"},
    {"STATE", "State Teams"},
    {"U19", "U19 Teams"},
    {"TEAMA", "Internation Team A"},
};

// The size is written out: raise it with each added tip. If a tip is removed without lowering it,
// the last element is null and getRandomLoadingText could pick it.
const std::array<const char*, 7> loadingTips{
    "Keep Upgrading your Players to Perform Better",
    "Play Higher Fee Stadiums to Unlock Better Cards",
    "Get Special Kit Bag for Every 30 Sixes you Hit",
    "Having more cash? Convert them to Coins",
    "Practise Perfect Timing to Hit Sixes",
    "Trophies will not be deducted if you Lose in Stadiums where your Trophy Win Count is 0",
    "Trophies will not be awarded for Win in Stadiums where your Trophy Win Count is Maximum",
};

std::string getRandomLoadingText() {
    return std::string("GAME TIPS : ") + base::Random().Pick(loadingTips);
}

// An unknown name gives 0, the same id as "KVR_Titanium_Helmet", so a caller cannot tell the two
// apart.
int getHelmetID(std::string_view helmetName) {
    return IndexOf(HELMETS, helmetName, 0);
}
// Falls back to the first skin tone, so the result is never negative.
int getSkinToneID(std::string_view skinToneCountry) {
    return IndexOf(SKIN_TONES, skinToneCountry, 0);
}
// Here and in the two lookups below an unknown name gives -1, so check the result before using it
// as an index.
int getHairStyleID(std::string_view name) {
    return IndexOf(HAIR_STYLES, name, -1);
}
int getFaceStyleID(std::string_view name) {
    return IndexOf(FACE_STYLES, name, -1);
}
int getHairColorID(std::string_view name) {
    return IndexOf(HAIR_COLORS, name, -1);
}

}  // namespace game::GameData
