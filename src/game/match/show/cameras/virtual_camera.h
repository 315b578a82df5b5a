// Camera places that a brain shows: each follows a node from an offset or stands where it is put, and looks
// at a node or a point. The brain owns the one real camera and cuts to the live place of highest priority.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class VirtualCamera final : public Component {
public:
    /// Where it stands is then the followed node's position plus this, in world axes.
    Ref<Node> follow;
    Vec3 followOffset{0};
    /// The node wins over the point; with neither it keeps its own rotation.
    Ref<Node> lookAt;
    std::optional<Vec3> lookAtPoint;
    /// Which way is up on the screen when it looks straight down.
    Vec3 up = AXIS_UP;
    float fieldOfView = 30;
    int priority = 0;

    void Enable(bool enable) { SetActive(enable); }
    /// Stands at `position` looking at `target`, following nothing.
    void Place(Vec3 position, Vec3 target, float fov);
    /// Its pose for this frame.
    void Settle();
};

class CameraBrain final : public Component {
public:
    /// Off, with its camera drawn over the match's cameras.
    static Ref<CameraBrain> Create(Ref<Node> parent);
    explicit CameraBrain(Ref<Camera> camera) : camera(camera) {}

    Ref<VirtualCamera> AddVirtualCamera(std::string name);
    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    /// The place shown in the last frame; absent when none was live.
    Ref<VirtualCamera> Live() const { return live; }

private:
    void OnLateUpdate() override;

    Ref<Camera> camera;
    std::vector<Ref<VirtualCamera>> places;
    Ref<VirtualCamera> live;
};

/// While held, the match's own cameras stand switched off under a view that brings its own camera.
class MatchCamerasHold {
public:
    void Take();
    /// The match's own timers may switch a camera on meanwhile: it goes off again, and back on at the end.
    void Keep();
    void Release();
    bool IsHeld() const { return held; }

private:
    std::vector<Ref<Component>> paused;
    bool followPaused = false;
    bool held = false;
};

}  // namespace game
