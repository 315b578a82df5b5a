// Lending a batsman to a cut scene or a review, and getting him back as he was.
#include "engine/animation/animator.h"
#include "game/batting/batsman.h"
#include "game/presentation/figure.h"

namespace game {

void Batsman::Act(std::string_view clip) {
    currentState = State::Idle;
    animator->speed = 1;
    animator->Play(clip);
}

void Batsman::TakeStage(std::string_view clip) {
    // Saved only while no earlier pose is held, so a second cut scene in a row keeps his place on
    // the field instead of replacing it with the stage origin and right-handed stance set below.
    if (!beforeCutScene) beforeCutScene = {node->Position(), node->Rotation(), isLeftHand};
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(NO_ROTATION);
    isLeftHand = false;
    Dress();
    Act(clip);
}

void Batsman::RestorePose() {
    // A batsman who was only told to Act was never moved, so he stays put. Once restored, the
    // saved pose is empty and the next TakeStage saves afresh.
    if (!beforeCutScene) return;
    node->SetPosition(beforeCutScene->position);
    node->SetRotation(beforeCutScene->rotation);
    isLeftHand = beforeCutScene->isLeftHand;
    beforeCutScene.reset();
    Dress();
}

void Batsman::LeaveStage() {
    RestorePose();
    animator->Play("bat_stand_idle");
}

void Batsman::LeaveStageForCrease(float fadeTime) {
    RestorePose();
    animator->CrossFade(WaitingClip(), fadeTime);
}

void Batsman::Carry(Ref<Node> prop) {
    prop->SetParent(figure->RightHand());
    prop->SetLocalPosition(Vec3(0));
    prop->SetLocalRotation(NO_ROTATION);
}

}  // namespace game
