/*
 * Turns a wanted number of runs into a shot: an angle, the play types the table offers there and a
 * strike result. GetGapAnglePlayTypes starts at the wanted runs and works down, looking for gaps
 * through ThroughGap and, for twos and ones, first aiming at deep fielders through DirectSearch; a
 * defensive choice ends the ladder. GetOut is a separate entry that aims at a fielder. Results
 * travel in the returned GapShot, whose success flag decides whether the next search runs. The
 * shared random source advances with each draw, so adding or reordering draws changes the later
 * ones.
 */
#include "game/match/play/fielding/gap_search.h"

#include <algorithm>

#include "base/log.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

using FieldType = FieldingProfile::FieldType;
using enum StrikeResult;

/// The sweep and defence sectors, open at both ends, that a gap shot must stay out of.
constexpr std::pair<float, float> RISKY_SECTORS[] = {
    {RISK_LEGSIDE_SWEEPANGLE_START, RISK_LEGSIDE_SWEEPANGLE_END},
    {RISK_OFFSIDE_SWEEPANGLE_START, RISK_OFFSIDE_SWEEPANGLE_END},
    {DEFENCE_ANGLE_1_START, DEFENCE_ANGLE_1_END},
    {DEFENCE_ANGLE_2_START, DEFENCE_ANGLE_2_END},
};

/// Where the search for each number of runs through a gap looks, the narrowest gap it takes, and the kind of
/// shot it plays.
struct GapWanted {
    // The key ThroughGap finds a row by. There is no row for 5.
    int runs;
    FieldType type;
    float minimumGap;
    GapShotType shotType;
};

// Only the six is lofted, and it looks at the outfield alone. Fours and threes take the gaps among
// all fielders, twos and ones those of the ring. The width needed falls from 60 for a six to 5 for
// a single.
constexpr GapWanted GAPS_WANTED[] = {
    {6, FieldType::OutField, MIN_PLAYABLE_GAP_6, GapShotType::Loft},
    {4, FieldType::All, MIN_PLAYABLE_GAP_4, GapShotType::Stroke},
    {3, FieldType::All, MIN_PLAYABLE_GAP_3, GapShotType::Stroke},
    {2, FieldType::InField, MIN_PLAYABLE_GAP_2, GapShotType::Stroke},
    {1, FieldType::InField, MIN_PLAYABLE_GAP_1, GapShotType::Stroke},
};

// Together the sectors cover all between 0 and 40 and between 315 and 360. The ends 40 and 315
// pass, while 359 is caught by the defence sector alone.
bool IsRisky(float angle) {
    return std::ranges::any_of(
        RISKY_SECTORS, [angle](auto sector) { return angle > sector.first && angle < sector.second; });
}

std::vector<PlayType> BothKinds(const std::optional<ShotProperty>& entry) {
    // No table entry gives an empty list, which the callers read as failure.
    if (!entry) return {};
    std::vector<PlayType> kinds;
    for (const PlayType kind : {entry->strokeType, entry->loftType}) {
        if (kind != PlayType::None) kinds.push_back(kind);
    }
    return kinds;
}

/// A loft search keeps the lofted kinds, any other the ground ones.
void Filter(std::vector<PlayType>& kinds, GapShotType shotType) {
    // A kind goes when its loftedness differs from the wanted one: a lofted kind in a Stroke
    // search compares true with false and is erased.
    std::erase_if(kinds, [&](PlayType kind) { return IsLoftDrive(kind) != (shotType == GapShotType::Loft); });
}

// The ends may come in either order. A lone fielder at 60 on the right can give the pair 45 and
// 15, which is drawn as 15 to 45.
float Between(base::RandomSource& random, float a, float b) {
    return random.Float(std::min(a, b), std::max(a, b));
}

}  // namespace

std::vector<FieldGap> FieldGap::Of(const std::vector<FieldingGapAngle>& gaps) {
    std::vector<FieldGap> out;
    for (const FieldingGapAngle& gap : gaps) out.push_back({gap, gap.fielder1, gap.fielder2});
    return out;
}

const RunsList& DefaultRunsList() {
    static const RunsList runs = {
        {1, {bp1_rolling, bp1_onebounce}},
        {2, {bp2_rolling}},
        {3, {bp3_rolling}},
        {4, {bp4_rolling, bp4_oneboune, bp4_twobounce}},
        {6, {bp6_flat, bp6_parabola, bp6_tower, bp6_longest}},
    };
    return runs;
}

const std::vector<StrikeResult>& DefaultOutResults() {
    static const std::vector<StrikeResult> results = {bpCatch_outfield, bpCatch_infield, bp_bowled};
    return results;
}

GapSide GapSideFor(Vec3 batsmanForward, Vec3 toPitch, Vec3 up) {
    // The sign of the triple product tells the side; a ball pitched dead straight gives zero and
    // counts as Right.
    return glm::dot(glm::cross(batsmanForward, toPitch), up) <= 0 ? GapSide::Right : GapSide::Left;
}

std::vector<float> FilterAngles(const FieldingProfile::AngleMap& angles) {
    std::vector<float> kept;
    for (const auto& [angle, place] : angles) {
        if (angle >= VULNERABLE_ANGLE_1 && angle <= VULNERABLE_ANGLE_2) kept.push_back(angle);
    }
    return kept;
}

StrikeResult GapSearch::RandomResults(std::span<const StrikeResult> results) const {
    // The list must not be empty, because the drawn index is used at once.
    return results[random.Int(0, static_cast<int>(results.size()))];
}

StrikeResult GapSearch::ResultsFor(int runsCount) const {
    // A count without a list makes at() throw; the default lists have none for 0 or 5.
    return RandomResults(runs.at(runsCount));
}

std::vector<FieldGap> GapSearch::Gaps(FieldType type, GapSide gapSide) const {
    return FieldGap::Of(profile.GetFieldingGapAngles(isLeftHand, type, gapSide, shots));
}

std::vector<PlayType> GapSearch::ShotsAt(float angle, BallLength length, GapShotType shotType) const {
    // The angle is mirrored only for the table lookup, 90 becoming 270 for a left-hander; callers
    // keep the unmirrored angle in the shot.
    std::vector<PlayType> kinds =
        BothKinds(GetShotsForAngles(shots, isLeftHand ? 360 - angle : angle, length));
    Filter(kinds, shotType);
    return kinds;
}

GapShot GapSearch::GetGapAnglePlayTypes(BallLength length, int influencedRuns) const {
    // Tested first, since -99 would otherwise fail each comparison below and end as an ordinary
    // defence.
    if (influencedRuns == -99) return DefendNick(length);
    const int a = influencedRuns;
    GapShot shot;
    // Each step runs only if those before it failed. A wish of 5 or more starts at the six, a wish
    // of 4 at the four, and 0 or less drops straight to the last line.
    if (a > 4) shot = CanPlay6(length);
    if (!shot.success && a > 3) shot = CanPlay4(length);
    if (!shot.success && a > 2) shot = CanPlay3(length);
    if (!shot.success && a > 1) {
        // The direct attempt overwrites the failed shot from above, and its own failure is
        // replaced by the gap search.
        if ((shot = CanPlay2Direct(length)).success) return shot;
        shot = CanPlay2(length);
    }
    if (!shot.success && a > 0) {
        if ((shot = CanPlay1Direct(length)).success) return shot;
        shot = CanPlay1(length);
    }
    if (shot.success) return shot;
    // One time in three the ring is played at, otherwise he defends. Neither is retried, so the
    // caller may still get a failure.
    return random.Int(0, 3) == 0 ? CanPlay0(length) : Defend(length);
}

GapShot GapSearch::GapSearchFor(BallLength length, FieldType type, float minimumGap,
                                GapShotType shotType) const {
    // The selected side is searched first and the other only if that fails; the second answer is
    // returned whatever it is.
    const GapShot selected = TryGapAnglePlayTypes(length, shotType, Gaps(type, side), side, minimumGap);
    if (selected.success) return selected;
    return TryGapAnglePlayTypes(length, shotType, Gaps(type, Other()), side, minimumGap);
}

GapShot GapSearch::ThroughGap(BallLength length, int runs) const {
    // The row is used without a check, so runs must be one of those in GAPS_WANTED.
    const GapWanted& wanted = *std::ranges::find(GAPS_WANTED, runs, &GapWanted::runs);
    GapShot shot = GapSearchFor(length, wanted.type, wanted.minimumGap, wanted.shotType);
    if (shot.success) shot.strikeResult = ResultThroughGap(runs);
    return shot;
}

/// A ring of more than five men keeps a four along the ground.
StrikeResult GapSearch::ResultThroughGap(int runs) const {
    constexpr int CROWDED_RING = 5;
    if (runs == 4 && profile.InFieldCount() > CROWDED_RING) return bp4_rolling;
    return ResultsFor(runs);
}

GapShot GapSearch::DirectSearch(BallLength length, FieldType type) const {
    GapShot shot;
    const FieldingProfile::AngleMap selected = profile.GetFieldingAngles(isLeftHand, type, side);
    const FieldingProfile::AngleMap alternate = profile.GetFieldingAngles(isLeftHand, type, Other());
    // The other side steps in when the selected one has no fielders, or when all of its angles are
    // filtered out. In the first case its angles have already been filtered, so a second pass
    // could add nothing.
    const bool selectedMissing = selected.empty();
    std::vector<float> angles = FilterAngles(selectedMissing ? alternate : selected);
    if (angles.empty() && !selectedMissing) angles = FilterAngles(alternate);
    if (angles.empty()) return shot;
    // Only this one angle is tried; if the table has no ground shot there the search fails, even
    // if another fielder's angle would have served.
    shot.shotAngle = angles[random.Int(0, static_cast<int>(angles.size()))];
    shot.playTypes = ShotsAt(shot.shotAngle, length, GapShotType::Stroke);
    shot.success = !shot.playTypes.empty();
    return shot;
}

GapShot GapSearch::CanPlay2Direct(BallLength length) const {
    GapShot shot = DirectSearch(length, FieldType::OutField);
    if (shot.success) shot.strikeResult = ResultsFor(2);
    return shot;
}

GapShot GapSearch::CanPlay1Direct(BallLength length) const {
    GapShot shot = DirectSearch(length, FieldType::OutField);
    // Fixed, not drawn from the runs list as the two is.
    if (shot.success) shot.strikeResult = bp1_rolling;
    return shot;
}

GapShot GapSearch::CanPlay0(BallLength length) const {
    GapShot shot = DirectSearch(length, FieldType::InField);
    // A result is written even on failure, so bp0_defense can come back with success still false.
    shot.strikeResult = shot.success ? ResultsFor(1) : bp0_defense;
    return shot;
}

/// Straight back down the pitch, read from the table as it stands for either hand.
GapShot GapSearch::DefenceShot(BallLength length, StrikeResult result) const {
    GapShot shot;
    shot.shotAngle = random.Float(DEFENCE_SHOT_START_ANGLE, DEFENCE_SHOT_END_ANGLE);
    // No filter is applied, so lofted kinds listed at this angle stay in.
    shot.playTypes = BothKinds(GetShotsForAngles(shots, shot.shotAngle, length));
    shot.success = !shot.playTypes.empty();
    if (!shot.success) {
        LogError("Error: Suitable playtypes is null");
        return shot;
    }
    shot.strikeResult = result;
    return shot;
}

GapShot GapSearch::Defend(BallLength length) const {
    return DefenceShot(length, bp0_defense);
}

GapShot GapSearch::DefendNick(BallLength length) const {
    return DefenceShot(length, bp_nick);
}

GapShot GapSearch::TryGapAnglePlayTypes(BallLength length, GapShotType shotType,
                                        std::span<const FieldGap> gaps, GapSide gapSide,
                                        float minimumGap) const {
    GapShot shot;
    // Three cases follow: gaps to choose from, no gaps at all, and a single gap that lacks a
    // fielder at one end or both. Only the first tests the gap's width.
    const bool bounded = gaps.size() > 1 || (gaps.size() == 1 && gaps[0].fielder1 && gaps[0].fielder2);
    if (bounded) {
        const int count = static_cast<int>(gaps.size());
        // A random start with wrap-around visits each gap at most once: with four gaps and a start
        // of 3 the order is 3, 0, 1, 2.
        const int start = random.Int(0, count);
        for (int step = 0; step < count && !shot.success; ++step) {
            const FieldGap& candidate = gaps[(start + step) % count];
            const FieldingGapAngle& gap = candidate.angle;
            if (gap.wide < minimumGap) continue;
            // Written before the table is asked, so a failed search still carries the last gap
            // that was wide enough.
            shot.gap = gap;
            // Mirroring swaps the ends to keep them ascending: 20 to 50 becomes 310 to 340.
            const float from = isLeftHand ? 360 - gap.toAngle : gap.fromAngle;
            const float to = isLeftHand ? 360 - gap.fromAngle : gap.toAngle;
            std::vector<PlayType> kinds = BothKinds(GetShotsForAngles(shots, from, to, length));
            Filter(kinds, shotType);
            if (kinds.empty()) continue;
            shot.playTypes = kinds;
            shot.shotAngle = gap.gapAngle;
            shot.success = true;
            // A wide gap is played anywhere well inside it that the table has a shot for.
            constexpr float HALF_WAY_GAP = 180;
            const float low = gap.gapAngle - RANDOM_GAP_SAFE_ANGLE,
                        high = gap.gapAngle + RANDOM_GAP_SAFE_ANGLE;
            // The window must not cross 0 or 360. A centre of 100 gives 55 to 145, while a centre
            // of 40 would begin at -5 and keeps the centre shot.
            if (gap.wide > HALF_WAY_GAP && low > 0 && high < 360) {
                const float a = random.Float(low, high);
                if (std::vector<PlayType> inside = ShotsAt(a, length, shotType); !inside.empty()) {
                    shot.shotAngle = a;
                    shot.playTypes = std::move(inside);
                    // The shot no longer goes through the gap's centre, so the gap is dropped. If
                    // the table has nothing at the drawn angle, the centre shot stands.
                    shot.gap.reset();
                }
            }
        }
    } else {
        shot.gap.reset();
        if (gaps.empty()) {
            // With no gaps the aim is within 45 degrees either way of 90 on the right or 270 on
            // the left.
            shot.shotAngle = gapSide == GapSide::Right ? random.Float(45, 135) : random.Float(225, 315);
        } else {
            const std::optional<FieldingPosition>& fielder =
                gaps[0].fielder1 ? gaps[0].fielder1 : gaps[0].fielder2;
            if (!fielder) return shot;
            const float f = FindAngle(world::STRIKER, fielder->position);
            const bool coin = random.Int(0, 2) == 0;
            const float margin = ONE_FIELDER_SAFE_ANGLE;
            std::pair<float, float> range;
            if (gapSide == GapSide::Right) {
                // The shot stays 45 degrees clear of the fielder where there is room. For one at
                // 100, a won coin gives 45 to 55 and a lost one 145 to 180; for one at 150, a lost
                // coin leaves only 150 to 180.
                range = coin && f > margin ? std::pair(45.f, f - margin)
                        : f + margin < 135 ? std::pair(f + margin, 135.f)
                        : f + margin < 180 ? std::pair(f + margin, 180.f)
                                           : std::pair(f, 180.f);
            } else {
                // For a fielder at 290 a won coin gives 225 to 245 and a lost one 180 to 245. At
                // 240 there is no room below, so either coin gives 285 to 315.
                range = coin && f - margin > 225 ? std::pair(225.f, f - margin)
                        : f + margin < 315       ? std::pair(f + margin, 315.f)
                        : f - margin > 180       ? std::pair(180.f, f - margin)
                                                 : std::pair(180.f, f);
            }
            shot.shotAngle = Between(random, range.first, range.second);
        }
        shot.playTypes = ShotsAt(shot.shotAngle, length, shotType);
        shot.success = !shot.playTypes.empty();
    }
    // Judged after the loop, so a risky angle fails the whole call and no further gap is tried
    // here.
    if (shot.success && IsRisky(shot.shotAngle)) shot.success = false;
    return shot;
}

/// He is given a way out: a catch in the deep, or in the ring where the deep is empty; a ball at the stumps
/// either misses the bat or bowls him.
GapShot GapSearch::GetOut(BallLength length, bool isStumpBall,
                          std::span<const StrikeResult> outResults) const {
    constexpr int MISS_IN_TEN = 5;
    GapShot shot;
    // Drawn even for a ball at the stumps, which then overrides it, so outResults must never be
    // empty.
    shot.strikeResult = RandomResults(outResults);
    if (isStumpBall) {
        shot.strikeResult = random.Int(0, 10) < MISS_IN_TEN ? bp_unconnected : bp_bowled;
    } else if (shot.strikeResult == bp_bowled) {
        // Only a ball at the stumps may bowl him, so that result becomes a catch.
        shot.strikeResult = bpCatch_outfield;
    }
    FieldingProfile::AngleMap selected = profile.GetFieldingAngles(isLeftHand, FieldType::OutField, side);
    FieldingProfile::AngleMap alternate = profile.GetFieldingAngles(isLeftHand, FieldType::OutField, Other());
    // One empty side of the deep is enough to take both sides from the ring instead.
    if (selected.empty() || alternate.empty()) {
        selected = profile.GetFieldingAngles(isLeftHand, FieldType::InField, side);
        alternate = profile.GetFieldingAngles(isLeftHand, FieldType::InField, Other());
    }
    std::vector<float> angles;
    // These angles skip FilterAngles, so a fielder behind the wicket can be picked. The strike
    // result is already set and stays even if no shot is found.
    for (const auto* map : {&selected, &alternate}) {
        for (const auto& [angle, place] : *map) angles.push_back(angle);
    }
    if (angles.empty()) return shot;
    shot.shotAngle = angles[random.Int(0, static_cast<int>(angles.size()))];
    shot.playTypes = ShotsAt(shot.shotAngle, length, GapShotType::Stroke);
    shot.success = !shot.playTypes.empty();
    return shot;
}

}  // namespace game
