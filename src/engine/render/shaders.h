// The shaders of the 3D picture: one source, compiled into a small program for each mix of features that is
// used. A software rasteriser pays for both sides of every branch, so nothing is decided at run time.
#pragma once

#include <map>
#include <string_view>

#include "engine/math.h"
#include "engine/render/draw_record.h"
#include "engine/render/gl_object.h"
#include "engine/render/material.h"

namespace engine {

struct ShaderFeatures {
    Shading shading = Shading::Unlit;
    Blend blend = Blend::Opaque;
    bool textured = false;
    bool skinned = false;
    /// Flattens the mesh onto the ground, in one colour.
    bool shadow = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

class Shader {
public:
    /// Throws when the driver refuses it.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // A uniform that this program does not have is ignored. Names must be string literals.
    void Set(const char* name, int value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value) { Set(name, &value, 1); }
    void Set(const char* name, const Vec4* values, int count);
    void Set(const char* name, const Mat4& value);

    /// While set, every uniform that any shader is given is also written down here.
    static inline std::vector<DrawRecord::Uniform>* noted = nullptr;

private:
    void Note(const char* name, int kind, const float* values, int count) const;

    int Location(const char* name);

    GlObject program{GlObject::Kind::Program};
    std::map<const char*, int> locations;
};

class Shaders {
public:
    Shader& For(const ShaderFeatures& features);
    /// The vertex and fragment sources of that program.
    static DrawRecord::Program SourcesFor(const ShaderFeatures& features);

private:
    std::map<ShaderFeatures, Shader> built;
};

/// Lays the bound texture over the frame, pixel for pixel, with three vertices and no buffer.
Shader MakeOverlayShader();
/// The same, softened by each pixel's distance from the focus: "picture" on texture unit 0 and its depths on
/// unit 1; "lens" is (near, far, focus, range), "blur" (widest radius, 1 for an orthographic camera), and
/// "bounds" the pixels that may be read (first x, first y, last x, last y).
Shader MakeDepthOfFieldShader();

}  // namespace engine
