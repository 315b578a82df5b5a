// What sets the eight kinds of bowler apart: pace, variations, run-up, and the spots each one aims at.
// Targets are authored for a right-hander, whose leg side is +x.
#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/match/play/core/bowling_types.h"

namespace game {

/// A spot where a computer delivery can land, and the ways it may go from there.
struct PitchTarget {
    std::string name;
    glm::vec3 pitch;
    std::vector<PitchDirection> directions;

    PitchDirection GetRandomDirection() const;

    /// On the side that the name promises, and mirrored for a left-hander.
    glm::vec3 PitchFor(bool isLeftHand) const;
};

using PitchTargets = std::vector<PitchTarget>;

struct BowlingDirections {
    DeliveryOption option;
    std::vector<PitchDirection> directions;
};

struct BowlingStyle {
    BowlingType bowlingType;
    BowlingSide defBowlingSide;
    /// The delivery's clip, less the side of the stumps.
    std::string action;
    std::string warmUp;
    float fastestBallInKmph;
    /// Seconds from hand to pitch at speed 1. The longer, the more flight.
    float reachTime;
    float minSpeed;
    float maxSpeed;
    std::vector<BowlingDirections> directions;

    /// For a batsman who is new to the game.
    PitchTargets offSideBallWithoutHittingStump;
    PitchTargets LegSideBallWithoutHittingStump;
    /// For everyone else, from a seamer.
    PitchTargets randomOffsidePitchTargets;
    PitchTargets randomLegsidePitchTargets;
    /// For everyone else, from a spinner: his stock balls, and his leg-side ones with the ball that turns the
    /// other way. Only the sets of his own kind of spin are filled.
    PitchTargets OffSpinRandomPitchTargets;
    PitchTargets OffSpinSpecialPitchTargets;
    PitchTargets LegSpinRandomPitchTargets;
    PitchTargets LegSpinSpecialPitchTargets;
    /// Every ball he bowls at random; a spinner with no stock balls draws from these too.
    PitchTargets randomPitchTargets;
    /// Short ones, which only a seamer bowls.
    PitchTargets bouncerPitchTargets;
    PitchTargets bowledPitchTargets;
    /// The first match: off side, leg side, then one that hits the stumps.
    PitchTargets lessonPitchTargets;

    bool IsLeftArm() const;
    std::string Clip(BowlingSide side) const;
};

const BowlingStyle& StyleOf(BowlingType type);

/// The options a style offers, in its order. An option it lists twice is offered once, with the directions
/// of its first entry.
std::vector<DeliveryOption> OptionsOf(const BowlingStyle& style);

/// The words of a player's record: his arm (`bowlingStyle`) and his kind (`bowlingType`).
inline constexpr std::string_view LEFT_ARM_BOWLER = "Left";
inline constexpr std::string_view RIGHT_ARM_BOWLER = "Right";
inline constexpr std::string_view FAST_BOWLER = "fast";
inline constexpr std::string_view MEDIUM_FAST_BOWLER = "medfast";
inline constexpr std::string_view LEG_SPIN_BOWLER = "legspin";
inline constexpr std::string_view OFF_SPIN_BOWLER = "offspin";

/// From the words of a player's record, which must match exactly: "Left", "legspin".
std::optional<BowlingType> BowlingTypeOf(std::string_view bowlingStyle, std::string_view bowlingType);

}  // namespace game
