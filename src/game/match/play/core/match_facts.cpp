/*
 * A match counts as multiplayer under either of two `GameData` formats.
 */
#include "game/match/play/core/match_facts.h"

#include "game/records/data/game_data.h"

namespace game {

bool MatchFacts::IsMultiplayerMode() const {
    return matchFormat == GameData::MULTIPLAYER_SCORE || matchFormat == GameData::QUICK_MATCH;
}

}  // namespace game
