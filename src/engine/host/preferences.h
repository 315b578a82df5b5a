// The player's key-value store, kept in the profile and written at the end of any frame that changed it.
// A key holds one type: read as another, it gives the fallback.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "engine/fwd.h"

namespace engine {

class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::vector<std::string> GetStringArray(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    /// Refuses an element of more than 255 bytes.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void DeleteAllBut(std::span<const char* const> kept);

    static void Open(const Path& file);
    /// Writes now, if anything changed.
    static void Save();
    /// The same, but a while after a write that failed: the end of every frame calls it.
    static void SaveIfDue();
};

}  // namespace engine
