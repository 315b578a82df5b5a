// A mark beside the bowler's stumps. A player who bowls taps it to go over or round the wicket.
#pragma once

#include "engine/scene/component.h"
#include "game/match/core/match_scene.h"
#include "game/match/core/match_types.h"

namespace game {

class BowlingSideController final : public Component {
public:
    static Ref<BowlingSideController> Create(Ref<Node> parent, BowlingSide side);
    explicit BowlingSideController(BowlingSide side) : side(side) {}

    void Enable(bool enable) { SetActive(enable); }
    BowlingSide GetBowlingSide() const { return side; }
    /// The bowler goes round to this side.
    void SetBowlingSide(BowlingSide newSide);
    /// Moves the bowler to this side if the window pixel is on the mark.
    bool CheckBowlingDirectionSelection(Vec2 pixel);

private:
    const MatchScene& scene = CurrentMatch();
    BowlingSide side;
};

}  // namespace game
