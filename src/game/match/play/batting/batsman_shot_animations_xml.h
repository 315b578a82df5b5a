// The shot-timing table: for each batting clip, the seconds from its start to the frame where bat meets ball.
// The game reads the built-in copy; the batting trainer writes a new one to the player's data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/record.h"

namespace game::BatsmanShotAnimationsXML {

/// The built-in table, and the file the trainer writes.
inline constexpr const char* XML_FILE_NAME = "batting_animations";
inline constexpr const char* XML_FILE = "batting_animations.xml";

struct ShotDetails {
    struct Shot {
        std::string animation_name;
        float shot_frame_time = 0;
        RECORD(shot, animation_name, shot_frame_time)
    };

    std::vector<Shot> shots;
    RECORD(batting_shot_animations, shots)

    /// None when the file is missing or is no such table.
    static std::optional<ShotDetails> Load(const base::Path& file = base::AssetsFolder() /
                                                                    (std::string(XML_FILE_NAME) + ".xml"));
    bool Save(const base::Path& file) const;
};

/// Where the trainer writes its table: the player's data folder.
base::Path GetFilePath();
bool SaveShotDetails(const ShotDetails& table);

}  // namespace game::BatsmanShotAnimationsXML
