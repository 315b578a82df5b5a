// A fountain of sparks, with shells bursting above it for as long as its node is active.
// Its children are the fountain, the stars of each burst, their flash, and the sound.
#pragma once

#include "base/random.h"
#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Firework final : public Component {
public:
    /// Makes the node a firework, and deactivates it. `seed` sets it apart from its neighbours. One that is
    /// watched from a few metres has a fountain of finer sparks.
    static void SetUp(Node& node, int seed, bool isNear = false);

private:
    void OnEnable() override;
    Routine Fire();

    Ref<ParticleSystem> stars;
    Ref<ParticleSystem> flash;
    RandomSource random;
};

}  // namespace game
