/*
 * Places the middle and end joints of a two-bone limb by the law of cosines, and turns or limits
 * directions and points. The functions share no state. SolveLimb and ShortestArc both lean on
 * SquareTo when the input alone leaves a direction open.
 */
#include "engine/animation/limb.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TINY = 1e-5f;

/// The part of `v` that is square to the unit vector `axis`, normalised; any such direction if there is none.
glm::vec3 SquareTo(glm::vec3 axis, glm::vec3 v) {
    const glm::vec3 rest = v - axis * glm::dot(v, axis);
    if (glm::length(rest) > TINY) return glm::normalize(rest);
    return glm::normalize(
        glm::cross(axis, std::abs(axis.x) < 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
}

}  // namespace

LimbJoints SolveLimb(glm::vec3 root, glm::vec3 target, glm::vec3 pole, float upperLength, float lowerLength) {
    const float wanted = glm::distance(root, target);
    const glm::vec3 axis = wanted > TINY ? (target - root) / wanted : glm::vec3(0, -1, 0);
    // Keeping the span between fully folded and fully stretched lets the bones form a triangle.
    // With bones 3 and 2 and a target 9 away, span is 5, along 3 and out 0: a straight limb.
    const float span =
        std::clamp(wanted, std::abs(upperLength - lowerLength) + TINY, upperLength + lowerLength);
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float out = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    const glm::vec3 bulge = SquareTo(axis, pole);
    return {root + axis * along + bulge * out, root + axis * span, bulge};
}

glm::quat ShortestArc(glm::vec3 from, glm::vec3 to) {
    if (glm::length(from) < TINY || glm::length(to) < TINY) return {1, 0, 0, 0};
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float w = 1 + glm::dot(from, to);
    // For opposite directions the cross product vanishes, so this is a half turn about any axis
    // square to `to`.
    if (w < TINY) return {0, SquareTo(from, to)};
    return glm::normalize(glm::quat(w, glm::cross(from, to)));
}

glm::vec3 KeepWithin(glm::vec3 point, glm::vec3 centre, float radius) {
    const float distance = glm::distance(point, centre);
    return distance <= radius ? point : centre + (point - centre) * (radius / distance);
}

}  // namespace engine
