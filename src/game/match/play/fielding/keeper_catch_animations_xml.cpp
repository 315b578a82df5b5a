/*
 * Ties the keeper's file name to the shared catch table's path and saving for the player's copy.
 */
#include "game/match/play/fielding/keeper_catch_animations_xml.h"

namespace game::KeeperCatchAnimationsXML {

base::Path GetFilePath() {
    return CatchTable::PlayerCopy(XML_FILE);
}

bool SaveAnimationDetails(const AnimationDetails& details) {
    return details.SaveToPlayerCopy();
}

}  // namespace game::KeeperCatchAnimationsXML
