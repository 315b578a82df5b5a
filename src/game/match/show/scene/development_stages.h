// Scenes for developing and testing what a match shows between balls, each opened with --scene: a two-innings
// match on the first ground, with the user batting by the arrow keys, and one director for a group of views.
#pragma once

namespace game {

void BuildReplayStage();
void BuildCutSceneStage();
void BuildLessonStage();
void BuildChallengeStage();

}  // namespace game
