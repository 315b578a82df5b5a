// Sparks, confetti and dust: small pictures thrown from a node, which then fly on in world space.
// They have their own random source, so that an effect never changes what happens in the game.
#pragma once

#include "base/random.h"
#include "engine/render/renderers.h"

namespace engine {

struct ParticleStyle {
    /// With none, each particle is a plain square.
    TexturePtr texture;
    Blend blend = Blend::Additive;
    /// Each particle takes one of these, and fades out over the last part of its life.
    std::vector<Color> colors{colors::WHITE};
    float size = 1;
    /// The least and the most.
    Vec2 lifetime{1};
    Vec2 speed{10};
    /// Degrees either side of the node's +y; 180 is every direction.
    float spread = 180;
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// Seconds of its path that a particle is drawn out along.
    float streak = 0;
};

class ParticleSystem final : public Sketcher {
public:
    explicit ParticleSystem(ParticleStyle style, float rate = 0);

    ParticleStyle style;
    /// Particles a second.
    float rate;

    void Emit(int count) { Emit(count, node->Position()); }
    void Emit(int count, Vec3 position);
    int Count() const { return static_cast<int>(particles.size()); }

    Sketch Draw(const Viewpoint& view) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float lifetime;
        float age = 0;
    };

    void OnDisable() override;
    void OnUpdate() override;

    std::vector<Particle> particles;
    RandomSource random;
    float owed = 0;
};

}  // namespace engine
