// Random draws for play. The same seed gives the same game, and a test can script the next draws.
// Secrets and identities come from "base/crypto.h" instead.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <utility>

namespace base {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    void Seed(uint64_t seed) { *this = RandomSource(seed); }

    /// From `min` up to but excluding `max`. Equal bounds give `min`; reversed ones draw from max + 1 to min.
    int Int(int min, int max);

    /// Both ends included.
    float Float(float min, float max);

    /// The next draws, of either kind, return these values.
    void Script(std::initializer_list<double> draws) { scripted.insert(scripted.end(), draws); }

    /// One item of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return *(std::begin(list) + Int(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Int(0, i + 1)]);
    }

private:
    uint64_t Next();
    double TakeScripted();

    uint64_t state;
    std::deque<double> scripted;
};

/// The game's one source.
RandomSource& Random();

inline int RandomInt(int min, int max) {
    return Random().Int(min, max);
}
inline float RandomFloat(float min, float max) {
    return Random().Float(min, max);
}

}  // namespace base
