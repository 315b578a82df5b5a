/*
 * Plays one clip at a time on the nodes it names. Each frame UpdateAll advances the clip's time
 * and fires its events, while the pose is only marked as owed until SettlePose lays it on the
 * nodes. Every change of clip goes through Start, which settles the old pose, releases its nodes
 * and binds the new ones with the pose to fade from. Listeners may start or stop clips in the
 * middle of an update, which the starts counter reveals to the running loop.
 */
#include "engine/animation/animator.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace engine {

Animator::~Animator() {
    // Nodes hold a pointer to this animator as their pose source, which must not outlast it.
    Unbind();
}

void Animator::OnEnable() {
    Roster<Animator>::Join(this);
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(this);
}

// Clips.

void Animator::AddClips(std::string_view resourcePath) {
    bakedSets.push_back(&ClipSet::Load(resourcePath));
}

void Animator::AddClip(AnimationClipPtr added) {
    ownClips.clips[added->name] = added;
}

AnimationClipPtr Animator::FindClip(std::string_view name) const {
    // Own clips hide baked ones of the same name; among baked sets, the one added first wins.
    if (AnimationClipPtr own = ownClips.Find(name)) return own;
    for (const ClipSet* set : bakedSets) {
        if (AnimationClipPtr baked = set->Find(name)) return baked;
    }
    return nullptr;
}

AnimationClipPtr Animator::RequireClip(std::string_view name) const {
    AnimationClipPtr found = FindClip(name);
    if (!found) ReportFault(fmt::format("{} has no clip \"{}\"", node->FullName(), name));
    return found;
}

float Animator::ClipLength(std::string_view name) const {
    const AnimationClipPtr found = RequireClip(name);
    return found ? found->length : 0;
}

float Animator::NormalizedTime() const {
    return clip ? InverseLerp(0, clip->length, time) : 0;
}

// Choosing what plays.

void Animator::Play(std::string_view name, float normalizedTime) {
    Start(std::string(name), normalizedTime, 0);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    // A one-shot clip that has reached its end does start again; a loop or an unfinished clip is
    // left running.
    if (clip && name == clipName && (clip->loops || !IsAtEnd())) return;
    // Uses FindClip so that an unknown name is reported once, by Start.
    const AnimationClipPtr wanted = FindClip(name);
    const float from = wanted && wanted->loops ? loopPhase : speed < 0 ? 1 : 0;
    Start(std::string(name), from, seconds);
}

void Animator::Stop() {
    if (!clip) return;
    // The pose must be settled while the bindings and the clip still exist, because the bindings
    // point at the clip's tracks.
    SettlePose();
    Unbind();
    clip.reset();
    clipName.clear();
    time = 0;
    ++starts;
    isHolding = true;
}

void Animator::BindFlag(std::string flag, std::string clipWhenSet, std::string clipWhenClear) {
    flags[std::move(flag)] = {std::move(clipWhenSet), std::move(clipWhenClear)};
}

void Animator::SetTrigger(std::string_view trigger) {
    // Unlike CrossFade, this restarts a clip that is already running.
    Start(std::string(trigger), 0, blendTime);
}

void Animator::SetBool(std::string_view flag, bool value) {
    const auto bound = flags.find(flag);
    if (bound == flags.end())
        return ReportFault(fmt::format("{} has no flag \"{}\"", node->FullName(), flag));
    const std::string& wanted = value ? bound->second.whenSet : bound->second.whenClear;
    if (wanted != clipName) Play(wanted);
}

// The name is taken by value because it may come from the current clip's `next`, and that clip can
// be destroyed when it is replaced here.
void Animator::Start(std::string name, float normalizedTime, float fadeSeconds) {
    AnimationClipPtr wanted = RequireClip(name);
    if (!wanted) return;

    // Nodes that the new clip does not move keep the pose of this moment.
    SettlePose();
    Unbind();
    // With no earlier clip and no held pose there is nothing to fade from, so the first clip shows
    // at once.
    fadeTime = clip || isHolding ? fadeSeconds : 0;
    isHolding = false;
    faded = 0;
    clip = std::move(wanted);
    clipName = std::move(name);
    time = Clamp01(normalizedTime) * clip->length;
    ++starts;
    Bind();
    eventsOwed = poseOwed = true;
    onClipStarted();
}

void Animator::Bind() {
    for (const AnimationTrack& track : clip->tracks) {
        const Ref<Node> target = track.node.empty() ? Ref<Node>(node) : node->TryFind(track.node);
        if (!target) {
            ReportFault(fmt::format("{} has no node \"{}\" for the clip \"{}\"", node->FullName(), track.node,
                                    clipName));
            continue;
        }
        // The track pointer stays valid because `clip` shares ownership until after Unbind. The
        // local pose saved here is the one just settled by Start.
        bindings.push_back(
            {&track, target, target->LocalPosition(), target->LocalRotation(), target->LocalScale()});
        target->poseSource = this;
    }
}

void Animator::Unbind() {
    for (const Binding& binding : bindings) {
        // Another animator may have claimed the node since, and its claim must stay.
        if (binding.node && binding.node->poseSource == this) binding.node->poseSource = nullptr;
    }
    bindings.clear();
}

// Time.

void Animator::UpdateAll() {
    Roster<Animator>::ForEach(
        [](Animator& animator) { animator.Advance(animator.realTime ? Time::RealDelta() : Time::Delta()); });
}

/// Goes from stop to stop, since a listener may change the speed or the clip at any event.
void Animator::Advance(float seconds) {
    if (!clip || seconds <= 0) return;
    // At speed 1 and time 0.5, a frame of 0.3 with an event at 0.6 moves to 0.6, fires it, then
    // spends the remaining 0.2. Owed events fire even at speed 0, which is tested before the
    // division below.
    while (FireEvents() && speed != 0) {
        if (IsAtEnd()) {
            if (GoOnFromEnd()) continue;
            // Time stands still at the end, so the fade goes on by frame time. The test comes
            // before the addition, so the frame that completes the fade still owes its pose.
            poseOwed |= faded < fadeTime;
            faded += seconds;
            return;
        }
        if (seconds <= 0) return;

        const float stop = NextStop();
        const float toStop = (stop - time) / speed;
        MoveTo(toStop <= seconds ? stop : time + seconds * speed);
        eventsOwed = time == stop;
        seconds -= toStop;
    }
}

/// The next event's time in the direction of play, or else the clip's end.
float Animator::NextStop() const {
    float stop = speed > 0 ? clip->length : 0;
    for (const AnimationEvent& event : clip->events) {
        // Multiplying by speed turns both comparisons round for backward play: at speed -1 and
        // time 1, events at 0.4 and 0.7 give 0.7. The strict tests keep an event at the current
        // time from being picked again.
        if ((event.time - time) * speed > 0 && (stop - event.time) * speed > 0) stop = event.time;
    }
    return stop;
}

void Animator::MoveTo(float clipTime) {
    clipTime = std::clamp(clipTime, 0.0f, clip->length);
    if (applyRootMotion && !clip->rootMotion.empty()) {
        // Moves by the difference between two samples, so `time` must still hold the old value. A
        // loop's wrap sets time directly and so does not pull the node back.
        node->SetPosition(
            node->TransformPoint(Sample(clip->rootMotion, clipTime) - Sample(clip->rootMotion, time)));
    }
    // A clip that is hurried blends in as fast as it plays.
    faded += std::abs(clipTime - time);
    time = clipTime;
    poseOwed = true;

    // A field of view is not read through its node, so it cannot wait to be asked for.
    const auto zooms = [](const AnimationTrack& track) { return !track.fieldsOfView.empty(); };
    if (std::ranges::any_of(clip->tracks, zooms)) SettlePose();
}

/// False when a listener has taken over, by starting a clip or by switching the animator off.
bool Animator::FireEvents() {
    if (!std::exchange(eventsOwed, false)) return true;
    // Holds the clip while its events are walked, since a listener may replace it.
    const AnimationClipPtr firing = clip;
    const int run = starts;
    for (const AnimationEvent& event : firing->events) {
        // Exact comparison works because Advance moves to the event's own time value.
        if (event.time != time) continue;
        onEvent(event);
        if (starts != run || !IsLive()) return false;
    }
    return true;
}

bool Animator::IsAtEnd() const {
    return speed < 0 ? time <= 0 : time >= clip->length;
}

/// False when the last pose is to hold.
bool Animator::GoOnFromEnd() {
    // A loop without length would otherwise wrap forever within one Advance.
    if (clip->length <= 0) return false;
    if (clip->loops) {
        // Swaps the ends: in a clip of length 2, forward play goes from 2 to 0 and backward play
        // from 0 to 2. Events at the new end are then owed too.
        time = clip->length - time;
        eventsOwed = poseOwed = true;
        return true;
    }
    if (speed < 0 || !HasClip(clip->next)) return false;
    Start(clip->next, 0, blendTime);
    return true;
}

// The pose.

void Animator::SettlePose() {
    // Clearing the flag first makes a nested call, for instance from adjustPose, return at once.
    if (!std::exchange(poseOwed, false)) return;

    // With a fadeTime of 0.4 and 0.1 faded, the share is about 0.16. The comparison also keeps a
    // fadeTime of zero out of smoothstep.
    const float share = faded < fadeTime ? glm::smoothstep(0.0f, fadeTime, faded) : 1;
    const auto blended = [&](const auto& from, const auto& keys) {
        return share < 1 ? Between(from, Sample(keys, time), share) : Sample(keys, time);
    };
    for (const Binding& binding : bindings) {
        if (!binding.node) continue;
        Node& target = *binding.node;
        const AnimationTrack& track = *binding.track;
        if (!track.positions.empty()) target.SetLocalPosition(blended(binding.position, track.positions));
        if (!track.rotations.empty()) target.SetLocalRotation(blended(binding.rotation, track.rotations));
        if (!track.scales.empty()) target.SetLocalScale(blended(binding.scale, track.scales));
        // The field of view takes the clip's value directly, without the fade.
        if (track.fieldsOfView.empty()) continue;
        if (const Ref<Camera> camera = target.Get<Camera>())
            camera->fieldOfView = Sample(track.fieldsOfView, time);
    }
    if (adjustPose) adjustPose();
}

}  // namespace engine
