// Volumes that notice each other. A Body is a moving sphere; a Trigger is a box, sphere or capsule it may
// cross. Crossings are swept between fixed steps and raised as OnTriggerEnter and OnTriggerExit on both
// nodes, in the order they happened. Deactivating either side raises no exit.
#pragma once

#include <variant>

#include "engine/scene/component.h"

namespace engine {

constexpr Vec3 GRAVITY{0, -98.1f, 0};
constexpr uint32_t ALL_LAYERS = ~0u;

constexpr uint32_t LayerMask(int layer) {
    return 1u << layer;
}

class Collider : public Component {
public:
    /// The layers of the other side that it answers to. Both sides must agree.
    uint32_t layerMask = ALL_LAYERS;

    virtual Bounds WorldBounds() const = 0;
};

/// Sizes are local: the node's scale, mirroring included, applies.
struct BoxShape {
    Vec3 size{1};
    Vec3 center{0};
};
struct SphereShape {
    float radius = 1;
    Vec3 center{0};
};
struct CapsuleShape {
    float radius = 1;
    Vec3 from{0};
    Vec3 to = AXIS_UP;
};
/// Upright, with flat ends.
struct CylinderShape {
    float radius = 1;
    float bottom = 0;
    float top = 1;
};
using TriggerShape = std::variant<BoxShape, SphereShape, CapsuleShape, CylinderShape>;

class Trigger final : public Collider {
public:
    explicit Trigger(TriggerShape shape) : shape(shape) {}

    TriggerShape shape;

    Bounds WorldBounds() const override;
    /// From the surface to a world point; 0 or less inside.
    float DistanceTo(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class Body final : public Collider {
public:
    explicit Body(float radius) : radius(radius) {}

    /// In world units, whatever the node's scale.
    float radius;

    /// A kinematic body goes where its node is put. Any other flies by its velocity.
    bool isKinematic = true;
    bool useGravity = true;
    Vec3 velocity{0};

    /// Whether a flying body lands on y = 0, and the share of its fall and of its roll that a bounce keeps.
    bool hitsGround = false;
    float bounciness = 0.4f;
    float groundGrip = 0.8f;
    Event<> groundContact;

    /// Moves without sweeping the way there.
    void Teleport(Vec3 position);

    Bounds WorldBounds() const override;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    /// Where the last step left it; none after it appears or teleports.
    std::optional<Vec3> sweptTo;
    std::vector<Trigger*> touching;
};

struct RayHit {
    Ref<Trigger> trigger;
    Vec3 point;
    float distance;
};

class Physics {
public:
    /// The nearest enabled trigger along the ray.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask = ALL_LAYERS);

    /// One fixed step, after the components' own.
    static void Step();

    /// A trigger that goes leaves every body silently.
    static void Forget(Trigger& trigger);

private:
    static void Fly(Body& body);
    static void Sweep(Body& body);
    static void Raise(Collider& receiver, Collider& other, bool entered);
};

}  // namespace engine
