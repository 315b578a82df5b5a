/*
 * Builds the shot names from the same PLAY_TYPES list as the enum, so a name's index is its value.
 */
#include "game/match/play/batting/batting_types.h"

#include <algorithm>

namespace game {

std::span<const std::string_view> PlayTypeNames() {
#define AS_TEXT(name) #name,
    static constexpr std::string_view NAMES[] = {PLAY_TYPES(AS_TEXT)};
#undef AS_TEXT
    return NAMES;
}

std::optional<PlayType> PlayTypeNamed(std::string_view name) {
    const auto names = PlayTypeNames();
    const auto found = std::ranges::find(names, name);
    // An unknown name gives no value, whereas "None" gives PlayType::None.
    if (found == names.end()) return std::nullopt;
    return static_cast<PlayType>(found - names.begin());
}

}  // namespace game
