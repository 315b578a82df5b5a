// The offline road's scenes. "app/scene_list.cpp" says what builds each.
#pragma once

#include <string_view>

namespace game::scenes {

constexpr std::string_view TITLE = "SceneTitle";
constexpr std::string_view HOME = "SceneHome";
constexpr std::string_view LOADING_TEAMS = "SceneLoadingTeams";
constexpr std::string_view TEAM_SEL_QUICK_MATCH = "SceneTeamSel_QuickMatch";

}  // namespace game::scenes
