/*
 * Finds when moving bodies enter and leave triggers, and what a ray hits first. Each shape has a
 * signed distance function, and FindCrossings walks a straight way by those distances, for Raycast
 * and Sweep alike. Physics::Step moves each body that is not kinematic with Fly, then sweeps it
 * from where its last sweep ended. `touching` remembers which triggers a body is in between steps,
 * and `sweptTo` where the next sweep starts; teleporting or disabling resets the latter.
 */
#include "engine/physics/collider.h"

#include "engine/scene/roster.h"

namespace engine {
namespace {

/// A sweep never advances by less, so it may miss a graze shallower than this.
constexpr float SHORTEST_STEP = 0.02f;
/// A bounce slower than this is a roll.
constexpr float RESTING_SPEED = 5;

// Takes how far the point lies beyond the sides on each axis, negative when within. Outside, the
// positive parts make the distance: (3, 4) gives 5. Inside, the nearest side counts: (-1, -3)
// gives -1.
float DistanceFromSides(auto outside) {
    using Vector = decltype(outside);
    float deepest = outside[0];
    for (int axis = 1; axis < Vector::length(); ++axis) deepest = std::max(deepest, outside[axis]);
    return glm::length(glm::max(outside, Vector(0))) + std::min(deepest, 0.0f);
}

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

// Signed distances to each shape at a scale, from a point given along the shape's axes in world units.

float Distance(const BoxShape& box, Vec3 scale, Vec3 point) {
    // Folding the point about the centre with abs lets one corner stand for all eight.
    return DistanceFromSides(glm::abs(point - box.center * scale) - box.size * scale * 0.5f);
}

float Distance(const SphereShape& sphere, Vec3 scale, Vec3 point) {
    // A sphere stays a sphere under uneven scale: radius 1 at scale (1, 2, 1) counts as 2.
    return glm::distance(point, sphere.center * scale) - sphere.radius * Largest(scale);
}

float Distance(const CapsuleShape& capsule, Vec3 scale, Vec3 point) {
    const Vec3 spine = (capsule.to - capsule.from) * scale;
    const Vec3 offset = point - capsule.from * scale;
    // A capsule whose ends coincide has no spine to project on and is measured as a sphere.
    const float along = spine == Vec3(0) ? 0 : Clamp01(glm::dot(offset, spine) / SqrMagnitude(spine));
    return glm::distance(offset, spine * along) - capsule.radius * Largest(scale);
}

float Distance(const CylinderShape& cylinder, Vec3 scale, Vec3 point) {
    // Seen from the side a cylinder is a rectangle, so two numbers do: how far past the round
    // wall, and how far past the nearer end.
    return DistanceFromSides(
        Vec2(std::hypot(point.x, point.z) - cylinder.radius * std::max(scale.x, scale.z),
             std::max(cylinder.bottom * scale.y - point.y, point.y - cylinder.top * scale.y)));
}

Bounds LocalBounds(const BoxShape& box) {
    return {box.center - box.size * 0.5f, box.center + box.size * 0.5f};
}
Bounds LocalBounds(const SphereShape& s) {
    return {s.center - s.radius, s.center + s.radius};
}
Bounds LocalBounds(const CapsuleShape& c) {
    return {glm::min(c.from, c.to) - c.radius, glm::max(c.from, c.to) + c.radius};
}
Bounds LocalBounds(const CylinderShape& c) {
    return {{-c.radius, c.bottom, -c.radius}, {c.radius, c.top, c.radius}};
}

/// A trigger where it stands at this moment.
class PlacedShape {
public:
    // Splits the node's matrix into origin, scale and unit axes once, for many distance queries.
    // If the node moves, a new one is needed.
    explicit PlacedShape(const Trigger& trigger) : shape(trigger.shape) {
        const Mat4 world = trigger.node->WorldMatrix();
        origin = world[3];
        for (int axis = 0; axis < 3; ++axis) {
            scale[axis] = glm::length(Vec3(world[axis]));
            axes[axis] = Normalized(world[axis]);
        }
    }

    float DistanceTo(Vec3 point) const {
        // A vector times a matrix takes its dot product with each axis, which undoes the rotation
        // but keeps world units.
        return std::visit([&](const auto& kind) { return Distance(kind, scale, (point - origin) * axes); },
                          shape);
    }

private:
    // Refers to the trigger's own shape, so this must not outlive the trigger.
    const TriggerShape& shape;
    Vec3 origin;
    Vec3 scale;
    glm::mat3 axes;
};

struct Crossing {
    // Measured along the way from its start.
    float distance;
    Trigger* trigger;
    bool entered;
};

/// Walks the way in strides as long as the distance to the surface, which therefore cannot step over it.
void FindCrossings(Trigger& trigger, Vec3 from, Vec3 to, float radius, bool inside,
                   std::vector<Crossing>& crossings) {
    const PlacedShape shape(trigger);
    const float length = glm::distance(from, to);
    for (float travelled = 0;;) {
        // Taking the radius off the gap lets the moving sphere be walked as a point.
        const float gap = shape.DistanceTo(MoveTowards(from, to, travelled)) - radius;
        // Only a change of side is recorded. A way that starts in a trigger not yet touched gives
        // an entry at distance 0.
        if ((gap <= 0) != inside) {
            inside = !inside;
            crossings.push_back({travelled, &trigger, inside});
        }
        // Tested after the sample, so the end of the way is looked at too, and a body at rest is
        // still sampled once and notices a trigger that has moved onto it. The negated comparison
        // also stops on a NaN length.
        if (!(travelled < length) || !std::isfinite(gap)) return;
        // Far out, the shortest step would vanish in rounding.
        travelled = std::min(length, travelled + std::max({std::abs(gap), SHORTEST_STEP, travelled * 1e-5f}));
    }
}

bool AnswersTo(const Collider& collider, const Collider& other) {
    return collider.layerMask & LayerMask(other.node->layer);
}

}  // namespace

Bounds Trigger::WorldBounds() const {
    const Bounds local = std::visit([](const auto& kind) { return LocalBounds(kind); }, shape);
    const Mat4 world = node->WorldMatrix();
    const Vec3 center = world * Vec4(local.Center(), 1);
    Vec3 reach(0);
    // Each local axis adds its own share to the reach. A box 2 wide and 2 deep, turned 45 degrees
    // about y, reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(world[axis])) * local.Size()[axis] * 0.5f;
    return {center - reach, center + reach};
}

float Trigger::DistanceTo(Vec3 point) const {
    return PlacedShape(*this).DistanceTo(point);
}

void Trigger::OnEnable() {
    Roster<Trigger>::Join(this);
}

void Trigger::OnDisable() {
    Roster<Trigger>::Leave(this);
    // Bodies keep plain pointers in `touching`, which would otherwise outlast the trigger. No exit
    // is raised for it.
    Physics::Forget(*this);
}

void Body::Teleport(Vec3 position) {
    node->SetPosition(position);
    // With no start left, the jump is not swept, so triggers between the old place and the new are
    // not entered.
    sweptTo.reset();
}

Bounds Body::WorldBounds() const {
    return {node->Position() - radius, node->Position() + radius};
}

void Body::OnEnable() {
    Roster<Body>::Join(this);
}

void Body::OnDisable() {
    Roster<Body>::Leave(this);
    // Forgotten without exit calls.
    touching.clear();
    sweptTo.reset();
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const Vec3 direction = Normalized(ray.direction);
    std::vector<Crossing> crossings;
    for (Trigger* trigger : Roster<Trigger>::Members()) {
        if (!(layerMask & LayerMask(trigger->node->layer))) continue;
        const Bounds bounds = trigger->WorldBounds();
        // Lies past the far side of the box, so even an endless ray gets a finite walk.
        const float farSide = glm::distance(ray.origin, bounds.Center()) + glm::length(bounds.Size());
        const Vec3 end = ray.origin + direction * std::min(maxDistance, farSide);
        // The ray counts as outside at first, so one that starts within a trigger hits it at
        // distance 0.
        FindCrossings(*trigger, ray.origin, end, 0, false, crossings);
    }
    if (crossings.empty()) return std::nullopt;
    // A trigger's exit comes after its entry, so the nearest crossing is an entry.
    const Crossing& first = *std::ranges::min_element(crossings, {}, &Crossing::distance);
    return RayHit{first.trigger, ray.origin + direction * first.distance, first.distance};
}

void Physics::Step() {
    Roster<Body>::ForEach([](Body& body) {
        if (!body.isKinematic) Fly(body);
        // Fly may call a ground contact listener that disables the body, hence the second look.
        if (body.IsLive()) Sweep(body);
    });
}

void Physics::Forget(Trigger& trigger) {
    for (Body* body : Roster<Body>::Members()) std::erase(body->touching, &trigger);
}

void Physics::Fly(Body& body) {
    Vec3 position = body.node->Position();
    // Set before the move, or the first flight after a teleport would not be swept.
    if (!body.sweptTo) body.sweptTo = position;
    if (body.useGravity) body.velocity += GRAVITY * Time::FIXED_STEP;
    position += body.velocity * Time::FIXED_STEP;

    // The ground is y = 0, and a resting body's centre is one radius above it. A body already
    // rising is left alone.
    const bool landed = body.hitsGround && position.y < body.radius && body.velocity.y < 0;
    const bool bounced = landed && -body.velocity.y > RESTING_SPEED;
    if (landed) {
        position.y = body.radius;
        // A bounce takes the whole grip at once, a roll a share for each step: a second of rolling
        // multiplies the speed by groundGrip to the fifth power, whatever the step.
        const float grip =
            bounced ? body.groundGrip : std::pow(body.groundGrip, RESTING_SPEED * Time::FIXED_STEP);
        // Falling at 6 with a bounciness of 0.5, the body leaves at 3 upwards; a roll loses its
        // vertical speed.
        body.velocity *= Vec3(grip, bounced ? -body.bounciness : 0, grip);
    }
    body.node->SetPosition(position);
    // Called after the position is set, so a listener that teleports the body is not overruled.
    if (bounced) body.groundContact();
}

void Physics::Sweep(Body& body) {
    const Vec3 to = body.node->Position();
    // With no earlier sweep the way has no length and only the present place is tested.
    const Vec3 from = std::exchange(body.sweptTo, to).value_or(to);

    std::vector<Crossing> crossings;
    for (Trigger* trigger : Roster<Trigger>::Members()) {
        // Both layer masks must accept the other side, and a body ignores triggers on its own
        // node.
        if (trigger->node == body.node || !AnswersTo(body, *trigger) || !AnswersTo(*trigger, body)) continue;
        const bool inside = std::ranges::count(body.touching, trigger) > 0;
        FindCrossings(*trigger, from, to, body.radius, inside, crossings);
    }
    // Crossings are gathered trigger by trigger but told in the order the body met them; ties keep
    // the order they were found in.
    std::ranges::stable_sort(crossings, {}, &Crossing::distance);

    for (const auto& [distance, trigger, entered] : crossings) {
        // A listener that teleports or hides the body has taken it off the rest of this way.
        if (!body.sweptTo) return;
        // An earlier listener on this way may have disabled the trigger.
        if (!trigger->IsLive()) continue;
        if (entered) {
            // The list changes before anyone is told, so a listener that disables the body clears
            // it for good.
            body.touching.push_back(trigger);
        } else if (std::erase(body.touching, trigger) == 0) {
            // The trigger was forgotten in the meantime, so there is no entry left to match this
            // exit.
            continue;
        }
        Raise(body, *trigger, entered);
        Raise(*trigger, body, entered);
    }
}

void Physics::Raise(Collider& receiver, Collider& other, bool entered) {
    const auto& components = receiver.node->Components();
    // Counted by index with the size read afresh, since a handler may add components and move the
    // list's storage.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.created) continue;
        component.Guarded(
            [&] { entered ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
    }
}

}  // namespace engine
