// The two scenes ahead of the loader: boot, which sets the game up and moves on at once, and the splash.
#pragma once

namespace game {

void BuildBootScene();
void BuildSplashScene();

}  // namespace game
