/*
 * Prepares the commentary, the batting consequence tables and the field settings for a match,
 * taking the commentary handle from the current scene.
 */
#include "game/match/core/initializer.h"

#include "game/match/core/batting_conseqence_parcer.h"
#include "game/match/core/match_scene.h"
#include "game/match/fielding/field_settings.h"
#include "game/match/core/show_parts.h"

namespace game {

void Initializer::Initialize() {
    commentary = CurrentMatch().commentary;
    commentary->Initialize();
    battingConsequenceParcer->Initialize();
    fieldingProfiles = FieldSettings();
}

}  // namespace game
