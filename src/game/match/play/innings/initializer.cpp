/*
 * Takes the commentary from the current match, not through the constructor as the consequences
 * are, so the match must have one by then.
 */
#include "game/match/play/innings/initializer.h"

#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/fielding/field_settings.h"

namespace game {

void Initializer::Initialize() {
    commentary = CurrentMatch().commentary;
    commentary->Initialize();
    battingConsequenceParcer->Initialize();
    fieldingProfiles = FieldSettings();
}

}  // namespace game
