// Whole files, read and written in one call.
// A write survives a kill or a full disk at any moment: the file is then the old one or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using Path = std::filesystem::path;

enum class FileAccess { Everyone, OwnerOnly };

std::optional<std::string> ReadFile(const Path& file);

/// Makes missing folders. On failure it logs the cause and leaves the old file whole.
bool WriteFile(const Path& file, std::string_view content, FileAccess access = FileAccess::Everyone);

/// The files whose last write failed, until a write of each succeeds: when the disk fills, the saves fail
/// together, and the player is told.
struct WriteTrouble {
    int failingFiles = 0;
    /// At least one of them failed for want of room: the disk, or what this process may use of it, is full.
    bool isForWantOfRoom = false;
};
WriteTrouble CurrentWriteTrouble();
/// Whether a failure, by its errno, is for want of room.
bool IsForWantOfRoom(int error);

/// A write that was killed leaves its draft behind. Removes those below `folder`, which only this process
/// may be writing to, and returns how many there were.
int RemoveDrafts(const Path& folder);

bool FileExists(const Path& file);
void RemoveFile(const Path& file);

/// Where the baked assets are: beside the running program, or under ../share/cricket once installed.
const Path& AssetsFolder();
const Path& ProgramFolder();

/// A new empty folder that is removed with all it holds when this goes out of scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& GetPath() const { return path; }
    Path operator/(const Path& name) const { return path / name; }

private:
    Path path;
};

}  // namespace base
