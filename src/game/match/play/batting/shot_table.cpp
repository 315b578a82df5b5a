/*
 * Builds the table of shots once and answers questions about it. A lookup walks the rows in order
 * until one holds the angle, then picks the entry for the ball's length. The rows come from
 * GetShotsList, but the lookups take the table as an argument and keep no state of their own. The
 * functions at the end work without the table: they choose a defence, the angles to aim between,
 * and whether a hook is forced.
 */
#include "game/match/play/batting/shot_table.h"

#include <algorithm>

namespace game {
namespace {

using enum PlayType;

struct Pair {
    PlayType stroke;
    PlayType loft;
};

// The place of a pair in the call decides which length it answers. All five have the same type, so
// two swapped pairs would still compile and quietly give the wrong shots.
Shot Row(float from, float to, Pair yorker, Pair full, Pair good, Pair shortBall, Pair veryShort) {
    return {from,
            to,
            {{BallLength::Yorker, yorker.stroke, yorker.loft},
             {BallLength::Full, full.stroke, full.loft},
             {BallLength::Good, good.stroke, good.loft},
             {BallLength::Short, shortBall.stroke, shortBall.loft},
             {BallLength::VeryShort, veryShort.stroke, veryShort.loft}}};
}

// Good length counts as front foot here, the same split that DefenceAgainst makes.
Shot Block(float from, float to) {
    constexpr Pair FORWARD{Stroke_FrontFootDefence, Loft_FrontFootDefence};
    constexpr Pair BACK{Stroke_BackFootDefence, Loft_BackFootDefence};
    return Row(from, to, FORWARD, FORWARD, FORWARD, BACK, BACK);
}

// An empty result lets the caller go on to later rows instead of giving up at the first row that
// fits the angle.
std::optional<ShotProperty> EntryFor(const Shot& row, BallLength length) {
    const auto entry = std::ranges::find(row.shotProperties, length, &ShotProperty::ballLength);
    if (entry == row.shotProperties.end()) return std::nullopt;
    return *entry;
}

/// A ball this far from the middle stump is played squarer and finer.
constexpr float WIDE_LINE = 9;

}  // namespace

// The rows meet without gaps from 0 to 361, and a new row must keep that up, since an angle
// between rows finds no shot. The table is built on the first call and lives until the program
// ends, so the returned span stays valid.
std::span<const Shot> GetShotsList() {
    // clang-format off
    static const std::vector<Shot> shotsList = {
        // Each row gives the stroke and the loft for a yorker, a full, a good, a short and a very short ball.
        Block(0, 11),
        Row(11, 50,  // fine leg
            {Stroke_LegGlance, Loft_Scoop}, {Stroke_LegGlance, Loft_Scoop},
            {Stroke_LegGlance, Loft_UnorthodoxFineLeg},
            {Stroke_UpperPullShot, Loft_HookShot}, {Stroke_UpperPullShot, Loft_HookShot}),
        Row(50, 90,  // square leg
            {Stroke_SweepShot, Loft_SweepShot}, {Stroke_SweepShot, Loft_LoftedSweepShot},
            {Stroke_LegSideFlick, Loft_SquareSlog},
            {Stroke_LowerPullShot, Loft_HookShot}, {Stroke_UpperPullShot, Loft_HookShot}),
        Row(90, 125,  // mid-wicket
            {Stroke_LegSideFlick, Loft_HelicopterShot}, {Stroke_MidWicketPush, Loft_OnSideSlog},
            {Stroke_MidWicketPush, Loft_OnSideSlog},
            {Stroke_LowerPullShot, Loft_LoftedPullShot}, {Stroke_UpperPullShot, Loft_LoftedPullShot}),
        Row(125, 165,  // long on
            {Stroke_OnDrive, Loft_HelicopterShot}, {Stroke_OnDrive, Loft_LoftedOnDrive},
            {Stroke_OnDrive, Loft_DownTheTrackOn},
            {Stroke_BackFootFrontPush, Loft_LoftedPullShot}, {Stroke_UpperPullShot, Loft_LoftedPullShot}),
        Row(165, 195,  // straight
            {Stroke_StraightDrive, Loft_LoftedStraightDrive}, {Stroke_StraightDrive, Loft_LoftedStraightDrive},
            {Stroke_StraightDrive, Loft_DownTheTrackStraight},
            {Stroke_BackFootStraightDrive, Loft_UnorthodoxLongOn},
            {Stroke_BackFootStraightDrive, Loft_UnorthodoxLongOn}),
        Row(195, 220,  // long off
            {Stroke_OffDrive, Loft_GolfShotOffSide}, {Stroke_OffDrive, Loft_LoftedOffDrive},
            {Stroke_OffDrive, Loft_DownTheTrackOff},
            {Stroke_BackFootStraightDrive, Loft_LoftedUpperCoverDrive},
            {Stroke_BackFootStraightDrive, Loft_LoftedUpperCoverDrive}),
        Row(220, 265,  // the covers
            {Stroke_CoverDrive, Loft_LoftedLowerCoverDrive}, {Stroke_CoverDrive, Loft_LoftedLowerCoverDrive},
            {Stroke_CoverDrive, Loft_LoftedUpperCoverDrive},
            {Stroke_WideSquareCut, Loft_LoftedSquareCut}, {Stroke_WideSquareCut, Loft_LoftedSquareCut}),
        Row(265, 300,  // point
            {Stroke_SquareDrive, Loft_LoftedLowerCoverDrive}, {Stroke_SquareDrive, Loft_LoftedLowerCoverDrive},
            {Stroke_SquareCut, Loft_LoftedSquareCut},
            {Stroke_SquareCut, Loft_LoftedSquareCut}, {Stroke_UpperCut, Loft_UpperCut}),
        Row(300, 350,  // third man
            {Stroke_ReverseSweep, Loft_ReverseSweep}, {Stroke_ReverseSweep, Loft_ReverseSweep},
            {Stroke_LateCut, Loft_LateCut},
            {Stroke_LateCut, Loft_UpperCut}, {Stroke_UpperCut, Loft_LoftedThirdManGlance}),
        // A left-hander's angle 0 reads as 360.
        Block(350, 361),
    };
    // clang-format on
    return shotsList;
}

PlayType FindPlayType(std::span<const Shot> table, float angle, BallLength length, bool isLoft,
                      bool isLeftHand) {
    // Mirrors the aim into right-hander's terms: a left-hander's 270 becomes 90 and reads the
    // mid-wicket row.
    if (isLeftHand) angle = 360 - angle;
    for (const Shot& row : table) {
        // With the upper end left out, neighbouring rows don't compete: 50 belongs to the square
        // leg row, not to fine leg.
        if (angle < row.fromAngle || angle >= row.toAngle) continue;
        if (const auto entry = EntryFor(row, length)) return isLoft ? entry->loftType : entry->strokeType;
    }
    return None;
}

// As both ends count, a shared border goes to the earlier row: 50 gives the fine leg shots here,
// while FindPlayType gives square leg. The angle is not mirrored, so a left-hander's has to be
// turned round before the call.
std::optional<ShotProperty> GetShotsForAngles(std::span<const Shot> table, float angle, BallLength length) {
    for (const Shot& row : table) {
        if (angle < row.fromAngle || angle > row.toAngle) continue;
        if (const auto entry = EntryFor(row, length)) return entry;
    }
    return std::nullopt;
}

std::optional<ShotProperty> GetShotsForAngles(std::span<const Shot> table, float fromAngle, float toAngle,
                                              BallLength length) {
    for (const Shot& row : table) {
        // Exact comparison of floats works as long as the caller passes the row's own bounds, such
        // as 11 and 50, not computed ones.
        if (row.fromAngle != fromAngle || row.toAngle != toAngle) continue;
        if (const auto entry = EntryFor(row, length)) return entry;
    }
    return std::nullopt;
}

// Leans on the order of the PlayType enumerators: the named exceptions are answered first, and the
// rest by whether they stand at or after Stroke_LoftedSquareCut. Moving or inserting an enumerator
// can change the answer.
bool IsLoftDrive(PlayType playType) {
    switch (playType) {
        case Loft_FrontFootDefence:
        case Loft_BackFootDefence:
        case Loft_DownTheTrackFrontFootDefence:
        case Stroke_LegSideFlick:
        case Stroke_SlipEdge: return false;
        default: return playType >= Stroke_LoftedSquareCut;
    }
}

PlayType DefenceAgainst(BallLength length) {
    const bool isShort = length == BallLength::Short || length == BallLength::VeryShort;
    return isShort ? Stroke_BackFootDefence : Stroke_FrontFootDefence;
}

// The ranges stay between 16 and 349 degrees, clear of the defence rows at both ends of the table.
// A yorker at x = 0 played to the left gives 90 to 179; at x = 12 it gives 16 to 99.
AngleRange ShotAngles(ShotSide side, BallLength length, float lineX) {
    const bool isBackOfALength = length == BallLength::Good || length == BallLength::Short;
    const bool isPitchedUp = length == BallLength::Yorker || length == BallLength::Full;
    if (side == ShotSide::Right) {
        // A length in neither group, such as VeryShort, gets the broad range whatever its line.
        if (!isBackOfALength && !isPitchedUp) return {180, 350};
        // Wide means strictly beyond 9, so a ball at exactly -9 still gets the narrower choice by
        // length.
        if (lineX < -WIDE_LINE) return {240, 330};
        return isPitchedUp ? AngleRange{180, 240} : AngleRange{240, 320};
    }
    if (isBackOfALength) return {50, 125};
    if (!isPitchedUp) return {16, 180};
    return lineX > WIDE_LINE ? AngleRange{16, 100} : AngleRange{90, 180};
}

// A count of 1 forces nothing; from 2 on, a very short ball does, and from a spinner a good length
// one too.
bool MustHook(int bouncersThisOver, BallLength length, bool isSpin) {
    return bouncersThisOver > 1 &&
           (length == BallLength::VeryShort || (isSpin && length == BallLength::Good));
}

}  // namespace game
