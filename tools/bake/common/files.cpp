/*
 * Reads and writes whole files and keeps a cache on disk whose entries are named by a hash of
 * their recipe. Cached looks for an entry and, on a miss, runs the maker and stores its result
 * through WriteIfChanged. That compares with what is there first, then renames a finished draft
 * into place. Calls share no state but the file system and one fingerprint that is computed once.
 */
#include "files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// FNV-1a and the length. The inputs are our own sources, so nobody is looking for a collision.
std::string Fingerprint(std::string_view bytes) {
    constexpr uint64_t OFFSET_BASIS = 0xcbf29ce484222325;
    constexpr uint64_t PRIME = 0x100000001b3;
    uint64_t hash = OFFSET_BASIS;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * PRIME;
    std::ostringstream text;
    // Two texts share a name only if both hash and length agree.
    text << std::hex << hash << '-' << bytes.size();
    return text.str();
}

fs::path CacheFolder() {
    const fs::path inCache = "cricket-build/baked";
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache / inCache;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".cache" / inCache);
    return fs::temp_directory_path() / inCache;
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;

    fs::create_directories(file.parent_path());
    // Two builds may fill the same cache entry at once, so each thread has a draft of its own.
    const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a full disk shows in the check below and the old file
    // stays as it was.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory lists its entries in no set order; sorting makes every run see the same one.
    std::ranges::sort(files);
    return files;
}

std::string Cached(std::string_view recipe, const std::function<std::string()>& make) {
    const fs::path entry = CacheFolder() / Fingerprint(recipe);
    if (fs::exists(entry)) return ReadFile(entry);
    std::string made = make();
    // Stored only once make has returned, so a maker that throws leaves no entry. Two jobs that
    // miss at the same time both run it.
    WriteIfChanged(entry, made);
    return made;
}

const std::string& BakerFingerprint() {
    // The first caller computes this, and others that arrive meanwhile wait for it.
    static const std::string fingerprint = Fingerprint(ReadFile("/proc/self/exe"));
    return fingerprint;
}

}  // namespace bake
