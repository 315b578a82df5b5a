// The fielders' stunt table: for each dive, jump and pick-up, when after its start the hand meets the ball
// and where the hand is then. The game reads the built-in copy; the fielder trainer writes a new one to the
// player's data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/record.h"
#include "game/match/play/fielding/catch_table.h"

namespace game::FielderStuntAnimationsXML {

/// The built-in table.
inline constexpr const char* XML_FILE_NAME = "fielder_animations";
/// What the trainer writes.
inline constexpr const char* XML_FILE = "fielder_animations.xml";

struct AnimationDetails {
    using Position = CatchTable::Position;

    struct AnimationInfo {
        std::string animation_name;
        float catch_frame_time = 0;
        Position catch_position;
        RECORD(animation_info, animation_name, catch_frame_time, catch_position)
    };

    std::vector<AnimationInfo> animations;
    RECORD(fielder_animations, animations)

    /// None, and a line in the log, when the file is missing or is no such table.
    static std::optional<AnimationDetails> Load(const base::Path& file = base::AssetsFolder() / XML_FILE);
    bool Save(const base::Path& file) const;
};

/// The built-in table.
std::optional<AnimationDetails> LoadnimationDetails();
/// The table in the player's data folder, where the trainer writes it.
base::Path GetFilePath();
/// Saved to that file, replacing it.
bool SaveAnimationDetails(const AnimationDetails& details);

}  // namespace game::FielderStuntAnimationsXML
