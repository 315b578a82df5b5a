// Small helpers that nearly every part of the game calls: a delayed call, chance, geometry, and how a
// batsman, a bowler or the user's cards measure up.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/scene/component.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {
namespace Utility {

/// What InvokeLater calls back.
using INVOKE_FUNCTION = std::function<void()>;

/// Calls back once after `delay` seconds of game time, unless the component is deactivated or destroyed
/// first.
RoutineHandle InvokeLater(Ref<Component> behaviour, INVOKE_FUNCTION callback, float delay);

int Random(int min, int max);        ///< `max` excluded.
float Random(float min, float max);  ///< Both ends included.
/// A draw from 0 to max - 1 equals `value`.
bool Probablity(int value, int max);
/// A draw from 0 to 99 is at most `value`, so 0 is one chance in a hundred.
bool ProbablityPercent(int value);

inline bool IsWithinRange(float value, float min, float max) {
    return min <= value && value <= max;
}
bool IsSameLayer(int layer, int layerMask);

/// Degrees, 0 to 180, between where `obj` faces and the way to `target`.
float Angle(Vec3 target, const Node& obj);
bool IsFront(Vec3 target, const Node& obj);
bool IsFront(Vec3 forward, Vec3 targetDirection);
bool IsForward(const Node& obj1, const Node& obj2);
/// Positive when the target lies to the right of `fwd`; not normalised.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
Vec3 ProjectPointOnPlane(Vec3 planeOrigin, Vec3 planeNormal, Vec3 point);

/// "1st" to "10th"; empty for any other number.
std::string NumberToName(int number);
std::string RephraseBowlingType(const std::string& bowlingType);

/// The bowler's strongest kind: "slow", "spin", "swing", "medium" or "fast", the first of equals.
std::string getBowlerSkill(const Player& bowler);
/// The bowler's share of the two skills in his strongest kind: above 0.5 he is the stronger. Two players
/// with no skill of any kind, as the team lists give them, are compared by their overall batting and bowling.
float getComparisionValueBetweenBatsmenAndBowler(const Player& bowler, const Player& batsman);

}  // namespace Utility

namespace Utils {

/// An index, drawn in proportion to the weights; 0 when there is nothing to weigh.
int ChooseWeightedRandom(std::span<const int> weightedList);

}  // namespace Utils
}  // namespace game
