// Draws a `DrawList` over whatever the bound frame buffer holds, one call a batch.
// Needs a current GL context for its whole life.
#pragma once

#include <array>

#include "engine/render/draw_record.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Painter2D {
public:
    Painter2D();
    ~Painter2D();
    Painter2D(const Painter2D&) = delete;
    Painter2D& operator=(const Painter2D&) = delete;

    /// Gives the number of draw calls. Leaves blending on, and depth test, culling and scissor off. Given a
    /// record, it writes down each call there too.
    int Draw(const DrawList& list, int widthPixels, int heightPixels, DrawRecord* record = nullptr);
    /// Lets go of the copy of the backdrop when the frame had none.
    void EndFrame();

private:
    /// A picture that covers the screen, and lets nothing through, as it was last drawn.
    struct Backdrop {
        unsigned framebuffer = 0;
        unsigned color = 0;
        Vec2 pixels{0};
        uint64_t upload = 0;
        Area clip;
        std::vector<DrawVertex> vertices;
    };

    static bool IsBackdrop(const DrawBatch& batch, Vec2 canvas);
    /// Copies the backdrop that was drawn before, drawing it again first if anything of it has changed.
    void DrawBackdrop(const DrawBatch& batch, int first, Vec2 pixels);
    void UploadGlyphs();
    void UploadVertices(const std::vector<DrawBatch>& batches, size_t vertexCount);
    static void Note(DrawRecord& record, const DrawBatch& batch, Vec2 canvas, Vec2 pixels);

    std::array<unsigned, BRUSH_COUNT> programs{};
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned glyphTexture = 0;
    int glyphRevision = 0;
    Backdrop backdrop;
    bool isBackdropDrawn = false;
};

}  // namespace engine
