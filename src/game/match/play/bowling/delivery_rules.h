// The geometry of a delivery: its length from where it pitches, and which of the keeper's catch points it
// carries through to.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/match/play/core/bowling_types.h"

namespace game {

/// Up to that squared distance from the batsman's crease.
struct LengthZone {
    float sqrRange;
    BallLength pace;
    BallLength spin;
};

inline constexpr float YORKER_RANGE = 113;
inline constexpr float FULL_RANGE = 920;
inline constexpr float GOOD_RANGE = 2000;
inline constexpr float SHORT_RANGE = 3000;
inline constexpr float VERY_SHORT_RANGE = 6000;

inline constexpr LengthZone LENGTH_ZONES[] = {
    {YORKER_RANGE, BallLength::Yorker, BallLength::Good},
    {FULL_RANGE, BallLength::Full, BallLength::Full},
    {GOOD_RANGE, BallLength::Good, BallLength::Good},
    {SHORT_RANGE, BallLength::Short, BallLength::Short},
    {VERY_SHORT_RANGE, BallLength::VeryShort, BallLength::Good},
};

/// The tags of the lengths on the keeper's catch points.
inline constexpr std::string_view BALL_LENGTH_FULL = "FULL";
inline constexpr std::string_view BALL_LENGTH_GOOD = "GOOD";
inline constexpr std::string_view BALL_LENGTH_SHORT = "SHORT";
inline constexpr std::string_view BALL_LENGTH_VERY_SHORT = "VERY_SHORT";
inline constexpr std::string_view BALL_LENGTH_YORKER = "YORKER";
inline constexpr std::string_view BALL_LENGTH_UNKNOWN = "UNKNOWN";

/// Where the ball leaves the hand of any bowler on that side.
glm::vec3 ReleasePointOn(BowlingSide side);

/// `UnKnown` behind the crease and in the bowler's own half. Spin is never a yorker nor very short.
BallLength LengthOf(glm::vec3 pitch, glm::vec3 crease, bool isSpin);

/// The tag that the keeper's table gives a length: "YORKER", "VERY_SHORT", ...
std::string_view LengthText(BallLength length);

/// How far `point` lies to the bowler's right of the line from `release` through `pitch`. Not normalised.
float SideOfLine(glm::vec3 release, glm::vec3 pitch, glm::vec3 point);

/// Labels up to five of the ascending `sides` with the directions: by `PitchDirection`, the index that each
/// label went to.
std::array<std::optional<std::size_t>, 5> LabelBySide(std::span<const float> sides);

/// Of the labels, the index of the one wanted, or of the nearest direction that got a label.
std::optional<std::size_t> PickBySide(std::span<const float> sides, PitchDirection wanted);

/// A ball never carries further down the leg side than this, so that it is never a wide there.
glm::vec3 BoundOnLegSide(glm::vec3 target, bool isLeftHand);

/// The sideways shift of a pace variation, if it swings.
std::optional<float> SwingOf(DeliveryOption option);

}  // namespace game
