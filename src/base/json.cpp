#include "base/json.h"

namespace base {
namespace {

constexpr int MAX_JSON_MEMBERS = 2048;

// Copying and printing a value recurse, and an object finds its members one by one, so depth and width are
// bounded before a value is ever built.
bool IsTooDeepOrWide(std::string_view text) {
    int depth = 0;
    std::array<int, MAX_JSON_DEPTH + 1> members = {};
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
            members[depth] = 0;
        } else if (c == ']' || c == '}') {
            depth = std::max(depth - 1, 0);
        } else if (c == ':' && ++members[depth] > MAX_JSON_MEMBERS) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeepOrWide(text)) return std::nullopt;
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
