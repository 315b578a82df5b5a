// Hands the events of a fielder's clips to the fielder.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Fielder;

class FielderAnimator final : public Component {
public:
    enum class Route { Dive, FrameReach, Throw, MoveToBowlPos, None };

    /// Which of the fielder's callbacks an event of that name, from that clip, goes to.
    static Route RouteOf(std::string_view event, std::string_view clip);

    /// Listens to the fielder's animator from now on.
    void Attach(Fielder& fielder, Animator& animator);

    void AnimationClipFrame(std::string_view name);
    void DiveAnimationClipFrame(std::string_view name);
    void ThrowAnimationClipFrame(std::string_view name);
    /// Nothing: a wicket is judged elsewhere.
    void CheckForWicket() {}

private:
    Ref<Fielder> fielder;
};

}  // namespace game
