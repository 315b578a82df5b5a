// How a surface looks. Each renderer has its own copy, so one figure can be dressed without touching another.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

enum class Shading {
    /// Lit at the vertices: cheap, for scenery.
    Lit,
    /// Lit at every pixel, with a highlight and a rim of light.
    Figure,
    Unlit,
    /// Unlit, behind everything, and always centred on the camera.
    Sky,
    /// Never seen: it only casts the shadow of a figure's parts, so that the whole shadow is one draw call.
    Silhouette
};
enum class Blend { Opaque, Cutout, Alpha, Additive };

struct Material {
    std::string name;
    TexturePtr texture;
    Color tint;
    Vec2 uvOffset{0};
    Vec2 uvScale{1};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// 0..1: from cloth to a polished helmet.
    float gloss = 0;
    /// 0..1: how far it keeps its own colour whatever the light.
    float glow = 0;
    bool doubleSided = false;
    /// Above 0 for what lies flat on the ground. Such layers are painted first, from 1 upwards, so they may
    /// all share one height without flickering.
    int groundLayer = 0;
};

}  // namespace engine
