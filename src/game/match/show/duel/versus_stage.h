// Two figures facing the player, left and right of the middle of the screen, drawn between two layouts.
// It has a camera and a layer of its own, so it can stand in front of a stadium or of nothing.
#pragma once

#include "game/match/play/figures/figure.h"

namespace game {

class VersusStage final : public Component {
public:
    enum class Side { User, Opponent };

    /// The figures stand 440 units either side of the middle, from the top fifth of the screen to its bottom
    /// third.
    static Ref<VersusStage> Create(int cameraDepth);

    /// Hides whatever is behind the figures, or only dims it.
    void AddBackdrop(bool isSeeThrough = false);

    /// Pops that side's figure in, dressed as the preferences and the user's cards now say.
    Ref<Figure> Enter(Side side);

private:
    void OnDestroy() override;

    Ref<Node> backdrop;
};

}  // namespace game
