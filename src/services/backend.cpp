/*
 * Reports changes to a node's children by comparing each whole value that a plain listener
 * receives with the one before it.
 */
#include "services/backend.h"

namespace services {

Backend::ListenerId Backend::ListenToChildren(const base::Tracked* owner, const std::string& path,
                                              ChildCallbacks callbacks) {
    const auto known = std::make_shared<base::Json>(base::Json::object());
    return Listen(owner, path, [known, callbacks = std::move(callbacks)](const base::Json& value) {
        // `known` starts empty, so the first value reports its children as added. If {a: 1, b: 2}
        // becomes {a: 1, b: 3}, only b is reported, as changed.
        const base::Json before = std::exchange(*known, value.is_object() ? value : base::Json::object());
        for (const auto& child : before.items()) {
            if (callbacks.removed && !known->contains(child.key()))
                callbacks.removed(child.key(), child.value());
        }
        for (const auto& child : known->items()) {
            const base::Json& old = base::Member(before, child.key());
            const ChildCallback& report = old.is_null() ? callbacks.added : callbacks.changed;
            if (report && old != child.value()) report(child.key(), child.value());
        }
    });
}

}  // namespace services
