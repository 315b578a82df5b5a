// The shot-consequence table: a result for each bowler, shot angle, length and timing, at the stored
// difficulty. It serves practice shots; a match decides its strikes by the rules in "shot_outcome.h".
#pragma once

#include "engine/scene/component.h"
#include "game/fwd.h"
#include "game/match/match_types.h"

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

    void Initialize();
    const ConsequenceTable& Table() const { return table; }

private:
    void OnStart() override { Initialize(); }

    ConsequenceTable table;
};

}  // namespace game
