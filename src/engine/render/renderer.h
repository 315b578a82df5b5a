// Draws the cameras and canvases of the loaded scenes into the current GL context.
#pragma once

#include "base/files.h"
#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class Quality { Low, Medium, High };

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer {
public:
    static inline Quality quality = Quality::Medium;

    /// One frame, at Application::screenSize.
    static FrameStats DrawFrame();

    /// Draws the scenes as they stand and reads back a rectangle of pixels, given from the bottom left. With
    /// no window open it opens an offscreen one.
    static Bitmap Capture(Rect pixels, FrameStats* stats = nullptr);
};

std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
