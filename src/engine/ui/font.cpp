/*
 * Opens type faces with SDL_ttf and turns their glyphs into signed distance fields packed in one
 * shared texture. Each font holds its face at two sizes, a large one for measures and a small one
 * for rendering. The first request for a character's sprite renders it, crops it to its ink,
 * computes the field and stores it in the atlas; later requests reuse the result. The caches are
 * filled without locks, so calls must not overlap.
 */
#include "engine/ui/font.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/host/resources.h"

namespace engine {
namespace {

// The rasteriser gives whole pixels, so measures are taken from a much larger size than is drawn.
constexpr int MEASURING_SIZE = 1000;
constexpr float SYMBOL_HEIGHT = 0.714f;
// Larger than the squared distances within a glyph, yet finite, because the envelope subtracts
// seeds and infinity minus infinity is not a number.
constexpr float FAR = 1e9f;
constexpr const char* STAND_BY_FONTS[] = {"body_bold", "glyphs"};

/// Turns squared distances along one line of a grid into the lower envelope of their parabolas.
void SpreadAlongLine(float* cells, int count, int stride) {
    std::vector<float> seeds(count), starts(count + 1, FAR);
    std::vector<int> owners(count);
    for (int i = 0; i < count; ++i) seeds[i] = cells[i * stride];

    starts[0] = -FAR;
    for (int i = 1, top = 0; i < count; ++i) {
        // Pops the parabolas that the new one undercuts before they begin. With seeds 0, FAR, 0
        // the third meets the second near -5e8, left of its start at 5e8, so the second goes; it
        // meets the first at 1, and the cells become 0, 1, 0.
        float crossing;
        do {
            const int owner = owners[top];
            crossing = (seeds[i] - seeds[owner] + float(i * i - owner * owner)) / float(2 * (i - owner));
        } while (crossing <= starts[top] && --top >= 0);
        owners[++top] = i;
        starts[top] = crossing;
        // Ends the last parabola, so the walk below stops without checking `top`.
        starts[top + 1] = FAR;
    }
    for (int i = 0, top = 0; i < count; ++i) {
        while (starts[top + 1] < float(i)) ++top;
        cells[i * stride] = seeds[owners[top]] + float((i - owners[top]) * (i - owners[top]));
    }
}

/// Squared distance from each texel to the covered ones; partial cover places the edge inside a texel.
std::vector<float> DistanceTo(std::vector<float> cover, int width, int height) {
    // Cover of a half or more starts at distance 0; cover of 0.2 falls 0.3 short and starts at
    // 0.09.
    for (float& cell : cover) {
        const float gap = std::max(0.f, 0.5f - cell);
        cell = cell == 0 ? FAR : gap * gap;
    }
    // Squared distance is a vertical plus a horizontal part, so the results of the columns can
    // seed the rows.
    for (int x = 0; x < width; ++x) SpreadAlongLine(&cover[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlongLine(&cover[y * width], width, 1);
    return cover;
}

// Subtracts the distance to ink from the distance to paper. Cover of 0.5 gives byte 128, six
// texels inside gives 191, and twelve or more outside gives 0.
std::vector<uint8_t> DistanceField(std::vector<float> cover, int width, int height) {
    const std::vector<float> toInk = DistanceTo(cover, width, height);
    for (float& cell : cover) cell = 1 - cell;
    const std::vector<float> toPaper = DistanceTo(cover, width, height);

    std::vector<uint8_t> field(cover.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float depth = (std::sqrt(toPaper[i]) - std::sqrt(toInk[i])) / GlyphAtlas::SPREAD_TEXELS;
        field[i] = uint8_t(std::lround(std::clamp(0.5f + depth / 2, 0.f, 1.f) * 255));
    }
    return field;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// Fills shelves from left to right, each as high as its tallest field. Neighbours may touch,
// because the margin that Rasterise adds makes the border texels 0.
Area GlyphAtlas::Add(const std::vector<uint8_t>& field, int width, int height) {
    if (shelfUsed + width > SIDE) {
        shelfTop += shelfHeight;
        shelfHeight = shelfUsed = 0;
    }
    if (shelfTop + height > SIDE) return {};

    for (int y = 0; y < height; ++y) {
        std::copy_n(&field[y * width], width, &texels[(shelfTop + y) * SIDE + shelfUsed]);
    }
    const Vec2 corner(shelfUsed, shelfTop);
    shelfUsed += width;
    shelfHeight = std::max(shelfHeight, height);
    ++revision;
    return {corner / float(SIDE), (corner + Vec2(width, height)) / float(SIDE)};
}

Font& Font::Named(const std::string& name) {
    // Map entries do not move, so a returned reference stays valid as more fonts are opened.
    static std::map<std::string, Font> fonts;
    return fonts.try_emplace(name, name).first->second;
}

Font::Face Font::Open(const std::string& name, int size) {
    if (!TTF_WasInit()) TTF_Init();
    const auto file = Resources::Locate("fonts/" + name, {".ttf"});
    Face face(file ? TTF_OpenFont(file->c_str(), size) : nullptr, TTF_CloseFont);
    if (!face) throw std::runtime_error(fmt::format("cannot read the font fonts/{}.ttf", name));
    // Hinting would fit the outlines to the pixels of one size, but they are scaled to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Font::Font(const std::string& name)
    : measuring(Open(name, MEASURING_SIZE)), drawing(Open(name, GlyphAtlas::TEXELS_PER_EM)) {
    int top = 0;
    TTF_GlyphMetrics32(measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = Has('H') ? float(top) / MEASURING_SIZE : SYMBOL_HEIGHT;
}

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring.get(), character);
}

Font& Font::Providing(char32_t character) {
    if (Has(character)) return *this;
    for (const char* name : STAND_BY_FONTS) {
        if (Font& other = Named(name); other.Has(character)) return other;
    }
    return *this;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    return float(TTF_GetFontKerningSizeGlyphs32(measuring.get(), left, right)) / MEASURING_SIZE;
}

const Font::Sprite& Font::SpriteOf(char32_t character) {
    const auto [entry, isNew] = sprites.try_emplace(character);
    // Blank glyphs are kept too, as empty sprites, and so are not rendered again.
    if (isNew) entry->second = Rasterise(character);
    return entry->second;
}

Font::Sprite Font::Rasterise(char32_t character) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return {};
    const auto alphaAt = [&](int x, int y) {
        // The pitch is in bytes, four to a pixel, with alpha in the top eight bits.
        return static_cast<const uint32_t*>(line->pixels)[y * line->pitch / 4 + x] >> 24;
    };

    glm::ivec2 first(line->w, line->h), last(-1);
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (!alphaAt(x, y)) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // The margin lets the field fall to 0. Ink in columns 10 to 49 gives a corner at -2 and a
    // width of 40 + 24 = 64.
    const glm::ivec2 corner = first - GlyphAtlas::SPREAD_TEXELS;
    const glm::ivec2 size = last - first + 1 + 2 * GlyphAtlas::SPREAD_TEXELS;
    std::vector<float> cover(size.x * size.y);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            cover[(y - corner.y) * size.x + x - corner.x] = float(alphaAt(x, y)) / 255;
        }
    }

    // The rendered line starts at the pen and the ascent, or further out where the glyph overhangs them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // With an ascent of 66, no overhang and a corner at row 2, the quad starts 64 texels above the
    // baseline, at -0.89 em.
    const Vec2 start = Vec2(corner) + Vec2(std::min(0, left), -std::max(top, TTF_FontAscent(drawing.get())));
    constexpr float EM = GlyphAtlas::TEXELS_PER_EM;
    return {.quad = {start / EM, (start + Vec2(size)) / EM},
            .uv = GlyphAtlas::Shared().Add(DistanceField(std::move(cover), size.x, size.y), size.x, size.y)};
}

}  // namespace engine
