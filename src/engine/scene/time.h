// The two clocks of a frame: game time, which the time scale stretches or stops, and real time.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float FIXED_STEP = 0.01f;

    /// Game seconds since launch, and since the last frame. Inside a fixed step they are that step's.
    static float Now() { return static_cast<float>(now); }
    static float Delta() { return delta; }
    static double PreciseNow() { return now; }

    static float RealNow() { return static_cast<float>(realNow); }
    static float RealDelta() { return realDelta; }
    static double PreciseRealNow() { return realNow; }

    static int64_t FrameCount() { return frameCount; }

    /// At 0, game-time waits, invocations, fixed steps and animators stop; updates and the UI go on.
    static float Scale() { return scale; }
    static void SetScale(float newScale) { scale = newScale > 0 ? newScale : 0; }

private:
    friend class Engine;

    static inline double now = 0;
    static inline double realNow = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline int64_t frameCount = 0;
};

}  // namespace engine
