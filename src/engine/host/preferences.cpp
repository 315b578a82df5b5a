/*
 * Keeps the player's preferences in memory as typed values and mirrors them to a JSON file. Open
 * replaces the whole store; getters and setters then touch only memory, and setters mark it
 * changed. Save writes if something changed, and SaveIfDue does the same but holds off for a while
 * after a failed write.
 */
#include "engine/host/preferences.h"

#include <optional>

#include "base/crypto.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

/// An array is one text: Base64 of this marker and each element's length, a bar, and the elements run
/// together.
constexpr char STRING_ARRAY_MARKER = 3;
// The most that the single length byte in the header can hold.
constexpr size_t LONGEST_ELEMENT = 255;

/// After a failed write, how long the end of a frame waits before it tries again, in real seconds.
constexpr double RETRY_AFTER = 2;

struct Store {
    Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    std::optional<double> lastFailure;
} store;

// The stored type has to match exactly: a key set as an int and read as a float gives the
// fallback.
template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = store.values.find(key);
    const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// try_emplace leaves an existing value alone, so the old one can still be compared. Setting an
// equal value causes no write; a change of type, as from int 1 to float 1, counts as a change.
void Set(std::string_view key, Value value) {
    const auto [place, isNew] = store.values.try_emplace(std::string(key), value);
    store.changed |= isNew || place->second != value;
    place->second = std::move(value);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::vector<std::string> Preferences::GetStringArray(std::string_view key) {
    const std::string text = GetString(key);
    // Base64 has no bar, so the first one ends the header and the elements may contain bars
    // themselves.
    const size_t bar = text.find('|');
    const std::string header = Base64Decode(text.substr(0, bar)).value_or("");
    if (bar == std::string::npos || !header.starts_with(STRING_ARRAY_MARKER)) return {};

    std::vector<std::string> values;
    size_t next = bar + 1;
    // Reading the bytes as unsigned keeps lengths from 128 to 255 from turning negative. A length
    // that overruns the text voids the whole array.
    for (const unsigned char length : header.substr(1)) {
        if (next + length > text.size()) return {};
        values.push_back(text.substr(next, length));
        next += length;
    }
    return values;
}

// {"ab", "c"} has the header bytes 3, 2, 1 and is stored as "AwIB|abc". An element that is too
// long gives false before anything is stored, so the old array stays.
bool Preferences::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    std::string header(1, STRING_ARRAY_MARKER);
    std::string body;
    for (const std::string& value : values) {
        if (value.size() > LONGEST_ELEMENT) return false;
        header += static_cast<char>(value.size());
        body += value;
    }
    SetString(key, Base64Encode(header) + "|" + body);
    return true;
}

bool Preferences::HasKey(std::string_view key) {
    return store.values.contains(key);
}
void Preferences::DeleteKey(std::string_view key) {
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    store.values.clear();
    store.changed = true;
}

void Preferences::DeleteAllBut(std::span<const char* const> kept) {
    const size_t before = store.values.size();
    std::erase_if(store.values, [&](const auto& entry) {
        return std::ranges::none_of(kept, [&](std::string_view key) { return key == entry.first; });
    });
    store.changed |= store.values.size() != before;
}

void Preferences::Open(const Path& file) {
    // Also clears `changed` and `lastFailure`, so nothing is written until a preference changes,
    // even after a damaged file.
    store = {file};
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return;
    const std::optional<Json> json = ParseJson(*text);
    if (!json || !json->is_object()) {
        const Path copy = file.string() + ".damaged";
        LogError("{} is damaged: starting from the defaults, with a copy in {}", file.string(),
                 copy.string());
        WriteFile(copy, *text);
        return;
    }
    for (const auto& [key, value] : json->items()) {
        // The JSON number's own kind picks the type that Get will later demand. Values of other
        // kinds are skipped.
        if (value.is_number_integer()) store.values[key] = value.get<int>();
        if (value.is_number_float()) store.values[key] = value.get<float>();
        if (value.is_string()) store.values[key] = value.get<std::string>();
    }
}

void Preferences::Save() {
    if (!store.changed) return;
    Json json = Json::object();
    for (const auto& [key, value] : store.values)
        std::visit([&](const auto& held) { json[key] = held; }, value);
    // A failed write has been logged. What it held is still to be written, until a write succeeds.
    const bool isWritten = WriteFile(store.file, JsonText(json), FileAccess::OwnerOnly);
    store.changed = !isWritten;
    store.lastFailure = isWritten ? std::nullopt : std::optional(Time::PreciseRealNow());
}

// The wait applies only here. A direct Save, as on pausing or at the end of the program, tries at
// once.
void Preferences::SaveIfDue() {
    if (store.lastFailure && Time::PreciseRealNow() - *store.lastFailure < RETRY_AFTER) return;
    Save();
}

}  // namespace engine
