// The stadium scenes. Each is scenery and its life, and brings "GameScene" in on top of itself.
// What that scene needs of this folder is added by `AddPresentation`.
#pragma once

namespace game {

/// The stadium alone.
void BuildStadium(int room);

void BuildStadiumScene(int room);

}  // namespace game
