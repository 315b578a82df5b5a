// Every scene of the game, and what builds it.
#pragma once

#include <string>
#include <vector>

namespace app {

std::vector<std::string> SceneNames();
void RegisterScenes();

}  // namespace app
