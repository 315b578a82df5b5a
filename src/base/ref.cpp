/*
 * Demangles type names for messages, falling back to the raw name when that fails, and throws the
 * error for using a dead Ref.
 */
#include "base/ref.h"

#include <cxxabi.h>

namespace base {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

void ThrowAbsent(const std::type_info& pointerType) {
    throw std::logic_error("used an absent or destroyed " + TypeName(pointerType));
}

}  // namespace base
