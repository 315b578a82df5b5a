// Type faces: the measures of their glyphs, and one atlas of distance fields
// from which every size and outline is drawn. Needs no window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/geometry.h"

struct _TTF_Font;

namespace engine {

/// One byte a texel: 0.5 on a glyph's edge, rising inwards by 0.5 over `SPREAD` ems.
class GlyphAtlas {
public:
    static constexpr int SIDE = 2048;
    static constexpr int TEXELS_PER_EM = 72;
    static constexpr int SPREAD_TEXELS = 12;
    static constexpr float SPREAD = float(SPREAD_TEXELS) / TEXELS_PER_EM;

    static GlyphAtlas& Shared();

    /// Stores a field and gives its place in texture coordinates; an empty area when the atlas is full.
    Area Add(const std::vector<uint8_t>& field, int width, int height);

    const std::vector<uint8_t>& Texels() const { return texels; }
    int RowsInUse() const { return shelfTop + shelfHeight; }
    int Revision() const { return revision; }

private:
    std::vector<uint8_t> texels = std::vector<uint8_t>(SIDE * SIDE);
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfUsed = 0;
    int revision = 0;
};

/// All measures are in ems.
class Font {
public:
    struct Sprite {
        Area quad;  ///< From the pen on the baseline.
        Area uv;
    };

    /// The resource "fonts/<name>.ttf". Throws when it cannot be read.
    static Font& Named(const std::string& name);

    explicit Font(const std::string& name);

    /// This font, or the first of the stand-by fonts that has the character.
    Font& Providing(char32_t character);
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }
    const Sprite& SpriteOf(char32_t character);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Face Open(const std::string& name, int size);
    bool Has(char32_t character) const;
    Sprite Rasterise(char32_t character);

    Face measuring;
    Face drawing;
    float capHeight;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Sprite> sprites;
};

}  // namespace engine
