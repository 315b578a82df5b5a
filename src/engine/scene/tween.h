// Values eased over time: `TweenScale(button, Vec3(1), {.time = 0.3f, .ease = Ease::OutBack})`.
// A tween belongs to a node, waits while that is inactive and ends with it. A node may have several.
#pragma once

#include <functional>

#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

/// 0 at 0 and 1 at 1; some overshoot between.
float Eased(Ease ease, float t);

enum class Loop { Once, Repeat, PingPong };

struct TweenOptions {
    float time = 1;
    /// Units a second. When above 0 it decides the time.
    float speed = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;
    bool realTime = false;
    std::function<void()> onComplete;
};

void TweenValue(Ref<Node> owner, float from, float to, std::function<void(float)> apply,
                TweenOptions options);

/// These start from where the node is once the delay is over.
void TweenScale(Ref<Node> node, Vec3 localScale, TweenOptions options);
void TweenMove(Ref<Node> node, Vec3 localPosition, TweenOptions options);

/// Leaves the values where they are, and completes nothing.
void StopTweens(Ref<Node> node);

}  // namespace engine
