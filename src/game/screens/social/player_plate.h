// Who another player is, at a glance: face, name, flag and trophies.
// It goes on the component `PlayerPlate` of "layouts/social/parts.xml".
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct CurrentOnlineData;

class PlayerPlate final : public Component {
public:
    void Show(const CurrentOnlineData& player);
};

}  // namespace game
