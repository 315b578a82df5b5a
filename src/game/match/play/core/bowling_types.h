// The words the bowling side shares with the rest of the match: the kinds of bowler, and the
// line and intent of a delivery.
#pragma once

#include "game/match/play/core/match_types.h"

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array BOWLING_TYPES = {
    BowlingType::RightArmFast,      BowlingType::RightArmMediumFast, BowlingType::LeftArmFast,
    BowlingType::LeftArmMediumFast, BowlingType::RightArmOffSpin,    BowlingType::RightArmLegSpin,
    BowlingType::LeftArmOffSpin,    BowlingType::LeftArmLegSpin,
};

constexpr std::string_view NameOf(BowlingType type) {
    constexpr std::string_view NAMES[] = {"RightArmFast",      "RightArmMediumFast", "LeftArmFast",
                                          "LeftArmMediumFast", "RightArmOffSpin",    "RightArmLegSpin",
                                          "LeftArmOffSpin",    "LeftArmLegSpin"};
    return NAMES[static_cast<int>(type)];
}

/// Where the ball goes after it pitches, as the bowler sees it.
enum class PitchDirection { Left_2, Left_1, Straight, Right_1, Right_2 };

constexpr std::string_view NameOf(PitchDirection direction) {
    constexpr std::string_view NAMES[] = {"Left_2", "Left_1", "Straight", "Right_1", "Right_2"};
    return NAMES[static_cast<int>(direction)];
}

/// What the computer bowler means by a ball. Only a computer batsman listens: it never steers the delivery.
enum class BowlingDifficultyType {
    CasualBall,
    ToughBall,
    WicketBall_Bowled,
    WicketBall_OF_OffsideCatch,
    WicketBall_OF_LegsideCatch,
    WicketBall_OF_StraightCatch,
};

/// The variations a player can choose from when he bowls: arm, kind, variation.
enum class DeliveryOption {
    RightArm_Fast_Straight,
    RightArm_Fast_OutSwing,
    RightArm_Fast_InSwing,
    RightArm_Fast_LegBreak,
    RightArm_Fast_OffBreak,
    RightArm_Fast_ReverseSwing,
    LeftArm_Fast_Straight,
    LeftArm_Fast_OutSwing,
    LeftArm_Fast_InSwing,
    LeftArm_Fast_LegBreak,
    LeftArm_Fast_OffBreak,
    LeftArm_Fast_ReverseSwing,
    RightArm_MedFast_Straight,
    RightArm_MedFast_OutSwing,
    RightArm_MedFast_InSwing,
    RightArm_MedFast_LegBreak,
    RightArm_MedFast_OffBreak,
    LeftArm_MedFast_Straight,
    LeftArm_MedFast_OutSwing,
    LeftArm_MedFast_InSwing,
    LeftArm_MedFast_LegBreak,
    LeftArm_MedFast_OffBreak,
    RightArm_OffSpin_OffSpin,
    RightArm_OffSpin_TopSpin,
    RightArm_OffSpin_Doosra,
    RightArm_OffSpin_Drifter,
    RightArm_OffSpin_Carrom,
    RightArm_OffSpin_Arm,
    LeftArm_OffSpin_OffSpin,
    LeftArm_OffSpin_TopSpin,
    LeftArm_OffSpin_Doosra,
    LeftArm_OffSpin_Drifter,
    LeftArm_OffSpin_Carrom,
    LeftArm_OffSpin_Arm,
    RightArm_LegSpin_LegSpin,
    RightArm_LegSpin_TopSpin,
    RightArm_LegSpin_Googly,
    RightArm_LegSpin_Drifter,
    RightArm_LegSpin_Flipper,
    LeftArm_LegSpin_LegSpin,
    LeftArm_LegSpin_TopSpin,
    LeftArm_LegSpin_Googly,
    LeftArm_LegSpin_Drifter,
    LeftArm_LegSpin_Flipper,
};

}  // namespace game
