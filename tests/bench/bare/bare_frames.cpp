// bare-frames RECORD [REPEATS]: the yardstick for the renderer. It draws the frame that the game wrote down
// with its `draws` command, straight through GL ES and nothing else, and prints one line of JSON: for the
// plain renderer's calls ("naive") and the game's own ("drawn"), the median milliseconds of a frame by the
// clock and by this process's processor time, and the fragments that each pixel rasterises and passes to
// shading.
//
// A frame is drawn as the game draws its 3D picture: into a multisampled target, then resolved. Textures are
// of the recorded sizes, with mipmaps, and filled with a plain pattern. The counts come from a single-sampled
// pass of the same calls in which each fragment adds one to its pixel.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_record.h"

namespace {

using engine::DrawRecord;

/// The locations, sizes and offsets of the game's vertex, which the record's stride must match.
struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    size_t offset;
};
// The position in this table is the attribute's location in the vertex shader. The last entry
// starts at byte 40 and takes four bytes, which ends the vertex at 44, the stride below.
constexpr Attribute ATTRIBUTES[] = {
    {3, GL_FLOAT, GL_FALSE, 0},          {3, GL_FLOAT, GL_FALSE, 12},
    {2, GL_FLOAT, GL_FALSE, 24},         {4, GL_UNSIGNED_BYTE, GL_TRUE, 32},
    {4, GL_UNSIGNED_BYTE, GL_FALSE, 36}, {4, GL_UNSIGNED_BYTE, GL_TRUE, 40},
};
constexpr int VERTEX_STRIDE = 44;
/// The interface's vertex: six rows of four floats.
constexpr int FLAT_ROWS = 6;
// Four floats take 16 bytes, so six rows make 96.
constexpr int FLAT_STRIDE = FLAT_ROWS * 16;

// One step of an eight-bit channel is 1/255, so with additive blending a pixel's stored byte goes
// up by one for a fragment: three fragments on a cleared pixel leave 3.
constexpr const char* COUNTING_FRAGMENT =
    "#version 300 es\nprecision highp float;\nout vec4 result;\n"
    "void main() { result = vec4(1.0 / 255.0); }\n";

// Ends the process with a failing status, which the benchmark that starts this program checks. As
// it does not return, callers go on without a branch for the failed case.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "bare-frames: %s\n", why.c_str());
    std::exit(EXIT_FAILURE);
}

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // With no lengths given, GL reads the text up to its terminating null.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Fail(std::string("cannot compile a shader: ") + log);
    }
    return shader;
}

// No attribute locations are bound before linking, so the vertex source itself has to fix its
// inputs to the numbers that Scene sets up.
GLuint Link(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) Fail("cannot link a shader");
    return program;
}

// This clock adds up the time of all the process's threads, so a renderer that works on several
// cores can spend more here than passes on the wall clock. Only differences between two readings
// are used.
double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Takes a copy, so the caller's order stays as it was. The list must not be empty. With an even
// number of values it gives the upper of the middle two: of 1, 2, 3 and 4 it gives 3.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A frame buffer with colour, depth and stencil.
struct Target {
    // Zero samples make a single-sampled target, which glReadPixels can read directly; a
    // multisampled one has to be resolved first. The new frame buffer is left bound.
    Target(int width, int height, int samples) {
        glGenFramebuffers(1, &buffer);
        glBindFramebuffer(GL_FRAMEBUFFER, buffer);
        GLuint storage[2] = {};
        glGenRenderbuffers(2, storage);
        const std::pair<GLenum, GLenum> attachments[] = {{GL_RGBA8, GL_COLOR_ATTACHMENT0},
                                                         {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}};
        for (int i = 0; i < 2; ++i) {
            glBindRenderbuffer(GL_RENDERBUFFER, storage[i]);
            // Both attachments get the same number of samples, without which the frame buffer
            // would not be complete.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, attachments[i].first, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i].second, GL_RENDERBUFFER, storage[i]);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Fail("cannot make a target");
    }

    GLuint buffer = 0;
};

/// The record's buffers, textures and programs, made once.
class Scene {
public:
    explicit Scene(const DrawRecord& record) : record(record) {
        // The attribute pointers below are fixed to these strides, so another layout would be
        // drawn as garbage rather than refused by GL. A flat stride of zero is let through.
        if (record.vertexStride != VERTEX_STRIDE ||
            (record.flatStride != 0 && record.flatStride != FLAT_STRIDE))
            Fail("the record's vertices are not laid out as expected");
        // A vertex list does not say which layout it has; the calls that use it do. Both sets of
        // calls are looked through, as either may use a list that the other does not. A list has
        // to be used with one layout throughout, since a later call overwrites the mark.
        std::vector<bool> isFlat(record.vertexLists.size());
        for (const auto* calls : {&record.drawn, &record.naive}) {
            for (const DrawRecord::Call& call : *calls) isFlat[call.vertices] = call.isFlat;
        }
        for (size_t list = 0; list < record.vertexLists.size(); ++list) {
            const std::string& bytes = record.vertexLists[list];
            GLuint layout = 0, buffer = 0;
            glGenVertexArrays(1, &layout);
            glGenBuffers(1, &buffer);
            // The vertex array must be bound before the pointers are set, because it is what
            // remembers them together with the buffer bound at that moment. Draw then needs to
            // bind nothing else for the vertices.
            glBindVertexArray(layout);
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                         GL_STATIC_DRAW);
            if (isFlat[list]) {
                for (GLuint row = 0; row < FLAT_ROWS; ++row) {
                    glEnableVertexAttribArray(row);
                    // A row is a vec4 of its own: row 5 starts at byte 80 and ends at 96, the
                    // stride.
                    glVertexAttribPointer(row, 4, GL_FLOAT, GL_FALSE, FLAT_STRIDE,
                                          reinterpret_cast<const void*>(size_t{row} * 16));
                }
            } else {
                for (GLuint location = 0; const Attribute& attribute : ATTRIBUTES) {
                    glEnableVertexAttribArray(location);
                    glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized,
                                          VERTEX_STRIDE, reinterpret_cast<const void*>(attribute.offset));
                }
            }
            layouts.push_back(layout);
            vertexCounts.push_back(
                static_cast<GLsizei>(bytes.size() / (isFlat[list] ? FLAT_STRIDE : VERTEX_STRIDE)));
        }
        for (const std::vector<uint32_t>& list : record.indexLists) {
            GLuint buffer = 0;
            glGenBuffers(1, &buffer);
            // The vertex array of the last list is still bound here, and binding to
            // GL_ELEMENT_ARRAY_BUFFER would change its state. The copy target belongs to no vertex
            // array.
            glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
            glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(list.size() * 4), list.data(),
                         GL_STATIC_DRAW);
            indexBuffers.push_back(buffer);
        }
        for (const DrawRecord::Texture& texture : record.textures) {
            GLuint name = 0;
            glGenTextures(1, &name);
            glBindTexture(GL_TEXTURE_2D, name);
            // A recorded size of zero becomes one pixel, so there is an image to make mipmaps
            // from.
            const int width = std::max(texture.width, 1), height = std::max(texture.height, 1);
            const bool isOneChannel = texture.channels == 1;
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * (isOneChannel ? 1 : 4));
            // Bytes run through multiples of 7, wrapping at 256: byte 37 gets 259 - 256 = 3. In
            // four-channel textures the fourth byte of a pixel is 255, so they are opaque.
            for (size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = !isOneChannel && i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 7);
            glTexImage2D(GL_TEXTURE_2D, 0, isOneChannel ? GL_R8 : GL_RGBA8, width, height, 0,
                         isOneChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            glGenerateMipmap(GL_TEXTURE_2D);
            // This filter holds while no sampler object is bound; Draw binds one for calls that
            // recorded a filter of their own.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            textures.push_back(name);
        }
        for (const DrawRecord::Program& program : record.programs) {
            // The two lists run in parallel, so a call's program number serves for both. The
            // counting twin keeps the vertex shader, and so covers the same pixels as the picture
            // does.
            programs.push_back(Link(program.vertexSource, program.fragmentSource));
            counting.push_back(Link(program.vertexSource, COUNTING_FRAGMENT));
        }
        glGenSamplers(1, &sampler);
    }

    enum class Pass { Picture, Passed, Rasterised };

    // Draws the calls in order into the bound frame buffer, setting the recorded state anew for
    // each. Picture keeps that state, Passed counts the fragments that get through the depth and
    // stencil tests, and Rasterised counts with those tests off, leaving the scissor and culling
    // to limit them. The scissor test and other state stay as the last call left them.
    void Draw(const std::vector<DrawRecord::Call>& calls, Pass pass) {
        const bool isCount = pass != Pass::Picture;
        // A count runs on over all the cameras: a later one clears only its depths.
        bool isFirstClear = true;
        for (const DrawRecord::Call& call : calls) {
            const DrawRecord::State& state = call.state;
            const int* box = state.scissor;
            glViewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
            glScissor(box[0], box[1], box[2], box[3]);
            // Set before the clear, since glClear is confined to the scissor box while the test is
            // on.
            Enable(GL_SCISSOR_TEST, state.scissorTest);
            if (state.clearsFirst) {
                const float* color = state.clearColor;
                // glClear obeys the write masks, and an earlier call may have shut them. The
                // call's own masks are set again after it.
                glDepthMask(GL_TRUE);
                glStencilMask(~0u);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                isCount ? glClearColor(0, 0, 0, 0) : glClearColor(color[0], color[1], color[2], color[3]);
                // The exchange runs in counting passes alone. The first clear finds true, so the
                // colour is cleared as well; later ones find false and keep the colour, and with
                // it the counts so far. The flag starts afresh with each Draw, so a clearing call
                // drawn by itself does clear the counts.
                const bool keepsCounts = isCount && !std::exchange(isFirstClear, false);
                glClear((keepsCounts ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT |
                        GL_STENCIL_BUFFER_BIT);
            }
            const bool rasterised = pass == Pass::Rasterised;
            // Without the depth test GL writes no depths either, so in the Rasterised pass hidden
            // fragments are counted as well.
            Enable(GL_DEPTH_TEST, state.depthTest && !rasterised);
            glDepthFunc(state.depthFunc);
            glDepthMask(state.depthMask && !rasterised);
            Enable(GL_STENCIL_TEST, state.stencilTest && !rasterised);
            glStencilFunc(state.stencilFunc, state.stencilReference, state.stencilMask);
            glStencilOp(GL_KEEP, GL_KEEP, state.stencilPass);
            glStencilMask(state.stencilWriteMask);
            Enable(GL_CULL_FACE, state.cullFace);
            glFrontFace(state.clockwiseFront ? GL_CW : GL_CCW);
            Enable(GL_POLYGON_OFFSET_FILL, state.polygonOffset);
            glPolygonOffset(state.polygonOffsetFactor, state.polygonOffsetUnits);
            // Calls that write depth or stencil but no colour still rasterise, so a count opens
            // the colour mask for them.
            const GLboolean writes = state.colorMask || isCount;
            glColorMask(writes, writes, writes, writes);
            Enable(GL_BLEND, state.blend || isCount);
            // Counts add up. The picture's blending takes colours already multiplied by their
            // alpha.
            isCount ? glBlendFunc(GL_ONE, GL_ONE) : glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

            const GLuint program = (isCount ? counting : programs)[call.program];
            glUseProgram(program);
            // Uniforms belong to a program and keep their values between calls, so the program
            // must be in use before they are set. The counting program has its own copies.
            for (const DrawRecord::Uniform& uniform : call.uniforms) Set(program, uniform);
            // A negative number means the call names no texture; whatever was bound before stays
            // bound.
            if (call.texture >= 0) glBindTexture(GL_TEXTURE_2D, textures[call.texture]);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(call.minFilter));
            // A filter of zero unbinds the sampler, which gives the texture its own filter back.
            glBindSampler(0, call.minFilter != 0 ? sampler : 0);

            glBindVertexArray(layouts[call.vertices]);
            // Without an index list the whole vertex list is drawn in order, three vertices to a
            // triangle.
            if (call.indices < 0) {
                glDrawArrays(GL_TRIANGLES, 0, vertexCounts[call.vertices]);
            } else {
                // The index buffer's binding is kept in the vertex array, so this has to come
                // after binding the layout. One layout may be drawn with different index lists.
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffers[call.indices]);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(record.indexLists[call.indices].size()),
                               GL_UNSIGNED_INT, nullptr);
            }
        }
        // Keeps later buffer bindings from changing the last call's vertex array.
        glBindVertexArray(0);
    }

    /// Each of the game's calls by itself, in its place: how long the rasteriser takes over it, and what
    /// share of the picture's pixels it rasterises and passes to shading.
    void Profile(const DrawRecord& record) {
        std::vector<double> milliseconds(record.drawn.size());
        {
            Target picture(record.width, record.height, record.samples);
            glBindFramebuffer(GL_FRAMEBUFFER, picture.buffer);
            // The second round overwrites the first, which bears the one-time costs such as a
            // driver's late compiling.
            for (int round = 0; round < 2; ++round) {
                for (size_t i = 0; i < record.drawn.size(); ++i) {
                    // Waits for earlier work, so that it is not charged to this call. The second
                    // glFinish below makes sure that the call's own work falls within its time.
                    glFinish();
                    const double start = ProcessorSeconds();
                    Draw({record.drawn[i]}, Pass::Picture);
                    glFinish();
                    milliseconds[i] = (ProcessorSeconds() - start) * 1000;
                }
            }
        }
        std::vector<double> shares[2];
        Target counts(record.width, record.height, 0);
        // The order fills shares[0] with the rasterised and shares[1] with the passed, as the
        // print below expects.
        for (int k = 0; const Pass pass : {Pass::Rasterised, Pass::Passed}) {
            glBindFramebuffer(GL_FRAMEBUFFER, counts.buffer);
            // The counts pile up in one target, so a call's share is the growth of the average:
            // from 1.20 before to 1.45 after, it is 0.25.
            double before = 0;
            for (const DrawRecord::Call& call : record.drawn) {
                if (call.isFlat) {
                    // The interface is not counted, but a zero keeps the list in step with the
                    // calls.
                    shares[k].push_back(0);
                    continue;
                }
                Draw({call}, pass);
                // Drawn alone, this call cleared the counts before adding its own, so its share is
                // measured from zero.
                if (call.state.clearsFirst) before = 0;
                const double after = Sum(record.width, record.height);
                shares[k].push_back(after - before);
                before = after;
            }
            ++k;
        }
        for (size_t i = 0; i < record.drawn.size(); ++i) {
            const DrawRecord::Call& call = record.drawn[i];
            std::string defines;
            const std::string& source = record.programs[call.program].fragmentSource;
            for (const char* name :
                 {"LIT", "FIGURE", "SKY", "SOLID", "CUTOUT", "ADDITIVE", "TEXTURED", "SKINNED", "SHADOW"}) {
                // A feature is recognised by its text in the fragment source, and must be defined
                // as 1 with single spaces.
                if (source.find(std::string("#define ") + name + " 1") != std::string::npos)
                    defines += std::string(name) + " ";
            }
            // Three indices or vertices make a triangle: 36 indices give 12.
            const size_t triangles = call.indices < 0 ? vertexCounts[call.vertices] / 3
                                                      : record.indexLists[call.indices].size() / 3;
            const int* box = call.state.scissor;
            const std::string clipped = call.state.scissorTest && !call.isFlat
                                            ? " in " + std::to_string(box[2]) + " x " +
                                                  std::to_string(box[3]) + " from " + std::to_string(box[0]) +
                                                  ", " + std::to_string(box[1])
                                            : "";
            std::printf("%3zu %8.2f ms %6zu triangles %5.3f rasterised %5.3f shaded %s%s%s%s\n", i,
                        milliseconds[i], triangles, shares[0][i], shares[1][i], defines.c_str(),
                        call.state.depthFunc == GL_ALWAYS ? "ALWAYS" : "", call.isFlat ? "FLAT" : "",
                        clipped.c_str());
        }
    }

private:
    /// The counts in the bound target, over its pixels.
    static double Sum(int width, int height) {
        // Four bytes a pixel, of which only the red is added up, as the counting shader writes the
        // same to each channel. Four pixels with reds of 1, 2, 0 and 1 average 1.0 fragments a
        // pixel.
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        double sum = 0;
        for (size_t at = 0; at < pixels.size(); at += 4) sum += pixels[at];
        return sum / (static_cast<double>(width) * height);
    }

    static void Enable(GLenum capability, bool enabled) {
        enabled ? glEnable(capability) : glDisable(capability);
    }

    // The program must be the one in use, because the glUniform calls act on that one. The kind is
    // the number of floats in an element, and the length gives the array's size: 12 values of kind
    // 3 set four vec3s. Kind 1 is set as an integer, and unknown kinds are passed over.
    void Set(GLuint program, const DrawRecord::Uniform& uniform) {
        const GLint location = Location(program, uniform.name);
        const GLsizei count = static_cast<GLsizei>(uniform.values.size());
        // GL gives -1 for a uniform that the program lacks or does not use. That is usual in
        // counting programs, which have lost the fragment shader's uniforms.
        if (location < 0 || count == 0) return;
        switch (uniform.kind) {
            case 1: return glUniform1i(location, static_cast<GLint>(uniform.values[0]));
            case 2: return glUniform2fv(location, count / 2, uniform.values.data());
            case 3: return glUniform3fv(location, count / 3, uniform.values.data());
            case 4: return glUniform4fv(location, count / 4, uniform.values.data());
            case 16: return glUniformMatrix4fv(location, count / 16, GL_FALSE, uniform.values.data());
            default: return;
        }
    }

    // Remembers the answer for each program and name, -1 included, so that looking names up weighs
    // little on the timed frames.
    GLint Location(GLuint program, const std::string& name) {
        const auto [entry, isNew] = locations.try_emplace({program, name}, -1);
        if (isNew) entry->second = glGetUniformLocation(program, name.c_str());
        return entry->second;
    }

    // Held by reference, and read again by Draw for the lengths of index lists, so the record must
    // outlive the scene.
    const DrawRecord& record;
    // In step with vertexCounts; a call's vertices number indexes both.
    std::vector<GLuint> layouts;
    std::vector<GLsizei> vertexCounts;
    std::vector<GLuint> indexBuffers;
    std::vector<GLuint> textures;
    std::vector<GLuint> programs;
    std::vector<GLuint> counting;
    // Shared by the calls; Draw changes its filter before each one.
    GLuint sampler = 0;
    std::map<std::pair<GLuint, std::string>, GLint> locations;
};

struct Figures {
    // Times are medians of a frame, rasterised and passed are averages over the picture's pixels,
    // and calls takes in the interface's too.
    double milliseconds;
    double processorMilliseconds;
    double rasterised;
    double passed;
    size_t calls;
};

// Times whole frames of the calls first, then draws the cameras' calls twice more, untimed, to
// count fragments. It needs at least one repeat, or there would be no median.
Figures Measure(const DrawRecord& record, Scene& scene, const std::vector<DrawRecord::Call>& all,
                int repeats) {
    Target picture(record.width, record.height, record.samples);
    Target resolved(record.width, record.height, 0);
    // The interface is drawn over the cameras' picture; the counts are of the cameras' alone.
    std::vector<DrawRecord::Call> calls, flat;
    // The order within each group stays as recorded, which blending and the depth test depend on.
    for (const DrawRecord::Call& call : all) (call.isFlat ? flat : calls).push_back(call);
    std::vector<double> clock, processor;
    // The first frame pays for compiling and uploading, which a running game has behind it.
    for (int i = 0; i <= repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ProcessorSeconds();
        glBindFramebuffer(GL_FRAMEBUFFER, picture.buffer);
        scene.Draw(calls, Scene::Pass::Picture);
        // A blit is cut to the scissor box, and the last camera's may cover just a part of the
        // picture.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.buffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.buffer);
        // Resolving a multisampled buffer needs source and destination rectangles of the same
        // size.
        glBlitFramebuffer(0, 0, record.width, record.height, 0, 0, record.width, record.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved.buffer);
        scene.Draw(flat, Scene::Pass::Picture);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.buffer);
        uint8_t pixel[4];
        // GL may put its work off. Reading one pixel back makes it finish the drawing before the
        // clock is read, at the cost of copying just four bytes.
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        if (i == 0) continue;
        clock.push_back(taken.count());
        processor.push_back((ProcessorSeconds() - processorStart) * 1000);
    }

    double counts[2] = {};
    for (int i = 0; const Scene::Pass pass : {Scene::Pass::Rasterised, Scene::Pass::Passed}) {
        // Counting needs the single-sampled target. The frame left in it is wiped by the first
        // clear among the calls.
        glBindFramebuffer(GL_FRAMEBUFFER, resolved.buffer);
        scene.Draw(calls, pass);
        std::vector<uint8_t> pixels(static_cast<size_t>(record.width) * record.height * 4);
        glReadPixels(0, 0, record.width, record.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        double sum = 0;
        for (size_t at = 0; at < pixels.size(); at += 4) sum += pixels[at];
        // The pass order puts the rasterised average first and the passed second, as Figures lists
        // them.
        counts[i++] = sum / (static_cast<double>(record.width) * record.height);
    }
    return {Median(clock), Median(processor), counts[0], counts[1], all.size()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("expected: bare-frames RECORD [REPEATS]");
    // Text that is no number counts as zero and so becomes one repeat; this covers the --calls
    // option, which is looked at later.
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::ifstream file(argv[1], std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::optional<DrawRecord> record = DrawRecord::Parse(bytes.str());
    if (!record) Fail(std::string("not a whole record of draws: ") + argv[1]);

    // SDL picks its video driver in SDL_Init, so the hint has to come first. Offscreen needs no
    // display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    // These attributes take effect for windows and contexts made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("bare-frames", 0, 0, record->width, record->height, SDL_WINDOW_OPENGL);
    // Making the context also makes it current, which the Scene below depends on: its constructor
    // calls GL at once.
    if (!window || !SDL_GL_CreateContext(window)) Fail(SDL_GetError());

    Scene scene(*record);
    // Prints a table of the game's calls in place of the JSON line.
    if (argc > 2 && std::string(argv[2]) == "--calls") {
        scene.Profile(*record);
        return EXIT_SUCCESS;
    }
    // Both use one scene, so the second finds programs and textures already made. Each still
    // leaves out its own first frame.
    const Figures naive = Measure(*record, scene, record->naive, repeats);
    const Figures drawn = Measure(*record, scene, record->drawn, repeats);
    // The game benchmark reads these keys by name from a single line, so a change here must be
    // made there too.
    const auto json = [](const Figures& figures) {
        return "{\"ms\": " + std::to_string(figures.milliseconds) +
               ", \"processorMs\": " + std::to_string(figures.processorMilliseconds) +
               ", \"rasterised\": " + std::to_string(figures.rasterised) +
               ", \"passed\": " + std::to_string(figures.passed) +
               ", \"calls\": " + std::to_string(figures.calls) + "}";
    };
    std::printf("{\"naive\": %s, \"drawn\": %s}\n", json(naive).c_str(), json(drawn).c_str());
    return EXIT_SUCCESS;
}
