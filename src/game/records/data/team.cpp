/*
 * Picks a role icon, testing batting first: skills of 60 and 40 give the batsman, 60 and 50 the
 * all-rounder, and 40 and 40 the bowler.
 */
#include "game/records/data/team.h"

namespace game {

const char* GetSkillSprite(float battingSkill, float bowlingSkill) {
    if (battingSkill < SPECIALIST_SKILL) return "sprites/ui_icons/ui_bowler";
    return bowlingSkill < SPECIALIST_SKILL ? "sprites/ui_icons/ui_batsman"
                                           : "sprites/ui_icons/ui_all_rounder";
}

}  // namespace game
