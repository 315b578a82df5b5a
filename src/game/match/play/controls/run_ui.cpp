/*
 * Drives one button whose label and click both follow `run`: true calls a run, false cancels it.
 * Each frame in use, the batting controller's answers decide when it changes over, and showing the
 * button hides the on-screen stick and the reverse.
 */
#include "game/match/play/controls/run_ui.h"

#include "engine/ui/layout.h"
#include "game/match/play/controls/visual_joystick_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"

namespace game {

REGISTER_CONTROLLER(RunUI);

void RunUI::OnBind() {
    OnClick("run", &RunUI::Run);
}

void RunUI::Enable(bool enable) {
    isInUse = enable;
    Activate(enable);
}

Ref<Node> RunUI::ShownButton() const {
    return runButton->node->IsActive() ? runButton->node : nullptr;
}

void RunUI::OnUpdate() {
    if (!isInUse) return;
    if (scene.battingController->CanCancelRun()) {
        ToggleRun(false);
    } else if (!run && scene.battingController->CanReRun()) {
        Activate(true);
        ToggleRun(true);
    }
}

void RunUI::Run() {
    if (run) return scene.battingController->Run();
    // After a cancel the stick comes back, and `run` stays false until CanReRun brings the button
    // up again.
    Activate(false);
    scene.battingController->CancelRun();
}

void RunUI::Activate(bool activate) {
    runButton->SetActive(activate);
    scene.visualJoystickController->Activate(!activate);
}

void RunUI::ToggleRun(bool enable) {
    if (std::exchange(run, enable) != enable) runButton->SetLabel(run ? "RUN" : "CANCEL");
}

}  // namespace game
