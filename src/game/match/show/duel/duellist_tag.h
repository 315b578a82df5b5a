// One duellist's picture, name and flag. It fills itself, wherever a layout puts it.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// The opponent's when its node has the tag "opponent", else the user's.
class DuellistTag final : public Component {
    void OnStart() override;
};

}  // namespace game
