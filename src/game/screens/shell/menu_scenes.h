// The main menu's scene, and the two loading scenes between it and a match.
// "app/scene_list.cpp" gives them their names.
#pragma once

namespace game {

void BuildMainMenuScene();
void BuildLoadingMatchScene();
void BuildLoadingHomeScene();

}  // namespace game
