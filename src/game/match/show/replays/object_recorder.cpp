/*
 * Records one object on physics steps and plays it back on drawn frames, with the same clock
 * serving both. Record clears the last take and keys the starting state, FixedStep adds keys, and
 * Stop fixes the length. PlayBack saves how the object stands now, returns it to the start of the
 * take and disables its behaviour; FrameStep then moves the clock and applies the keys. FixedStep
 * notices the end and calls StopPlayBack, which restores what PlayBack saved.
 */
#include "game/match/show/replays/object_recorder.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/show/replays/replay_rules.h"

namespace game {

ObjectRecorder::ObjectRecorder(Ref<Node> objToRecord, Ref<Animator> animator)
    : objToRecord(objToRecord), animator(animator) {}

// An empty clip name stands for an animator that is missing or idle. Playback passes over such
// keys and leaves the animator as it is.
ObjectRecorder::ClipKey ObjectRecorder::ClipNow(float at) const {
    if (!animator || !animator->IsPlaying()) return {at, "", 0, 1};
    return {at, animator->CurrentClip(), animator->NormalizedTime(), animator->speed};
}

void ObjectRecorder::Record() {
    positionKeys.clear();
    rotationKeys.clear();
    scaleKeys.clear();
    clipKeys.clear();
    parentKeys.clear();
    attachedComponents.clear();
    recordStopTime = 0;
    time = 0;
    play = false;
    record = bool(objToRecord);
    if (!record) return;

    recordTimePosition = objToRecord->Position();
    recordTimeRotation = objToRecord->Rotation();
    // These first keys are made whatever the two record flags say, because KeyParent and KeyClip
    // read back() and PlayBack reads front() without testing for an empty list.
    clipKeys.push_back(ClipNow(0));
    parentKeys.push_back({0, objToRecord->Parent()});
    KeyPose();
}

void ObjectRecorder::Stop() {
    // PlayBack calls Stop again after the controller has; without this test the second call would
    // overwrite recordStopTime.
    if (!record) return;
    record = false;
    recordStopTime = time;
}

void ObjectRecorder::FixedStep(float seconds) {
    if (play) {
        // FrameStep moves the clock, but the end is tested here: a take of 3 seconds ends on the
        // first physics step that finds the clock at 3 or more.
        if (time >= recordStopTime) StopPlayBack();
        return;
    }
    if (!record || !objToRecord) return;
    time += seconds;
    if (recordTransform) {
        KeyPose();
        KeyParent();
    }
    if (recordAnimation) KeyClip();
}

void ObjectRecorder::KeyPose() {
    positionKeys.push_back({time, objToRecord->LocalPosition()});
    rotationKeys.push_back({time, objToRecord->LocalRotation()});
    scaleKeys.push_back({time, objToRecord->LocalScale()});
}

void ObjectRecorder::KeyParent() {
    const Ref<Node> parent = objToRecord->Parent();
    // Parents are keyed on change alone, and no two keys share a time, so a step of zero seconds
    // adds nothing.
    if (parent == parentKeys.back().parent || parentKeys.back().time == time) return;
    parentKeys.push_back({time, parent});
}

void ObjectRecorder::KeyClip() {
    if (!animator) return;
    const ClipKey now = ClipNow(time);
    // Clips are compared by name, so a clip started again under the same name makes no new key.
    if (now.clip == clipKeys.back().clip || clipKeys.back().time == time) return;
    clipKeys.push_back(now);
}

void ObjectRecorder::PlayBack() {
    Stop();
    if (!objToRecord || positionKeys.empty()) return;
    Node& object = *objToRecord;
    // The pose is saved in world space but the scale in local space, and StopPlayBack puts them
    // back the same way.
    lastPosition = object.Position();
    lastRotation = object.Rotation();
    lastScale = object.LocalScale();
    lastActive = object.IsActiveSelf();
    objParent = object.Parent();
    clipBeforePlayBack = ClipNow(0);

    if (recordAnimation) {
        // With recordTransform on, ShowPose below replaces this world pose with the first local
        // keys; with it off, this is what puts the object at its start.
        object.SetPosition(recordTimePosition);
        object.SetRotation(recordTimeRotation);
        const ClipKey& first = clipKeys.front();
        if (animator && !first.clip.empty() && animator->HasClip(first.clip)) {
            animator->Play(first.clip, first.normalizedTime);
            animator->speed = first.speed;
        }
    }
    // The keys are local to the parent of their time, and the first may be a hand.
    if (recordTransform && parentKeys.front().parent && parentKeys.front().parent != object.Parent())
        object.SetParent(parentKeys.front().parent, Node::Keep::LocalPose);
    object.SetActive(true);
    PauseBehaviour();

    clipPlayBackIndex = parentPlayBackIndex = 0;
    time = 0;
    play = true;
    // Shows the first pose at once, so that the object does not wait for the next FrameStep.
    ShowPose();
}

// Decides what rests during playback: colliders, and components whose type lies in the game
// namespace. The recorder's animator, a Figure and anything in componentsToRetain are let through
// first, since playback needs them running.
bool ObjectRecorder::IsBehaviour(const Component& component) const {
    if (&component == animator.Get() || dynamic_cast<const Figure*>(&component)) return false;
    for (const Ref<Component>& kept : componentsToRetain) {
        if (kept.Get() == &component) return false;
    }
    // The trigger volumes rest with the game's own components; what draws the object goes on.
    return dynamic_cast<const Collider*>(&component) || TypeName(typeid(component)).starts_with("game::");
}

void ObjectRecorder::PauseBehaviour() {
    for (const std::unique_ptr<Component>& component : objToRecord->Components()) {
        if (!IsBehaviour(*component)) continue;
        // The former state is kept for components that were already off too, so that StopPlayBack
        // does not switch them on.
        attachedComponents.push_back({component.get(), component->IsEnabled()});
        component->SetEnabled(false);
    }
}

void ObjectRecorder::FrameStep(float seconds) {
    if (!play || !objToRecord) return;
    time += seconds;
    // The parent must change before the pose is set, because the pose keys are local to the parent
    // of their time.
    ReplayClipsUpTo(time);
    ShowPose();
}

// Applies at most one clip key and one parent key a call, the indices naming the last ones
// applied. With keys at 0, 0.5 and 0.52, a frame that jumps to 0.6 applies the one at 0.5 and the
// next frame the one at 0.52. The key at 0 belongs to PlayBack.
void ObjectRecorder::ReplayClipsUpTo(float now) {
    if (recordAnimation && animator && clipPlayBackIndex + 1 < clipKeys.size() &&
        clipKeys[clipPlayBackIndex + 1].time < now) {
        const ClipKey& key = clipKeys[++clipPlayBackIndex];
        if (!key.clip.empty() && animator->HasClip(key.clip)) {
            animator->Play(key.clip, key.normalizedTime);
            animator->speed =
                myBatsman ? replay::BatsmanAnimSpeed(myBatsman->GetAnimationFrameTime()) : key.speed;
        }
    }
    if (recordTransform && parentPlayBackIndex + 1 < parentKeys.size() &&
        parentKeys[parentPlayBackIndex + 1].time < now) {
        const ParentKey& key = parentKeys[++parentPlayBackIndex];
        if (key.parent) objToRecord->SetParent(key.parent, Node::Keep::LocalPose);
    }
}

void ObjectRecorder::ShowPose() {
    if (!recordTransform) return;
    Node& object = *objToRecord;
    object.SetLocalPosition(Sample(positionKeys, time));
    object.SetLocalRotation(Sample(rotationKeys, time));
    object.SetLocalScale(Sample(scaleKeys, time));
}

void ObjectRecorder::StopPlayBack() {
    // A recorder may reach its own end before the controller stops them all; the later call then
    // does nothing, and the object is not put back twice.
    if (!play) return;
    play = false;
    if (myBatsman && animator) animator->speed = 1;
    for (const Paused& paused : attachedComponents) {
        if (paused.component) paused.component->SetEnabled(paused.enabled);
    }
    attachedComponents.clear();
    if (!objToRecord) return;

    Node& object = *objToRecord;
    // The parent goes back first, so that the world pose set next is final and the local scale
    // applies under the parent it was read from.
    if (objParent && objParent != object.Parent()) object.SetParent(objParent);
    object.SetPosition(lastPosition);
    object.SetRotation(lastRotation);
    object.SetLocalScale(lastScale);
    object.SetActive(lastActive);
    if (!animator) return;
    const ClipKey after =
        afterReplayAnimationStr.empty() ? clipBeforePlayBack : ClipKey{0, afterReplayAnimationStr, 0, 1};
    if (after.clip.empty() || !animator->HasClip(after.clip)) return;
    animator->Play(after.clip, after.normalizedTime);
    animator->speed = after.speed;
}

}  // namespace game
