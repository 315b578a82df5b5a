// Dresses the stadium for the stored choice of ground, and draws rain over the screen when the match asks for
// it. The street, school and club grounds have no commentary box, no old score board and no crowd to stir.
#pragma once

#include "game/match/play/core/stadium_parts.h"
#include "game/records/fwd.h"

namespace game {

class StadiumManager final : public Stadium {
public:
    explicit StadiumManager(Ref<Node> scenery) : scenery(scenery) {}

    /// Off while a ball is in play, and on once its result is known.
    void EnableAudienceAnim(bool enable) override;
    bool IsAudienceAnimEnabled() const { return isAudienceAnimEnabled; }

    /// 0..1
    void StartRain(float intensity) override;
    void StopRain() override;

    /// Shows or hides the parts that only the larger grounds have, and stirs the crowd a moment later.
    void LoadStadium();

private:
    void OnCreate() override { LoadStadium(); }

    Ref<Node> scenery;
    Ref<Image> rain;
    bool isHumbleGround = false;
    bool isAudienceAnimEnabled = false;
};

}  // namespace game
