/*
 * Takes components from creation to their frame callbacks, and frees destroyed nodes. New ones
 * wait until the last open batch closes, enabled ones queue for OnStart, and started ones stand in
 * a list for each phase they want. Those lists hold plain pointers, so Sweep must prune them
 * before it frees the nodes, and must not run during a phase.
 */
#include "engine/scene/world.h"

namespace engine {

void World::Welcome(Component& component) {
    // A batch of its own: with no other open, the component is set up before this returns.
    BeginBatch();
    waiting.emplace_back(&component);
    EndBatch();
}

void World::EndBatch() {
    if (--openBatches > 0) return;
    // Emptied first, so components created by the callbacks below form a batch of their own.
    const std::vector<Ref<Component>> batch = std::exchange(waiting, {});
    const auto forEach = [&batch](auto step) {
        for (const Ref<Component>& component : batch) {
            if (component) step(*component);
        }
    };
    // Each step finishes for the whole batch before the next begins, so in OnBind a component
    // finds its batch mates already bound.
    forEach([](Component& component) { component.Bind(); });
    forEach([](Component& component) { component.Guarded([&] { component.OnBind(); }); });
    forEach([](Component& component) { component.bound = true; });
    forEach([](Component& component) { component.Refresh(); });
}

void World::NoteEnabled(Component& component) {
    // One that is enabled again goes straight back on its lists, without a second OnStart.
    if (component.started) {
        Enlist(component);
    } else {
        starting.emplace_back(&component);
    }
}

void World::Enlist(Component& component) {
    for (int phase = 0; phase < Phase::PHASE_COUNT; ++phase) {
        // One that was disabled and enabled again before a Sweep is still listed, and must not be
        // called twice a pass.
        if (!component.wantsPhase[phase] || component.listedInPhase[phase]) continue;
        component.listedInPhase[phase] = true;
        listed[phase].push_back(&component);
    }
}

void World::RunStarts() {
    // Repeats because an OnStart may enable further components; they start in the same run.
    while (!starting.empty()) {
        for (const Ref<Component>& handle : std::exchange(starting, {})) {
            if (!handle || !handle->live || handle->started) continue;
            Component& component = *handle;
            component.started = true;
            Enlist(component);
            component.Guarded([&] { component.OnStart(); });
        }
    }
}

void World::RunPhase(Phase phase, void (Component::*callback)()) {
    RunStarts();
    // By index, since a callback may enable another component and so grow the list.
    for (size_t i = 0, count = listed[phase].size(); i < count; ++i) {
        Component& component = *listed[phase][i];
        // One disabled earlier in this pass stays listed until Sweep, and is passed over here.
        if (component.live) component.Guarded([&] { (component.*callback)(); });
    }
}

void World::RunFixedUpdates() {
    RunPhase(Phase::FIXED_UPDATE, &Component::OnFixedUpdate);
}
void World::RunUpdates() {
    RunPhase(Phase::UPDATE, &Component::OnUpdate);
}
void World::RunLateUpdates() {
    RunPhase(Phase::LATE_UPDATE, &Component::OnLateUpdate);
}

void World::TellPaused(bool paused) {
    for (const Ref<Component>& component : FindAllOfType<Component>()) {
        if (component && component->created)
            component->Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void World::TellQuitting() {
    for (const Ref<Component>& component : FindAllOfType<Component>()) {
        if (component && component->created) component->Guarded([&] { component->OnApplicationQuit(); });
    }
}

void World::DestroyRoots(Roots which) {
    const auto isDoomed = [which](const std::unique_ptr<Node>& root) {
        return which == Roots::All || !root->keptAcrossScenes;
    };
    // A destructor may create or destroy other roots, so the search begins afresh each time.
    while (true) {
        // Searches from the back, so the newest root goes first. The loop ends only because
        // Destroy takes the root out of `roots`.
        const auto doomed = std::find_if(roots.rbegin(), roots.rend(), isDoomed);
        if (doomed == roots.rend()) return;
        (*doomed)->Destroy();
    }
}

void World::Sweep() {
    for (int phase = 0; phase < Phase::PHASE_COUNT; ++phase) {
        std::erase_if(listed[phase], [phase](Component* component) {
            // The flag and the list change together, so Enlist can rely on the flag.
            component->listedInPhase[phase] = component->live && component->wantsPhase[phase];
            return !component->listedInPhase[phase];
        });
    }
    // Routines go first: their locals may point into the components.
    SweepRoutines();
    // Moved out first, since a destructor may bury more nodes; those wait for the next Sweep.
    std::exchange(buried, {}).clear();
}

}  // namespace engine
