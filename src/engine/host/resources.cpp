/*
 * Turns resource paths into files under the assets folder. Locate and List both put the caller's
 * path through Checked before they touch the disk, and LoadText finds its file through Locate.
 */
#include "engine/host/resources.h"

#include "base/strings.h"

namespace engine {
namespace {

std::optional<std::string> Checked(std::string_view path) {
    const std::string clean = ReplaceAll(path, "\\", "/");
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
    const bool climbs = std::ranges::count(Split(clean, "/"), "..") > 0;
    if (climbs || clean.starts_with('/') || clean.find('\0') != std::string::npos) return std::nullopt;
    return clean;
}

}  // namespace

std::optional<Path> Resources::Locate(std::string_view path,
                                      std::initializer_list<std::string_view> extensions) {
    const std::optional<std::string> clean = Checked(path);
    if (!clean) return std::nullopt;
    // The order given is the order of preference: with both "a.txt" and "a.json" there, LoadText
    // reads "a.txt".
    for (std::string_view extension : extensions) {
        const Path file = AssetsFolder() / (*clean + std::string(extension));
        if (FileExists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<Path> file = Locate(path, {"", ".txt", ".xml", ".json"});
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    const std::optional<std::string> clean = Checked(folder);
    if (!clean) return paths;
    std::error_code missing;
    // With an error_code to fill, a folder that cannot be opened gives an empty range instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder() / *clean, missing)) {
        if (entry.is_regular_file()) paths.push_back(Path(*clean) / entry.path().stem());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace engine
