/*
 * Each builder loads one layout by its name and keeps no state of its own.
 */
#include "game/screens/home/home_scenes.h"

#include "engine/ui/layout.h"

namespace game {

void BuildTitleScene() {
    engine::LoadLayout("home/title");
}

void BuildHomeScene() {
    engine::LoadLayout("home/home");
}

void BuildLoadingTeamsScene() {
    engine::LoadLayout("home/loading_teams");
}

}  // namespace game
