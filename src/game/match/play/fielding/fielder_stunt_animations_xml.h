// The fielders' stunt table: for each dive, jump and pick-up, when after its start the hand meets the ball
// and where the hand is then. The game reads the built-in copy; the fielder trainer writes a new one to the
// player's data folder.
#pragma once

#include <optional>

#include "base/files.h"
#include "game/match/play/fielding/catch_table.h"

namespace game::FielderStuntAnimationsXML {

/// The built-in table.
inline constexpr char XML_FILE_NAME[] = "fielder_animations";
/// What the trainer writes.
inline constexpr char XML_FILE[] = "fielder_animations.xml";
inline constexpr char ROOT[] = "fielder_animations";

using AnimationDetails = CatchTable::Table<CatchTable::Take, ROOT, XML_FILE>;

/// The built-in table.
std::optional<AnimationDetails> LoadnimationDetails();
/// The table in the player's data folder, where the trainer writes it.
base::Path GetFilePath();
/// Saved to that file, replacing it.
bool SaveAnimationDetails(const AnimationDetails& details);

}  // namespace game::FielderStuntAnimationsXML
