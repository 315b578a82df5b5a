#include "app/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "base/log.h"

namespace app {

Profile::Profile(const base::Path& path) : folder(std::filesystem::absolute(path)) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    lock = open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        const std::string cause = failure ? failure.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot write to the profile {}: {}", folder.string(), cause));
    }
    // The kernel lets go of the lock however the game ends, so a crash leaves nothing stale behind.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error(fmt::format(
            "another game is using the profile {}; start this one with --profile DIR", folder.string()));
    }
    base::OpenLogFile(folder / "game.log");
    // Holding the lock, this is the only game that writes here: every draft is a killed one's.
    if (const int drafts = base::RemoveDrafts(folder)) base::LogInfo("removed {} unfinished writes", drafts);
}

Profile::~Profile() {
    close(lock);
}

}  // namespace app
