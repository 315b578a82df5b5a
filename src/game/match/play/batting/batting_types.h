// The words the batting side shares with the rest of the match: who controls the pair, how the
// striker moves and which shot he plays.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/match/play/core/match_types.h"

namespace game {

/// How the pair at the wicket is controlled.
enum class BattingMode { StrikerOnly, Partnership, AIPartner };

/// How a dismissed batsman walks off.
enum class BatsmanMood { Shame, Frustrated, Proud };

/// A step of a swipe, or of the striker shuffling in his crease.
enum class SwipeTouch { Begin, End, Up, Down, Right, Left };

// clang-format off
#define PLAY_TYPES(X) \
    X(None) X(Stroke_FrontFootDefence) X(Stroke_BackFootDefence) \
    X(Stroke_BackFootFrontPush) X(Stroke_LegGlance) X(Stroke_LateCut) \
    X(Stroke_SquareCut) X(Stroke_SweepShot) X(Stroke_StraightDrive) \
    X(Stroke_CoverDrive) X(Stroke_OffDrive) X(Stroke_OnDrive) \
    X(Stroke_MidWicketPush) X(Stroke_UpperCut) X(Stroke_UpperPullShot) \
    X(Stroke_LowerPullShot) X(Stroke_ReverseSweep) X(Stroke_Scoop) \
    X(Stroke_Escape) X(Stroke_BackFootStraightDrive) X(Stroke_SquareDrive) \
    X(Stroke_WideSquareCut) X(Stroke_LoftedSquareCut) X(Stroke_LoftedThirdManGlance) \
    X(Loft_LoftedStraightDrive) X(Loft_FrontFootDefence) X(Loft_LoftedOnDrive) \
    X(Loft_LoftedOffDrive) X(Loft_LoftedUpperCoverDrive) X(Loft_LoftedLowerCoverDrive) \
    X(Loft_OnSideSlog) X(Loft_HelicopterShot) X(Loft_HookShot) \
    X(Loft_DownTheTrackStraight) X(Loft_ReverseSweep) X(Loft_BackFootDefence) \
    X(Loft_LateCut) X(Loft_SweepShot) X(Loft_UpperCut) \
    X(Loft_Scoop) X(Loft_DownTheTrackOff) X(Loft_DownTheTrackOn) \
    X(Loft_LoftedSweepShot) X(Loft_LoftedPullShot) X(Loft_SquareSlog) \
    X(Loft_LoftedSquareCut) X(Loft_LoftedThirdManGlance) X(Stroke_LegSideFlick) \
    X(Stroke_SlipEdge) X(Loft_UnorthodoxFineLeg) X(Loft_DownTheTrackFrontFootDefence) \
    X(Loft_GolfShotOffSide) X(Loft_GolfShotLegSide) X(Loft_UnorthodoxLongOn)
// clang-format on

/// The shots. Whether one counts as lofted is the shot table's business, not the prefix's.
enum class PlayType {
#define AS_VALUE(name) name,
    PLAY_TYPES(AS_VALUE)
#undef AS_VALUE
};

/// By value, from `None`. A shot's clip has the shot's name.
std::span<const std::string_view> PlayTypeNames();
std::optional<PlayType> PlayTypeNamed(std::string_view name);

}  // namespace game
