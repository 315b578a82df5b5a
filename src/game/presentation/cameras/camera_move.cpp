/*
 * Flies a camera around a subject, or around the origin without one, by blending two marks over
 * time. `Play` starts a move and `OnLateUpdate` poses the node each frame.
 */
#include "game/presentation/cameras/camera_move.h"

#include "engine/scene/tween.h"

namespace game {

CameraMove::Mark CameraMove::At(float time) const {
    // With `seconds` at 4, a looping move at time 5 is a quarter through again; a single one holds
    // its end.
    const float share =
        loops ? std::fmod(time / seconds, 1.0f) : Eased(Ease::OutQuad, Clamp01(time / seconds));
    return {Lerp(from.angle, to.angle, share), Lerp(from.distance, to.distance, share),
            Lerp(from.height, to.height, share), Lerp(from.aim, to.aim, share)};
}

void Dolly::Play(const CameraMove& newMove, Ref<Node> newSubject) {
    move = newMove;
    subject = newSubject;
    startTime = Time::Now();
    facing.reset();
}

void Dolly::OnLateUpdate() {
    if (!move) return;
    // Read once per move, so a subject that turns later does not swing the camera round with it.
    if (!facing) facing = subject ? ToEuler(subject->Rotation()).y : 0;
    const Vec3 feet = subject ? subject->Position() : Vec3(0);
    const CameraMove::Mark mark = move->At(Time::Now() - startTime);
    node->SetPosition(feet + Euler(0, *facing + mark.angle, 0) * Vec3(0, mark.height, mark.distance));
    node->LookAt(feet + AXIS_UP * mark.aim);
}

}  // namespace game
