/*
 * Plays a batsman's walk in and his walk off, each as a routine that sets camera, players and
 * caption, waits, then puts the players back. The two Start methods stop a walk still running,
 * park the ball, and choose between the ordinary walk and the career farewell. Each routine calls
 * its callback as its very last step, so the match goes on only after the poses have ended. The
 * walks in also turn the sun and turn it back; the walks off leave it alone.
 */
#include "game/match/show/cutscenes/batsman_enter_cut_scene.h"

#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/ui/layout.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/show/audio/commentry_manager.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/fielding_poses.h"
#include "game/records/data/game_data.h"
#include "game/records/data/team.h"

namespace game {
namespace {

// Seconds that the players hold their poses after the caption is gone, in all four walks.
constexpr float TAIL_TIME = 1;
/// The sun swings round to light the walk from the pavilion, and back for play.
constexpr Vec3 CUT_SCENE_SUN{130, 140, 0};
constexpr Vec3 PLAY_SUN{130, 259, 0};

}  // namespace

// Both limits belong to the lower mood: 0 runs is Shame, 1 to 50 is Frustrated, and 51 is the
// first Proud score.
BatsmanMood ExitMood(int runs) {
    if (runs <= BatsmanExitCutScene::SHAME_RUNS) return BatsmanMood::Shame;
    if (runs <= BatsmanExitCutScene::FRUSTRATION_RUNS) return BatsmanMood::Frustrated;
    return BatsmanMood::Proud;
}

REGISTER_CONTROLLER(BatsmanEnterCutScene);
REGISTER_CONTROLLER(BatsmanExitCutScene);

// Stopping the old routine drops its callback too, so only the newest caller hears back. This
// comes before the multiplayer return, so even there no earlier walk runs on.
void BatsmanEnterCutScene::StartBatsmenEnterScene(const std::string& flagPicture, const Player& batsman,
                                                  BATSMAN_ENTER_FINISH_CALLBACK callback) {
    routine.Stop();
    ParkBall(scene);
    const MatchFacts& match = scene.facts;
    if (match.IsMultiplayerMode()) return callback();
    if (IsCareerFarewell(match, batsman.teamId, match.playerTeamId, {batsman.id})) {
        LogInfo("Retire Batsman Entry");
        routine = StartRoutine(GuardOfHonour(batsman, std::move(callback)));
    } else {
        routine = StartRoutine(WalkIn(flagPicture, batsman, std::move(callback)));
    }
}

// A scene without a light is left as it is. Each walk in pairs this with `SetCutSceneLightingOFF`
// before its callback.
void BatsmanEnterCutScene::SetCutSceneLightingON() {
    if (const Ref<Light> sun = FindOfType<Light>()) sun->node->SetRotation(Euler(CUT_SCENE_SUN));
}

void BatsmanEnterCutScene::SetCutSceneLightingOFF() {
    if (const Ref<Light> sun = FindOfType<Light>()) sun->node->SetRotation(Euler(PLAY_SUN));
}

// The picture, the player and the callback are taken by value because the routine outlives the
// call that started it: its frame keeps copies, where a reference could dangle after the first
// wait.
Routine BatsmanEnterCutScene::WalkIn(std::string flagPicture, Player batsman,
                                     BATSMAN_ENTER_FINISH_CALLBACK callback) {
    SetCutSceneLightingON();
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::BatsmanEnter);
    scene.battingController->CutSceneBatsmanEnterBegin(batsman.id);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersCheeringBegin();
    card.SetFlag(flagPicture);
    // The caption keeps the style as it is stored: "Right HAND BATSMAN".
    card.Show(batsman, batsman.battingStyle + " HAND BATSMAN");
    // A press cuts short only this wait. The tail below still runs, so an untouched walk takes
    // about 5 + 1 seconds and a skipped one at least 1.
    const float deadline = Time::Now() + SHOW_TIME;
    while (Time::Now() < deadline && !Input::WasPointerPressed()) co_await NextFrame();
    card.Hide();
    co_await Seconds(TAIL_TIME);
    scene.battingController->CutSceneBatsmanEnterEnd(batsman.id);
    fielders.CutSceneFieldersCheeringEnd();
    SetCutSceneLightingOFF();
    callback();
}

// Unlike `WalkIn`, this cannot be skipped by a press and fills in no caption: it runs 6 seconds
// and then the tail, about 7 in all.
Routine BatsmanEnterCutScene::GuardOfHonour(Player batsman, BATSMAN_ENTER_FINISH_CALLBACK callback) {
    SetCutSceneLightingON();
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::RetireBatsmanEnter);
    scene.battingController->CutSceneRetireBatsmanEnterBegin(batsman.id);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersGaurdOfHonor();
    co_await Seconds(RETIRE_BATSMAN_ENTRY_SHOW_TIME);
    card.uiHolder->SetActive(false);
    co_await Seconds(TAIL_TIME);
    scene.battingController->CutSceneRetireBatsmanEnterEnd(batsman.id);
    fielders.CutSceneFieldersGaurdOfHonorEnd();
    SetCutSceneLightingOFF();
    callback();
}

void BatsmanExitCutScene::StartBatsmenExitScene(const std::string& flagPicture,
                                                const Score::BatsmanScore& line,
                                                BATSMAN_EXIT_FINISH_CALLBACK callback) {
    routine.Stop();
    ParkBall(scene);
    if (IsCareerFarewell(scene.facts, line.country, scene.battingController->GetCountryName(), {line.id})) {
        LogInfo("Retire Exit");
        routine = StartRoutine(RetiredWalkOff(flagPicture, line, std::move(callback)));
    } else {
        routine = StartRoutine(WalkOff(flagPicture, line, std::move(callback)));
    }
}

// Shared by both walks off. Every field is written anew, since the same widgets still hold the
// last batsman's figures.
void BatsmanExitCutScene::ShowCaption(const std::string& flagPicture, const Score::BatsmanScore& line) {
    uiHolder->SetActive(true);
    flag->SetPicture(flagPicture);
    flag->SetActive(!flagPicture.empty());
    batsmanName->SetLiteral(line.name);
    country->SetLiteral(SideOf(line.country));
    wicketBy->SetLiteral(line.wicketBy);
    runs->Set(line.runs);
    balls->Set(line.balls);
    fours->Set(line.fours);
    sixes->Set(line.sixes);
    // A rate that is not finite, as a division by zero balls gives, shows as 0. The format drops
    // trailing zeros, so 150.0 reads "150".
    strikeRate->Set(std::isfinite(line.strikeRate) ? fmt::format("{:g}", line.strikeRate) : "0");
}

Routine BatsmanExitCutScene::WalkOff(std::string flagPicture, Score::BatsmanScore line,
                                     BATSMAN_EXIT_FINISH_CALLBACK callback) {
    scene.cameraManager->EnableCutSceneCamera();
    const BatsmanMood mood = ExitMood(line.runs);
    // The one mood, worked out from the runs, picks the commentary, the duck, the batsman's act
    // and the camera shot, so the four always agree.
    scene.commentryManager->Play(mood == BatsmanMood::Shame        ? Comment::DuckOut
                                 : mood == BatsmanMood::Frustrated ? Comment::OutBatsmanFrustrated
                                                                   : Comment::OutBatsmanProud);
    // Set on every walk, not just for a duck, or the one shown for an earlier batsman would stay
    // up.
    duck->SetActive(mood == BatsmanMood::Shame);
    scene.battingController->CutSceneBatsmanExitBegin(line.id, mood);
    scene.cameraManager->GetCutSceneCamera().BatsmanExit(mood);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersCheeringBegin();
    ShowCaption(flagPicture, line);
    const float deadline = Time::Now() + SHOW_TIME;
    while (Time::Now() < deadline && !Input::WasPointerPressed()) co_await NextFrame();
    uiHolder->SetActive(false);
    co_await Seconds(TAIL_TIME);
    scene.battingController->CutSceneBatsmanExitEnd(line.id);
    fielders.CutSceneFieldersCheeringEnd();
    callback();
}

// The long farewell, which no press can skip. Two clocks start together: the caption goes after 3
// seconds, while the walk lasts 20 and then the tail.
Routine BatsmanExitCutScene::RetiredWalkOff(std::string flagPicture, Score::BatsmanScore line,
                                            BATSMAN_EXIT_FINISH_CALLBACK callback) {
    scene.cameraManager->EnableCutSceneCamera();
    scene.soundManager->PlaySound(SoundType::Retired, true, false);
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::RetireBatsmanExit);
    scene.battingController->CutSceneRetireBatsmanExitBegin(line.id);
    const FieldingPoses fielders(*scene.fielderController);
    fielders.CutSceneFieldersRetireBatsmanExit();
    ShowCaption(flagPicture, line);
    const float deadline = Time::Now() + RETIRE_BATSMAN_EXITSHOW_TIME;
    const float captionEnd = Time::Now() + RETIRE_BATSMAN_UISHOW_TIME;
    while (Time::Now() < deadline) {
        if (Time::Now() > captionEnd) uiHolder->SetActive(false);
        co_await NextFrame();
    }
    // Needed even though the loop hides the caption: one very long frame can carry the clock past
    // both times, and the loop then ends without reaching its own hide.
    uiHolder->SetActive(false);
    co_await Seconds(TAIL_TIME);
    scene.battingController->CutSceneRetireBatsmanExitEnd(line.id);
    fielders.CutSceneFieldersCheeringEnd();
    scene.soundManager->PlaySound(SoundType::AudienceNoise, true, false);
    callback();
}

}  // namespace game
