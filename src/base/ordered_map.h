// A map that iterates in insertion order, as stored documents and on-screen lists expect.
// Look-up is linear: it is meant for tens or hundreds of entries.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace base {

// Entries sit in one vector, so adding or erasing can invalidate pointers, references and
// iterators taken earlier.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are kept as given, duplicates included. Look-ups then see only the first of them,
    // while size and iteration include the rest.
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    Value* Find(const auto& key) {
        for (Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // The cast only shares the search: Find changes nothing, and the result is const again.
    const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool contains(const auto& key) const { return Find(key) != nullptr; }

    Value& at(const auto& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the map");
    }
    const Value& at(const auto& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        // A new key goes to the end with a value-initialized Value, so an int starts at 0.
        return entries.emplace_back(key, Value{}).second;
    }

    bool erase(const auto& key) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& e) { return e.first == key; });
        if (found == entries.end()) return false;
        // Later entries shift down, which keeps the order: erasing b from a, b, c leaves a, c.
        entries.erase(found);
        return true;
    }
    void clear() { entries.clear(); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: a, b and b, a are unequal even with the same values.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace base
