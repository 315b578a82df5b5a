/*
 * Loads from the assets but saves to the player's folder, so a saved table is not what
 * LoadnimationDetails reads back.
 */
#include "game/match/play/fielding/fielder_stunt_animations_xml.h"

namespace game::FielderStuntAnimationsXML {

std::optional<AnimationDetails> LoadnimationDetails() {
    return AnimationDetails::Load();
}

base::Path GetFilePath() {
    return CatchTable::PlayerCopy(XML_FILE);
}

bool SaveAnimationDetails(const AnimationDetails& details) {
    return details.SaveToPlayerCopy();
}

}  // namespace game::FielderStuntAnimationsXML
