/*
 * Builds the GL programs that draw the 3D picture and hands out their uniforms. Shaders::For looks
 * a feature mix up and, when it is new, has SourcesFor put a list of switches and the shared
 * lighting in front of the two stage bodies; the Shader constructor then compiles and links them,
 * or throws. Use must come before Set, because GL writes a uniform into the program in use. The
 * two full-screen shaders skip the switches and carry their own short sources.
 */
#include "engine/render/shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Colours arrive and leave in display space, and are squared into linear space while light is added up. Where
// light only scales a colour, its square root does the same job for less.
constexpr std::string_view LIGHTING = R"(
uniform vec3 eye, toSun, sun, fill, bounce, horizon;
uniform vec4 tint;
uniform vec4 surface;  // gloss, glow, where the haze starts, how fast it thickens

vec3 Ambient(vec3 normal) { return mix(bounce, fill, normal.y * 0.5 + 0.5); }
)";

// Poses arrive as rows, so bone 2 reads entries 6 to 8, and the 48 must match Skin::MAX_BONES.
// Light is scaled by its square root because paint is in display space: a quarter of the light
// halves the colour. Haze that starts at 50 and thickens by 0.01 is 0.3 at distance 80, and stops
// at 0.8. A shadow slides each point away from the sun: at height 2 with toSun (0.6, 0.8, 0), x
// moves by -1.5, so toSun.y must be above zero. The sky drops all translation and sits just inside
// the far plane.
constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;

uniform mat4 viewProjection;
uniform vec4 uvTransform;
uniform vec4 poses[SKINNED == 1 ? 3 * 48 : 3];  // three rows for each bone

out vec4 paint;
out vec2 texel;
out float haze;
out vec3 facing, toEye;

vec4 Row(int row) {
#if SKINNED
    ivec4 at = ivec4(bones) * 3 + row;
    return poses[at.x] * weights.x + poses[at.y] * weights.y + poses[at.z] * weights.z + poses[at.w] * weights.w;
#else
    return poses[row];
#endif
}

void main() {
    mat3x4 pose = mat3x4(Row(0), Row(1), Row(2));
    vec3 world = vec4(position, 1) * pose;
    facing = normalize(vec4(normal, 0) * pose);
    toEye = eye - world;
    texel = uv * uvTransform.xy + uvTransform.zw;
    haze = min(0.8, max(0.0, length(toEye) - surface.z) * surface.w);
    paint = color * tint;
#if LIT
    paint.rgb *= sqrt(mix(Ambient(facing) + sun * max(0.0, dot(facing, toSun)), vec3(1), surface.y));
#endif
#if SHADOW
    world = vec3(world.xz - toSun.xz * max(0.0, world.y) / toSun.y, 0.03).xzy;
#endif
#if SKY
    gl_Position = (viewProjection * vec4(vec4(position, 0) * pose, 0)).xyww;
    gl_Position.z *= 0.999999;
#else
    gl_Position = viewProjection * vec4(world, 1);
#endif
})";

// Blended colours are multiplied by alpha from the start, so haze is scaled by it too, and
// additive output writes alpha 0 to take nothing from what lies behind under premultiplied
// blending. In LightFigure the colour is squared, so light added on top needs alpha squared to
// match after the final root. A normal is flipped only when it points well away from the eye,
// which spares those that dip slightly past the outline. Cutout discards before it divides, so
// alpha is at least 0.5 there.
constexpr std::string_view FRAGMENT = R"(
uniform sampler2D picture;
in vec4 paint;
in vec2 texel;
in float haze;
in vec3 facing, toEye;
out vec4 result;

vec3 LightFigure(vec3 color, float alpha) {
    vec3 normal = normalize(facing);
    vec3 view = normalize(toEye);
    float faceOn = dot(normal, view);
    if (faceOn < -0.3) normal = -normal;
    faceOn = abs(faceOn);
    float sunlit = smoothstep(-0.2, 0.9, dot(normal, toSun));
    // A little light from the camera keeps a figure readable with the sun behind it.
    vec3 light = Ambient(normal) * (0.62 + 0.5 * faceOn) + sun * mix(0.3 * faceOn, 0.92, sunlit);
    float rim = (1.0 - faceOn) * (1.0 - faceOn) * (1.0 - faceOn) * (normal.y * 0.3 + 0.6);
    float highlight = pow(max(0.0, dot(normal, normalize(view + toSun))), 8.0 + 56.0 * surface.x) * surface.x;
    vec3 albedo = color * color;
    vec3 sheen = (albedo + 0.22 * alpha * alpha) * fill * rim * 1.5 + sun * highlight * alpha * alpha;
    return sqrt(mix(albedo * light + sheen, albedo, surface.y));
}

void main() {
#if SHADOW
    result = tint;
#else
    vec4 color = vec4(paint.rgb * (SOLID == 1 ? 1.0 : paint.a), paint.a);
#if TEXTURED
    color *= texture(picture, texel, -0.5);
#endif
#if CUTOUT
    if (color.a < 0.5) discard;
    color.rgb /= color.a;
#endif
#if SOLID
    color.a = 1.0;
#endif
#if FIGURE
    color.rgb = LightFigure(color.rgb, color.a);
#endif
#if LIT
    color.rgb = mix(color.rgb, horizon * color.a, haze);
#endif
    result = vec4(color.rgb, ADDITIVE == 1 ? 0.0 : color.a);
#endif
})";

// GLSL wants the version line first, so this must wrap the finished text, prelude included.
std::string Versioned(std::string_view body) {
    return "#version 300 es\nprecision highp float;\n" + std::string(body);
}

/// `source` is whole, with its version line, when it comes from `Versioned`.
void Attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = body.starts_with("#version") ? std::string(body) : Versioned(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so it can be let go here, before a failure
    // throws.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("cannot compile a shader: ") + log);
}

// Every switch is defined, as 0 or 1, because the sources also use some in plain expressions,
// where a missing name would not compile. Cutout turns on both SOLID and CUTOUT. Figure leaves LIT
// off, so its light is worked out for each pixel instead of each vertex.
std::string Prelude(const ShaderFeatures& features) {
    const std::pair<const char*, bool> switches[] = {
        {"LIT", features.shading == Shading::Lit},
        {"FIGURE", features.shading == Shading::Figure},
        {"SKY", features.shading == Shading::Sky},
        {"SOLID", features.blend == Blend::Opaque || features.blend == Blend::Cutout},
        {"CUTOUT", features.blend == Blend::Cutout},
        {"ADDITIVE", features.blend == Blend::Additive},
        {"TEXTURED", features.textured},
        {"SKINNED", features.skinned},
        {"SHADOW", features.shadow},
    };
    std::string prelude;
    for (const auto& [name, isOn] : switches)
        prelude += std::string("#define ") + name + (isOn ? " 1\n" : " 0\n");
    return prelude += LIGHTING;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (!linked) throw std::runtime_error(std::string("cannot link a shader: ") + log);
}

void Shader::Use() const {
    glUseProgram(program);
}

void Shader::Set(const char* name, int value) {
    const float asFloat = static_cast<float>(value);
    Note(name, 1, &asFloat, 1);
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, Vec3 value) {
    Note(name, 3, &value.x, 3);
    glUniform3fv(Location(name), 1, &value.x);
}

// The name stands for the start of the array: a count of 3 sends, and notes, 12 floats in a row.
void Shader::Set(const char* name, const Vec4* values, int count) {
    Note(name, 4, &values->x, 4 * count);
    glUniform4fv(Location(name), count, &values->x);
}

void Shader::Set(const char* name, const Mat4& value) {
    Note(name, 16, &value[0].x, 16);
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// Copies the values, so the caller's may go. It runs before the location is looked up, so a
// uniform that the program lacks is noted as well.
void Shader::Note(const char* name, int kind, const float* values, int count) const {
    if (noted) noted->push_back({name, kind, std::vector<float>(values, values + count)});
}

// The map compares addresses, not text, which is why names must be literals. A missing uniform is
// remembered as -1, which GL ignores.
int Shader::Location(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

// The reference stays good as more programs are added, since map entries do not move. If the
// constructor throws, nothing is stored and the next call tries again.
Shader& Shaders::For(const ShaderFeatures& features) {
    if (const auto known = built.find(features); known != built.end()) return known->second;
    const DrawRecord::Program sources = SourcesFor(features);
    return built.try_emplace(features, sources.vertexSource, sources.fragmentSource).first->second;
}

DrawRecord::Program Shaders::SourcesFor(const ShaderFeatures& features) {
    const std::string prelude = Prelude(features);
    return {Versioned(prelude + std::string(VERTEX)), Versioned(prelude + std::string(FRAGMENT))};
}

// The vertices land on (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole viewport
// without a seam.
Shader MakeOverlayShader() {
    return Shader(
        "void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); }",
        "uniform sampler2D picture; out vec4 result;"
        "void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }");
}

// Depth is first turned back into distance: with near 1 and far 100, depth 0 gives 1 and depth 1
// gives 100. The blur then grows with the distance from the focus: with focus 10, range 5 and a
// widest radius of 4, a pixel at 12.5 gets 2 and anything past 15 gets 4. The range is a divisor,
// so it must be above zero. The result averages the pixel and eight taps on a ring, clamped to the
// bounds.
Shader MakeDepthOfFieldShader() {
    return Shader(
        "void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); }",
        "uniform sampler2D picture; uniform highp sampler2D depths; uniform vec4 lens; uniform vec4 blur;"
        "uniform vec4 bounds; out vec4 result;"
        "const vec2 DISC[8] = vec2[8](vec2(1, 0), vec2(0.707, 0.707), vec2(0, 1), vec2(-0.707, 0.707),"
        "    vec2(-1, 0), vec2(-0.707, -0.707), vec2(0, -1), vec2(0.707, -0.707));"
        "float Distance(float depth) {"
        "    if (blur.y > 0.5) return mix(lens.x, lens.y, depth);"
        "    float ndc = depth * 2.0 - 1.0;"
        "    return 2.0 * lens.x * lens.y / (lens.y + lens.x - ndc * (lens.y - lens.x));"
        "}"
        "void main() {"
        "    ivec2 here = ivec2(gl_FragCoord.xy);"
        "    float away = abs(Distance(texelFetch(depths, here, 0).r) - lens.z);"
        "    float radius = blur.x * clamp(away / lens.w, 0.0, 1.0);"
        // Every tap would round to the pixel itself.
        "    if (radius < 0.5) { result = texelFetch(picture, here, 0); return; }"
        "    vec4 sum = texelFetch(picture, here, 0);"
        "    for (int i = 0; i < 8; ++i) {"
        "        ivec2 at = clamp(here + ivec2(round(DISC[i] * radius)), ivec2(bounds.xy), ivec2(bounds.zw));"
        "        sum += texelFetch(picture, at, 0);"
        "    }"
        "    result = sum / 9.0;"
        "}");
}

}  // namespace engine
