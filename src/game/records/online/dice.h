// The draws that matchmaking's rules are written in.
#pragma once

#include <vector>

#include "base/random.h"

namespace game {

/// Whole numbers, both ends included.
struct IntRange {
    int low = 0;
    int high = 0;

    int Draw() const { return base::RandomInt(low, high + 1); }
    bool operator==(const IntRange&) const = default;
};

inline int Between(int low, int high) {
    return IntRange{low, high}.Draw();
}
inline bool Chance(int percent) {
    return base::RandomInt(0, 100) < percent;
}

/// One that has not been used; any of them once all have.
template <class T>
T PickFresh(const std::vector<T>& choices, auto isUsed) {
    std::vector<T> fresh = choices;
    std::erase_if(fresh, isUsed);
    return base::Random().Pick(fresh.empty() ? choices : fresh);
}

}  // namespace game
