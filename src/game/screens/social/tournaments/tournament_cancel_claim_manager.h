// On a cancelled tournament's fixtures: the panel that gives a ticket of its league's colour back.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class TournamentCancelClaimManager final : public Component {
public:
    TournamentCancelClaimManager();

    void SetUp(const std::string& cancelledId, int league);

private:
    void OnBind() override;
    void ClickClaim();

    Bound<Image> ticketImage{"ticket"};
    Bound<Node> loadingPanel{"loading"};
    std::string tournamentId;
    int leagueIndex = 0;
};

}  // namespace game
