// Small behaviours that any layout may name as a controller.
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/screens/shell/pop_up.h"

namespace game {
namespace {

/// Brings a widget's children in one after another. Each needs a transition of its own.
class MenuAnimationHandler final : public Component {
    static constexpr float STAGGER = 0.05f;

    void OnBind() override {
        for (int place = 0; const Ref<Transition>& element : easyTweens)
            element->delay += STAGGER * float(place++);
    }

    BoundList<Transition> easyTweens{""};
};

class QuitOnEscapeOrBack final : public Component {
    void OnUpdate() override {
        if (Input::WasKeyPressed(BACK_KEY)) Application::Quit();
    }
};

class DeleteAfterDelay final : public Component {
    static constexpr float DELAY = 1;

    void OnStart() override { Invoke(&DeleteAfterDelay::Delete, DELAY); }
    void Delete() { node->Destroy(); }
};

}  // namespace

REGISTER_CONTROLLER(MenuAnimationHandler);
REGISTER_CONTROLLER(QuitOnEscapeOrBack);
REGISTER_CONTROLLER(DeleteAfterDelay);
REGISTER_CONTROLLER(PopUp);

void PopUp::Show(const std::string& text) {
    msg->Set(text);
    SetActive(true);
    CancelInvoke(&PopUp::Hide);
    Invoke(&PopUp::Hide, showTime);
}

}  // namespace game
