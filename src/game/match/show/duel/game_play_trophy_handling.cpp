/*
 * Lights at most one trophy: 1 the player's, 2 the opponent's, 0 or another value neither.
 */
#include "game/match/show/duel/game_play_trophy_handling.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(GamePlayTrophyHandling);

void GamePlayTrophyHandling::UpdateTrophyBasedOnScore(int leadVal) {
    obj_PlayerTrophy->SetActive(leadVal == PLAYER_LEADS);
    obj_OppoTrophy->SetActive(leadVal == OPPONENT_LEADS);
}

}  // namespace game
