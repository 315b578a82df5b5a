/*
 * Works out what the offline set-up screens show and allow: arrow steps, fees, rents, pitches,
 * squad checks, the opponent's line-up, customisation and career costumes. The functions keep no
 * state between calls, and only RecordUnlock changes an argument. A squad check runs from
 * CountEleven through FirstShapeRuleBroken to Message, the same way for both sides. LayOutOpponent
 * works in rounds: it stops at the first batting number that does not fit, and is called again
 * once the number has been changed.
 */
#include "game/records/data/offline_setup_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/strings.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"

namespace game::offline {
namespace {

using namespace std::string_view_literals;

constexpr std::array FEE_TEAM_TYPES{"PLC"sv, "PPL"sv, "BSL"sv, "COF"sv};
constexpr std::array FIXED_PITCH_STADIUMS{"3"sv, "12"sv, "13"sv};
/// The first five of the list rent for less.
constexpr int NEAR_STADIUMS = 5;
constexpr int MOST_OVERSEAS = 4;

// Colombo, Mumbai, Sydney, Lords, Cape Town, Dubai: each stadium plays on the ground most like it.
enum Ground { COLOMBO, MUMBAI, SYDNEY, LORDS, CAPE_TOWN, DUBAI };
// GroundOf returns the enum's value, so the order of Ground must match that of `scenes::STADIUMS`.
// The order of these rows is free, as each id appears once.
constexpr std::pair<std::string_view, Ground> GROUNDS[] = {
    {"4", MUMBAI},  {"22", DUBAI},  {"5", COLOMBO}, {"6", COLOMBO},    {"15", LORDS}, {"16", LORDS},
    {"17", SYDNEY}, {"20", DUBAI},  {"18", DUBAI},  {"1", MUMBAI},     {"7", MUMBAI}, {"10", MUMBAI},
    {"14", MUMBAI}, {"2", MUMBAI},  {"8", COLOMBO}, {"9", CAPE_TOWN},  {"11", DUBAI}, {"19", MUMBAI},
    {"21", SYDNEY}, {"3", COLOMBO}, {"12", LORDS},  {"13", CAPE_TOWN},
};

// The team's label goes between the two parts, so a prefix ends with a space and a suffix begins
// with one.
struct Rule {
    const char* prefix;
    const char* suffix;
};
constexpr const char* SWAP_HINT = " Playing XI!. Click & Swap Players to Change the squad.";
constexpr Rule NO_CAPTAIN{"No Captain in ", " Playing XI! Click & Customize any player as Captain."};
constexpr Rule CAPTAINS{"More than 1 Captain in ",
                        " Playing XI is not allowed! Click & Customize Player to remove Captaincy."};
constexpr Rule NO_KEEPER{"No Wicket Keeper in ", SWAP_HINT};
constexpr Rule KEEPERS{"More than 1 Wicket Keeper in ", SWAP_HINT};
constexpr Rule FEW_BOWLERS{"Minimum 5 Bowlers are required in ", SWAP_HINT};
constexpr Rule FEW_BATSMEN{"Less Batsman in ", SWAP_HINT};
constexpr Rule OVERSEAS{"More than 4 Foreign Players in ",
                        " Playing XI. Click & Swap Players to Change the squad."};

struct ElevenCounts {
    int captains = 0;
    int keepers = 0;
    int bowlers = 0;
    int batsmen = 0;
    int overseas = 0;
};

// Only the first eleven places count, or fewer in a short squad, so the squad's order decides who
// plays. One player can add to several counts: with both skills at SPECIALIST_SKILL he is a bowler
// and a batsman, and the counts may then sum to more than eleven.
ElevenCounts CountEleven(const std::vector<Player>& squad, int format) {
    ElevenCounts counts;
    const size_t size = std::min<size_t>(squad.size(), ELEVEN);
    for (const Player& player : std::span(squad).first(size)) {
        counts.captains += player.isCaptain;
        counts.keepers += player.isWicketKeeper;
        counts.bowlers += player.bowlingSkill >= SPECIALIST_SKILL;
        counts.batsmen += player.battingSkill >= SPECIALIST_SKILL;
        counts.overseas += IsOverseas(player, format);
    }
    return counts;
}

// The order of the checks decides which message is seen when several rules are broken. The result
// points to a constant, so it stays valid after the call; null means that none of these rules is
// broken.
const Rule* FirstShapeRuleBroken(const ElevenCounts& counts) {
    constexpr int FEWEST_BOWLERS = 5, FEWEST_BATSMEN = 3, BOWLING_HEAVY = 10;
    if (counts.captains == 0) return &NO_CAPTAIN;
    if (counts.captains > 1) return &CAPTAINS;
    if (counts.keepers == 0) return &NO_KEEPER;
    if (counts.keepers > 1) return &KEEPERS;
    if (counts.bowlers < FEWEST_BOWLERS) return &FEW_BOWLERS;
    // Few batsmen matter only beside ten or more bowlers: 2 batsmen with 10 bowlers break the
    // rule, 2 with 9 do not.
    if (counts.batsmen < FEWEST_BATSMEN && counts.bowlers >= BOWLING_HEAVY) return &FEW_BATSMEN;
    return nullptr;
}

std::string TeamLabel(const std::vector<Player>& squad) {
    return squad.empty() ? "" : squad.back().teamId;
}

std::string Message(const Rule& rule, const std::vector<Player>& squad) {
    return rule.prefix + TeamLabel(squad) + rule.suffix;
}

/// The panel counts lengths as the text field does, in 16-bit units: a letter beyond the first plane is two.
int TextUnits(std::string_view text) {
    int units = 0;
    for (const unsigned char byte : text) {
        // UTF-8 continuation bytes add nothing, and the lead byte of a four-byte letter adds a
        // second unit: an accented letter of two bytes counts 1, an emoji of four bytes counts 2.
        if ((byte & 0xC0) != 0x80) ++units;
        if ((byte & 0xF8) == 0xF0) ++units;
    }
    return units;
}

}  // namespace

ArrowStep StepNext(int index, int count) {
    // With 3 rows, a step from 0 gives 1 with both arrows on, and a step from 1 gives 2 with the
    // next arrow off. An empty table gives index 0.
    if (++index < count - 1) return {index, true, true};
    return {std::max(count - 1, 0), true, false};
}

ArrowStep StepPrevious(int index) {
    if (--index <= 0) return {0, false, true};
    return {index, true, true};
}

int WrapPointer(int pointer, int delta, int count) {
    if (count <= 0) return 0;
    // The % operator keeps the sign of its left side, so count is added before the second %: one
    // back from 0 among 4 gives -1, then 3.
    return ((pointer + delta) % count + count) % count;
}

int AverageRank(int battingRank, int bowlingRank) {
    // nearbyint follows the current rounding mode, by default ties to even; std::round would turn
    // 4.5 into 5.
    return static_cast<int>(std::nearbyint((battingRank + bowlingRank) * 0.5));
}

int DataIndexOf(int rawIndex, int teamCount) {
    return teamCount == 0 ? rawIndex : rawIndex % teamCount;
}

bool IsLeagueFeeDue(int feeFlag, std::string_view playerTeamType, std::string_view opponentTeamType) {
    const auto isLeague = [](std::string_view type) { return std::ranges::count(FEE_TEAM_TYPES, type) > 0; };
    return feeFlag == 0 && (isLeague(playerTeamType) || isLeague(opponentTeamType));
}

TokenFee TokenFeeFor(std::string_view teamType) {
    const int tokens = teamType == "ODI"   ? GameData::MP_NORMAL_TOKENFEE
                       : teamType == "DXI" ? GameData::MP_EXTRA_TOKENFEE
                                           : GameData::MP_SPL_TOKENFEE;
    return {tokens, fmt::format("MATCH FEE = {}{}", tokens, teamType == "ODI" ? " TOKEN" : " TOKENS")};
}

int RentFor(int position) {
    return position < NEAR_STADIUMS ? STADIUM_RENT_NEAR : STADIUM_RENT_FAR;
}

bool HasFixedPitch(std::string_view stadiumId) {
    return std::ranges::count(FIXED_PITCH_STADIUMS, stadiumId) > 0;
}

int PitchOnLeaving(std::string_view centredStadiumId, int storedPitch) {
    if (HasFixedPitch(centredStadiumId)) return GameData::PITCH_COMMON;
    // A stored common pitch becomes the dead one when the centred stadium has no fixed pitch;
    // other values pass unchanged.
    return storedPitch == GameData::PITCH_COMMON ? GameData::PITCH_DEAD : storedPitch;
}

std::string RecordUnlock(std::vector<std::string>& slots, const std::string& stadiumId) {
    // Filling the first gap leaves the other slots in place: "4", "", "7" with "9" added gives
    // "4;9;7;".
    if (const auto empty = std::ranges::find(slots, ""); empty != slots.end()) {
        *empty = stadiumId;
    } else {
        slots.push_back(stadiumId);
    }
    std::string text;
    for (const std::string& slot : slots) {
        if (!slot.empty()) text += slot + ';';
    }
    return text;
}

int GroundOf(std::string_view stadiumId) {
    for (const auto& [id, ground] : GROUNDS) {
        if (id == stadiumId) return ground;
    }
    return -1;
}

std::string_view SquadBackScene(int format) {
    return format == GameData::LIVE_EVENTS ? "SceneEvents" : "SceneStadiumSelection";
}

bool IsOverseas(const Player& player, int format) {
    if (format == GameData::PLC || format == GameData::AUCTION_PLC) return !player.faceId.starts_with("IND_");
    if (format == GameData::PPL) return !player.faceId.starts_with("PAK_");
    return false;
}

std::optional<std::string> BrokenSquadRule(const std::vector<Player>& playerSquad,
                                           const std::vector<Player>& opponentSquad, int format) {
    const ElevenCounts mine = CountEleven(playerSquad, format);
    const ElevenCounts theirs = CountEleven(opponentSquad, format);
    // The shape rules of both sides come before the overseas limit of either: a fifth overseas
    // player on the player's side goes unreported while the opponent still lacks a captain.
    if (const Rule* rule = FirstShapeRuleBroken(mine)) return Message(*rule, playerSquad);
    if (const Rule* rule = FirstShapeRuleBroken(theirs)) return Message(*rule, opponentSquad);
    if (mine.overseas > MOST_OVERSEAS) return Message(OVERSEAS, playerSquad);
    if (theirs.overseas > MOST_OVERSEAS) return Message(OVERSEAS, opponentSquad);
    return std::nullopt;
}

OpponentLayout LayOutOpponent(const std::vector<Player>& squad, int format,
                              const std::vector<int>& renumbered) {
    const bool limitsOverseas = format == GameData::PLC || format == GameData::AUCTION_PLC;
    OpponentLayout layout;
    int overseas = 0;
    // True means that the player's number must change, and the loop then returns the unfinished
    // layout with renumber set. A player listed in renumbered is placed as he is, whatever his
    // number says.
    const auto wants = [&](const Player& player, int battingOrder) {
        if (player.battingOrder == battingOrder || std::ranges::count(renumbered, player.id) > 0)
            return false;
        layout.renumber = player;
        layout.newBattingOrder = battingOrder;
        return true;
    };
    for (const Player& player : squad) {
        const bool overseasPlayer = limitsOverseas && !player.faceId.starts_with("IND_");
        // Four overseas players already in the eleven shut out a fifth. In a squad of 15 with
        // overseas players at 1 to 5, the fifth is asked to take number 12, the first reserve's.
        const bool eligible = !(limitsOverseas && overseas > MOST_OVERSEAS - 1 && overseasPlayer);
        const int elevenSize = static_cast<int>(layout.eleven.size());
        if (elevenSize < ELEVEN && eligible) {
            if (wants(player, elevenSize + 1)) return layout;
            layout.eleven.push_back(player);
            overseas += overseasPlayer;
        } else if (squad.size() > ELEVEN) {
            const int number = static_cast<int>(layout.reserves.size()) + 1 + ELEVEN;
            if (wants(player, number)) return layout;
            layout.reserves.push_back(player);
        }
    }
    return layout;
}

std::optional<int> ShirtNumberOf(std::string_view text) {
    constexpr size_t MOST_DIGITS = 3;
    if (text.empty() || text.size() > MOST_DIGITS) return std::nullopt;
    // Checking each character keeps signs and spaces away from ParseInt, and three digits keep the
    // value within 999.
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return base::ParseInt(text);
}

std::optional<std::string> BrokenCustomisation(std::string_view name, std::string_view shirtName,
                                               std::string_view shirtNumber) {
    constexpr int SHORTEST_NAME = 5, SHORTEST_SHIRT_NAME = 3;
    if (TextUnits(name) < SHORTEST_NAME) return "Player Name should be minimum 5 Characters!";
    if (TextUnits(shirtName) < SHORTEST_SHIRT_NAME)
        return "Player Shirt Name should be minimum 3 Characters!";
    // The same message answers a text that is present but not a number, such as "-" or "1234".
    if (!ShirtNumberOf(shirtNumber)) return "Player Shirt Number is empty!";
    return std::nullopt;
}

std::optional<std::string> CareerCostumePath(std::string_view miscData) {
    constexpr size_t TEAM_FIELD = 5;
    const std::vector<std::string> fields = Split(std::string(miscData), ";");
    if (fields.size() <= TEAM_FIELD) return std::nullopt;
    const std::vector<std::string> parts = Split(fields[TEAM_FIELD], ":");
    if (parts.size() < 2) return std::nullopt;
    // In "x:PLC-7:y" the second-last part is "PLC-7", which gives type "PLC" and team "7". The
    // size check above keeps this unsigned subtraction from wrapping.
    const std::string& token = parts[parts.size() - 2];
    const size_t dash = token.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::string type = token.substr(0, dash), teamId = token.substr(dash + 1);
    if (!GameData::TeamTypes.contains(type)) return std::nullopt;
    return GameData::CostumeFolder(type) + teamId + "/" + GameData::CostumeName(type, false);
}

char CareerStageLetter(int stage) {
    constexpr int LAST_A = 5, LAST_B = 10, LAST_C = 13;
    return stage <= LAST_A ? 'A' : stage <= LAST_B ? 'B' : stage <= LAST_C ? 'C' : 'D';
}

std::string CareerStageFace(std::string_view faceVersion, int stage) {
    return fmt::format("{}MyFace{}_{}", GameData::DIR_FACES, faceVersion, CareerStageLetter(stage));
}

}  // namespace game::offline
