/*
 * Keeps the running tweens in one queue and moves each along once per AdvanceTweens. A tween holds
 * a `begin` function that runs when its delay is over and yields the Motion applied from then on.
 * Finished and stopped tweens are only marked, and erased after the pass, so callbacks may add or
 * stop tweens while it runs.
 */
#include "engine/scene/tween.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// What a tween does once its delay is over.
struct Motion {
    // Needed only when a speed is given, to work out the time.
    float distance = 0;
    /// Takes the eased progress, which may overshoot 0..1.
    std::function<void(float)> apply;
};

struct Tween {
    Ref<Node> owner;
    TweenOptions options;
    std::function<Motion()> begin;
    // An empty `apply` means that the tween has not begun.
    Motion motion;
    // Counts the delay as well.
    float elapsed = 0;
    bool over = false;
};

// A deque, because adding at its end leaves references to its elements valid: Advance still holds
// one when a callback adds a tween.
std::deque<Tween> tweens;

float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f;
    struct Arc {
        float end, middle, floor;
    };
    constexpr float UNIT = 1 / 2.75f;
    constexpr Arc ARCS[] = {{UNIT, 0, 0},
                            {2 * UNIT, 1.5f * UNIT, 0.75f},
                            {2.5f * UNIT, 2.25f * UNIT, 0.9375f},
                            {INFINITY, 2.625f * UNIT, 0.984375f}};
    // Picks the parabola that t falls in; the infinite last end means there is one. For t = 0.5
    // that is the second, giving 7.5625 * 0.0455² + 0.75, about 0.766.
    const Arc& arc = *std::ranges::find_if(ARCS, [t](const Arc& candidate) { return t < candidate.end; });
    return STEEPNESS * (t - arc.middle) * (t - arc.middle) + arc.floor;
}

void Advance(Tween& tween) {
    TweenOptions& options = tween.options;
    tween.elapsed += options.realTime ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed < options.delay) return;
    if (!tween.motion.apply) {
        tween.motion = tween.begin();
        // The distance is known only now: 300 units at a speed of 600 take 0.5 s. No distance
        // gives no time, so the tween ends at once.
        if (options.speed > 0) options.time = tween.motion.distance / options.speed;
    }

    float progress = options.time > 0 ? (tween.elapsed - options.delay) / options.time : 1;
    if (options.loop == Loop::Repeat) progress = std::fmod(progress, 1.0f);
    // Folds every second lap back: 1.25 laps become 0.75.
    if (options.loop == Loop::PingPong) progress = 1 - std::abs(1 - std::fmod(progress, 2.0f));
    tween.motion.apply(Eased(options.ease, progress));

    // `over` may have been set by `apply` calling StopTweens, and a stopped tween must not
    // complete.
    if (options.loop != Loop::Once || progress < 1 || tween.over) return;
    tween.over = true;
    if (options.onComplete) options.onComplete();
}

void TweenVector(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to,
                 TweenOptions options) {
    // The lambdas hold a plain reference to the node; AdvanceTweens checks the owner before it
    // lets them run.
    tweens.push_back({node, std::move(options), [=, &target = *node] {
                          const Vec3 from = (target.*get)();
                          return Motion{glm::distance(from, to),
                                        [=, &target](float t) { (target.*set)(glm::mix(from, to, t)); }};
                      }});
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact: the elastic curve alone would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    constexpr float OVERSHOOT = 1.70158f;
    constexpr float WOBBLE_PERIOD = 0.3f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(PI * t)) / 2;
        // Dips below 0 first: about -0.088 at 0.5.
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * PI * t / WOBBLE_PERIOD);
        case Ease::OutBounce: return BounceOut(t);
    }
    return t;
}

void TweenValue(Ref<Node> owner, float from, float to, std::function<void(float)> apply,
                TweenOptions options) {
    tweens.push_back({owner, std::move(options), [=] {
                          return Motion{std::abs(to - from), [=](float t) { apply(std::lerp(from, to, t)); }};
                      }});
}

void TweenScale(Ref<Node> node, Vec3 localScale, TweenOptions options) {
    TweenVector(node, &Node::LocalScale, &Node::SetLocalScale, localScale, std::move(options));
}

void TweenMove(Ref<Node> node, Vec3 localPosition, TweenOptions options) {
    TweenVector(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, std::move(options));
}

void StopTweens(Ref<Node> node) {
    for (Tween& tween : tweens) {
        if (tween.owner == node) tween.over = true;
    }
}

void AdvanceTweens() {
    // The count is taken beforehand, so a tween added by a callback first moves in the next pass.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = tweens[i];
        // A skipped tween gathers no time, so even its delay stands still while the owner is
        // inactive.
        if (tween.over || !tween.owner || !tween.owner->IsActive()) continue;
        try {
            Advance(tween);
        } catch (const std::exception& failure) {
            tween.over = true;
            ReportFault(fmt::format("tween: {}", failure.what()));
        }
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.over || !tween.owner; });
}

void ClearTweens() {
    tweens.clear();
}

}  // namespace engine
