// The user's squad in a few figures, as the rooms, the tournaments and the store weigh it.
#pragma once

#include "game/records/fwd.h"

namespace game::Utility {

/// The sum of the card levels of the user's eleven.
int getTeamStrength();
int getMaximumGradePlayer();
/// Counts all owned cards, not only the eleven.
int getNumberOfPlayerWithGrade(int gradeVal);
bool isVersionNumberIsGreaterForComboOffer();

}  // namespace game::Utility
