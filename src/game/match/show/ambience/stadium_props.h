// Small behaviours for scenery: things that turn, flares in the stands, and onlookers scattered over a patch
// of ground. None of them is read by play.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// Turns about the world's vertical.
class AutoRotate : public Component {
public:
    explicit AutoRotate(float degreesASecond = 1.2f) : speed(degreesASecond) {}

private:
    void OnUpdate() override { node->SetRotation(Euler(0, speed * Time::Delta(), 0) * node->Rotation()); }

    float speed;
};

class Rotate final : public AutoRotate {
public:
    Rotate() : AutoRotate(100) {}
};

/// Switches its flare on after a short delay of its own, so that a stand's flares start out of step.
class FlareAnimationHandler final : public Component {
public:
    /// Puts a smoking flare on the node.
    static void Light(Node& node);

    explicit FlareAnimationHandler(Ref<Component> animator) : animator(animator) {}

private:
    void OnStart() override;
    void EnableAnimator() { animator->SetEnabled(true); }

    Ref<Component> animator;
};

/// When it starts, stands spectators at distinct random places on the floor of its node's collider.
class AudienceController final : public Component {
public:
    using SpectatorMaker = std::function<Ref<Node>()>;

    explicit AudienceController(SpectatorMaker makeSpectator, size_t count = 100)
        : makeSpectator(std::move(makeSpectator)), count(count) {}

    /// Each at a place of his own.
    void CreatePeople();
    /// The box that starts, empty, at the object's place and takes in every mesh drawn below it.
    static Bounds GetMaxBounds(Node& object);

private:
    void OnStart() override { CreatePeople(); }

    SpectatorMaker makeSpectator;
    size_t count;
};

}  // namespace game
