// A behaviour attached to a node: the base of every manager, screen and widget.
//
// Its life, in order. OnBind: once, even on an inactive node, when its scene or layout is complete; Bound
// members are set by then. OnCreate: once, when its node is first active. OnEnable: each time it becomes
// enabled on an active node. On a load, all of these precede every OnStart. OnStart: once, before its first
// update.
// A frame: fixed steps with triggers, update, routines and invocations, tweens, animation, late update,
// drawing, end-of-frame routines, scene loads. A callback or routine that throws ends alone, and counts as a
// fault.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace engine {

class Component : public Tracked {
public:
    Component();
    ~Component() override;

    /// Set when it is attached, so not yet in a constructor.
    Node* node = nullptr;

    void SetActive(bool active) { node->SetActive(active); }
    bool IsActive() const { return node->IsActive(); }
    bool IsActiveSelf() const { return node->IsActiveSelf(); }

    /// A disabled component gets no updates, but its routines and invocations go on.
    void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }
    /// Between OnEnable and OnDisable.
    bool IsLive() const { return live; }

    /// Runs its first step now. It dies when the node is deactivated or destroyed, and does not start on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Invocations: timers in game time, known by their method or by a name. Several may share one. They
    // outlast deactivation and StopAllRoutines, and end when cancelled or when the component is destroyed.

    template <class Self>
    void Invoke(void (Self::*method)(), float delay) {
        Invoke(NameOf(method), delay, Calling(method));
    }
    template <class Self>
    void InvokeRepeating(void (Self::*method)(), float delay, float period) {
        InvokeRepeating(NameOf(method), delay, period, Calling(method));
    }
    template <class Self>
    void CancelInvoke(void (Self::*method)()) {
        CancelInvoke(NameOf(method));
    }
    template <class Self>
    bool IsInvoking(void (Self::*method)()) const {
        return IsInvoking(NameOf(method));
    }
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

    /// Binds the button of that name below this node: `OnClick("stay", &QuitPopUp::Close)`.
    void OnClick(std::string_view button, std::function<void()> action);
    template <class Self>
    void OnClick(std::string_view button, void (Self::*method)()) {
        OnClick(button, Calling(method));
    }

protected:
    virtual void OnBind() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    // These three take a component that does not override them off the frame's lists. Do not call them.
    virtual void OnFixedUpdate() { wantsPhase[FIXED_UPDATE] = false; }
    virtual void OnUpdate() { wantsPhase[UPDATE] = false; }
    virtual void OnLateUpdate() { wantsPhase[LATE_UPDATE] = false; }

    /// A Body met a Trigger. Raised on the components of both nodes, each with the other side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The window was minimised or restored. Focus comes and goes with it, and with nothing else.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// For the OnCreate of a manager that outlives scenes: the first becomes `instance` and is kept; a later
    /// copy destroys its own node and gets false.
    template <class Self>
    bool BecomeSingleton(Ref<Self>& instance) {
        if (instance && instance.Get() != this) {
            node->Destroy();
            return false;
        }
        instance = static_cast<Self*>(this);
        node->KeepAcrossScenes();
        return true;
    }

private:
    friend class Node;
    friend class World;
    friend class Physics;
    friend void BindLater(std::function<void(Node&)> resolve);

    enum Phase { FIXED_UPDATE, UPDATE, LATE_UPDATE, PHASE_COUNT };

    template <class Method>
    static std::string NameOf(Method method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof method);
    }
    template <class Self>
    std::function<void()> Calling(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    void Bind();
    void Refresh();
    void Guarded(FunctionRef<void()> callback);

    std::vector<std::function<void(Node&)>> bindings;
    bool enabled = true;
    bool bound = false;
    bool created = false;
    bool live = false;
    bool started = false;
    bool hasRoutines = false;
    bool wantsPhase[PHASE_COUNT] = {true, true, true};
    bool listedInPhase[PHASE_COUNT] = {};
};

/// Queues a look-up for the component whose constructor is running.
void BindLater(std::function<void(Node&)> resolve);

/// A member that finds its node, or a component of that node, below its owner just before OnBind:
///
///     Bound<Text> title{"title"};
///     Bound<Node> spinner{"footer/spinner"};
///     Bound<Transition> transition{""};  // on the owner's own node
///
/// A name that is missing is a fault at load time, with the layout's file and line. Where `T` is only
/// declared, define the owner's constructor in a source that sees all of it.
template <class T>
class Bound : public Ref<T> {
public:
    explicit Bound(std::string path) {
        BindLater([this, path = std::move(path)](Node& owner) {
            if constexpr (std::is_same_v<T, Node>) {
                Ref<T>::operator=(owner.Find(path));
            } else {
                Ref<T>::operator=(owner.Find<T>(path));
            }
        });
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
};

/// The children of a named node, in order, or the component that each of them has: `BoundList<Image>
/// stars{"stars"}`.
template <class T>
class BoundList : public std::vector<Ref<T>> {
public:
    explicit BoundList(std::string path) {
        BindLater([this, path = std::move(path)](Node& owner) {
            for (const Ref<Node>& child : owner.Find(path)->Children()) {
                if constexpr (std::is_same_v<T, Node>) {
                    this->push_back(child);
                } else {
                    this->push_back(child->Require<T>());
                }
            }
        });
    }
    BoundList(const BoundList&) = delete;
    BoundList& operator=(const BoundList&) = delete;
};

/// Activates the one at `index` and deactivates the rest; all of them when there is no such index.
template <class T>
void ShowOnly(const std::vector<Ref<T>>& choices, int index) {
    for (int i = 0; const Ref<T>& choice : choices) choice->SetActive(i++ == index);
}

/// A call after a delay in game time that belongs to no component, and so survives scene loads.
void InvokeLater(float delay, std::function<void()> call);
/// The same in real time, which goes on while the time scale stops the game: for what answers from outside.
void InvokeLaterInRealTime(float delay, std::function<void()> call);

}  // namespace engine
