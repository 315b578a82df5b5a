// The draw calls of one frame, written down so that a plain program of its own can draw them again: the
// yardstick that the renderer's own frame is measured against. Textures are kept by size alone, as the cost
// of drawing does not depend on what they show. It needs nothing but the standard library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DrawRecord {
    /// What GL is set to for one call, in GL's own enums.
    struct State {
        /// The camera's first call clears its picture first, to this colour.
        bool clearsFirst = false;
        float clearColor[4] = {0, 0, 0, 1};
        int viewport[4] = {0, 0, 0, 0};
        bool scissorTest = false;
        bool depthTest = true;
        int scissor[4] = {0, 0, 0, 0};
        bool blend = false;
        bool stencilTest = false;
        bool cullFace = false;
        bool clockwiseFront = true;
        bool polygonOffset = false;
        float polygonOffsetFactor = 0;
        float polygonOffsetUnits = 0;
        bool depthMask = true;
        bool colorMask = true;
        uint32_t depthFunc = 0;
        uint32_t stencilFunc = 0;
        int stencilReference = 0;
        uint32_t stencilMask = ~0u;
        uint32_t stencilPass = 0;
        uint32_t stencilWriteMask = ~0u;
    };

    struct Uniform {
        std::string name;
        /// 1 for an int, 2 for vec2, 3 for vec3, 4 for vec4 (and arrays of it), 16 for mat4.
        int kind = 0;
        std::vector<float> values;
    };

    struct Program {
        std::string vertexSource;
        std::string fragmentSource;
    };

    struct Texture {
        int width = 0;
        int height = 0;
        int channels = 4;
    };

    struct Call {
        int program = 0;
        /// Drawn onto the finished picture of the cameras, as the interface is: its vertices are
        /// `flatStride` bytes, each a row of floats in fours.
        bool isFlat = false;
        /// Into `vertexLists`; each vertex is one `engine::Vertex`, `vertexStride` bytes, but for a flat
        /// call.
        int vertices = 0;
        /// Into `indexLists`, or -1 to draw the vertices in order.
        int indices = -1;
        int texture = -1;
        /// GL's minifying filter for the sampler on unit 0, or 0 for the texture's own.
        uint32_t minFilter = 0;
        State state;
        std::vector<Uniform> uniforms;
    };

    int width = 0;
    int height = 0;
    int samples = 0;
    int vertexStride = 0;
    int flatStride = 0;
    std::vector<Program> programs;
    std::vector<std::string> vertexLists;
    std::vector<std::vector<uint32_t>> indexLists;
    std::vector<Texture> textures;
    /// As the renderer drew them.
    std::vector<Call> drawn;
    /// Everything that the camera's frustum holds, in the order that the scene lists it, with only the order
    /// that a right picture needs: the ground's layers first, then the solids, the sky, the shadows and the
    /// clear things from far to near; each with no more than the depth test to hide it. The interface's
    /// calls are the same in both.
    std::vector<Call> naive;

    std::string Serialize() const;
    static std::optional<DrawRecord> Parse(const std::string& bytes);
};

}  // namespace engine
