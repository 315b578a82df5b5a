// The shot-consequence table: a result for each bowler, shot angle, length and timing, at the stored
// difficulty. It serves practice shots; a match decides its strikes by the rules in "shot_outcome.h".
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace pugi {
class xml_document;
}

namespace game {

class ConsequenceTable {
public:
    /// A sector of the field.
    struct Shot {
        using Results = std::map<std::pair<BallLength, ActionTime>, StrikeResult>;

        float fromAngle = 0;
        float toAngle = 0;
        Results stroke;
        Results loft;
    };

    /// None when the mode's part of the document is malformed.
    static std::optional<ConsequenceTable> Read(const pugi::xml_document& document,
                                                std::string_view modeType);

    /// `bp_none` for whatever the table does not hold.
    StrikeResult GetStrikeResult(BowlingType bowlingType, float shotAngle, bool isLoft, BallLength length,
                                 ActionTime timing) const;

private:
    std::map<BowlingType, std::vector<Shot>> results;
};

class BattingConseqenceParcer final : public Component {
public:
    static constexpr const char* XML_FILE = "batting_conseq_kvr2_v170a";

    // The bowling types, in the order of `BowlingType`.
    static constexpr const char* BOWLING_RIGHT_ARM_FAST = "right_arm_fast";
    static constexpr const char* BOWLING_RIGHT_ARM_MEDIUM_FAST = "right_arm_medfast";
    static constexpr const char* BOWLING_LEFT_ARM_FAST = "left_arm_fast";
    static constexpr const char* BOWLING_LEFT_ARM_MEDIUM_FAST = "left_arm_medfast";
    static constexpr const char* BOWLING_RIGHT_ARM_OFF_SPIN = "right_arm_offspin";
    static constexpr const char* BOWLING_RIGHT_ARM_LEG_SPIN = "right_arm_legspin";
    static constexpr const char* BOWLING_LEFT_ARM_OFF_SPIN = "left_arm_offspin";
    static constexpr const char* BOWLING_LEFT_ARM_LEG_SPIN = "left_arm_legspin";

    // The lengths from `Yorker` on; an unknown length has no text.
    static constexpr const char* BALL_YORKER = "ball_yorker";
    static constexpr const char* BALL_FULL = "ball_full";
    static constexpr const char* BALL_GOOD = "ball_good";
    static constexpr const char* BALL_SHORT = "ball_short";
    static constexpr const char* BALL_VERYSHORT = "ball_veryshort";

    // The timings from `Early` to `Late`; the others have no text.
    static constexpr const char* TIME_EARLY = "early";
    static constexpr const char* TIME_GOOD = "good";
    static constexpr const char* TIME_PERFECT = "perfect";
    static constexpr const char* TIME_LATE = "late";

    // The results, in the order of `StrikeResult`.
    static constexpr const char* RESULT_NONE = "bp_none";
    static constexpr const char* RESULT_ESCAPE = "bp_escape";
    static constexpr const char* RESULT_HURT = "bp_bodyhit";
    static constexpr const char* RESULT_UNCONNECTED = "bp_unconnected";
    static constexpr const char* RESULT_BOWLED = "bp_bowled";
    static constexpr const char* RESULT_NICK = "bp_nick";
    static constexpr const char* RESULT_CLOSE = "bp_close";
    static constexpr const char* RESULT_DEFENCE_0 = "bp0_defense";
    static constexpr const char* RESULT_1_ROLLING = "bp1_rolling";
    static constexpr const char* RESULT_1_ONEBOUNCE = "bp1_onebounce";
    static constexpr const char* RESULT_2_ROLLING = "bp2_rolling";
    static constexpr const char* RESULT_4_ROLLING = "bp4_rolling";
    static constexpr const char* RESULT_4_ONEBOUNCE = "bp4_oneboune";
    static constexpr const char* RESULT_4_TWOBOUNCE = "bp4_twobounce";
    static constexpr const char* RESULT_6_FLAT = "bp6_flat";
    static constexpr const char* RESULT_6_PARABOLA = "bp6_parabola";
    static constexpr const char* RESULT_6_TOWER = "bp6_tower";
    static constexpr const char* RESULT_6_LONGEST = "bp6_longest";
    static constexpr const char* RESULT_CATCH_INFIELD = "bpCatch_infield";
    static constexpr const char* RESULT_CATCH_OUTFIELD = "bpCatch_outfield";
    static constexpr const char* RESULT_CATCH_KEEPER = "bpCatch_keeper";
    static constexpr const char* RESULT_CATCH_SLIP = "bpCatch_slip";
    static constexpr const char* RESULT_CATCH_BOWLER = "bpCatch_bowler";
    static constexpr const char* RESULT_ROLLING_0 = "bp0_rolling";
    static constexpr const char* RESULT_ONEBOUNCE_0 = "bp0_onebounce";
    static constexpr const char* RESULT_3_ROLLING = "bp3_rolling";
    static constexpr const char* RESULT_3_LOFT = "bp3_loft";
    static constexpr const char* RESULT_2_LOFT = "bp2_loft";
    static constexpr const char* RESULT_1_LOFT = "bp1_loft";
    static constexpr const char* RESULT_LOFT_0 = "bp0_loft";

    /// The match scene's initializer calls it as the scene starts.
    void Initialize();
    const ConsequenceTable& Table() const { return table; }

private:
    ConsequenceTable table;
};

}  // namespace game
