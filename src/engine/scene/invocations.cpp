// Named timers in game time, and calls in real time that belong to nobody.
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double SLACK = 1e-5;

struct Invocation {
    /// None for a call that belongs to no component.
    std::optional<Ref<Component>> owner;
    std::string name;
    std::function<void()> call;
    double due = 0;
    /// 0 for a single call.
    float period = 0;
    bool over = false;
    /// Due by real time, which runs on while the game is paused.
    bool isRealTime = false;

    bool IsPending() const { return !over && (!owner || *owner); }
    bool BelongsTo(const Component* component) const { return IsPending() && owner && *owner == component; }
};

/// A deque, so that a call stays where it is while it schedules others.
std::deque<Invocation> invocations;

}  // namespace

void InvokeLater(float delay, std::function<void()> call) {
    invocations.push_back({.call = std::move(call), .due = Time::PreciseNow() + delay});
}

void InvokeLaterInRealTime(float delay, std::function<void()> call) {
    invocations.push_back(
        {.call = std::move(call), .due = Time::PreciseRealNow() + delay, .isRealTime = true});
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    InvokeRepeating(name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period,
                                std::function<void()> call) {
    auto guarded = [this, call = std::move(call)] { Guarded(call); };
    invocations.push_back({this, std::string(name), std::move(guarded), Time::PreciseNow() + delay, period});
}

void Component::CancelInvoke(std::string_view name) {
    for (Invocation& invocation : invocations) {
        if (invocation.BelongsTo(this) && invocation.name == name) invocation.over = true;
    }
}

void Component::CancelAllInvokes() {
    for (Invocation& invocation : invocations) {
        if (invocation.BelongsTo(this)) invocation.over = true;
    }
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(invocations, [&](const Invocation& invocation) {
        return invocation.BelongsTo(this) && invocation.name == name;
    });
}

void FireInvocations() {
    const bool isGameTimeStopped = Time::Delta() == 0;
    for (size_t i = 0, count = invocations.size(); i < count; ++i) {
        Invocation& invocation = invocations[i];
        if (!invocation.IsPending() || (isGameTimeStopped && !invocation.isRealTime)) continue;
        const double now = invocation.isRealTime ? Time::PreciseRealNow() : Time::PreciseNow();
        if (now + SLACK < invocation.due) continue;
        invocation.over = invocation.period <= 0;
        invocation.due += invocation.period;
        RunGuarded("delayed call", invocation.call);
    }
    std::erase_if(invocations, [](const Invocation& invocation) { return !invocation.IsPending(); });
}

void ClearInvocations() {
    invocations.clear();
}

}  // namespace engine
