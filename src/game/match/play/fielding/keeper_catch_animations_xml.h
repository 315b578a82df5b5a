// The keeper's catch table: for each take, when and where the ball is in his gloves, and the length it
// serves. The game reads the built-in copy; the keeper trainer writes a new one to the player's data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/record.h"
#include "game/match/play/fielding/catch_table.h"

namespace game::KeeperCatchAnimationsXML {

inline constexpr const char* XML_FILE = "keeper_animations.xml";

struct AnimationDetails {
    using Position = CatchTable::Position;

    struct AnimationInfo {
        std::string animation_name;
        float catch_frame_time = 0;
        Position catch_position;
        std::string ball_length;
        RECORD(animation_info, animation_name, catch_frame_time, catch_position, ball_length)
    };

    std::vector<AnimationInfo> animations;
    RECORD(keeper_animations, animations)

    /// None, and a line in the log, when the file is missing or is no such table.
    static std::optional<AnimationDetails> Load(const base::Path& file = base::AssetsFolder() / XML_FILE);
    bool Save(const base::Path& file) const;
};

/// The table in the player's data folder, where the trainer writes it.
base::Path GetFilePath();
/// Saved to that file, replacing it.
bool SaveAnimationDetails(const AnimationDetails& details);

}  // namespace game::KeeperCatchAnimationsXML
