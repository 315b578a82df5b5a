// What every player on the field can be asked, whichever side he is on.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_types.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class IPlayer : public Component {
public:
    Ref<Node> Avatar() const { return node; }
    /// What others look at when they look at him.
    virtual Ref<Node> LookTarget() const = 0;
    virtual PlayerType GetPlayer() const = 0;
    virtual const Player& GetProfile() const = 0;
    /// Makes him that player, looks and all.
    virtual void SetProfile(const Player& profile) = 0;
    /// Changes the record alone.
    virtual void UpdateProfile(const Player& profile) = 0;
    virtual Vec3 GetBallThrowTarget() const = 0;
};

}  // namespace game
