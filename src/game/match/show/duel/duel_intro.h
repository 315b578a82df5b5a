// The versus screen before the first ball: both captains in their kits, and each side's five best cards.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/show/duel/versus_stage.h"
#include "game/records/data/team.h"

namespace game {

class DuelIntro final : public Component {
public:
    void Show(const Team& userTeam, const Team& opponentTeam);
    void Hide();

private:
    void ShowOccasion();

    Bound<Text> stadiumName{"stadium"}, currentRound{"round"};
    BoundList<Node> userTop5Cards{"player/top5"}, oppnTop5Cards{"opponent/top5"};
    Ref<VersusStage> stage;
};

}  // namespace game
