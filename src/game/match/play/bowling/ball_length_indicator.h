// The coloured bands of the five lengths, which fade in on the pitch while the player drags the marker.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class BallLengthIndicator final : public Component {
public:
    /// True fades the bands out.
    void Fade(bool fade) { wantedAlpha = fade ? 0 : 1; }

private:
    void OnBind() override;
    void OnUpdate() override;

    /// The five bands, whose transparency the fade changes.
    std::vector<Ref<SpriteRenderer>> pitchMesurementMaterials;
    float alpha = 0;
    float wantedAlpha = 0;
};

}  // namespace game
