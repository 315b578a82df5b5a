#include "game/match/initializer.h"

#include "game/fielding/field_settings.h"
#include "game/match/batting_conseqence_parcer.h"
#include "game/match/match_scene.h"
#include "game/presentation/audio/commentry_manager.h"

namespace game {

void Initializer::Initialize() {
    commentryManager = CurrentMatch().commentryManager;
    commentryManager->Initialize();
    battingConsequenceParcer->Initialize();
    fieldingProfiles = FieldSettings();
}

}  // namespace game
