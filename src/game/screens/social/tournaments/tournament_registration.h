// Paying a tournament's fee and registering for it.
// It belongs to no card: the card may leave the list before the server answers, and the fee must still come
// back.
#pragma once

#include "game/live/social/tournaments/tournament_rules.h"

namespace game {

class TournamentsDataManager;

/// A player who cannot pay is offered the way to the store. The screen is covered while the server is asked.
void PayAndRegister(const Tournament& record, Ref<TournamentsDataManager> screen);

}  // namespace game
