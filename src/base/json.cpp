#include "base/json.h"

namespace base {
namespace {

// Copying and printing a value recurse, so depth is bounded before one is ever built.
bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

std::string TextMember(const Json& object, std::string_view key, std::string_view fallback) {
    const Json& member = Member(object, key);
    return member.is_string() ? member.get<std::string>() : std::string(fallback);
}

int64_t IntMember(const Json& object, std::string_view key, int64_t fallback) {
    const Json& member = Member(object, key);
    return member.is_number_integer() ? member.get<int64_t>() : fallback;
}

bool BoolMember(const Json& object, std::string_view key, bool fallback) {
    const Json& member = Member(object, key);
    return member.is_boolean() ? member.get<bool>() : fallback;
}

}  // namespace base
