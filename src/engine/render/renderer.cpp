#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_record.h"
#include "engine/render/painter_2d.h"
#include "engine/render/painter_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

using Kind = GlObject::Kind;

constexpr int SAMPLES_BY_QUALITY[] = {0, 4, 4};
/// What has not been drawn for this long in real time gives its memory back, to be made again when needed.
constexpr double UNUSED_SECONDS = 10;

/// A picture to draw into and then read.
struct Layer {
    explicit Layer(glm::ivec2 size) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, buffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }

    GlObject buffer{Kind::Framebuffer};
    GlObject color{Kind::Texture};
};

/// A camera's picture with its depths, for a pass that reads both.
struct DepthLayer {
    explicit DepthLayer(glm::ivec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, buffer);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glBindTexture(GL_TEXTURE_2D, depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }

    GlObject buffer{Kind::Framebuffer};
    GlObject color{Kind::Texture};
    GlObject depth{Kind::Texture};
};

/// Cameras draw into `scene`, the only multisampled one: the interface smooths its own edges for far less.
/// `overlay` is there while cameras drawn over the others have been in use lately.
struct Targets {
    Targets(glm::ivec2 size, int samples) : size(size), samples(samples), frame(size) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        Attach(sceneColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(sceneDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    void Attach(GLuint storage, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }

    glm::ivec2 size;
    int samples;
    Layer frame;
    std::optional<Layer> overlay;
    double overlayLastUsed = 0;
    /// There while a camera with a depth of field has been in use lately.
    std::optional<DepthLayer> focus;
    double focusLastUsed = 0;
    GlObject scene{Kind::Framebuffer};
    GlObject sceneColor{Kind::Renderbuffer};
    GlObject sceneDepth{Kind::Renderbuffer};
};

void Copy(GLuint from, GLuint to, glm::ivec2 min, glm::ivec2 max) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

/// A box for each draw of the interface's cover under a camera: more add a call each for less.
constexpr size_t MOST_HIDDEN_BOXES = 8;
/// A hidden box smaller than this share of the camera's picture, in its inverse, is drawn over as usual.
constexpr int64_t SMALLEST_HIDDEN_SHARE = 16;

std::vector<std::array<glm::ivec2, 2>> BoxesOf(const std::vector<ScreenCover::Box>& boxes) {
    std::vector<std::array<glm::ivec2, 2>> pairs;
    for (const ScreenCover::Box& box : boxes) pairs.push_back({box.min, box.max});
    return pairs;
}

bool FillsTheScreen(const Camera* camera) {
    return camera->clear != Camera::Clear::DepthOnly && camera->viewport.min == Vec2(0) &&
           camera->viewport.max == Vec2(1);
}

class Compositor {
public:
    /// Leaves the finished frame bound.
    FrameStats Compose(bool isPlayed) {
        const glm::ivec2 size = glm::max(Application::screenSize, 1.0f);
        const int samples = SAMPLES_BY_QUALITY[static_cast<int>(Renderer::quality)];
        if (!targets || targets->size != size || targets->samples != samples) targets.emplace(size, samples);
        stats = {};
        painter3d.BeginFrame();
        if (Renderer::recording)
            *Renderer::recording = {.width = size.x, .height = size.y, .samples = samples};
        painter3d.RecordInto(Renderer::recording);

        std::vector<Camera*> cameras = Roster<Camera>::Members();
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
        // Whatever lies under a solid page, or under a camera that fills the screen, is never seen.
        int nextOrder = UiSystem::CoveringOrder().value_or(INT_MIN);
        std::erase_if(cameras, [&](const Camera* camera) { return camera->depth <= nextOrder; });
        if (const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), FillsTheScreen);
            cover != cameras.rend()) {
            nextOrder = (*cover)->depth;
            cameras.erase(cameras.begin(), std::prev(cover.base()));
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, targets->frame.buffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }

        // The canvases drawn before each camera, and after the last.
        std::vector<std::optional<DrawList>> canvases;
        for (const Camera* camera : cameras) {
            canvases.push_back(camera->depth > nextOrder
                                   ? std::optional(UiSystem::Paint(nextOrder, camera->depth - 1))
                                   : std::nullopt);
            nextOrder = camera->depth;
        }
        canvases.push_back(UiSystem::Paint(nextOrder, INT_MAX));
        // What each camera may show past the solid shapes of the canvases over it.
        std::vector<ScreenCover::Box> open(cameras.size());
        std::vector<std::vector<ScreenCover::Box>> hidden(cameras.size());
        ScreenCover cover(size);
        for (size_t i = cameras.size(); i-- > 0;) {
            if (canvases[i + 1]) cover.Add(*canvases[i + 1]);
            const Rect pixels = cameras[i]->PixelRect();
            const ScreenCover::Box whole{glm::max(glm::ivec2(pixels.min), 0),
                                         glm::min(glm::ivec2(pixels.max), size)};
            open[i] = cover.IsEmpty() ? whole : cover.Open(whole);
            // Beside the drawing of the world in the few boxes open, what reaches far under the interface is
            // drawn around it.
            if (!cover.IsEmpty() && !open[i].IsEmpty()) {
                hidden[i] = cover.Hidden(open[i], MOST_HIDDEN_BOXES);
                // Only a page's panels: the small shapes of a HUD change as it plays, and each change would
                // make a still camera draw its world again; nor would laying the picture around them save
                // what the more copies cost.
                const glm::ivec2 sides = open[i].max - open[i].min;
                std::erase_if(hidden[i], [&](const ScreenCover::Box& box) {
                    const glm::ivec2 size = box.max - box.min;
                    return int64_t{size.x} * size.y * SMALLEST_HIDDEN_SHARE < int64_t{sides.x} * sides.y;
                });
            }
        }

        std::vector<const Camera*> drawn;
        for (size_t i = 0; i < cameras.size(); ++i) {
            const Camera& camera = *cameras[i];
            if (canvases[i]) DrawCanvases(*canvases[i]);
            if (open[i].IsEmpty()) {
                NoteUndrawn(camera);
                continue;
            }
            drawn.push_back(&camera);
            DrawCamera(camera, open[i], hidden[i], isPlayed);
        }
        DrawCanvases(*canvases.back());
        painter3d.RecordInto(nullptr);
        if (isPlayed) painter3d.EndPlayedFrame(drawn);

        // A page hidden for a while keeps its pictures, but not their memory.
        // The allocator would keep what they held, among what is still in use.
        if (Texture::ReleaseUnused(UNUSED_SECONDS)) malloc_trim(0);
        painter2d.EndFrame();
        if (Time::PreciseRealNow() - targets->overlayLastUsed >= UNUSED_SECONDS) targets->overlay.reset();
        if (Time::PreciseRealNow() - targets->focusLastUsed >= UNUSED_SECONDS) targets->focus.reset();
        return stats;
    }

    void ShowInWindow() const { Copy(targets->frame.buffer, 0, {0, 0}, targets->size); }

private:
    void DrawCanvases(const DrawList& list) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets->frame.buffer);
        stats.drawCalls += painter2d.Draw(list, targets->size.x, targets->size.y, Renderer::recording);
        stats.triangles += static_cast<int>(list.VertexCount() / 3);
    }

    /// For a camera on the screen that the canvases over it hide.
    void NoteUndrawn(const Camera& camera) {
        const Rect pixels = camera.PixelRect();
        const bool isOnScreen = glm::all(glm::lessThan(glm::max(glm::ivec2(pixels.min), 0),
                                                       glm::min(glm::ivec2(pixels.max), targets->size)));
        if (!Renderer::recording || !isOnScreen) return;
        glBindFramebuffer(GL_FRAMEBUFFER, targets->scene);
        glViewport(int(pixels.min.x), int(pixels.min.y), int(pixels.Size().x), int(pixels.Size().y));
        painter3d.NoteUndrawn(camera);
    }

    /// Draws the camera within `open`, the part of its pixels that nothing solid covers, and lays it on the
    /// frame but for the boxes that the interface's solid panels will cover (`hidden`).
    void DrawCamera(const Camera& camera, const ScreenCover::Box& open,
                    const std::vector<ScreenCover::Box>& hidden, bool isPlayed) {
        const Rect pixels = camera.PixelRect();
        const glm::ivec2 min = open.min, max = open.max;
        glBindFramebuffer(GL_FRAMEBUFFER, targets->scene);
        const glm::ivec4 viewport(pixels.min, pixels.Size());
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        if (max - min != targets->size) glEnable(GL_SCISSOR_TEST);
        const std::vector<Painter3D::Box> drawn = painter3d.Draw(camera, stats,
                                                                 {.color = targets->sceneColor,
                                                                  .depth = targets->sceneDepth,
                                                                  .size = targets->size,
                                                                  .samples = targets->samples,
                                                                  .min = min,
                                                                  .max = max,
                                                                  .hidden = BoxesOf(hidden)},
                                                                 isPlayed);
        glDisable(GL_SCISSOR_TEST);

        if (camera.clear != Camera::Clear::DepthOnly) {
            if (camera.depthOfField.enabled) return Soften(camera, open, hidden);
            for (const ScreenCover::Box& box : ScreenCover::Outside(open, hidden))
                Copy(targets->scene, targets->frame.buffer, box.min, box.max);
            return;
        }
        if (drawn.empty()) return;
        if (!targets->overlay) targets->overlay.emplace(targets->size);
        targets->overlayLastUsed = Time::PreciseRealNow();
        for (const Painter3D::Box& box : drawn)
            Copy(targets->scene, targets->overlay->buffer, box.min, box.max);
        glBindFramebuffer(GL_FRAMEBUFFER, targets->frame.buffer);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        glBindTexture(GL_TEXTURE_2D, targets->overlay->color);
        overlayShader.Use();
        for (const Painter3D::Box& box : drawn) {
            glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++stats.drawCalls;
        }
        glDisable(GL_SCISSOR_TEST);
    }

    /// Lays the camera's picture on the frame within `open` but for `hidden`, blurred by each pixel's
    /// distance from its focus.
    void Soften(const Camera& camera, const ScreenCover::Box& open,
                const std::vector<ScreenCover::Box>& hidden) {
        const Camera::DepthOfField& lens = camera.depthOfField;
        if (!targets->focus) targets->focus.emplace(targets->size);
        targets->focusLastUsed = Time::PreciseRealNow();
        // A pixel laid takes its neighbours up to the blur's radius away, and those may lie under the cover.
        const int reach = static_cast<int>(std::ceil(std::max(lens.maxRadius, 0.0f))) + 1;
        std::vector<ScreenCover::Box> unread;
        for (const ScreenCover::Box& box : hidden) {
            const ScreenCover::Box inner{box.min + reach, box.max - reach};
            if (!inner.IsEmpty()) unread.push_back(inner);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targets->scene);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets->focus->buffer);
        for (const auto& [min, max] : ScreenCover::Outside(open, unread)) {
            glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y,
                              GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }

        glBindFramebuffer(GL_FRAMEBUFFER, targets->frame.buffer);
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, targets->focus->depth);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, targets->focus->color);
        if (!focusShader) focusShader.emplace(MakeDepthOfFieldShader());
        focusShader->Use();
        focusShader->Set("depths", 1);
        focusShader->Set("lens",
                         Vec4(camera.nearClip, camera.farClip, lens.focus, std::max(lens.range, 0.001f)));
        focusShader->Set("blur", Vec4(std::max(lens.maxRadius, 0.0f), camera.orthographic ? 1 : 0, 0, 0));
        focusShader->Set("bounds", Vec4(Vec2(open.min), Vec2(open.max - 1)));
        glEnable(GL_SCISSOR_TEST);
        for (const auto& [min, max] : ScreenCover::Outside(open, hidden)) {
            glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++stats.drawCalls;
        }
        glDisable(GL_SCISSOR_TEST);
    }

    Painter2D painter2d;
    Painter3D painter3d;
    Shader overlayShader = MakeOverlayShader();
    /// Made when first needed: most games never ask for it.
    std::optional<Shader> focusShader;
    std::optional<Targets> targets;
    FrameStats stats;
};

/// Not destroyed at exit, when the driver may already have gone.
Compositor* compositor = nullptr;

Compositor& TheCompositor() {
    if (!compositor) compositor = new Compositor;
    return *compositor;
}

void OpenOffscreenWindow() {
    [[maybe_unused]] static Window* window = nullptr;
    window = new Window({.size = Application::screenSize, .offscreen = true});
}

}  // namespace

FrameStats Renderer::DrawFrame() {
    if (!Window::IsOpen()) OpenOffscreenWindow();
    const FrameStats stats = TheCompositor().Compose(true);
    TheCompositor().ShowInWindow();
    return stats;
}

Bitmap Renderer::Capture(Rect pixels, FrameStats* stats) {
    if (!Window::IsOpen()) OpenOffscreenWindow();
    const FrameStats drawn = TheCompositor().Compose(false);
    if (stats) *stats = drawn;

    const glm::ivec2 min = glm::clamp(glm::round(pixels.min), Vec2(0), Application::screenSize);
    const glm::ivec2 size =
        glm::ivec2(glm::clamp(glm::round(pixels.max), Vec2(min), Application::screenSize)) - min;
    const int rowBytes = size.x * 4;
    Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(rowBytes * size.y)};
    glReadPixels(min.x, min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int row = 0; row < size.y / 2; ++row) {
        uint8_t* const top = bitmap.pixels.data() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, bitmap.pixels.data() + (size.y - 1 - row) * rowBytes);
    }
    return bitmap;
}

void Renderer::ReleaseContext() {
    delete std::exchange(compositor, nullptr);
    GlObject::ForgetAll();
}

}  // namespace engine
