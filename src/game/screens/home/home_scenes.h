// The scenes of the offline road that this folder builds.
#pragma once

namespace game {

void BuildTitleScene();
void BuildHomeScene();
void BuildLoadingTeamsScene();

}  // namespace game
