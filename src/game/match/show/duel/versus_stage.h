// Two figures facing the player, left and right of the middle of the screen, drawn between two layouts.
// It has a camera and a layer of its own, so it can stand in front of a stadium or of nothing.
#pragma once

#include "game/match/play/figures/figure.h"

namespace game {

class VersusStage final : public Component {
public:
    enum class Side { User, Opponent };
    /// Standing: the figures fill the screen from its top fifth to its bottom third. Celebrating: the camera
    /// stands farther back and higher, so that a bat raised over the head stays clear of the top edge and the
    /// feet sink a little below the bottom third. Either way they stand 440 units either side of the middle.
    enum class Framing { Standing, Celebrating };

    static Ref<VersusStage> Create(int cameraDepth, Framing framing = Framing::Standing);

    /// Hides whatever is behind the figures, or only dims it.
    void AddBackdrop(bool isSeeThrough = false);

    /// Pops that side's figure in, dressed as the preferences and the user's cards now say.
    Ref<Figure> Enter(Side side);

private:
    void OnDestroy() override;

    Ref<Node> backdrop;
    float halfGap = 0;
};

}  // namespace game
