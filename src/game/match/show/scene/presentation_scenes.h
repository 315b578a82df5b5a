// The stadium scenes. Each is scenery and its life, and brings "GameScene" in on top of itself.
// What that scene needs of this folder is added by `AddPresentation`.
#pragma once

namespace game {

enum class Stage;

/// The stadium alone.
void BuildStadium(int room);

/// The stadium and its match, with the director of what the match shows between balls.
void BuildStadiumScene(int room);
void BuildStadiumScene(int room, Stage stage);

}  // namespace game
