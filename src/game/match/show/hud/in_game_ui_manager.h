// The match-up shown before each over of a duel: both chosen bowlers against the pairs they will bowl to,
// and one strength figure for each side.
#pragma once

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"
#include "game/records/data/team.h"

namespace game {

class InGameUIManager final : public Component {
public:
    using PLAYER_STAT_SHOWN = std::function<void()>;

    explicit InGameUIManager(Ref<Node> overlay) : overlay(overlay) {}

    /// `callback` starts the over once the overlay has closed.
    void ShowSelectedData(PLAYER_STAT_SHOWN callback, const Player& selectedBowler, const Player& oppoBowler);
    const Player& OpponentBatsman(int battingOrder) const;

private:
    Routine HoldOverlay(PLAYER_STAT_SHOWN callback, float skillValuePlayer, float skillValueOppo);

    const MatchShow& scene = CurrentShow();
    Ref<Node> overlay;
};

}  // namespace game
