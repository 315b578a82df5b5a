// The pop-up that the back key opens on the bare home page. Only its layout names it.
#include "engine/host/application.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

class ExitPopUpUiManager final : public Component {
    void OnBind() override {
        OnClick("leave", &ExitPopUpUiManager::ExitYes);
        OnClick("stay", &ExitPopUpUiManager::ExitNo);
        AnswerBackKey("Quit", node, [this] { ExitNo(); });
    }

    void ExitYes() { Application::Quit(); }

    void ExitNo() {
        myAnimator->CloseAndHide();
        UiManager::Find()->currentUserLocation = UILoc::mainpage;
    }

    Bound<Transition> myAnimator{""};
};

REGISTER_CONTROLLER(ExitPopUpUiManager);

}  // namespace
}  // namespace game
