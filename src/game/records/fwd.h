// Every game header starts from here: the game speaks the engine's and the base layer's names as its own.
#pragma once

#include <iosfwd>
#include <type_traits>

#include "engine/fwd.h"

namespace game {

using namespace engine;

/// How a failing test prints a game enum: by the name that the game already gives it through `NameOf`, with
/// its number, or else by its number alone.
template <class Enum>
    requires std::is_enum_v<Enum>
void PrintTo(const Enum& value, std::ostream* out) {
    const auto number = static_cast<std::underlying_type_t<Enum>>(value);
    if constexpr (requires { NameOf(value); }) {
        *out << NameOf(value) << " (" << +number << ")";
    } else {
        *out << +number;
    }
}

}  // namespace game
