// The offline road's title screen. Its start makes the player a guest with a fresh wallet, whatever the
// wallet held, and opens the offline home.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class TitleSplashManager final : public Component {
public:
    void LoadHome();

private:
    void OnBind() override;
};

}  // namespace game
