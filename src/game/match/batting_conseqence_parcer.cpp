/*
 * Reads the shot-consequence XML into a list of angle sectors for each bowling type, and looks up
 * results in it. Initialize loads the document and has Read pick the modes of the stored
 * difficulty; ReadSectors and ReadResults fill in the sectors and their cells. A malformed part
 * rejects the whole table, and Initialize then keeps an empty one, which answers bp_none to
 * everything.
 */
#include "game/match/batting_conseqence_parcer.h"

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "game/data/game_data.h"
#include "game/data/stored_xml.h"

namespace game {
namespace {

using Names = std::span<const std::string_view>;

// Each list is in the order of its enumeration. The table holds no text for the empty ones.
constexpr std::string_view BOWLING_NAMES[] = {"right_arm_fast",   "right_arm_medfast", "left_arm_fast",
                                              "left_arm_medfast", "right_arm_offspin", "right_arm_legspin",
                                              "left_arm_offspin", "left_arm_legspin"};
// The empty first entry keeps the later names at their enumeration values.
constexpr std::string_view LENGTH_NAMES[] = {"",          "ball_yorker", "ball_full",
                                             "ball_good", "ball_short",  "ball_veryshort"};
constexpr std::string_view TIMING_NAMES[] = {"", "early", "good", "perfect", "late"};
constexpr std::string_view RESULT_NAMES[] = {
    "bp_none",        "bp_escape",    "bp_bodyhit",     "bp_unconnected",  "bp_bowled",
    "bp_nick",        "bp_close",     "bp0_defense",    "bp1_rolling",     "bp1_onebounce",
    "bp2_rolling",    "bp4_rolling",  "bp4_oneboune",   "bp4_twobounce",   "bp6_flat",
    "bp6_parabola",   "bp6_tower",    "bp6_longest",    "bpCatch_infield", "bpCatch_outfield",
    "bpCatch_keeper", "bpCatch_slip", "bpCatch_bowler", "bp0_rolling",     "bp0_onebounce",
    "bp3_rolling",    "bp3_loft",     "bp2_loft",       "bp1_loft",        "bp0_loft"};

template <class Enum>
std::optional<Enum> Named(Names names, std::string_view name) {
    // A name's position is its value, so "good" among the timings gives 2. An empty name is
    // refused, or it would match the empty entries.
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

/// Every way of not hitting the ball reads as a plain miss.
StrikeResult ReadResult(std::string_view text) {
    // Text that is not in the list becomes bp_none, which stays distinct from a miss.
    const StrikeResult result = Named<StrikeResult>(RESULT_NAMES, text).value_or(StrikeResult::bp_none);
    return IsPlayed(result) || result == StrikeResult::bp_none ? result : StrikeResult::bp_unconnected;
}

bool ReadResults(pugi::xml_node element, ConsequenceTable::Shot::Results& results) {
    for (pugi::xml_node row : element) {
        const auto length = Named<BallLength>(LENGTH_NAMES, row.name());
        for (pugi::xml_node cell : row) {
            const auto timing = Named<ActionTime>(TIMING_NAMES, cell.name());
            // Rows and cells with unknown names are skipped, but a second cell for the same length
            // and timing fails the table, as it would be unclear which one counts.
            if (length && timing &&
                !results.emplace(std::pair(*length, *timing), ReadResult(cell.child_value())).second)
                return false;
        }
    }
    // A missing element has no rows to loop over and turns into false here, so a shot needs both
    // its stroke and its loft. An element that is present but empty passes.
    return element;
}

std::optional<std::vector<ConsequenceTable::Shot>> ReadSectors(pugi::xml_node group) {
    std::vector<ConsequenceTable::Shot> sectors;
    for (pugi::xml_node shot : group.children("shot")) {
        const auto from = ParseFloat(shot.child_value("swipe_from_angle"));
        const auto to = ParseFloat(shot.child_value("swipe_to_angle"));
        if (!from || !to) return std::nullopt;
        auto& sector = sectors.emplace_back(ConsequenceTable::Shot{*from, *to});
        if (!ReadResults(shot.child("stroke"), sector.stroke) ||
            !ReadResults(shot.child("loft"), sector.loft))
            return std::nullopt;
    }
    return sectors;
}

}  // namespace

std::optional<ConsequenceTable> ConsequenceTable::Read(const pugi::xml_document& document,
                                                       std::string_view modeType) {
    ConsequenceTable table;
    for (pugi::xml_node mode : document.child("conseq").children("modes")) {
        // When no mode matches, the result is an empty table, not a failure.
        if (mode.attribute("type").value() != modeType) continue;
        for (pugi::xml_node group : mode) {
            const auto sectors = ReadSectors(group);
            if (!sectors || !group.child("bowling_types")) return std::nullopt;
            for (pugi::xml_node bowler : group.child("bowling_types")) {
                const auto type = Named<BowlingType>(BOWLING_NAMES, bowler.child_value());
                // All bowlers named in a group get a copy of its sectors. A bowler named twice,
                // even in different groups, rejects the table; an unknown bowler is passed over.
                if (type && !table.results.emplace(*type, *sectors).second) return std::nullopt;
            }
        }
    }
    return table;
}

StrikeResult ConsequenceTable::GetStrikeResult(BowlingType bowlingType, float shotAngle, bool isLoft,
                                               BallLength length, ActionTime timing) const {
    const auto sectors = results.find(bowlingType);
    if (sectors == results.end()) return StrikeResult::bp_none;
    for (const Shot& sector : sectors->second) {
        // A sector includes its start and excludes its end: with sectors 30 to 60 and 60 to 90, an
        // angle of 60 belongs to the second. The first sector that fits decides, even when it has
        // no cell for this ball.
        if (shotAngle < sector.fromAngle || shotAngle >= sector.toAngle) continue;
        const Shot::Results& cells = isLoft ? sector.loft : sector.stroke;
        const auto cell = cells.find({length, timing});
        return cell == cells.end() ? StrikeResult::bp_none : cell->second;
    }
    return StrikeResult::bp_none;
}

void BattingConseqenceParcer::Initialize() {
    using namespace GameData;
    // The names below are indexed by difficulty less one, so a stored value out of range has to be
    // pulled back first.
    const int difficulty =
        std::clamp(Preferences::GetInt(PREFS_MATCH_DIFFICULTY, DIFF_MEDIUM), DIFF_EASY, DIFF_HARD);
    pugi::xml_document document;
    const bool loaded = LoadStoredXml(document, XML_FILE, Application::profileFolder / XML_FILE);
    const auto read = ConsequenceTable::Read(document, DIFFICULTY_NAMES[difficulty - 1]);
    // A document without the wanted mode still reads as an empty table, so a failed load must be
    // tested on its own.
    if (!loaded || !read) LogError("The shot-consequence table cannot be read");
    table = read.value_or(ConsequenceTable());
}

}  // namespace game
