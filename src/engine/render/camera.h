// A view of the world, looking along its node's +z. Cameras and canvases are drawn in one order, by depth.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera final : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    /// Vertical.
    float fieldOfView = 60;
    float nearClip = 1.5f;
    float farClip = 4000;
    bool orthographic = false;
    /// Half the height seen.
    float orthographicSize = 5;

    int depth = 0;
    uint32_t layerMask = ~0u;
    Clear clear = Clear::Sky;
    Color background = colors::BLACK;
    /// Its share of the screen, from the bottom left.
    Rect viewport{{0, 0}, {1, 1}};

    /// Softens what lies nearer or farther than `focus`, a distance in front of the camera. Off by default:
    /// it costs a pass over every pixel of the view.
    struct DepthOfField {
        bool enabled = false;
        float focus = 100;
        /// So far from the focus the blur is at its widest.
        float range = 100;
        /// The widest blur, in pixels.
        float maxRadius = 4;
    } depthOfField;

    /// What the view's height is stretched by. On a screen narrower than the layouts' narrowest shape, a
    /// camera that fills it sees as much across as on that shape, and more above and below; elsewhere 1.
    float Heightening() const;
    /// The vertical field of view as drawn, in radians.
    float ShownFieldOfView() const;

    /// From the world to clip space.
    Mat4 ViewProjection() const;
    Rect PixelRect() const;

    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

    /// The deepest enabled camera that clears to the sky; may be absent.
    static Ref<Camera> Main();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
