// Warns that a win would bring no bag, and lets the player go back or play all the same.
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

class NoKitBagSlotsPanelManager final : public Component {
    void OnBind() override {
        OnClick("back", &NoKitBagSlotsPanelManager::GoBack);
        OnClick("play", &NoKitBagSlotsPanelManager::YesLetsPlay);
        AnswerBackKey("NoKitBagSlots", node, [this] { YesLetsPlay(); });
    }

    void GoBack() {
        menu::Click();
        transition->CloseAndHide();
        UiManager::Find()->currentUserLocation = UILoc::mainpage;
    }

    void YesLetsPlay() {
        SetActive(false);
        UiManager::Find()->OpenCardsPanelFromHome("Play");
    }

    Bound<Transition> transition{""};
};

REGISTER_CONTROLLER(NoKitBagSlotsPanelManager);

}  // namespace game
