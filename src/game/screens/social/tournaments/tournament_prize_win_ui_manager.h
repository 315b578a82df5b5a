// The pop-up with a prize to collect. The server agrees to a claim once, and only then is the prize granted.
#pragma once

#include "engine/scene/component.h"
#include "game/live/social/tournaments/tournament_rules.h"

namespace game {

class TournamentPrizeWinUiManager final : public Component {
public:
    TournamentPrizeWinUiManager();

    /// Shows it too.
    void SetUp(const Tournament& record, const tournament::Placing& placing);
    void CollectPressed();

private:
    void OnBind() override;
    void ClaimWinnerPrize();

    Bound<Transition> transition{""};
    Bound<Node> loadingPanel{"loading"};
    Tournament record;
    const tournament::Placing* placing = nullptr;
};

}  // namespace game
