#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "base/log.h"

namespace base {
namespace {

class Descriptor {
public:
    Descriptor(const Path& path, int flags, mode_t mode = 0)
        : fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int fd;
};

bool WriteAndSync(const Path& file, std::string_view content, mode_t mode) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (out.fd < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(out.fd, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(out.fd) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.fd < 0) return std::nullopt;
    std::string content;
    char block[1 << 16];
    while (const ssize_t count = read(in.fd, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block, count);
    }
    return content;
}

bool WriteFile(const Path& file, std::string_view content, FileAccess access) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // Each process drafts on its own, or two writing one file at once would rename each other's draft away.
    const Path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    if (!WriteAndSync(draft, content, mode) || rename(draft.c_str(), file.c_str()) != 0) {
        LogError("cannot write {}: {}", file.string(), std::strerror(errno));
        RemoveFile(draft);
        return false;
    }
    // The rename itself is only durable once its folder is.
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
    if (parent.fd >= 0) fsync(parent.fd);
    return true;
}

bool FileExists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

void RemoveFile(const Path& file) {
    unlink(file.c_str());
}

const Path& ProgramFolder() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const Path& AssetsFolder() {
    static const Path folder = [] {
        const Path installed = ProgramFolder().parent_path() / "share/cricket/assets";
        const Path beside = ProgramFolder() / "assets";
        return !is_directory(beside) && is_directory(installed) ? installed : beside;
    }();
    return folder;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace base
