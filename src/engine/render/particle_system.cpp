/*
 * Throws particles out from a node and carries them on in world space until their lifetimes end.
 * Emit adds them, called from outside or by OnUpdate at the steady rate; OnUpdate also moves, ages
 * and removes them. Draw changes no particle and turns each into a quad facing the camera.
 */
#include "engine/render/particle_system.h"

namespace engine {
namespace {

constexpr float FADING_SHARE = 0.45f;

uint64_t NextSeed() {
    static uint64_t systemsMade = 0;
    return ++systemsMade;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style, float rate)
    : style(std::move(style)), rate(rate), random(NextSeed()) {}

void ParticleSystem::Emit(int count, Vec3 position) {
    const Quat rotation = node->Rotation();
    for (int i = 0; i < count; ++i) {
        // An evenly random height, not angle, spreads directions evenly over the cap; a spread of
        // 180 gives -1 to 1, the whole sphere.
        const float up = random.Float(std::cos(glm::radians(style.spread)), 1);
        const float around = random.Float(0, 2 * PI);
        const float out = std::sqrt(std::max(0.0f, 1 - up * up));
        const Vec3 direction = rotation * Vec3(out * std::sin(around), up, out * std::cos(around));
        particles.push_back({position, direction * random.Float(style.speed[0], style.speed[1]),
                             random.Pick(style.colors), random.Float(style.lifetime[0], style.lifetime[1])});
    }
}

void ParticleSystem::OnDisable() {
    Sketcher::OnDisable();
    particles.clear();
}

void ParticleSystem::OnUpdate() {
    const float seconds = Time::Delta();
    // Exponential, so that the loss to drag does not depend on how time is cut into frames.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - AXIS_UP * style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The fraction carries over: at a rate of 30 and 60 frames a second, one particle comes every
    // second frame.
    owed += rate * seconds;
    if (const int due = static_cast<int>(owed); due > 0) {
        owed -= due;
        Emit(due);
    }
}

Sketch ParticleSystem::Draw(const Viewpoint& view) const {
    const Vec3 forward = view.rotation * AXIS_FORWARD;
    const float half = style.size / 2;
    Sketch sketch{.texture = style.texture, .blend = style.blend};
    for (const Particle& particle : particles) {
        const Vec3 path = (particle.velocity - forward * glm::dot(particle.velocity, forward)) * style.streak;
        const Vec3 heading = Normalized(path);
        // Without a streak, or flying straight along the view, a particle has no heading on the
        // picture.
        const Vec3 up = heading == Vec3(0) ? view.rotation * AXIS_UP : heading;
        const float strength = InverseLerp(1, 1 - FADING_SHARE, particle.age / particle.lifetime);
        sketch.AddQuad(particle.position, glm::cross(up, forward) * half, up * half + path / 2.0f,
                       particle.color.WithAlpha(particle.color.a * strength));
    }
    return sketch;
}

}  // namespace engine
