/*
 * Holds the one table that ties each scene's name to the function that builds it. The names are
 * read from it to check and list what the command line may ask for, and the same rows are handed
 * to the engine for registration. A scene added as a row is therefore both accepted by name and
 * registered, with no second list to keep in step.
 */
#include "app/scene_list.h"

#include "engine/scene/scenes.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/nets/net_practice_show.h"
#include "game/match/show/scene/development_stages.h"
#include "game/match/show/scene/presentation_scenes.h"
#include "game/match/show/stages/batsman_trainer.h"
#include "game/match/show/stages/check.h"
#include "game/match/show/stages/fielder_trainer.h"
#include "game/match/show/stages/keeper_trainer.h"
#include "game/match/show/stages/test_bowling.h"
#include "game/records/scene_names.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/home/home_scenes.h"
#include "game/screens/offline/offline_scenes.h"
#include "game/screens/online/lobby/mp_score_mode_manager.h"
#include "game/screens/setup/two_innings_match_page.h"
#include "game/screens/shell/boot_scenes.h"
#include "game/screens/shell/menu_scenes.h"
#include "game/screens/social/tournaments/sample_result_page_manager.h"

namespace app {
namespace {

using namespace engine;
using namespace game;

// The name is only a view, so it must refer to text that lasts as long as the table, such as a
// literal.
struct Scene {
    std::string_view name;
    // A plain function pointer without arguments. A builder that needs one is wrapped in a lambda
    // that captures nothing and has the value written in, as the stadiums do with their index from
    // 0 to 5.
    void (*build)();
};

// Boot, loader and main menu are scenes 0, 1 and 2. The order of the rest is free.
constexpr Scene SCENES[] = {
    {scenes::BOOT, BuildBootScene},
    {scenes::LOADER, BuildLoaderScene},
    {scenes::MAIN_MENU, BuildMainMenuScene},

    {scenes::SPLASH, BuildSplashScene},
    {scenes::LOADING_MATCH, BuildLoadingMatchScene},
    {scenes::LOADING_HOME, BuildLoadingHomeScene},

    {scenes::GAME, BuildGameScene},
    {scenes::STADIUMS[0], [] { BuildStadiumScene(0); }},
    {scenes::STADIUMS[1], [] { BuildStadiumScene(1); }},
    {scenes::STADIUMS[2], [] { BuildStadiumScene(2); }},
    {scenes::STADIUMS[3], [] { BuildStadiumScene(3); }},
    {scenes::STADIUMS[4], [] { BuildStadiumScene(4); }},
    {scenes::STADIUMS[5], [] { BuildStadiumScene(5); }},

    {"BattingTrainer", BuildBattingTrainerScene},
    {"KeeperTrainer", BuildKeeperTrainerScene},
    {scenes::NET_PRACTICE, BuildNetPracticeScene},
    {"TestBowling", BuildTestBowlingScene},
    {"FielderTrainer", BuildFielderTrainerScene},
    {"StylePreview", BuildStylePreviewScene},
    {"SampleResultPage", BuildSampleResultScene},
    {"TwoInningsMatch", BuildTwoInningsMatchScene},
    {scenes::MATCHMAKING, BuildMatchmakingScene},
    {"ReplayStage", BuildReplayStage},
    {"CutSceneStage", BuildCutSceneStage},
    {"LessonStage", BuildLessonStage},
    {"ChallengeStage", BuildChallengeStage},

    {scenes::TITLE, BuildTitleScene},
    {scenes::HOME, BuildHomeScene},
    {scenes::LOADING_TEAMS, BuildLoadingTeamsScene},

    {scenes::TEAM_SEL_QUICK_MATCH, BuildQuickMatchScene},
    {scenes::MULTIPLAYER_SCORE_SETUP, BuildMultiplayerScoreSetupScene},
    {scenes::TEST_SERIES, BuildTestSeriesScene},
    {scenes::STADIUM_SELECTION, BuildStadiumSelectionScene},
    {scenes::LOADING_SQUAD, BuildLoadingSquadScene},
    {scenes::SQUAD_MANAGEMENT, BuildSquadManagementScene},
};

}  // namespace

// Reads the table alone, so it works before RegisterScenes has run, as it must while the options
// are being parsed. The names come in table order, which is also the order in which a complaint
// about an unknown scene lists them.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : SCENES) names.emplace_back(scene.name);
    return names;
}

// Register is given a name and a builder but no number, so the order of these calls is all that
// carries a scene's place in the table. Nothing is built here; the builders are only handed over.
void RegisterScenes() {
    for (const Scene& scene : SCENES) Scenes::Register(std::string(scene.name), scene.build);
}

}  // namespace app
