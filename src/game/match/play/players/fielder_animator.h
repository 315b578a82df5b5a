// Turns the events of a fielder's clips into the three that the fielder listens to.
#pragma once

#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class FielderAnimator final : public Component {
public:
    enum class Route { Dive, FrameReach, Throw, MoveToBowlPos, None };

    /// Which of the fielder's callbacks an event of that name, from that clip, goes to.
    static Route RouteOf(std::string_view event, std::string_view clip);

    /// Listens to the fielder's animator from now on.
    void Attach(Animator& animator);

    void AnimationClipFrame(std::string_view name);
    void DiveAnimationClipFrame(std::string_view name);
    void ThrowAnimationClipFrame(std::string_view name);
    /// Nothing: a wicket is judged elsewhere.
    void CheckForWicket() {}

    /// The events of his clips, for whatever plays them: a dive's pick-up, any other frame, a throw's
    /// release.
    Event<std::string_view> diveClipFrame;
    Event<std::string_view> clipFrameReached;
    Event<std::string_view> throwClipFrame;
};

}  // namespace game
