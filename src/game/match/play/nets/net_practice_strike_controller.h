// What a struck ball does in the nets: the shot-consequence table's result, and one of that result's paths
// from the bat.
#pragma once

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/core/path_chooser.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class BattingConseqenceParcer;

/// The paths that show each result the table can give in the nets, drawn from `holders`, which must outlive
/// them.
std::vector<ResultTarget> NetPracticeResultTargets(std::vector<ShotDestinationHolder>& holders,
                                                   std::vector<BallPath>& ownPaths);

class NetPracticeStrikeController final : public Component {
public:
    explicit NetPracticeStrikeController(Ref<BattingConseqenceParcer> table)
        : battingConsequenceParcer(table) {}

    bool printConsequence = true;
    std::vector<ResultTarget> resultTargets;

    void Ready();
    StrikeResult HandleBall(Ball& ball, Vec3 strikePosition, float shotAngle, BowlingType bowlingType,
                            BallLength ballLength, PlayType playType, bool isLoftDrive,
                            ActionTime actionTime);
    BallPath* GetTarget(StrikeResult result) const;
    void ThrowBall(Ball& ball, Vec3 strikePosition, float shotAngle, BallPath& target);

private:
    void OnStart() override;

    const NetPracticeScene& scene = CurrentNets();
    Ref<BattingConseqenceParcer> battingConsequenceParcer;
    std::vector<ShotDestinationHolder> holders;
    std::vector<BallPath> ownPaths;
    Quat initialOriginRotation{1, 0, 0, 0};
    std::string lastConsequence;
};

}  // namespace game
