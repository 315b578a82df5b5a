// Whole files in and out, and the cache that spares a baker from making the same thing twice.
// Everything here throws on failure and may be called from several jobs at once.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string ReadFile(const std::filesystem::path& file);

/// Creates the folders it needs, never leaves half a file, and does not touch one that is already right.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

/// The folder's files with that extension (".svg"), by name.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension);

/// What `make` returns, remembered in ~/.cache/cricket-build for every checkout and build type.
/// `recipe` must hold everything that the result depends on.
std::string Cached(std::string_view recipe, const std::function<std::string()>& make);

/// The running baker's own bytes in short: the part of a recipe that stands for the code.
const std::string& BakerFingerprint();

}  // namespace bake
