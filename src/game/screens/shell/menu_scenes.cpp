/*
 * Each builder only loads one layout, so what these scenes hold is decided in the layouts.
 */
#include "game/screens/shell/menu_scenes.h"

#include "engine/ui/layout.h"

namespace game {

void BuildMainMenuScene() {
    engine::LoadLayout("menu/main_menu");
}

void BuildLoadingMatchScene() {
    engine::LoadLayout("shell/loading_match");
}

void BuildLoadingHomeScene() {
    engine::LoadLayout("shell/loading_home");
}

}  // namespace game
