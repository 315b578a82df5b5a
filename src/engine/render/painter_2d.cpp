/*
 * Paints a DrawList with OpenGL ES, batch by batch. Draw uploads the glyph atlas if it changed and
 * all the vertices, then walks the batches in order, picking a program by brush and a scissor box
 * by clip. A batch that is an opaque picture over the whole canvas goes through DrawBackdrop,
 * which keeps the result in a texture and copies it while nothing changes; EndFrame drops that
 * texture after a frame without one. All of it, construction and destruction included, needs the
 * GL context to be current.
 */
#include "engine/render/painter_2d.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

// Positions are in canvas units with y downwards, so y is flipped for GL: (0, 0) lands at (-1, 1),
// the top left. The locations must follow the order of DrawVertex's fields, four floats each.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec2 canvas;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 localAndHalf;
layout(location = 2) in vec4 cornerRadii;
layout(location = 3) in vec4 settings;
layout(location = 4) in vec4 mainColor;
layout(location = 5) in vec4 edgeColor;
out vec2 uv, local;
out vec4 color;
flat out vec2 halfSize;
flat out vec4 radii, tuning, edge;
void main() {
    gl_Position = vec4((positionAndUv.xy / canvas * 2.0 - 1.0) * vec2(1, -1), 0, 1);
    uv = positionAndUv.zw;
    local = localAndHalf.xy;
    halfSize = localAndHalf.zw;
    radii = cornerRadii;
    tuning = settings;
    color = mainColor;
    edge = edgeColor;
})";

// Outside gives the distance from a rounded box's edge, negative inside, with the radius picked by
// the signs of local. With halfSize (50, 20), radius 8 and local (50, 0), q is (8, -12) and the
// result 0. Cover gives 0.5 there and fades over 1 / tuning.x units. What tuning.y means depends
// on the brush: greyness in Picture, elsewhere a rim's width or a glyph's threshold.
constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv, local;
in vec4 color;
flat in vec2 halfSize;
flat in vec4 radii, tuning, edge;
out vec4 result;
float Outside() {
    vec2 pair = local.y < 0.0 ? radii.xy : radii.wz;
    float radius = local.x < 0.0 ? pair.x : pair.y;
    vec2 q = abs(local) - halfSize + radius;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}
float Cover(float outside) { return smoothstep(-0.5, 0.5, -outside * tuning.x); }
vec4 Picture() {
    vec4 texel = texture(picture, uv, -0.5);
    return color * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), tuning.y), texel.a);
}
)";

// A program a brush, because a software rasteriser pays for every branch of a shared one.
constexpr const char* FRAGMENT_BODIES[BRUSH_COUNT] = {
    "void main() { result = color; }",
    R"(void main() {
        float outside = Outside();
        float cover = Cover(outside);
        vec4 rim = edge * (cover - Cover(outside + tuning.y));
        result = rim + color * cover * (1.0 - rim.a);
        float shine = max(0.0, 1.0 - abs(local.x + local.y * 0.5 - tuning.z) / 56.0) * tuning.w;
        result.rgb += (result.a - result.rgb) * shine;
    })",
    "void main() { result = Picture(); }",
    "void main() { result = Picture() * Cover(Outside()); }",
    "void main() { result = color * Cover(tuning.y - texture(picture, uv).r); }",
};

// Deleting the shader only marks it: it lives on while the program holds it. A failed compile is
// not reported here, but makes the program fail to link.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_PRELUDE) + fragmentBody);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("cannot build the interface's shaders: ") + log);
}

// Turns a clip in canvas units, y downwards, into glScissor's x, y, width and height, with y
// upwards from the bottom. On a target 720 pixels high, a clip from pixel row 100 to 300 gives y
// 420 and height 200.
std::array<int, 4> ScissorBox(const Area& clip, Vec2 pixels) {
    const float scale = pixels.y / CANVAS_HEIGHT;
    const Area shown = Area{glm::round(clip.min * scale), glm::round(clip.max * scale)}.Within({{}, pixels});
    // glScissor rejects a negative size and would leave the last box in force; a size of 0 lets
    // nothing through.
    const Vec2 size = glm::max(shown.Size(), 0.f);
    return {int(shown.min.x), int(pixels.y - shown.max.y), int(size.x), int(size.y)};
}

void Scissor(const Area& clip, Vec2 pixels) {
    const std::array<int, 4> box = ScissorBox(clip, pixels);
    glScissor(box[0], box[1], box[2], box[3]);
}

}  // namespace

Painter2D::Painter2D() {
    // Programs are found by the brush's number, so FRAGMENT_BODIES must keep the order of Brush.
    for (size_t brush = 0; brush < BRUSH_COUNT; ++brush) programs[brush] = Link(FRAGMENT_BODIES[brush]);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    constexpr size_t ATTRIBUTE_BYTES = 4 * sizeof(float);
    // Each vertex is read as a row of vec4s: attribute 2 starts at byte 32. The pointers remember
    // the buffer bound now, so drawing needs only the vertex array bound.
    for (GLuint index = 0; index < sizeof(DrawVertex) / ATTRIBUTE_BYTES; ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                              reinterpret_cast<const void*>(index * ATTRIBUTE_BYTES));
    }
    glBindVertexArray(0);

    glGenTextures(1, &glyphTexture);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::SIDE, GlyphAtlas::SIDE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Painter2D::~Painter2D() {
    glDeleteFramebuffers(1, &backdrop.framebuffer);
    glDeleteTextures(1, &backdrop.color);
    glDeleteTextures(1, &glyphTexture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    for (const GLuint program : programs) glDeleteProgram(program);
}

// Tells whether a batch is one opaque, upright rectangle over the whole canvas, so that what lies
// beneath cannot show through it. The clip is not looked at here; DrawBackdrop keeps to it.
bool Painter2D::IsBackdrop(const DrawBatch& batch, Vec2 canvas) {
    constexpr size_t QUAD = 6;
    const DrawState& state = batch.state;
    if (state.brush != Brush::Picture || !state.texture || !state.texture->IsOpaque() ||
        batch.vertices.size() != QUAD)
        return false;
    Area box{batch.vertices[0].position, batch.vertices[0].position};
    for (const DrawVertex& vertex : batch.vertices) {
        if (vertex.color.a != 1) return false;
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    // Two triangles with their corners on the box's make the box itself, when they cover it.
    const bool isUpright = std::ranges::all_of(batch.vertices, [&](const DrawVertex& vertex) {
        return (vertex.position.x == box.min.x || vertex.position.x == box.max.x) &&
               (vertex.position.y == box.min.y || vertex.position.y == box.max.y);
    });
    return isUpright && glm::all(glm::lessThanEqual(box.min, Vec2(0))) &&
           glm::all(glm::greaterThanEqual(box.max, canvas));
}

void Painter2D::EndFrame() {
    // The exchange clears the flag for the next frame. Without a backdrop in this one, its texture
    // is freed and its key forgotten, while the framebuffer's name is kept for reuse.
    if (!std::exchange(isBackdropDrawn, false) && backdrop.color) {
        glDeleteTextures(1, &backdrop.color);
        backdrop = {.framebuffer = backdrop.framebuffer};
    }
}

void Painter2D::DrawBackdrop(const DrawBatch& batch, int first, Vec2 pixels) {
    isBackdropDrawn = true;
    // The caller may be drawing into a framebuffer of its own, so the current one is noted here
    // and bound again at the end.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const unsigned texture = batch.state.texture->Handle();
    const uint64_t upload = batch.state.texture->Upload();
    // The kept picture serves only while the target's size, the texture's upload, the clip and the
    // vertices' bytes are the same. The vertex counts are compared before memcmp, which reads as
    // many bytes as the batch has.
    if (backdrop.pixels != pixels || backdrop.upload != upload || !(backdrop.clip == batch.state.clip) ||
        backdrop.vertices.size() != batch.vertices.size() ||
        std::memcmp(backdrop.vertices.data(), batch.vertices.data(),
                    batch.vertices.size() * sizeof(DrawVertex))) {
        // glTexStorage2D fixes a texture's size for good, so a new target size needs a new
        // texture; other changes repaint the old one.
        if (backdrop.pixels != pixels) {
            if (!backdrop.framebuffer) glGenFramebuffers(1, &backdrop.framebuffer);
            glDeleteTextures(1, &backdrop.color);
            glGenTextures(1, &backdrop.color);
            glBindTexture(GL_TEXTURE_2D, backdrop.color);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, GLsizei(pixels.x), GLsizei(pixels.y));
            glBindFramebuffer(GL_FRAMEBUFFER, backdrop.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdrop.color, 0);
        }
        backdrop = {backdrop.framebuffer, backdrop.color, pixels, upload, batch.state.clip, batch.vertices};
        // With nothing let through, blending gives the picture's own pixels wherever it is drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, backdrop.framebuffer);
        // Making the kept texture may have changed the binding that Draw set.
        glBindTexture(GL_TEXTURE_2D, texture);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, GLsizei(batch.vertices.size()));
        glEnable(GL_BLEND);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backdrop.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    // The scissor holds the copy to the batch's clip, as it held the drawing.
    glBlitFramebuffer(0, 0, GLint(pixels.x), GLint(pixels.y), 0, 0, GLint(pixels.x), GLint(pixels.y),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

void Painter2D::UploadGlyphs() {
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (atlas.Revision() == glyphRevision) return;
    glyphRevision = atlas.Revision();
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::SIDE, atlas.RowsInUse(), GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Texels().data());
}

void Painter2D::UploadVertices(const std::vector<DrawBatch>& batches, size_t vertexCount) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Passing null gives the buffer fresh storage, so GL need not wait for earlier draws that
    // still read the old. vertexCount must cover all the batches, or a later glBufferSubData
    // fails.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(DrawVertex)), nullptr, GL_STREAM_DRAW);
    GLintptr offset = 0;
    for (const DrawBatch& batch : batches) {
        const auto bytes = GLsizeiptr(batch.vertices.size() * sizeof(DrawVertex));
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, batch.vertices.data());
        offset += bytes;
    }
}

// Describes the batch's call for the record, with the state that Draw sets. A backdrop is noted as
// a plain draw too, even when it is only copied.
void Painter2D::Note(DrawRecord& record, const DrawBatch& batch, Vec2 canvas, Vec2 pixels) {
    DrawRecord::Call call{.isFlat = true, .vertices = static_cast<int>(record.vertexLists.size())};
    record.flatStride = sizeof(DrawVertex);
    record.vertexLists.emplace_back(reinterpret_cast<const char*>(batch.vertices.data()),
                                    batch.vertices.size() * sizeof(DrawVertex));
    const DrawRecord::Program program{
        VERTEX_SHADER, std::string(FRAGMENT_PRELUDE) + FRAGMENT_BODIES[size_t(batch.state.brush)]};
    const auto known = std::ranges::find_if(record.programs, [&](const DrawRecord::Program& other) {
        return other.vertexSource == program.vertexSource && other.fragmentSource == program.fragmentSource;
    });
    // When no program matches, this is the list's size, the very place that push_back fills next:
    // with 2 known, index 2.
    call.program = static_cast<int>(known - record.programs.begin());
    if (known == record.programs.end()) record.programs.push_back(program);

    const Texture* texture = batch.state.texture;
    record.textures.push_back({texture ? texture->Width() : GlyphAtlas::SIDE,
                               texture ? texture->Height() : GlyphAtlas::SIDE, texture ? 4 : 1});
    call.texture = static_cast<int>(record.textures.size()) - 1;
    call.uniforms.push_back({"canvas", 2, {canvas.x, canvas.y}});
    DrawRecord::State& state = call.state;
    state.viewport[2] = int(pixels.x);
    state.viewport[3] = int(pixels.y);
    state.scissorTest = true;
    const std::array<int, 4> box = ScissorBox(batch.state.clip, pixels);
    std::ranges::copy(box, state.scissor);
    state.depthTest = false;
    state.blend = true;
    state.depthMask = false;
    for (auto* calls : {&record.drawn, &record.naive}) calls->push_back(call);
}

int Painter2D::Draw(const DrawList& list, int widthPixels, int heightPixels, DrawRecord* record) {
    const std::vector<DrawBatch> batches = list.Batches();
    if (batches.empty()) return 0;
    const Vec2 pixels(widthPixels, heightPixels);
    std::vector<const Texture*> textures;
    for (const DrawBatch& batch : batches) textures.push_back(batch.state.texture);
    Texture::Prepare(textures);

    glViewport(0, 0, widthPixels, heightPixels);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours come with their alpha multiplied in, so the source counts in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sampler in the shaders is never set, so it reads unit 0, GL's default.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    UploadGlyphs();
    UploadVertices(batches, list.VertexCount());

    GLint first = 0;
    for (const DrawBatch& batch : batches) {
        const GLuint program = programs[size_t(batch.state.brush)];
        glUseProgram(program);
        // The canvas has a fixed height and takes its width from the target's shape: at 1920 by
        // 1080 it is 16/9 as wide as high.
        glUniform2f(glGetUniformLocation(program, "canvas"), pixels.x / pixels.y * CANVAS_HEIGHT,
                    CANVAS_HEIGHT);
        glBindTexture(GL_TEXTURE_2D, batch.state.texture ? batch.state.texture->Handle() : glyphTexture);
        Scissor(batch.state.clip, pixels);
        if (record) Note(*record, batch, {pixels.x / pixels.y * CANVAS_HEIGHT, CANVAS_HEIGHT}, pixels);
        if (IsBackdrop(batch, {pixels.x / pixels.y * CANVAS_HEIGHT, CANVAS_HEIGHT})) {
            DrawBackdrop(batch, first, pixels);
        } else {
            glDrawArrays(GL_TRIANGLES, first, GLsizei(batch.vertices.size()));
        }
        // The batches lie end to end in the buffer, a copied backdrop's vertices among them, so
        // this moves on whichever way the batch was drawn.
        first += GLint(batch.vertices.size());
    }

    glBindVertexArray(0);
    // Blending stays on, and depth testing and face culling off: whatever draws next must set what
    // it needs.
    glDisable(GL_SCISSOR_TEST);
    return int(batches.size());
}

}  // namespace engine
