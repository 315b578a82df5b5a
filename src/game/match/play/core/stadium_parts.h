// The stadium around the ground, as the match asks things of it: the crowd, the rain and the boards. It is
// scenery, loaded with the ground and found when it is there; play reads nothing from it.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Stadium : public Component {
public:
    /// Off while a ball is in play, and on once its result is known.
    virtual void EnableAudienceAnim(bool enable) = 0;
    /// 0..1
    virtual void StartRain(float intensity) = 0;
    virtual void StopRain() = 0;
};

/// The life of the stadium, and the giant lion who comes up for a very big hit.
class StadiumLife : public Component {
public:
    virtual void ShowKingKongAnim() = 0;
    virtual void ResetKingKongCam() = 0;
};

/// A perimeter board, which slides to a banner for a four or a six.
class BoundaryBoard : public Component {
public:
    virtual void SetValueFor4() = 0;
    virtual void SetValueFor6() = 0;
};

}  // namespace game
