// A wall clock kept as text: set once from the network, or else from the device, and moved on each real
// second. Offers and timers do not use it; they go by the backend's server clock.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class TimeManager final : public Component {
public:
    static inline Ref<TimeManager> Instance;

    /// Sets the clock, starts it, and announces it: the user's state listens, and finishes loading.
    void GetNetTime() { StartRoutine(Fetch()); }
    static inline Event<> clockSet;

    /// Local time; empty until GetNetTime has had its answer.
    std::string _currentTimeFromServer;

private:
    void OnCreate() override { Instance = this; }
    Routine Fetch();
    Routine StartDateTimeCoroutine(DateTime time);

    RoutineHandle TimerCoroutine;
};

}  // namespace game
