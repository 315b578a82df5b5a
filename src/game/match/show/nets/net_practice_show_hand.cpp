/*
 * Passes play's requests on to the show's parts: the picker, the pause menu, the banner, the main
 * camera and the bowler's close-up. It reaches most of them through `nets`, so they must be set
 * there before a call.
 */
#include "game/match/show/nets/net_practice_show_hand.h"

#include "engine/render/camera.h"
#include "game/match/show/cameras/bowler_focus_cam.h"
#include "game/match/show/nets/net_practice_player_selector.h"

namespace game {
namespace {

struct CameraPlace {
    Vec3 position;
    Vec3 rotation;
    float fieldOfView;
};

/// Behind the batsman, for the player who bats, and far down the ground behind the bowler for everyone else.
constexpr CameraPlace BATSMAN_CAM{{0, 20, 145}, {11, 180, 0}, 35};
// The narrow angle makes up for the distance: 10 degrees seen from 320 units away spans about 56
// units.
constexpr CameraPlace BOWLER_CAM{{0, 35, -320}, {6, 0, 0}, 10};

}  // namespace

void NetPracticeShowHand::ShowSelector(NetPracticeChoice::SELECT_PLAYERS onChosen) {
    nets.selector->Show(std::move(onChosen));
}

void NetPracticeShowHand::EnablePauseMenu(bool enable) {
    nets.pauseMenu->Enable(enable);
}

bool NetPracticeShowHand::IsPaused() const {
    // The menu hides itself while its picker is open, so testing the menu alone would report play
    // as running.
    return nets.pauseMenu->IsActive() || nets.selector->IsActive();
}

void NetPracticeShowHand::Back() {
    nets.pauseMenu->Back();
}

void NetPracticeShowHand::ShowResult(std::string_view text) {
    nets.showResult->ShowResult(text);
}

void NetPracticeShowHand::PlaceMainCamera(bool behindBatsman) {
    const CameraPlace& place = behindBatsman ? BATSMAN_CAM : BOWLER_CAM;
    Camera& camera = *nets.mainCam;
    camera.node->SetPose(place.position, place.rotation);
    camera.fieldOfView = place.fieldOfView;
}

void NetPracticeShowHand::Enable(bool enable) {
    bowlerFocusCam->Enable(enable);
    focusFrame->SetActive(enable);
}

}  // namespace game
