/*
 * Looks up members of a JSON object without throwing. Member finds the value or gives a shared
 * null, and the typed functions test its kind before converting, else return the fallback.
 */
#include "base/json.h"

namespace base {

const Json& Member(const Json& object, std::string_view key) {
    // Static because a reference to it is returned and must outlive the call.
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
