// Dresses the stadium for the stored choice of ground, and draws rain over the screen when the match asks for
// it. The street, school and club grounds have no commentary box, no old score board and no crowd to stir.
#pragma once

#include "game/match/play/core/stadium_parts.h"
#include "game/records/fwd.h"

namespace game {

/// The venue of the match on the ground now built: its stadium's name for the card, the grass and the boards.
/// Without a ground, the stored stadium's.
std::string VenueOfThisMatch();

class StadiumManager final : public Stadium {
public:
    StadiumManager(Ref<Node> scenery, std::string groundTitle)
        : scenery(scenery), groundTitle(std::move(groundTitle)) {}

    /// Where the match is played, as the card and the grass name it. A stadium of its own is played on the
    /// ground most like it and dressed by that ground's boards and skyline, so the ground names it; only the
    /// street, the school and the club keep their names, since their humble dressing shows what they are.
    std::string VenueName() const;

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
    std::string groundTitle;
    Ref<Image> rain;
    bool isHumbleGround = false;
    bool isAudienceAnimEnabled = false;
};

}  // namespace game
