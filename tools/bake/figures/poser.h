// Turns a key pose into bones. Arms and legs are solved by two-bone IK; where a pose asks for too much, the
// hips sink to the feet and the bat comes to the hands, so that feet stay planted and hands stay on the
// handle.
#pragma once

#include "key_pose.h"
#include "rig.h"

namespace bake {

PosedRig SolvePose(const KeyPose& pose);

}  // namespace bake
