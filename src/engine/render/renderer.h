// Draws the cameras and canvases of the loaded scenes into the current GL context.
// A camera is drawn over the canvases whose order is below its depth, and under the rest.
#pragma once

#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine {

struct DrawRecord;

enum class Quality { Low, Medium, High };

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// A camera started from the world that it kept, and drew only what moves over it.
    bool keptWorldReused = false;
};

class Renderer {
public:
    static inline Quality quality = Quality::Medium;
    static inline bool shadows = true;
    /// While set, each frame's 3D calls are written into it, beside those of a plain renderer.
    static inline DrawRecord* recording = nullptr;
    /// A camera that holds still keeps the world that does not move, and starts its next frames from it.
    static inline bool keepsStillWorld = true;

    /// One frame of play, at Application::screenSize, shown in the window. With no window open it opens an
    /// offscreen one.
    static FrameStats DrawFrame();

    /// Draws the scenes as they stand and reads back a rectangle of pixels, given from the bottom left. With
    /// no window open it opens an offscreen one. It is no frame of play: it may start from a world that a
    /// frame of play kept, but what it sees is not what the next frame compares with.
    static Bitmap Capture(Rect pixels, FrameStats* stats = nullptr);

    /// Gives up everything held in the GL context. The window calls this before it closes.
    static void ReleaseContext();
};

}  // namespace engine
