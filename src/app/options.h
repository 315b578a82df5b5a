// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/files.h"
#include "engine/math.h"

namespace app {

struct Options {
    base::Path profile;
    /// Empty for the server inside the game.
    std::string server;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::string scene;
    std::string link;
    std::optional<uint64_t> seed;
    bool drive = false;
};

constexpr int EXIT_BAD_OPTION = 2;

/// "WxH", each side within what a window may be.
std::optional<glm::ivec2> ParseSize(const std::string& text);

/// The options, or the exit status when the help, the version or a complaint has been printed instead.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace app
