// Repeatable randomness for scenery: smooth noise that can tile, and a throw of dice that is the same on
// every machine. Neither has any state outside itself, so jobs may run side by side.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <iterator>

namespace bake {

/// In 0..1.
inline float Hash(uint32_t x, uint32_t y = 0) {
    uint32_t bits = x * 0x9E3779B1u + y * 0x85EBCA77u + 0x165667B1u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / (1 << 24);
}

/// In 0..1; repeats every `period` along both axes.
inline float Noise(glm::vec2 at, int period = 1 << 16) {
    const glm::vec2 cell = glm::floor(at);
    const glm::vec2 blend = glm::smoothstep(0.0f, 1.0f, at - cell);
    const auto wrap = [&](float value) { return (static_cast<int>(value) % period + period) % period; };
    const int left = wrap(cell.x), right = wrap(cell.x + 1), low = wrap(cell.y), high = wrap(cell.y + 1);
    return glm::mix(glm::mix(Hash(left, low), Hash(right, low), blend.x),
                    glm::mix(Hash(left, high), Hash(right, high), blend.x), blend.y);
}

/// Layers of ever finer noise, in 0..1.
inline float Fractal(glm::vec2 at, int octaves, int period = 1 << 16) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Noise(at * static_cast<float>(1 << octave) + 17.0f * octave, period << octave);
        total += weight;
        weight /= 2;
    }
    return sum / total;
}

class Dice {
public:
    explicit Dice(uint32_t seed) : seed(seed) {}

    float Between(float low, float high) { return glm::mix(low, high, Hash(throws++, seed)); }
    bool Chance(float odds) { return Between(0, 1) < odds; }
    template <typename List>
    auto Pick(const List& list) {
        return list[static_cast<size_t>(Between(0, static_cast<float>(std::size(list))))];
    }

private:
    uint32_t seed;
    uint32_t throws = 0;
};

}  // namespace bake
