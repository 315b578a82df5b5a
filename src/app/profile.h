// A player's folder, held for as long as the game runs on it.
#pragma once

#include "base/files.h"

namespace app {

class Profile {
public:
    /// Makes the folder if need be. Throws, in one clear line, when it cannot be written or is in use.
    explicit Profile(const base::Path& folder);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    const base::Path folder;

private:
    int lock = -1;
};

}  // namespace app
