// What each open connection has, found from its id without a search: among many connections a search in a
// hash table waited for two or three misses of the cache, for every message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

namespace wire {

using ConnectionId = uint64_t;

/// The low bits of an id are its connection's place among those open at once, which is given again once it
/// has gone; the rest tell it from every connection that had that place before.
constexpr int CONNECTION_SLOT_BITS = 24;

constexpr size_t SlotOf(ConnectionId id) {
    return static_cast<size_t>(id & ((ConnectionId{1} << CONNECTION_SLOT_BITS) - 1));
}

template <class T>
class ConnectionTable {
public:
    /// In place of whatever the id's place held before.
    template <class... Args>
    T& Emplace(ConnectionId id, Args&&... args) {
        const size_t slot = SlotOf(id);
        if (slot >= entries.size()) entries.resize(slot + 1);
        Entry& entry = entries[slot];
        if (!entry.value) ++count;
        entry.id = id;
        return entry.value.emplace(std::forward<Args>(args)...);
    }

    T* Find(ConnectionId id) { return const_cast<T*>(std::as_const(*this).Find(id)); }
    const T* Find(ConnectionId id) const {
        const size_t slot = SlotOf(id);
        if (slot >= entries.size() || entries[slot].id != id || !entries[slot].value) return nullptr;
        return &*entries[slot].value;
    }
    bool Contains(ConnectionId id) const { return Find(id) != nullptr; }
    /// Throws std::out_of_range when there is nothing for that id.
    T& At(ConnectionId id) {
        T* const found = Find(id);
        if (!found) throw std::out_of_range("no such connection");
        return *found;
    }

    void Erase(ConnectionId id) {
        if (!Find(id)) return;
        entries[SlotOf(id)].value.reset();
        --count;
    }

    size_t Size() const { return count; }
    bool IsEmpty() const { return count == 0; }

    /// `visit(id, value)` for each, in the order of their places.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Entry& entry : entries) {
            if (entry.value) visit(entry.id, *entry.value);
        }
    }

private:
    struct Entry {
        ConnectionId id = 0;
        std::optional<T> value;
    };

    /// A deque, as others keep the addresses of its values while more come.
    std::deque<Entry> entries;
    size_t count = 0;
};

}  // namespace wire
