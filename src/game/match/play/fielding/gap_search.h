// The computer batsman's search of the field: for the runs he wants, a gap between fielders wide enough for
// them, or a fielder to hit past, and the shots of the table that go there. Each search is a plain function
// of the field setting, the shot table, his hand, the side of the field he looks at and a random source.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/random.h"
#include "engine/math.h"
#include "game/match/play/batting/shot_table.h"
#include "game/match/play/fielding/fielding_profile.h"
#include "game/records/fwd.h"

namespace game {

/// Whether the search wants a lofted or a ground shot.
enum class GapShotType { Loft, Stroke, Defence };

/// A gap between two places, either of which may be missing at the end of a side.
struct FieldGap {
    FieldingGapAngle angle;
    std::optional<FieldingPosition> fielder1;
    std::optional<FieldingPosition> fielder2;

    static std::vector<FieldGap> Of(const std::vector<FieldingGapAngle>& gaps);
};

/// What a search found. A failure keeps what it had written so far.
struct GapShot {
    bool success = false;
    float shotAngle = 0;
    std::optional<FieldingGapAngle> gap;
    std::vector<PlayType> playTypes;
    StrikeResult strikeResult = StrikeResult::bp_none;
};

/// The results that each number of runs may be shown by.
using RunsList = std::map<int, std::vector<StrikeResult>>;
const RunsList& DefaultRunsList();
const std::vector<StrikeResult>& DefaultOutResults();

inline constexpr float DEFENCE_ANGLE_1_START = 347.5f;
inline constexpr float DEFENCE_ANGLE_1_END = 360;
inline constexpr float DEFENCE_ANGLE_2_START = 0;
inline constexpr float DEFENCE_ANGLE_2_END = 12.5f;
inline constexpr float DEFENCE_SHOT_START_ANGLE = 0.1f;
inline constexpr float DEFENCE_SHOT_END_ANGLE = 12.5f;
inline constexpr float RISK_OFFSIDE_SWEEPANGLE_START = 315;
inline constexpr float RISK_OFFSIDE_SWEEPANGLE_END = 359;
inline constexpr float RISK_LEGSIDE_SWEEPANGLE_START = 0;
inline constexpr float RISK_LEGSIDE_SWEEPANGLE_END = 40;
inline constexpr float VULNERABLE_ANGLE_1 = 45;
inline constexpr float VULNERABLE_ANGLE_2 = 315;
inline constexpr float NO_FIELDER_SAFE_ANGLE = 45;
inline constexpr float ONE_FIELDER_SAFE_ANGLE = 45;
inline constexpr float RANDOM_GAP_SAFE_ANGLE = 45;
inline constexpr float MIN_PLAYABLE_GAP_1 = 5;
inline constexpr float MIN_PLAYABLE_GAP_2 = 10;
inline constexpr float MIN_PLAYABLE_GAP_3 = 20;
inline constexpr float MIN_PLAYABLE_GAP_4 = 30;
inline constexpr float MIN_PLAYABLE_GAP_6 = 60;

/// The side of the field the ball's pitch lies on, as the batsman sees it.
GapSide GapSideFor(Vec3 batsmanForward, Vec3 toPitch, Vec3 up);

/// The angles from 45 to 315, both included: the direct shots never aim behind the wicket.
std::vector<float> FilterAngles(const FieldingProfile::AngleMap& angles);

struct GapSearch {
    const FieldingProfile& profile;
    std::span<const Shot> shots;
    bool isLeftHand = false;
    /// The side of the field the selected lists are taken from.
    GapSide side = GapSide::Right;
    base::RandomSource& random;
    const RunsList& runs = DefaultRunsList();

    /// `influencedRuns` is the runs wanted after the batting side's influence; -99 asks for an edge.
    GapShot GetGapAnglePlayTypes(BallLength length, int influencedRuns) const;

    GapShot CanPlay6(BallLength length) const { return ThroughGap(length, 6); }
    GapShot CanPlay4(BallLength length) const { return ThroughGap(length, 4); }
    GapShot CanPlay3(BallLength length) const { return ThroughGap(length, 3); }
    GapShot CanPlay2Direct(BallLength length) const;
    GapShot CanPlay2(BallLength length) const { return ThroughGap(length, 2); }
    GapShot CanPlay1Direct(BallLength length) const;
    GapShot CanPlay1(BallLength length) const { return ThroughGap(length, 1); }
    /// Reports results for a single, though it plays at the ring.
    GapShot CanPlay0(BallLength length) const;
    GapShot Defend(BallLength length) const;
    GapShot DefendNick(BallLength length) const;

    GapShot TryGapAnglePlayTypes(BallLength length, GapShotType shotType, std::span<const FieldGap> gaps,
                                 GapSide gapSide, float minimumGap) const;

    /// A shot meant to get him out, at one of the fielders: none when there is no such shot.
    GapShot GetOut(BallLength length, bool isStumpBall, std::span<const StrikeResult> outResults) const;

    StrikeResult RandomResults(std::span<const StrikeResult> results) const;

private:
    GapSide Other() const { return side == GapSide::Left ? GapSide::Right : GapSide::Left; }
    std::vector<FieldGap> Gaps(FieldingProfile::FieldType type, GapSide gapSide) const;
    GapShot GapSearchFor(BallLength length, FieldingProfile::FieldType type, float minimumGap,
                         GapShotType shotType) const;
    /// The search of the gaps for that many runs, and the result it shows them by.
    GapShot ThroughGap(BallLength length, int runs) const;
    StrikeResult ResultThroughGap(int runs) const;
    GapShot DirectSearch(BallLength length, FieldingProfile::FieldType type) const;
    GapShot DefenceShot(BallLength length, StrikeResult result) const;
    StrikeResult ResultsFor(int runsCount) const;
    /// The table's kinds at an angle, mirrored for a left-hander, less those the filter drops.
    std::vector<PlayType> ShotsAt(float angle, BallLength length, GapShotType shotType) const;
};

}  // namespace game
