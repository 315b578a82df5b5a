/*
 * Works out scenery pictures as PNG bytes, in one of two ways. The turf, pitch, rock and sky
 * painters pass a colour function to Paint, which gives Cached a key and a way to make the
 * picture: Rasterise calls the function for every pixel and the bitmap is encoded. PaintCrowd
 * instead writes an SVG, seat by seat, and renders that. The randomness comes from Hash, by way of
 * Noise, Fractal and Dice, so the same arguments give the same picture.
 */
#include "pictures.h"

#include <fmt/format.h>

#include "bake/common/files.h"
#include "bake/common/svg.h"
#include "engine/render/texture.h"
#include "noise.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;

using Shader = std::function<Colour(vec2 uv)>;

// Fills the bitmap by appending, so the loops must go row by row. Samples are taken at pixel
// centres: at 512 across, u runs from 0.5/512 to 511.5/512, which makes the step over a tiling
// seam the same as elsewhere.
engine::Bitmap Rasterise(glm::ivec2 size, const Shader& shader) {
    engine::Bitmap bitmap{size.x, size.y};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (uint8_t channel : ToBytes(shader((vec2(x, y) + 0.5f) / vec2(size))))
                bitmap.pixels.push_back(channel);
        }
    }
    return bitmap;
}

// The key holds the fingerprint and the recipe, but not the size or what the shader captured. A
// painter whose picture depends on its arguments must put them in the recipe, as PaintSky does.
std::string Paint(std::string_view recipe, glm::ivec2 size, const Shader& shader) {
    return Cached(BakerFingerprint() + std::string(recipe),
                  [&] { return engine::EncodePng(Rasterise(size, shader)); });
}

/// 1 in the middle of an ellipse, fading to 0 at its rim.
float Spot(vec2 at, vec2 centre, vec2 radii) {
    // Stays at 1 out to a quarter of the radii; halfway to the rim it is still about 0.74.
    return 1 - glm::smoothstep(0.25f, 1.0f, glm::length((at - centre) / radii));
}

struct Spectator {
    std::string shirt;
    const char* skin;
    const char* hair;
    vec2 offset;
    int phase;
    /// Those above a mood's threshold have their arms up.
    float keenness;
    bool hasFlag;
    bool hasCap;
};

Spectator SpectatorAt(const GroundStyle& style, int column, int row) {
    constexpr const char* SKINS[] = {"#F2C9A4", "#DDA67A", "#C08553", "#96603A", "#6E4428"};
    constexpr const char* HAIRS[] = {"#1C1512", "#1C1512", "#3A2618", "#6B4423", "#C9A45C"};
    constexpr const char* SHIRTS[] = {"#F4F4F0", "#F4F4F0", "#E2483D", "#F6C53A", "#3D8BE8", "#3DB36A",
                                      "#F08A2E", "#2B3558", "#9BD0F0", "#E87AAE", "#56607A"};
    // The wrapped seat number is the seed, so column -1 holds the same person as column 31. Both
    // branches of the shirt's choice take one throw, which keeps the later traits in step; a throw
    // added in the middle would change those after it.
    Dice dice((row % CROWD_ROWS) * CROWD_COLUMNS + (column + CROWD_COLUMNS) % CROWD_COLUMNS);
    const bool isFan = dice.Chance(0.55f);
    return {.shirt = isFan ? style.Text(dice.Chance(0.65f) ? "fans" : "fansToo") : dice.Pick(SHIRTS),
            .skin = dice.Pick(SKINS),
            .hair = dice.Pick(HAIRS),
            .offset = {dice.Between(-5, 5), dice.Between(-2, 4)},
            .phase = static_cast<int>(dice.Between(0, 4)),
            .keenness = dice.Between(0, 1),
            .hasFlag = dice.Chance(0.05f),
            .hasCap = dice.Chance(0.22f)};
}

/// In a seat 32 across, with the origin at the middle of its front edge.
std::string DrawSpectator(const Spectator& person, CrowdMood mood, int frame) {
    constexpr float BOUNCE[] = {0, 0.6f, 1, 0.4f};
    const bool cheering = mood == CrowdMood::Cheering;
    const float beat = BOUNCE[(frame + person.phase) % std::size(BOUNCE)];
    std::string svg = fmt::format(R"svg(<g transform="translate({} {})">)svg", person.offset.x,
                                  person.offset.y - beat * (cheering ? 8 : 1.5f));
    // About 85 in 100 raise their arms when cheering and 10 when watching; a flag is held up in
    // either mood. The hands close from 17 to 10 off centre as the beat rises.
    if (person.hasFlag || person.keenness > (cheering ? 0.15f : 0.9f)) {
        svg += fmt::format(R"(<path d="M-9 -15L-{0} -37M9 -15L{0} -37" stroke="{1}" stroke-width="4.6"/>)",
                           17 - 7 * beat, person.skin);
    }
    svg += fmt::format(R"(<path d="M-12 12V-10Q-12 -19 0 -19Q12 -19 12 -10V12Z" fill="{}"/>)", person.shirt);
    // The body again, shaded by the gradient that PaintCrowd defines as `fold`. The raw string
    // needs its own delimiter because the text holds a bracket followed by a quote.
    svg += R"svg(<path d="M-12 12V-10Q-12 -19 0 -19Q12 -19 12 -10V12Z" fill="url(#fold)"/>)svg";
    svg += fmt::format(R"(<circle cy="-26" r="7" fill="{}"/><ellipse cy="-23.5" rx="6" ry="6.2" fill="{}"/>)",
                       person.hasCap ? person.shirt : person.hair, person.skin);
    if (person.hasFlag) {
        svg += fmt::format(R"(<path d="M-16 -52q8 {0} 16 0t16 0v18q-8 {0} -16 0t-16 0z" fill="{1}"/>)",
                           10 * beat - 5, person.shirt);
    }
    return svg + "</g>";
}

}  // namespace

std::string PaintTurf() {
    return Paint("turf", {512, 512}, [](vec2 uv) {
        // Scale and period match, 128 with 128 and 12 with 12, so the turf tiles.
        const float blades = Fractal(uv * 128.0f, 2, 128) - 0.5f;
        const float tufts = Fractal(uv * 12.0f, 3, 12) - 0.5f;
        const float light = 0.9f + 0.2f * blades + 0.09f * tufts;
        return Colour(light + 0.1f * tufts + 0.08f * blades, light, light - 0.06f * blades, 1);
    });
}

std::string PaintPitch() {
    return Paint("pitch", {512, 2048}, [](vec2 uv) {
        const vec2 at = (uv - 0.5f) * vec2(34.5f, 244);
        // Folds the two ends together by a half turn, so one set of spots wears both. The noise is
        // still read at the unfolded `at`, which keeps the ends from looking alike.
        const vec2 end{at.x * glm::sign(at.y), std::abs(at.y)};
        const float grain = Fractal(at * vec2(5, 3) + 900.0f, 2) - 0.5f;
        const float mottle = Fractal(at * vec2(0.45f, 0.16f) + 90.0f, 4);
        const float roller = Noise({at.x * 0.8f + 50, at.y * 0.012f + 9}) - 0.5f;

        // Batsmen scrape the crease, bowlers land beside the stumps and follow through, balls land on a
        // length.
        const float trodden = Spot(end, {0, 90}, {9, 7}) +
                              0.8f * Spot({std::abs(end.x), end.y}, {6.5f, 82}, {4.5f, 22}) +
                              0.4f * Spot(end, {0, 48}, {6, 30});
        const float scuffs =
            glm::smoothstep(0.45f, 0.8f, Fractal(at * vec2(1.3f, 0.7f) + 300.0f, 3) + 0.18f * trodden);
        const float crack =
            1 - glm::smoothstep(0.0f, 0.014f, std::abs(Fractal(at * 0.3f + 200.0f, 3) - 0.5f));
        const float verge =
            glm::smoothstep(10.0f, 17.0f, std::abs(at.x)) + glm::smoothstep(104.0f, 122.0f, end.y);

        vec3 clay = vec3(0.95f + 0.1f * grain + 0.06f * roller + 0.1f * (mottle - 0.5f) - 0.05f * crack);
        // The spots overlap and can add up to more than 1, as near (4, 88), where they reach about
        // 1.1; hence the limit.
        clay *= glm::mix(vec3(1), vec3(0.8f, 0.72f, 0.63f), std::min(1.0f, trodden) * (0.3f + 0.7f * scuffs));
        clay *=
            glm::mix(vec3(1), vec3(0.78f, 0.96f, 0.66f), glm::smoothstep(0.5f, 1.25f, mottle + 0.5f * verge));
        // Distance in from the edge, roughened by the noise. The ends count at 0.4, so their fade
        // is two and a half times as long as that of the sides.
        const float inside =
            std::min(16.2f - std::abs(at.x), (119 - end.y) * 0.4f) + 2 * grain + mottle - 0.5f;
        return Colour(clay, glm::smoothstep(0.0f, 1.4f, inside));
    });
}

std::string PaintRock() {
    return Paint("rock", {512, 512}, [](vec2 uv) {
        constexpr int CELLS = 8;
        // Folding the noise about 0.5 turns its smooth crossings into sharp creases.
        const auto height = [](vec2 at) { return std::abs(Fractal(at * vec2(2, 1), 5, CELLS) - 0.5f); };
        const vec2 at = uv * static_cast<float>(CELLS);
        // The change in height over a short step stands in for the slope, so light and shade are
        // painted in without normals.
        const float facing = height(at + vec2(0.04f, 0.02f)) - height(at);
        const float strata = Noise(at * vec2(1, 6), CELLS) - 0.5f;
        return Colour(vec3(0.74f + 2.6f * facing + 0.14f * strata), 1);
    });
}

std::string PaintSky(const GroundStyle& style) {
    constexpr int CELLS_ROUND = 26;
    const Colour zenith = style.Tint("zenith"), middle = style.Tint("sky"), horizon = style.Tint("horizon");
    const Colour lit = style.Tint("cloud"), shadow = style.Tint("cloudShade");
    const float clear = 1 - style.Number("cloudCover");
    const float shift = style.Number("seed") * 3;
    std::string recipe;
    for (const auto& [column, cell] : style.Cells()) recipe += cell;

    return Paint(recipe, {3072, 512}, [=](vec2 uv) {
        const float up = 1 - uv.y;
        Colour sky = glm::mix(horizon, middle, glm::smoothstep(-0.12f, 0.42f, up));
        sky = glm::mix(sky, zenith, glm::smoothstep(0.3f, 0.9f, up));
        // Clouds crowd together towards the horizon; one is lit where there is less cloud just above it.
        const vec2 at{uv.x * CELLS_ROUND, 5.5f * std::log(up + 0.22f) + shift + 20};
        const float thinning = 0.4f * glm::smoothstep(0.6f, 1.0f, up);
        const float density = Fractal(at, 6, CELLS_ROUND) - thinning;
        const float above = Fractal(at + vec2(0.06f, 0.2f), 4, CELLS_ROUND) - thinning;
        // Both densities have the same thinning taken off, so it cancels here and the light
        // follows the noise alone.
        const Colour cloud = glm::mix(shadow, lit, glm::smoothstep(-0.1f, 0.07f, density - above));
        // With a cover of 0.4, cloud starts at a density of 0.6 and is full at 0.69. The second
        // factor clears it away at the horizon.
        const float cover = glm::smoothstep(clear, clear + 0.09f, density) * glm::smoothstep(0.0f, 0.14f, up);
        return glm::mix(sky, cloud, 0.94f * cover);
    });
}

std::string PaintCrowd(const GroundStyle& style, CrowdMood mood, int frame) {
    constexpr int SEAT = 32;
    constexpr int WIDTH = CROWD_COLUMNS * SEAT;
    constexpr int HEIGHT = CROWD_ROWS * SEAT;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" stroke-linecap="round">)"
        R"(<linearGradient id="fold" x2="0" y2="1"><stop offset=".15" stop-color="#101428" stop-opacity="0"/>)"
        R"(<stop offset="1" stop-color="#101428" stop-opacity=".6"/></linearGradient>)"
        R"(<rect width="{0}" height="{1}" fill="{2}"/>)",
        WIDTH, HEIGHT, FillTemplate("{{accent-55}}", style.Cells()));
    // The seats just beyond each edge are drawn too, since their people reach in and the picture must tile.
    for (int row = CROWD_ROWS - 1; row <= 2 * CROWD_ROWS + 1; ++row) {
        // Rows go from back to front so that nearer people cover those behind. Flags stand some 52
        // above a seat's front edge, more than one row of 32, so two rows past the bottom are
        // needed.
        for (int column = -1; column <= CROWD_COLUMNS; ++column) {
            svg += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", (column + 0.5f) * SEAT,
                               (row - CROWD_ROWS + 1) * SEAT,
                               DrawSpectator(SpectatorAt(style, column, row), mood, frame));
        }
    }
    return RenderSvg(svg + "</svg>", WIDTH, HEIGHT);
}

}  // namespace bake
