// Pops, slides or fades a panel in and out, in real time.
// It plays its entry whenever its node is activated. Closed, it is not drawn and takes no taps.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine {

class Transition final : public Component {
public:
    /// `PopUp` fades itself, as a dim does, and pops what it holds.
    enum class Kind { Fade, Pop, PopUp, Left, Right, Top, Bottom };
    static constexpr float DURATION = 0.2f;

    void SetOpen(bool open);
    bool IsOpen() const { return isOpen; }
    /// Plays the entry from its start.
    void Replay();
    /// Plays the exit, then deactivates the node unless it was opened again meanwhile.
    void CloseAndHide();

    Kind kind = Kind::Fade;
    float delay = 0;
    /// When false, activation leaves it as open or closed as it was.
    bool opensByItself = true;

    /// 0 when fully closed, 1 when fully open.
    float Progress() const;
    float OwnScale() const { return kind == Kind::Pop ? PopScale() : 1; }
    float ChildScale() const { return kind == Kind::PopUp ? PopScale() : 1; }
    Vec2 Offset(const Area& place, Vec2 parentSize) const;

private:
    void OnBind() override;
    void OnEnable() override;
    float PopScale() const;
    Routine HideWhenClosed();

    bool isOpen = false;
    float progressAtChange = 0;
    double changedAt = 0;
};

}  // namespace engine
