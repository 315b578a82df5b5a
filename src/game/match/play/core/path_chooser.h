// Finds the authored path that shows a strike's result in the direction it was hit.
// It is made for one choice and knows the field only through the questions in `FieldSurvey`.
#pragma once

#include "game/match/play/core/shot_paths.h"

#include <functional>
#include <span>

namespace game {

/// Runs classes below zero are catches.
inline constexpr int CATCH_BY_FIELDER = -1;
inline constexpr int CATCH_BY_BOWLER = -2;
inline constexpr int CATCH_BY_KEEPER = -3;
inline constexpr int CATCH_AT_SLIP = -4;

/// What the computer batsman's searches need to know about the fielding side.
struct FieldSurvey {
    std::function<bool(float angle)> isInfielderInAngle;
    std::function<bool(float angle)> isOutfielderInAngle;
    int outfielders = 0;
    BowlingSide bowlingSide = BowlingSide::Left;
    /// A no-ball or a free hit.
    bool cannotBeCaught = false;
};

struct PathChoice {
    BallPath* path = nullptr;
    /// The angle of the holder the path came from.
    float angle = 0;
    int outcome = 0;
};

/// The straight sector behind the batsman, in which every shot is a defence.
bool IsDefenseSwipe(float angle);

/// The direction from `from` to `to` along the ground, measured like a shot angle: 0 towards +z, 90 towards
/// +x, 270 towards -x.
float Angle360(Vec3 from, Vec3 to);

/// The angle of the list that lies nearest the shot, each compared by its whole degrees; the first of equals.
/// The list must not be empty.
float NearestDestinationAngle(std::span<const float> angles, float shotAngle);

/// The paths that show one result, wherever they go.
struct ResultTarget {
    StrikeResult result;
    std::vector<BallPath*> targets;
};

/// One of the paths of the first entry for `result`, drawn at random; null when no entry has it.
BallPath* GetTarget(StrikeResult result, std::span<const ResultTarget> resultTargets);

class PathChooser {
public:
    /// `outcome` is the runs class that a result without one of its own keeps.
    PathChooser(std::span<ShotDestinationHolder> holders, float shotAngle, bool isLoft, int outcome);

    PathChoice KVRLive_GetBallPathForAngle(StrikeResult result);
    PathChoice GetAIBallPathForAngle(StrikeResult result, const FieldSurvey& survey);
    /// The computer batsman's second choice, which pays less heed to the field.
    PathChoice GetBallPathForAngle(StrikeResult result, const FieldSurvey& survey);

private:
    using Type = BallPath::BallpathType;
    using Behaviour = BallPath::Ballpathbehaviour;
    using Destination = BallPath::BallpathDestination;
    using Pickup = BallPath::PickupAnimType;

    struct Label {
        Type type;
        Behaviour behaviour;
        Destination destination;

        bool Fits(const BallPath& path) const;
    };

    // Each search stores what it finds and answers whether it found anything, so `||` reads as "failing
    // that".
    bool Search(const std::function<bool(float holderAngle, const BallPath& path)>& passes);
    bool GetOutcomeBallPathWithBallBehaviour(Label label);
    bool GetOutcomeBallPath(Label label);
    bool GetOutcomeBallPathWithFielders(Label label);
    bool GetOutcomeBallPathWithPickingType(Label label, Pickup pickup);
    bool GetOutcomeBallPathWithStuntType(Label label, StuntType stunt);
    /// Only at the holder at exactly `targetAngle`.
    bool GetOutcomeBallPathWithStuntTypeAngle(Label label, StuntType stunt, float targetAngle);
    bool GetOutcomeBallPathInGaps(Label label);
    bool IsFielderIn(float holderAngle, Destination destination, float window) const;

    bool Defence();
    bool Six(Behaviour behaviour);
    bool LoftedFourInGap();
    bool BowlersCatch();
    bool FieldersCatch();
    /// Sixes, catches and the straight sector, on which the two computer choosers agree.
    bool ChooseCommon();

    std::vector<ShotDestinationHolder*> nearestFirst;
    const FieldSurvey* field = nullptr;
    float angle;
    bool isLoft;
    PathChoice choice;
};

}  // namespace game
