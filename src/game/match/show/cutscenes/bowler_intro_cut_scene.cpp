/*
 * Introduces the bowler in a caption while he warms up before the cut-scene camera. The start
 * method fills the caption and replaces any running routine; `Introduce` then shows the ball,
 * begins the warm-up, waits, and undoes all of it before the callback.
 */
#include "game/match/show/cutscenes/bowler_intro_cut_scene.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cutscenes/fielding_poses.h"

namespace game {
namespace {

constexpr float BOWLER_INTRO_TIME = 3;
constexpr float TAIL_TIME = 1;
/// Near the top of his run, with open grass in front of him for the camera.
constexpr Vec3 WARM_UP_PLACE{0, 0, -180};

}  // namespace

REGISTER_CONTROLLER(BowlerIntroCutScene);

BowlerIntroCutScene::BowlerIntroCutScene() = default;

void BowlerIntroCutScene::StartBowlerIntroScene(const std::string& flagPicture, const Player& bowler,
                                                BOWLER_INTRO_FINISH_CALLBACK callback) {
    // The marker node is made on the first introduction and used again for the later ones, so they
    // do not pile up under the scene.
    if (!bowlerPosition) bowlerPosition = scene.gameScene->AddChild("bowlerPosition", WARM_UP_PLACE);
    flag->SetPicture(flagPicture);
    flag->SetActive(!flagPicture.empty());
    batsmanName->SetLiteral(bowler.name);
    bowlingStyle->SetLiteral(ToUpper(bowler.bowlingStyle) + " ARM " + ToUpper(bowler.bowlingType) +
                             " BOWLER");
    routine.Stop();
    routine = StartRoutine(Introduce(std::move(callback)));
}

Routine BowlerIntroCutScene::Introduce(BOWLER_INTRO_FINISH_CALLBACK callback) {
    // Remembered so that the end can put the ball back as it was, shown or hidden.
    const bool wasBallShown = scene.ball->IsActiveSelf();
    scene.ball->SetActive(true);
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().BowlerIntro();
    scene.bowlingController->CutSceneBowlerWarmUpBegin(bowlerPosition);
    const float deadline = Time::Now() + BOWLER_INTRO_TIME;

    co_await NextFrame();
    uiHolder->SetActive(true);
    // The deadline was taken before the one-frame pause, so that frame counts towards the 3
    // seconds. The caption stays up through the tail as well, and the whole scene takes about 4.
    co_await Until([deadline] { return Time::Now() >= deadline; });
    co_await Seconds(TAIL_TIME);

    uiHolder->SetActive(false);
    scene.bowlingController->CutSceneBowlerWarmUpEnd();
    FieldingPoses(*scene.fielderController).CutSceneFieldersRelaxingEnd();
    scene.ball->SetActive(wasBallShown);
    callback();
}

}  // namespace game
