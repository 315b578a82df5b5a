/*
 * Turns the way to a target into Euler angles, clamps them and writes them as the head's local
 * rotation, or blends back towards the body's facing. Relax leaves the stored rotation alone, so
 * Rotation() gives the last clamped look.
 */
#include "game/match/play/fielding/head.h"

#include "engine/scene/time.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// An angle below zero (in 180..360) is held at 360 - `below`; above zero (in 0..180) at `above`.
float ClampAngle(float angle, float above, float below) {
    // With 40 below, 300 is raised to 320. Exactly 0 and 180 pass through unchanged.
    if (angle > 180 && angle < 360) return std::clamp(angle, 360 - below, 360.0f);
    if (angle > 0 && angle < 180) return std::clamp(angle, 0.0f, above);
    return angle;
}

}  // namespace

Vec3 ClampHeadAngles(Vec3 look, const HeadLimits& limits, float roll) {
    return {ClampAngle(look.x, limits.maxPitchAngle, limits.minPitchAngle),
            ClampAngle(look.y, limits.maxYawAngle, limits.minYawAngle), roll};
}

void Head::Look(const Node* target, const Node& body) {
    if (!target) return;
    const Vec3 way = target->Position() - node->Position();
    // The limit is squared, so about 7 units.
    if (glm::dot(way, way) < MAX_TARGET_CLOSEUP_SQR_DISTANCE || !Utility::IsFront(target->Position(), body)) {
        Relax(body);
        return;
    }
    const Vec3 local = glm::inverse(node->Rotation()) * way;
    rotation = ClampHeadAngles(ToEuler(LookRotation(local)), limits, rotation.z);
    node->SetLocalRotation(Euler(rotation));
}

void Head::Relax(const Node& body) {
    // Covers a share of the remaining turn: a 0.02 second frame gives a tenth.
    node->SetRotation(Slerp(node->Rotation(), LookRotation(body.Forward()), Time::Delta() * MAX_TURN_SPEED));
}

}  // namespace game
