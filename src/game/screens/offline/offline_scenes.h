// The scenes of the offline set-up road. "app/scene_list.cpp" gives them their names.
#pragma once

namespace game {

void BuildQuickMatchScene();
void BuildMultiplayerScoreSetupScene();
void BuildTestSeriesScene();
void BuildStadiumSelectionScene();
/// A short loader, and then the squad.
void BuildLoadingSquadScene();
void BuildSquadManagementScene();

}  // namespace game
