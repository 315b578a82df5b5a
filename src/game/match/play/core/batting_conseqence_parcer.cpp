/*
 * Reads the shot-consequence table from XML and answers what a shot leads to. Initialize picks the
 * mode by the stored difficulty, and Read builds, for each bowling type, a list of angle sectors
 * holding results by ball length and timing. GetStrikeResult then looks a shot up by bowler,
 * angle, loft, length and timing, in that order. Unknown names are passed over while reading,
 * whereas duplicates and missing elements reject the whole table.
 */
#include "game/match/play/core/batting_conseqence_parcer.h"

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "game/records/data/game_data.h"
#include "game/records/data/stored_xml.h"

namespace game {
namespace {

using Names = std::span<const std::string_view>;

using P = BattingConseqenceParcer;

// Each list is in the order of its enumeration. The table holds no text for the empty ones.
constexpr std::string_view BOWLING_NAMES[] = {P::BOWLING_RIGHT_ARM_FAST,     P::BOWLING_RIGHT_ARM_MEDIUM_FAST,
                                              P::BOWLING_LEFT_ARM_FAST,      P::BOWLING_LEFT_ARM_MEDIUM_FAST,
                                              P::BOWLING_RIGHT_ARM_OFF_SPIN, P::BOWLING_RIGHT_ARM_LEG_SPIN,
                                              P::BOWLING_LEFT_ARM_OFF_SPIN,  P::BOWLING_LEFT_ARM_LEG_SPIN};
constexpr std::string_view LENGTH_NAMES[] = {"",           P::BALL_YORKER, P::BALL_FULL,
                                             P::BALL_GOOD, P::BALL_SHORT,  P::BALL_VERYSHORT};
constexpr std::string_view TIMING_NAMES[] = {"", P::TIME_EARLY, P::TIME_GOOD, P::TIME_PERFECT, P::TIME_LATE};
constexpr std::string_view RESULT_NAMES[] = {
    P::RESULT_NONE,         P::RESULT_ESCAPE,      P::RESULT_HURT,          P::RESULT_UNCONNECTED,
    P::RESULT_BOWLED,       P::RESULT_NICK,        P::RESULT_CLOSE,         P::RESULT_DEFENCE_0,
    P::RESULT_1_ROLLING,    P::RESULT_1_ONEBOUNCE, P::RESULT_2_ROLLING,     P::RESULT_4_ROLLING,
    P::RESULT_4_ONEBOUNCE,  P::RESULT_4_TWOBOUNCE, P::RESULT_6_FLAT,        P::RESULT_6_PARABOLA,
    P::RESULT_6_TOWER,      P::RESULT_6_LONGEST,   P::RESULT_CATCH_INFIELD, P::RESULT_CATCH_OUTFIELD,
    P::RESULT_CATCH_KEEPER, P::RESULT_CATCH_SLIP,  P::RESULT_CATCH_BOWLER,  P::RESULT_ROLLING_0,
    P::RESULT_ONEBOUNCE_0,  P::RESULT_3_ROLLING,   P::RESULT_3_LOFT,        P::RESULT_2_LOFT,
    P::RESULT_1_LOFT,       P::RESULT_LOFT_0};

template <class Enum>
std::optional<Enum> Named(Names names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An empty name would match the blank entry at the head of some lists and pass for a real
    // value, so it is refused.
    if (name.empty() || found == names.end()) return std::nullopt;
    // The place in the list is the enumerator's value: BALL_GOOD stands at index 3 and becomes
    // BallLength 3. A name inserted in a list but not in its enumeration shifts every later one.
    return static_cast<Enum>(found - names.begin());
}

/// Every way of not hitting the ball reads as a plain miss.
StrikeResult ReadResult(std::string_view text) {
    // Text that is not in the list reads as bp_none, not as a miss.
    const StrikeResult result = Named<StrikeResult>(RESULT_NAMES, text).value_or(StrikeResult::bp_none);
    return IsPlayed(result) || result == StrikeResult::bp_none ? result : StrikeResult::bp_unconnected;
}

bool ReadResults(pugi::xml_node element, ConsequenceTable::Shot::Results& results) {
    for (pugi::xml_node row : element) {
        const auto length = Named<BallLength>(LENGTH_NAMES, row.name());
        for (pugi::xml_node cell : row) {
            const auto timing = Named<ActionTime>(TIMING_NAMES, cell.name());
            // A row or cell with an unknown name is skipped before anything is stored. A second
            // cell for the same length and timing fails the read, because emplace does not
            // overwrite.
            if (length && timing &&
                !results.emplace(std::pair(*length, *timing), ReadResult(cell.child_value())).second)
                return false;
        }
    }
    // A missing element converts to false, so a shot without it is refused, while an element that
    // is present but empty passes with no results.
    return element;
}

std::optional<std::vector<ConsequenceTable::Shot>> ReadSectors(pugi::xml_node group) {
    std::vector<ConsequenceTable::Shot> sectors;
    for (pugi::xml_node shot : group.children("shot")) {
        const auto from = ParseFloat(shot.child_value("swipe_from_angle"));
        const auto to = ParseFloat(shot.child_value("swipe_to_angle"));
        // One unreadable angle discards the whole group, and Read then gives up the table.
        if (!from || !to) return std::nullopt;
        auto& sector = sectors.emplace_back(ConsequenceTable::Shot{*from, *to});
        if (!ReadResults(shot.child("stroke"), sector.stroke) ||
            !ReadResults(shot.child("loft"), sector.loft))
            return std::nullopt;
    }
    // The sectors stay in document order, which matters where they overlap, since the lookup takes
    // the first that fits.
    return sectors;
}

}  // namespace

std::optional<ConsequenceTable> ConsequenceTable::Read(const pugi::xml_document& document,
                                                       std::string_view modeType) {
    ConsequenceTable table;
    for (pugi::xml_node mode : document.child("conseq").children("modes")) {
        // If no mode has this type, the outcome is an empty table and not a failure.
        if (mode.attribute("type").value() != modeType) continue;
        for (pugi::xml_node group : mode) {
            const auto sectors = ReadSectors(group);
            if (!sectors || !group.child("bowling_types")) return std::nullopt;
            for (pugi::xml_node bowler : group.child("bowling_types")) {
                const auto type = Named<BowlingType>(BOWLING_NAMES, bowler.child_value());
                // Each bowling type gets its own copy of the group's sectors. A type named twice
                // within the mode, even in different groups, rejects the table.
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
        // The start belongs to the sector and the end does not: with sectors 0 to 30 and 30 to 60,
        // an angle of 30 falls in the second. Angles are not wrapped, so the start must lie below
        // the end.
        if (shotAngle < sector.fromAngle || shotAngle >= sector.toAngle) continue;
        const Shot::Results& cells = isLoft ? sector.loft : sector.stroke;
        const auto cell = cells.find({length, timing});
        // The first matching sector decides. If it has no cell for this length and timing, later
        // sectors are not tried.
        return cell == cells.end() ? StrikeResult::bp_none : cell->second;
    }
    return StrikeResult::bp_none;
}

void BattingConseqenceParcer::Initialize() {
    using namespace GameData;
    // The clamp keeps an out-of-range preference from indexing past the names, which are counted
    // from 0 while difficulty is counted one higher.
    const int difficulty =
        std::clamp(Preferences::GetInt(PREFS_MATCH_DIFFICULTY, DIFF_MEDIUM), DIFF_EASY, DIFF_HARD);
    pugi::xml_document document;
    const bool loaded = LoadStoredXml(document, XML_FILE, Application::profileFolder / XML_FILE);
    const auto read = ConsequenceTable::Read(document, DIFFICULTY_NAMES[difficulty - 1]);
    // An empty document reads as an empty table, so a failed load has to be tested separately.
    if (!loaded || !read) LogError("The shot-consequence table cannot be read");
    // The old table is replaced even when reading fails; GetStrikeResult then answers bp_none to
    // every shot.
    table = read.value_or(ConsequenceTable());
}

}  // namespace game
