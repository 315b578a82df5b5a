/*
 * Draws numbers from a 64-bit state that Next advances, unless scripted values are waiting. Int
 * and Float look at the script first, and a scripted draw leaves the state alone and ignores the
 * bounds.
 */
#include "base/random.h"

#include <cmath>

namespace base {

// SplitMix64: small, and the same on every standard library.
uint64_t RandomSource::Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

double RandomSource::TakeScripted() {
    const double draw = scripted.front();
    scripted.pop_front();
    return draw;
}

int RandomSource::Int(int min, int max) {
    if (!scripted.empty()) return static_cast<int>(TakeScripted());
    // Also keeps the modulo below from dividing by zero.
    if (min == max) return min;
    // Widened first, since the difference of two ints can overflow an int. Int(5, 2) has width -3
    // and step 0 to 2, giving 5, 4 or 3.
    const int64_t width = static_cast<int64_t>(max) - min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? min + step : min - step);
}

float RandomSource::Float(float min, float max) {
    if (!scripted.empty()) return static_cast<float>(TakeScripted());
    constexpr uint64_t STEPS = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

}  // namespace base
