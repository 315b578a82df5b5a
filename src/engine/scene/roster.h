// The enabled components of one kind, for the system that serves them each frame.
// A component joins in OnEnable and leaves in OnDisable.
#pragma once

#include <vector>

#include "engine/fwd.h"

namespace engine {

template <class T>
class Roster {
public:
    static void Join(T* member) { members.push_back(member); }
    static void Leave(T* member) { std::erase(members, member); }

    /// For loops that run no game code.
    static const std::vector<T*>& Members() { return members; }

    /// For loops whose body may enable, disable or destroy members.
    static void ForEach(auto visit) {
        // A destroyed component's memory lasts to the frame's end, so the copy stays safe to ask.
        for (T* member : std::vector(members)) {
            if (member->IsLive()) visit(*member);
        }
    }

private:
    static inline std::vector<T*> members;
};

}  // namespace engine
