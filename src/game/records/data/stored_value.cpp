/*
 * Passes a value to and from the preference store by its type: strings through the string calls,
 * bools and ints through the int calls.
 */
#include "game/records/data/stored_value.h"

#include "engine/host/preferences.h"

namespace game {

template <class T>
T StoredValue<T>::Get() const {
    // Has to be `constexpr`: the branch not taken would not compile for the other types.
    if constexpr (std::is_same_v<T, std::string>) {
        return engine::Preferences::GetString(key);
    } else {
        return engine::Preferences::GetInt(key);
    }
}

template <class T>
void StoredValue<T>::Set(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        engine::Preferences::SetString(key, value);
    } else {
        engine::Preferences::SetInt(key, value);
    }
}

// The bodies are visible in this file alone, so a further type needs its own line here or it will
// not link.
template class StoredValue<bool>;
template class StoredValue<int>;
template class StoredValue<std::string>;

}  // namespace game
