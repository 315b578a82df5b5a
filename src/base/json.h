// JSON values, and the safe ways to take one from outside text.
// A typed document is a record instead: see "base/record.h".
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/function_ref.h"
#include "base/json_fwd.h"

namespace base {

constexpr int MAX_JSON_DEPTH = 48;

/// None when the text is malformed or nested deeper than MAX_JSON_DEPTH.
std::optional<Json> ParseJson(std::string_view text);

/// What ScanJson finds: a member's keys from the top, and its value as it stands in the text.
using FoundMember = FunctionRef<void(std::span<const std::string_view> keys, std::string_view text)>;

/// Reads as ParseJson does, without building anything: true exactly when ParseJson would take the text.
/// Reports each member down to `depth` objects deep, in the order of the text, duplicates included.
bool ScanJson(std::string_view text, size_t depth, FoundMember found);

/// Compact text. Bytes that are not UTF-8 are replaced rather than thrown on.
std::string JsonText(const Json& value);

/// Null when `object` is no object or lacks the key.
const Json& Member(const Json& object, std::string_view key);

/// A member of the expected type, else the fallback.
std::string TextMember(const Json& object, std::string_view key, std::string_view fallback = {});
int64_t IntMember(const Json& object, std::string_view key, int64_t fallback = 0);
bool BoolMember(const Json& object, std::string_view key, bool fallback = false);

}  // namespace base
