// Reads the clip files of assets/figures/clips: named poses, phrases, and clips built from both.
// docs/figures.md describes the language.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "motion.h"
#include "words.h"

namespace bake {

struct Choreography {
    std::vector<Motion> motions;
    /// Further names for clips: alias to clip.
    std::map<std::string, std::string> aliases;
    std::map<std::string, KeyPose, std::less<>> poses;
    /// The text of every phrase and clip, for others to quote.
    std::map<std::string, Words, std::less<>> phrases;

    /// Adds one file. It may use whatever earlier files named.
    void Read(Words words);
    static Choreography FromFolder(const std::filesystem::path& folder);
};

}  // namespace bake
