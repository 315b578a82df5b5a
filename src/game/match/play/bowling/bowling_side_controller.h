// A mark beside the bowler's stumps. A player who bowls taps it to go over or round the wicket.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

class BowlingSideController final : public Component {
public:
    static Ref<BowlingSideController> Create(Ref<Node> parent, BowlingSide side);
    explicit BowlingSideController(BowlingSide side) : side(side) {}

    /// Hears the side the player taps. The nets take the side from their own picker and leave it empty.
    std::function<void(BowlingSide)> sideChosen;

    void Enable(bool enable) { SetActive(enable); }
    BowlingSide GetBowlingSide() const { return side; }
    /// The bowler goes round to this side.
    void SetBowlingSide(BowlingSide newSide);
    /// Moves the bowler to this side if the window pixel is on the mark.
    bool CheckBowlingDirectionSelection(Vec2 pixel);

private:
    BowlingSide side;
};

}  // namespace game
