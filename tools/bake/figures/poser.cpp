#include "poser.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/limb.h"

namespace bake {
namespace {

using glm::quat;
using glm::vec3;

constexpr vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

/// Each hand's distance from the middle of the handle.
constexpr float GRIP_SPREAD = 0.55f;
/// A handle lies across the palm on the slant, towards the thumb; a wrist gives only so much to line it up.
constexpr vec3 GRIP_AXIS{0, -0.55f, 0.83f};
constexpr float WRIST_GIVE = 0.55f;
/// From shoulder to palm with the wrist cocked: with the arm folded as far as it goes, and all but straight.
constexpr float GRIP_CRAMP = 3;
constexpr float GRIP_REACH = 6.2f;
/// The bat skims the grass rather than dig into it.
constexpr float TOE_CLEARANCE = 0.1f;
constexpr float HEEL_LENGTH = 2.2f;
constexpr float SHRUG_DEGREES = 24;
constexpr float HUNCH_DEGREES = 20;
constexpr float FIST_DEGREES = 105;
/// Wrist, palm and shoulder each depend on the others; this many rounds settle them.
constexpr int SETTLING_ROUNDS = 12;

quat Turn(vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Yaw to his right, pitch forward, roll to his right.
quat Facing(vec3 angles) {
    return Turn(Y, angles.x) * Turn(X, angles.y) * Turn(Z, -angles.z);
}

/// The rotation of a bone that hangs straight down at rest and now runs `along`, hinged about `hinge`.
quat Hinged(vec3 along, vec3 hinge) {
    const vec3 up = -glm::normalize(along);
    return glm::normalize(glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up))));
}

float Length(Bone tip) {
    return glm::length(RestOffset(tip));
}

class Poser {
public:
    explicit Poser(const KeyPose& pose) : pose(pose) {}

    PosedRig Solve() {
        PoseTrunk();
        for (const Side side : {LEFT, RIGHT}) PoseLeg(side);
        PoseArmsAndBat();
        return rig;
    }

private:
    void Attach(Bone bone, quat rotation) {
        const PosedBone& parent = rig[Rest(bone).parent];
        rig[bone] = {parent.position + parent.rotation * RestOffset(bone), rotation};
    }

    PosedBone Ankle(Side side) const {
        const int foot = On(side, FOOT);
        const float heel = pose[foot + 4];
        const quat rotation = Facing({pose[foot + 3], heel, 0});
        vec3 ball = pose.Vector(foot);
        ball.y += HEEL_LENGTH * std::max(0.0f, -std::sin(glm::radians(heel)));
        return {ball - rotation * RestOffset(On(side, TOE_L)), rotation};
    }

    void PoseTrunk() {
        const quat pelvis = Facing(pose.Vector(PELVIS_TURN));
        vec3 hips = pose.Vector(HIPS_AT);
        for (const Side side : {LEFT, RIGHT}) {
            const float leg = Length(SHIN_L) + Length(FOOT_L);
            const vec3 span = hips + pelvis * RestOffset(On(side, THIGH_L)) - Ankle(side).position;
            const float level = span.x * span.x + span.z * span.z;
            if (level < leg * leg) hips.y -= std::max(0.0f, span.y - std::sqrt(leg * leg - level));
        }
        rig[HIPS] = {hips, pelvis};
        rig[GROUND].position = {hips.x, 0, hips.z};

        const quat chest = Facing(pose.Vector(CHEST_TURN));
        const quat head = Facing(pose.Vector(HEAD_TURN));
        Attach(SPINE, glm::slerp(pelvis, chest, 0.5f));
        Attach(CHEST, chest);
        Attach(NECK, glm::slerp(chest, head, 0.5f));
        Attach(HEAD, head);
    }

    /// `bend` is +1 for a knee, which sticks out in front, and -1 for an elbow.
    void PoseLimb(Bone upper, vec3 target, vec3 pole, float bend) {
        const Bone lower = Bone(upper + 1);
        Attach(upper, {});
        const vec3 root = rig[upper].position;
        const auto joints = engine::SolveLimb(root, target, pole, Length(lower), Length(Bone(lower + 1)));
        const vec3 hinge = glm::normalize(glm::cross(joints.bulge * bend, joints.end - root));
        rig[upper].rotation = Hinged(joints.middle - root, hinge);
        Attach(lower, Hinged(joints.end - joints.middle, hinge));
    }

    void PoseLeg(Side side) {
        const PosedBone ankle = Ankle(side);
        const vec3 hinge = ankle.rotation * X * 2.0f + rig[HIPS].rotation * X;
        PoseLimb(On(side, THIGH_L), ankle.position, glm::cross(ankle.position - rig[HIPS].position, hinge),
                 1);
        Attach(On(side, FOOT_L), ankle.rotation);

        // Toes stay flat on the ground while the heel rises.
        const int foot = On(side, FOOT);
        const float flat = std::max(0.0f, pose[foot + 4]) * (1 - std::clamp(pose[foot + 1], 0.0f, 1.0f));
        Attach(On(side, TOE_L), ankle.rotation * Turn(X, -flat));
    }

    /// The collar bone follows an arm that is raised or stretched forward.
    vec3 PoseShoulder(Side side, vec3 armDirection) {
        const vec3 local = glm::inverse(rig[CHEST].rotation) * armDirection;
        const float out = Outward(side);
        Attach(On(side, SHOULDER_L), rig[CHEST].rotation * Turn(Y, -out * HUNCH_DEGREES * local.z) *
                                         Turn(Z, out * SHRUG_DEGREES * std::max(0.0f, local.y)));
        Attach(On(side, UPPER_ARM_L), {});
        return rig[On(side, UPPER_ARM_L)].position;
    }

    vec3 ShoulderReachingFor(Side side, vec3 palm) {
        return PoseShoulder(side, glm::normalize(palm - PoseShoulder(side, -Y)));
    }

    /// Down, out and back for a hand held in front; it swings round with the hand.
    vec3 NaturalElbow(Side side, vec3 toHand) const {
        const quat chest = rig[CHEST].rotation;
        const vec3 pole = engine::ShortestArc(chest * vec3(0, -0.5f, 0.85f), toHand) *
                          (chest * vec3(0.65f * Outward(side), -0.65f, -0.4f));
        return Turn(glm::normalize(toHand), Outward(side) * pose[On(side, ELBOW)]) * pole;
    }

    quat HandRotation(Side side) const {
        const float out = Outward(side);
        const quat free = rig[On(side, FOREARM_L)].rotation * Turn(Y, -out * pose[On(side, WRIST) + 1]) *
                          Turn(Z, -out * pose[On(side, WRIST)]);
        const float holding = side == LEFT ? pose[CARRY] : pose[On(side, GRIP)];
        const quat lineUp = engine::ShortestArc(free * GRIP_AXIS, rig[BAT].rotation * -Y);
        // The give fades as the handle comes to point the other way, where the shortest turn would flip over.
        const float give = WRIST_GIVE * holding * std::min(1.0f, lineUp.w * 2);
        return glm::slerp(quat(1, 0, 0, 0), lineUp, give) * free;
    }

    void PoseHand(Side side) {
        const quat hand = HandRotation(side);
        Attach(On(side, HAND_L), hand);
        Attach(On(side, PALM_L), hand);
        Attach(On(side, FINGERS_L), hand * Turn(Z, -Outward(side) * FIST_DEGREES * pose[On(side, FIST)]));
        Attach(On(side, INDEX_L), hand * Turn(Z, -Outward(side) * FIST_DEGREES * pose[On(side, FIST) + 1]));
    }

    /// The arm by its angles alone.
    void SwingArm(Side side) {
        const int arm = On(side, ARM);
        const float out = Outward(side);
        const quat upper = rig[CHEST].rotation * Turn(X, -pose[arm]) * Turn(Z, out * pose[arm + 1]) *
                           Turn(Y, -out * pose[arm + 3]);
        PoseShoulder(side, upper * -Y);
        Attach(On(side, UPPER_ARM_L), upper);
        Attach(On(side, FOREARM_L), upper * Turn(X, -pose[arm + 2]));
        PoseHand(side);
    }

    /// Takes the palm that share of the way from where it is to the target.
    void ReachWith(Side side, vec3 target, float share) {
        if (share <= 0) return;
        const vec3 palm = glm::mix(rig[On(side, PALM_L)].position, target, share);
        const vec3 oldPole = rig[On(side, UPPER_ARM_L)].rotation * -Z;
        const vec3 shoulder = ShoulderReachingFor(side, palm);
        const vec3 pole = glm::mix(oldPole, NaturalElbow(side, palm - shoulder), share);
        vec3 wrist = palm;
        for (int round = 0; round < SETTLING_ROUNDS; ++round) {
            PoseLimb(On(side, UPPER_ARM_L), wrist, pole, -1);
            PoseHand(side);
            // Half steps: with the arm nearly straight, whole ones would swing to and fro.
            wrist =
                glm::mix(wrist, palm - rig[On(side, HAND_L)].rotation * RestOffset(On(side, PALM_L)), 0.5f);
        }
    }

    vec3 GripOffset(Side side) const { return rig[BAT].rotation * Y * (-Outward(side) * GRIP_SPREAD); }

    vec3 HandleWithinReach() {
        vec3 handle = pose.Vector(BAT_AT);
        handle.y = std::max(handle.y, TOE_CLEARANCE - (rig[BAT].rotation * RestOffset(BAT_TIP)).y);
        for (int round = 0; round < SETTLING_ROUNDS; ++round) {
            for (const Side side : {RIGHT, LEFT}) {
                const vec3 palm = handle + GripOffset(side);
                const vec3 arm = palm - ShoulderReachingFor(side, palm);
                const float span = glm::length(arm);
                handle +=
                    arm * ((std::clamp(span, GRIP_CRAMP, GRIP_REACH) / span - 1) * pose[On(side, GRIP)]);
            }
        }
        return handle;
    }

    void PoseArmsAndBat() {
        rig[BAT].rotation = Turn(Y, pose[BLADE + 2]) * Turn(Z, pose[BLADE + 1]) * Turn(X, -pose[BLADE]) *
                            Turn(Y, pose[BLADE + 3]);
        const vec3 handle = HandleWithinReach();
        for (const Side side : {LEFT, RIGHT}) {
            SwingArm(side);
            ReachWith(side, pose.Vector(On(side, HAND)), pose[On(side, REACH)]);
        }
        ReachWith(LEFT, handle + GripOffset(LEFT), pose[On(LEFT, GRIP)]);
        rig[BAT].position = rig[PALM_L].position - GripOffset(LEFT);
        ReachWith(RIGHT, rig[BAT].position + GripOffset(RIGHT), pose[On(RIGHT, GRIP)]);
        Attach(BAT_MIDDLE, rig[BAT].rotation);
        Attach(BAT_TIP, rig[BAT].rotation);
    }

    const KeyPose& pose;
    PosedRig rig;
};

}  // namespace

PosedRig SolvePose(const KeyPose& pose) {
    return Poser(pose).Solve();
}

}  // namespace bake
