// The giant lion who comes up out of the outfield for a very big hit, dances, and sinks back.
// The dance runs in real time, from the moment his node is activated.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Mascot final : public Component {
public:
    static constexpr float DANCE_TIME = 8;
    static constexpr float HEIGHT = 190;

    /// Inactive, standing at `place` and facing the pitch.
    static Ref<Mascot> Create(Vec3 place);

    Mascot();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Pose(float time);

    Bound<Node> model{"mascot"};
    Bound<Node> body{"Body"};
    Bound<Node> head{"Head"};
    Bound<Node> tail{"Tail"};
    Bound<Node> leftArm{"LeftArm"};
    Bound<Node> rightArm{"RightArm"};
    Bound<Node> leftLeg{"LeftLeg"};
    Bound<Node> rightLeg{"RightLeg"};
    float startTime = 0;
};

/// Paper in the team colours, thrown up from the node. `size` is that of one piece.
void AddConfetti(Node& node, float size);

}  // namespace game
