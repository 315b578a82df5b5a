// The names that scenes are loaded by. "app/scene_list.cpp" says what builds each.
#pragma once

#include <array>
#include <string_view>

namespace game::scenes {

constexpr std::string_view BOOT = "SceneBoot";
constexpr std::string_view SPLASH = "SceneSplash1";
constexpr std::string_view LOADER = "SceneLoader";
constexpr std::string_view MAIN_MENU = "SceneMainMenu";
constexpr std::string_view MATCHMAKING = "SceneTeamSel_MP_ScoreMode";
constexpr std::string_view LOADING_MATCH = "SceneLoadingMatch";
constexpr std::string_view LOADING_HOME = "SceneLoadingHome";
constexpr std::string_view GAME = "GameScene";
/// One batsman, one bowler and a net, with no score and no end.
constexpr std::string_view NET_PRACTICE = "NetPracticeScene";

// The offline road
constexpr std::string_view TITLE = "SceneTitle";
constexpr std::string_view HOME = "SceneHome";
constexpr std::string_view LOADING_TEAMS = "SceneLoadingTeams";
constexpr std::string_view TEAM_SEL_QUICK_MATCH = "SceneTeamSel_QuickMatch";
constexpr std::string_view LOADING_SQUAD = "SceneLoadingSquad";
constexpr std::string_view MULTIPLAYER_SCORE_SETUP = "SceneTeamSel_MultiplayerScore";
constexpr std::string_view TEST_SERIES = "SceneTeamSel_TestSeries";
constexpr std::string_view STADIUM_SELECTION = "SceneStadiumSelection";
constexpr std::string_view SQUAD_MANAGEMENT = "SceneSquadManagement";

/// By room.
constexpr std::array<std::string_view, 6> STADIUMS = {
    "ColomboStadiumV2", "MumbaiStadiumV2",   "SydneyStadiumV2",
    "LordsStadiumV2",   "CapedownStadiumV2", "DubaiStadiumV2",
};

}  // namespace game::scenes
