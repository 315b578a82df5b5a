// The baked assets, by path without extension: "UI/Flags/New/IN".
// Either slash separates; ".." and absolute paths find nothing. Pictures, sounds and models have their own
// Load.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "engine/fwd.h"

namespace engine {

class Resources {
public:
    /// The file that has one of these extensions (".png"; "" for a path that already has its own).
    static std::optional<Path> Locate(std::string_view path,
                                      std::initializer_list<std::string_view> extensions);

    /// The path as it stands, or with ".txt", ".xml" or ".json".
    static std::optional<std::string> LoadText(std::string_view path);

    /// Resource paths of the files directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
