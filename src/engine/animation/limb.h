// The geometry of reaching: where a knee or an elbow goes, and how a bone turns to point somewhere.
// Plain functions of points, for tools that build clips and for code that bends a pose while it plays.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct LimbJoints {
    glm::vec3 middle;
    glm::vec3 end;    ///< The target, or as near to it as the limb gets.
    glm::vec3 bulge;  ///< The unit direction, square to the limb, in which the middle joint sticks out.
};

/// Two bones from `root` to `target`, with the joint between them on the side of the direction `pole`.
LimbJoints SolveLimb(glm::vec3 root, glm::vec3 target, glm::vec3 pole, float upperLength, float lowerLength);

/// The smallest rotation that turns one direction into another. Neither need be of unit length.
glm::quat ShortestArc(glm::vec3 from, glm::vec3 to);

/// The point nearest to `point` that is within `radius` of `centre`.
glm::vec3 KeepWithin(glm::vec3 point, glm::vec3 centre, float radius);

}  // namespace engine
