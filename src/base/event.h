// A synchronous event. Listeners belong to an object and go when it does.
// Listeners may be added, removed or destroyed while it fires; one added meanwhile waits for the next time.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/log.h"
#include "base/ref.h"

namespace base {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Tracked* owner, Callback callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner->GetLifetime(), std::move(callback)}));
    }

    /// `coinsChanged.Add(this, &TopBar::ShowCoins)`
    template <class Owner, class Class, class... Parameters>
    void Add(Owner* owner, void (Class::*method)(Parameters...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of that owner.
    void Remove(const Tracked* owner) {
        const Lifetime lifetime = owner->GetLifetime();
        for (const auto& listener : listeners) {
            if (listener->owner == lifetime) listener->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsListening(); });
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (listener->IsListening()) RunGuarded("event listener", [&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Lifetime owner;
        Callback callback;

        bool IsListening() const { return owner && *owner; }
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace base
