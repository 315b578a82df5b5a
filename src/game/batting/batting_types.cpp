/*
 * Turns a shot's name into its PlayType by its position in PLAY_TYPES, which must therefore keep
 * the enum's order; an unknown name gives nullopt.
 */
#include "game/batting/batting_types.h"

#include <algorithm>

namespace game {

std::optional<PlayType> PlayTypeNamed(std::string_view name) {
#define AS_TEXT(value) #value,
    static constexpr std::string_view NAMES[] = {PLAY_TYPES(AS_TEXT)};
#undef AS_TEXT
    const auto found = std::ranges::find(NAMES, name);
    if (found == std::end(NAMES)) return std::nullopt;
    return static_cast<PlayType>(found - NAMES);
}

}  // namespace game
