#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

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

/// The name WriteFile gives a draft of `file`.
Path DraftOf(const Path& file) {
    return fmt::format("{}.{}.tmp", file.string(), getpid());
}

/// Whether `name` is such a draft, of any process.
bool IsDraftName(std::string_view name) {
    constexpr std::string_view SUFFIX = ".tmp";
    if (!name.ends_with(SUFFIX)) return false;
    name.remove_suffix(SUFFIX.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

/// By file, the errno of its last write, while that failed. Files are written from more than one thread.
struct Trouble {
    std::mutex lock;
    std::map<std::string, int> failing;
};

Trouble& TheTrouble() {
    static Trouble trouble;
    return trouble;
}

void NoteWrite(const Path& file, int error) {
    Trouble& trouble = TheTrouble();
    const std::scoped_lock held(trouble.lock);
    if (error == 0) {
        trouble.failing.erase(file.string());
    } else {
        trouble.failing[file.string()] = error;
    }
}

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
    const Path draft = DraftOf(file);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    if (!WriteAndSync(draft, content, mode) || rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        LogError("cannot write {}: {}", file.string(), std::strerror(error));
        RemoveFile(draft);
        NoteWrite(file, error ? error : EIO);
        return false;
    }
    NoteWrite(file, 0);
    // The rename itself is only durable once its folder is.
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
    if (parent.fd >= 0) fsync(parent.fd);
    return true;
}

WriteTrouble CurrentWriteTrouble() {
    Trouble& trouble = TheTrouble();
    const std::scoped_lock held(trouble.lock);
    return {
        static_cast<int>(trouble.failing.size()),
        std::ranges::any_of(trouble.failing, [](const auto& file) { return IsForWantOfRoom(file.second); })};
}

bool IsForWantOfRoom(int error) {
    // A limit on the size of files is a full disk as far as this process can tell.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

int RemoveDrafts(const Path& folder) {
    int removed = 0;
    std::error_code failure;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, failure);
         !failure && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failure)) {
        if (!entry->is_regular_file(failure) || !IsDraftName(entry->path().filename().string())) continue;
        RemoveFile(entry->path());
        ++removed;
    }
    return removed;
}

bool FileExists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

void RemoveFile(const Path& file) {
    unlink(file.c_str());
    // A file that is gone is no longer waiting to be written.
    NoteWrite(file, 0);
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
