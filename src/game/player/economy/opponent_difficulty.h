// How hard the computer opponent plays, chosen from the user's eleven and form. Sets the globals of GameData.
#pragma once

#include "game/records/data/game_data.h"

namespace game::GameData {

/// Sets `player_Category` from the grades of the user's eleven, then chooses the opponent's behaviour.
void SetAITeamCategory(int iCommon, int iRare, int iEpic, int iLegend);
/// Chooses `aI_DIFFICULTY`, and may set `isConnectToAI`.
void SetAIDifficulty(AI_DIFFICULTY difficulty);

}  // namespace game::GameData
