// What the scene classes share and the frame loop drives: the roots, and who is due which callback.
// Private to the engine.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class World {
public:
    using Phase = Component::Phase;

    static inline std::vector<std::unique_ptr<Node>> roots;

    static void BeginBatch() { ++openBatches; }
    static void EndBatch();
    static void Welcome(Component& component);
    static void NoteEnabled(Component& component);
    static void Bury(std::unique_ptr<Node> node) { buried.push_back(std::move(node)); }

    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void TellPaused(bool paused);
    static void TellQuitting();

    enum class Roots { OfScenes, All };
    static void DestroyRoots(Roots which);

    /// Frees what was destroyed during the frame.
    static void Sweep();

private:
    static void RunStarts();
    static void RunPhase(Phase phase, void (Component::*callback)());
    static void Enlist(Component& component);

    static inline int openBatches = 0;
    static inline std::vector<Ref<Component>> waiting;
    static inline std::vector<Ref<Component>> starting;
    static inline std::vector<Component*> listed[Phase::PHASE_COUNT];
    static inline std::vector<std::unique_ptr<Node>> buried;
};

// The other shares of a frame, each beside the feature that it serves.

void ResumeRoutines();
void ResumeFrameEndRoutines();
void SweepRoutines();

void FireInvocations();
void ClearInvocations();

void AdvanceTweens();
void ClearTweens();

void ApplySceneLoads();
void ClearScenes();

}  // namespace engine
