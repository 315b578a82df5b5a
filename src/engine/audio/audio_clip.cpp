/*
 * Turns wave files into clips and shares them by path. TryLoad looks for a living clip first, then
 * locates, reads and parses the file; Load adds a fault report when that gives null. The table of
 * loaded clips holds weak references, so it keeps no clip alive.
 */
#include <cstring>

#include "engine/audio/audio.h"
#include "engine/host/resources.h"

namespace engine {
namespace {

// Gives zero when the value would run past the end, which the format checks then reject. Copying
// avoids an unaligned read.
template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// Null unless it is 16-bit mono PCM.
std::shared_ptr<AudioClip> ParseWave(std::string_view bytes) {
    constexpr size_t FILE_HEADER = 12;
    constexpr size_t CHUNK_HEADER = 8;
    if (bytes.size() < FILE_HEADER || !bytes.starts_with("RIFF")) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    for (size_t at = FILE_HEADER; at + CHUNK_HEADER <= bytes.size();) {
        const std::string_view kind = bytes.substr(at, 4);
        // substr cuts a stated size that exceeds the file down to what is there.
        const std::string_view chunk = bytes.substr(at + CHUNK_HEADER, ReadAt<uint32_t>(bytes, at + 4));
        if (kind == "fmt ") {
            const bool isPcm = ReadAt<uint16_t>(chunk, 0) == 1;
            if (!isPcm || ReadAt<uint16_t>(chunk, 2) != 1 || ReadAt<uint16_t>(chunk, 14) != 16)
                return nullptr;
            clip->sampleRate = ReadAt<int32_t>(chunk, 4);
        } else if (kind == "data" && chunk.size() >= sizeof(int16_t)) {
            clip->samples.resize(chunk.size() / sizeof(int16_t));
            std::memcpy(clip->samples.data(), chunk.data(), clip->samples.size() * sizeof(int16_t));
        }
        // Chunks are padded to even length: one of 5 bytes at 12 puts the next at 12 + 8 + 5 + 1 =
        // 26.
        at += CHUNK_HEADER + chunk.size() + chunk.size() % 2;
    }
    return clip->sampleRate > 0 && !clip->samples.empty() ? clip : nullptr;
}

}  // namespace

AudioClipPtr AudioClip::TryLoad(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        if (AudioClipPtr clip = known->second.lock()) return clip;
    }

    const std::optional<Path> file = Resources::Locate(path, {".wav"});
    if (!file) return nullptr;
    const std::shared_ptr<AudioClip> clip = ParseWave(ReadFile(*file).value_or(""));
    if (clip) clip->name = path;
    // A null stored here cannot be locked, so a damaged file is read again at the next request.
    loaded[std::string(path)] = clip;
    return clip;
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    AudioClipPtr clip = TryLoad(path);
    if (!clip) ReportFault(fmt::format("the sound \"{}\" is missing or damaged", path));
    return clip;
}

}  // namespace engine
