// The flourish for a reward: a flash, a widening ring and a spray of sparks.
// It is <Burst> of "layouts/economy/cards.xml", and shows nothing until it is played.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class Burst final : public Component {
public:
    /// From the start, even if it is playing.
    void Play(Color color);

private:
    void OnDisable() override;
    void Show(float progress);

    Bound<Widget> flash{"flash"}, ring{"ring"};
    BoundList<Widget> sparks{"sparks"};
};

/// A quick swell that settles back, for something that has just changed.
void Punch(Ref<Node> node, float from = 1.25f);

}  // namespace game
