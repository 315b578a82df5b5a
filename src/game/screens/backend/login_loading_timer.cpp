// Takes a waiting cover down by itself, should whatever it waits for never come.

#include "engine/ui/layout.h"
#include "game/records/fwd.h"

namespace game {
namespace {

constexpr float LONGEST_WAIT = 20;

class LoginLoadingTimer final : public Component {
    void OnEnable() override { StartRoutine(HideInTheEnd()); }

    Routine HideInTheEnd() {
        co_await Seconds(LONGEST_WAIT);
        SetActive(false);
    }
};

}  // namespace

REGISTER_CONTROLLER(LoginLoadingTimer);

}  // namespace game
