// What an installation may want otherwise: keys, links, service ids, the platform to report.
// "tables/settings.ini" holds every "name = value"; a "settings.ini" in the profile overrides any of them.
#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "engine/fwd.h"

namespace engine {

class Settings {
public:
    /// A name that no file holds is a fault, and reads as empty.
    static std::string Get(std::string_view name);
    static void Set(std::string_view name, std::string_view value);

    /// Forgets all overrides, then reads those of this file, if it exists.
    static void Open(const Path& overrides);
};

}  // namespace engine
