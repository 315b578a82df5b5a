/*
 * Finds the player's copy of a table and picks out the root element's name, by which Load tells
 * one table from another.
 */
#include "game/match/play/fielding/catch_table.h"

#include "engine/host/application.h"

namespace game::CatchTable {

base::Path PlayerCopy(std::string_view file) {
    return engine::Application::profileFolder / file;
}

std::string_view RootName(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.substr(at + 1, 1) == "?" || text.substr(at + 1, 1) == "!") continue;
        const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
        // With nothing to end it, the name runs to the end of the text.
        return text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
    }
    return {};
}

}  // namespace game::CatchTable
