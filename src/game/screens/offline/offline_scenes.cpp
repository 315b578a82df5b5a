/*
 * Builds the scenes of the offline set-up, mostly by loading one layout each. Screens that need
 * teams go through BuildWithTeams, which creates the team lists before the layout.
 */
#include "game/screens/offline/offline_scenes.h"

#include "engine/ui/layout.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/scene_names.h"
#include "game/screens/shell/scene_loaders.h"

namespace game {
namespace {

/// The team lists come first, so that the screen finds them when it starts.
void BuildWithTeams(std::string_view layout) {
    Node::Create("Teams")->Add<XMLGamePlayers>();
    LoadLayout(layout);
}

}  // namespace

void BuildQuickMatchScene() {
    BuildWithTeams("offline/quick_match");
}

void BuildMultiplayerScoreSetupScene() {
    BuildWithTeams("offline/multiplayer_score");
}

void BuildTestSeriesScene() {
    BuildWithTeams("offline/test_series");
}

// Needs no team lists, so it loads its layout directly.
void BuildStadiumSelectionScene() {
    LoadLayout("offline/stadiums");
}

void BuildLoadingSquadScene() {
    // The layout must hold a SceneLoader, which is told here where to go next.
    LoadLayout("offline/loading_squad")->Require<SceneLoader>()->levelName = scenes::SQUAD_MANAGEMENT;
}

void BuildSquadManagementScene() {
    BuildWithTeams("offline/squad");
}

}  // namespace game
