#include "game/match/play/figures/jersey_namer.h"

#include <map>

#include "base/strings.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr int TEXTURE_SIZE = 1024;
/// Of the square that the patches on the back are mapped on, only these rows (counted from the bottom) are
/// ever seen, and so only these are kept: the rest would be clear.
constexpr int LOWEST_ROW = 256;
constexpr int ROWS = 416;
constexpr int CHANNELS = 4;
/// The patch on the back shows only the middle of the texture's width.
constexpr float LETTERS_ACROSS_PATCH = 10;

/// Rows count from the bottom. Row 0 of a strip is never read.
struct Band {
    const char* strip;
    std::string_view glyphs;
    int glyphWidth;
    int glyphHeight;
    int topRow;
};

constexpr Band NUMBER_BAND{"figures/digits", "0123456789", 172, 259, 559};
constexpr Band NAME_BAND{"figures/letters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ. ", 36, 50, 650};

size_t Offset(const Bitmap& bitmap, int x, int rowFromBottom) {
    return (size_t(bitmap.height - 1 - rowFromBottom) * bitmap.width + x) * CHANNELS;
}

void PaintBand(Bitmap& jersey, const Band& band, const TexturePtr& texture, std::string_view text) {
    if (!texture) return;
    const Bitmap strip = texture->ReadPixels();
    if (strip.width < std::ssize(band.glyphs) * band.glyphWidth || strip.height <= band.glyphHeight) return;

    text = text.substr(0, TEXTURE_SIZE / band.glyphWidth);
    int x = TEXTURE_SIZE / 2 - int(text.size()) * band.glyphWidth / 2;
    for (const char character : text) {
        const size_t glyph = band.glyphs.find(character);
        for (int row = 0; glyph != std::string_view::npos && row < band.glyphHeight; ++row) {
            std::copy_n(&strip.pixels[Offset(strip, int(glyph) * band.glyphWidth, band.glyphHeight - row)],
                        band.glyphWidth * CHANNELS,
                        &jersey.pixels[Offset(jersey, x, band.topRow - row - LOWEST_ROW)]);
        }
        x += band.glyphWidth;
    }
}

}  // namespace

TexturePtr JerseyNamingManager::UpdateJerseyNameTexture(std::string_view jerseyNumber,
                                                        std::string_view jerseyName) {
    // A player on the versus page wears the same back again on the field.
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> painted;
    std::weak_ptr<Texture>& known = painted[fmt::format("{} {}", jerseyNumber, jerseyName)];
    if (TexturePtr texture = known.lock()) return texture;
    // Few fielders ever come close enough for their backs to be drawn.
    TexturePtr texture =
        Texture::PaintedBy([digits = Texture::Load(NUMBER_BAND.strip), number = std::string(jerseyNumber),
                            letters = Texture::Load(NAME_BAND.strip), name = std::string(jerseyName)] {
            Bitmap jersey{TEXTURE_SIZE, ROWS, std::vector<uint8_t>(TEXTURE_SIZE * ROWS * CHANNELS)};
            PaintBand(jersey, NUMBER_BAND, digits, number);
            PaintBand(jersey, NAME_BAND, letters, name);
            return jersey;
        });
    known = texture;
    return texture;
}

void JerseyNamer::UpdateJersey(std::string_view name, std::string_view number, bool isRightHanded,
                               Color colorToPrint) {
    Material& material = node->Require<MeshRenderer>()->material;
    material.texture = JerseyNamingManager::UpdateJerseyNameTexture(number, ToUpper(name));
    material.tint = colorToPrint;
    // The rows kept fill the picture's height.
    material.uvScale.y = float(TEXTURE_SIZE) / ROWS;
    material.uvOffset.y = -float(TEXTURE_SIZE - LOWEST_ROW - ROWS) / ROWS;
    squeeze = std::clamp(float(name.size()) / LETTERS_ACROSS_PATCH, 1.0f,
                         float(TEXTURE_SIZE) / NAME_BAND.glyphWidth / LETTERS_ACROSS_PATCH);
    SetRightHanded(isRightHanded);
    SetActive(true);
}

void JerseyNamer::SetRightHanded(bool isRightHanded) {
    Material& material = node->Require<MeshRenderer>()->material;
    material.uvScale.x = isRightHanded ? squeeze : -squeeze;
    material.uvOffset.x = (1 - material.uvScale.x) / 2;
}

}  // namespace game
