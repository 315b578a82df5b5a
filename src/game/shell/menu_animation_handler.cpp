// Brings a widget's children in one after another. Each needs a transition of its own.
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/fwd.h"

namespace game {
namespace {

class MenuAnimationHandler final : public Component {
    static constexpr float STAGGER = 0.05f;

    void OnBind() override {
        for (int place = 0; const Ref<Transition>& element : easyTweens)
            element->delay += STAGGER * float(place++);
    }

    BoundList<Transition> easyTweens{""};
};

REGISTER_CONTROLLER(MenuAnimationHandler);

}  // namespace
}  // namespace game
