// The keeper's catch table: for each take, when and where the ball is in his gloves, and the length it
// serves. The game reads the built-in copy; the keeper trainer writes a new one to the player's data folder.
#pragma once

#include <string>

#include "base/files.h"
#include "base/record.h"
#include "game/match/play/fielding/catch_table.h"

namespace game::KeeperCatchAnimationsXML {

inline constexpr char XML_FILE[] = "keeper_animations.xml";
inline constexpr char ROOT[] = "keeper_animations";

/// A take, and the length of ball it serves.
struct AnimationInfo : CatchTable::Take {
    std::string ball_length;
    DERIVED_RECORD(animation_info, CatchTable::Take, ball_length)
};

using AnimationDetails = CatchTable::Table<AnimationInfo, ROOT, XML_FILE>;

/// The table in the player's data folder, where the trainer writes it.
base::Path GetFilePath();
/// Saved to that file, replacing it.
bool SaveAnimationDetails(const AnimationDetails& details);

}  // namespace game::KeeperCatchAnimationsXML
