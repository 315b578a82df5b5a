// The words the batting side shares with the rest of the match: who controls the pair, how the
// striker moves and which shot he plays.
#pragma once

#include "game/match/match_types.h"

namespace game {

/// How the pair at the wicket is controlled.
enum class BattingMode { StrikerOnly, Partnership, AIPartner };

/// How a dismissed batsman walks off.
enum class BatsmanMood { Shame, Frustrated, Proud };

/// A step of a swipe, or of the striker shuffling in his crease.
enum class SwipeTouch { Begin, End, Up, Down, Right, Left };

/// The shots. Whether one counts as lofted is the shot table's business, not the prefix's.
enum class PlayType {
    None,
    Stroke_FrontFootDefence,
    Stroke_BackFootDefence,
    Stroke_BackFootFrontPush,
    Stroke_LegGlance,
    Stroke_LateCut,
    Stroke_SquareCut,
    Stroke_SweepShot,
    Stroke_StraightDrive,
    Stroke_CoverDrive,
    Stroke_OffDrive,
    Stroke_OnDrive,
    Stroke_MidWicketPush,
    Stroke_UpperCut,
    Stroke_UpperPullShot,
    Stroke_LowerPullShot,
    Stroke_ReverseSweep,
    Stroke_Scoop,
    Stroke_Escape,
    Stroke_BackFootStraightDrive,
    Stroke_SquareDrive,
    Stroke_WideSquareCut,
    Stroke_LoftedSquareCut,
    Stroke_LoftedThirdManGlance,
    Loft_LoftedStraightDrive,
    Loft_FrontFootDefence,
    Loft_LoftedOnDrive,
    Loft_LoftedOffDrive,
    Loft_LoftedUpperCoverDrive,
    Loft_LoftedLowerCoverDrive,
    Loft_OnSideSlog,
    Loft_HelicopterShot,
    Loft_HookShot,
    Loft_DownTheTrackStraight,
    Loft_ReverseSweep,
    Loft_BackFootDefence,
    Loft_LateCut,
    Loft_SweepShot,
    Loft_UpperCut,
    Loft_Scoop,
    Loft_DownTheTrackOff,
    Loft_DownTheTrackOn,
    Loft_LoftedSweepShot,
    Loft_LoftedPullShot,
    Loft_SquareSlog,
    Loft_LoftedSquareCut,
    Loft_LoftedThirdManGlance,
    Stroke_LegSideFlick,
    Stroke_SlipEdge,
    Loft_UnorthodoxFineLeg,
    Loft_DownTheTrackFrontFootDefence,
    Loft_GolfShotOffSide,
    Loft_GolfShotLegSide,
    Loft_UnorthodoxLongOn,
};

}  // namespace game
