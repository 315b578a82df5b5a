// The player's own hold on the field-setting panel's top view: one finger (or the mouse) slides it over
// the ground, two fingers (or the wheel) zoom it. The closer it is zoomed, the farther it may slide.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class PanZoomCamera final : public Component {
public:
    /// Both ends of a span of values, the lower first.
    struct Span {
        float min = 0;
        float max = 0;
    };
    /// One finger on the screen, as the device reports it each frame.
    struct Touch {
        enum class Phase { Began, Moved, Stationary, Ended, Canceled };
        int fingerId = 0;
        Vec2 position{0};
        Phase phase = Phase::Began;
    };

    // Shared by every view that can be panned.
    /// Ground units for a finger's travel across the whole view.
    static inline float PanSpeed = 500;
    /// Degrees of field of view for a pixel of change between two fingers, and for a unit of the wheel.
    static inline float ZoomSpeedTouch = 0.1f;
    static inline float ZoomSpeedMouse = 10;
    static inline Span ZoomBounds{10, 60};
    /// Where it may slide at its widest view (nowhere but its start) and at its narrowest.
    static inline Span MinBoundsX{0, 0};
    static inline Span MinBoundsZ{0, 0};
    static inline Span MaxBoundsX{-578, 585};
    static inline Span MaxBoundsZ{-645, 650};
    static inline Span BoundsX{0, 0};
    static inline Span BoundsZ{0, 0};
    /// A wheel notch, as the wheel's axis reads it.
    static constexpr float WHEEL_AXIS_PER_NOTCH = 0.1f;

    /// Takes the camera's lens and place as where it starts and how wide it may go.
    void Initialize();

    void HandleTouch(std::span<const Touch> touches);
    void HandleMouse();
    /// Slides the view the way the finger went from the last point to this one, within the bounds.
    void PanCamera(Vec2 screenPoint);
    void ZoomCamera(float offset, float speed);

    /// Where the player is touching the screen: nothing on a desktop, where the mouse stands in.
    static inline std::function<std::vector<Touch>()> touchSource;

private:
    void OnUpdate() override;

    Ref<Camera> camera;
    Vec2 lastPanPosition{0};
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;
    Vec2 lastZoomPositions[2]{};
    float initFOV = 60;
    float initX = 0;
    float initZ = 0;
};

}  // namespace game
