// A value that lives in the preference store and is read and assigned like a field.
// It is a bool, an int or a string; a key never written reads as false, 0 or empty.
#pragma once

#include <string>

namespace game {

template <class T>
class StoredValue {
public:
    explicit StoredValue(const char* key) : key(key) {}
    StoredValue(const StoredValue&) = delete;

    T Get() const;
    void Set(const T& value);

    operator T() const { return Get(); }
    void operator=(const T& value) { Set(value); }
    void operator=(const StoredValue& other) { Set(other.Get()); }

private:
    const char* key;
};

}  // namespace game
