// How a surface looks. Each renderer has its own copy, so one figure can be dressed without touching another.
#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

enum class Shading { Lit, Figure, Unlit };
enum class Blend { Opaque, Cutout, Alpha, Additive };

struct Material {
    std::string name;
    TexturePtr texture;
    Color tint;
    Vec2 uvOffset{0};
    Vec2 uvScale{1};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    float gloss = 0;
    float glow = 0;
    bool doubleSided = false;
};

}  // namespace engine
