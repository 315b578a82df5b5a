/*
 * Plays the end of a match as one routine chosen by the kind of exit: a plain walk off, the same
 * in rain, or a win for either side. A win swaps the stumps of play for a separate celebration
 * wicket, puts them back, and closes with the handshake. The result panel is opened before the
 * routine starts and closed by the routine, except after a neutral exit. The callback is the last
 * step of each path.
 */
#include "game/match/show/cutscenes/players_exit_cut_scene.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/render/model.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float TAIL_TIME = 1;
constexpr float DUGOUT_TIME = 4;
/// The celebrating batsman pulls a stump out at the striker's end.
constexpr Vec3 CELEBRATION_WICKET{0, 0, 100.75f};

}  // namespace

REGISTER_CONTROLLER(PlayersExitCutScene);

// The celebration wicket is built once and kept hidden between BorrowStump and RestoreStump pairs.
// Only its "Stump2" is handled on its own, so that node has to exist in the model.
void PlayersExitCutScene::OnStart() {
    stumpsHolder = scene.gameScene->AddChild("stumpsHolder");
    const Ref<Node> wicket = stumpsHolder->AddChild("wicket", CELEBRATION_WICKET);
    Instantiate("grounds/wicket", wicket);
    stump = wicket->Find("Stump2");
    stumpsHolder->SetActive(false);
}

void PlayersExitCutScene::StartPlayersExitScene(PlayersExitType exitType, const std::string& resultText,
                                                PLAYERS_EXIT_FINISH_CALLBACK callback) {
    // The first innings of a career match has no exit scene. The check comes before anything is
    // touched, so the callback runs at once with the ball, the panel and a running routine left as
    // they were.
    if (scene.facts.innings == MatchInnings::First &&
        Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH) == GameData::MY_CAREER_MATCH)
        return callback();
    ParkBall(scene);
    routine.Stop();
    // The panel is opened here and not in the routines, so it already stands when the first shot
    // begins.
    if (resultText != "NOTOVER") ShowResultPanel(resultText);
    switch (exitType) {
        case PlayersExitType::Neutral: routine = StartRoutine(ExitNeutral(false, std::move(callback))); break;
        case PlayersExitType::Rain: routine = StartRoutine(ExitNeutral(true, std::move(callback))); break;
        case PlayersExitType::BattingTeamWon:
            routine = StartRoutine(BattingTeamWon(std::move(callback)));
            break;
        case PlayersExitType::BowlingTeamWon:
            routine = StartRoutine(BowlingTeamWon(std::move(callback)));
            break;
    }
}

void PlayersExitCutScene::ShowResultPanel(const std::string& resultText) {
    MatchResultPanel->SetActive(true);
    textResult->SetLiteral(ToUpper(resultText));
}

void PlayersExitCutScene::CloseResultPanel() {
    MatchResultPanel->SetActive(false);
}

// Rain changes the shot and the closing of the panel; the poses and the six seconds, 5 plus the
// tail of 1, are the same.
Routine PlayersExitCutScene::ExitNeutral(bool rain, PLAYERS_EXIT_FINISH_CALLBACK callback) {
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(rain ? CutSceneCamera::Shot::PlayersExit_Rain
                                                       : CutSceneCamera::Shot::PlayersExit_Neutral);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersExitNeutralBegin();
    scene.battingController->CutSceneBatsmenExitNeutralBegin();
    co_await Seconds(NEUTRAL_SHOW_TIME);
    co_await Seconds(TAIL_TIME);
    scene.battingController->CutSceneBatsmenExitNeutralEnd();
    fielders.CutSceneFieldersExitNeutralEnd();
    // A neutral exit leaves the result up for whatever follows.
    if (rain) CloseResultPanel();
    callback();
}

// Returns where the stump stands before any animation can move it. The caller must keep that place
// and give it to RestoreStump, or the next celebration starts with the stump wherever the last one
// left it.
Vec3 PlayersExitCutScene::BorrowStump() {
    scene.stumpController->SetActive(false);
    stumpsHolder->SetActive(true);
    return stump->Position();
}

void PlayersExitCutScene::RestoreStump(Vec3 place) {
    scene.stumpController->SetActive(true);
    // The batting side is handed this stump and may carry it off, so its parent is put back before
    // its place and rotation are set.
    stump->SetParent(stumpsHolder->Find("wicket"));
    stump->SetPosition(place);
    stump->SetRotation(NO_ROTATION);
    stumpsHolder->SetActive(false);
}

// Relies on the caller having enabled the cut-scene camera, since it only changes the shot.
Routine PlayersExitCutScene::HandShake() {
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::PlayersExit_HandShake);
    FieldingPoses(*scene.fielderController).CutSceneHandShake();
    scene.battingController->CutSceneHandShake();
    co_await Seconds(HAND_SHAKE_SHOW_TIME);
}

Routine PlayersExitCutScene::BattingTeamWon(PLAYERS_EXIT_FINISH_CALLBACK callback) {
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::PlayersExit_BattingTeamWon);
    const Vec3 place = BorrowStump();
    FieldingPoses(*scene.fielderController).CutSceneMatchLost();
    scene.battingController->CutSceneMatchWon(stump);
    co_await Seconds(BATTING_TEAM_WON_SHOW_TIME);
    co_await Seconds(TAIL_TIME);
    RestoreStump(place);

    // The dugout comes after the stumps are restored and adds 4 s: a batting win lasts 6 + 4 + 8 =
    // 18 s with it and 14 s without.
    if (scene.matchManager->IsDugoutEligible()) {
        scene.dugoutManager->ShowDugout(true, DugoutPlayers::Reaction::Win);
        scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DugoutFocus);
        co_await Seconds(DUGOUT_TIME);
        scene.dugoutManager->ShowDugout(false, DugoutPlayers::Reaction::NA);
    }
    co_await HandShake();
    CloseResultPanel();
    callback();
}

// Same order as a batting win but with no dugout, and the stump is not handed to anyone: 5 + 1 + 8
// = 14 s.
Routine PlayersExitCutScene::BowlingTeamWon(PLAYERS_EXIT_FINISH_CALLBACK callback) {
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::PlayersExit_BowlingTeamWon);
    const Vec3 place = BorrowStump();
    FieldingPoses(*scene.fielderController).CutSceneMatchWon(scene.bowlingController->GetTeam().id);
    scene.battingController->CutSceneMatchLost();
    co_await Seconds(BOWLING_TEAM_WON_SHOW_TIME);
    co_await Seconds(TAIL_TIME);
    RestoreStump(place);
    co_await HandShake();
    CloseResultPanel();
    callback();
}

}  // namespace game
