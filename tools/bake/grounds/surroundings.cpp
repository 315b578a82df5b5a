/*
 * Builds the scenery beyond the stands: a sky dome, a paved ring, land out to the horizon, a ring
 * of buildings and a belt of trees. ModelSurroundings draws them in turn through pens from the
 * Modeller, and ModelTree can also be called on its own for a single tree. Places are given in
 * polar form around the origin, as an angle in degrees with a radius and a height. The random
 * choices come from seeded Dice, so the order of the throws is part of the result.
 */
#include <glm/gtc/constants.hpp>

#include "ground.h"
#include "noise.h"
#include "pictures.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float PLAZA_RADIUS = 1080;
constexpr float HORIZON = 6000;

void ModelSky(const Pen& pen) {
    constexpr int SIDES = 32;
    // Elevation is in degrees above the horizon. The texture's vertical coordinate runs from 1 at
    // the horizon to 0 at SKY_ELEVATION, so halfway up gives 0.5. The clamp keeps it just off both
    // edges, where filtering could bring in the opposite side of the picture.
    const auto dome = [&](int rows, float lowest, float highest) {
        pen.Sheet(SIDES, rows, [&](float u, float v) {
            const float elevation = glm::mix(lowest, highest, v);
            const vec2 place{std::cos(glm::radians(elevation)), std::sin(glm::radians(elevation))};
            const float down = glm::clamp(1 - elevation / SKY_ELEVATION, 0.004f, 0.996f);
            return Corner{Polar(360 * u, place * 1000.0f), WHITE, {u, down}};
        });
    };
    // The bands share their edges at 0 and SKY_ELEVATION, so no gap opens. The clamp holds the
    // outer two at one texture row, which is why a single row of faces is enough for them.
    dome(1, -89, 0);
    dome(6, 0, SKY_ELEVATION);
    dome(1, SKY_ELEVATION, 89.9f);
}

void ModelLand(const Pen& pen, const GroundStyle& style) {
    constexpr int SIDES = 48;
    pen.Sheet(SIDES, 1, [&](float u, float v) {
        return Corner{Polar(360 * u, {glm::mix(STANDS_RADIUS + 30, PLAZA_RADIUS, v), 0}), Rgb(0xB9B6AE)};
    });
    pen.Sheet(SIDES, 10, [&](float u, float v) {
        // Squaring v packs the rings close to the plaza, where detail shows: a tenth of the way
        // gives 1080 + 4920 * 0.01 = 1129, and nine tenths gives 5065.
        const vec3 at = Polar(360 * u, {glm::mix(PLAZA_RADIUS, HORIZON, v * v), 0});
        const Colour land = Shade(style.Tint("land"), 0.8f + 0.4f * Noise(vec2(at.x, at.z) / 300.0f));
        // The blue depends on x alone and not on the radius, so it makes a straight coast on each
        // side.
        return Corner{at, glm::mix(land, Rgb(0x2A8FC4), glm::smoothstep(2500.0f, 2900.0f, std::abs(at.x)))};
    });
}

void ModelCity(Modeller& model, const GroundStyle& style) {
    constexpr int BUILDINGS = 110;
    constexpr float WINDOW_TILE = 110;
    constexpr uint32_t WALLS[] = {0xFFFFFF, 0xE9DCC6, 0xC9DBF0, 0xA9C4E4, 0xF0D2BC, 0xD8DEE6};
    const Pen pen = model.Draw("City", "Windows");
    // One Dice serves the whole loop, so adding or moving a throw changes the buildings after it.
    Dice dice(style.Seed());
    for (int i = 0; i < BUILDINGS; ++i) {
        // A slot is 360 / 110 = 3.3 degrees wide and a building strays over at most 0.8 of it, so
        // the order round the ring holds.
        const float angle = (i + dice.Between(0, 0.8f)) * 360 / BUILDINGS;
        // The view straight down the ground is left to the landmarks.
        const float clearing = glm::smoothstep(0.25f, 0.6f, std::abs(std::sin(glm::radians(angle))));
        // The clearing is 0 within about 14 degrees of the x axis and 1 from about 37 degrees.
        // Near the axis buildings therefore keep at least 2300 away and reach only 55 percent of
        // the height.
        const float distance = dice.Between(glm::mix(2300.0f, 1500.0f, clearing), 2600);
        // Height grows with distance, so far buildings look as tall as near ones: at 1500 the
        // limit is three quarters of what it is at 2000.
        const float tallest = style.Number("cityHeight") * glm::mix(0.55f, 1.0f, clearing) * distance / 2000;
        const vec3 size{dice.Between(90, 160), tallest * dice.Between(0.4f, 1), dice.Between(90, 140)};
        const Colour colour = Rgb(dice.Pick(WALLS)) * style.Tint("city");
        const Pen plot = pen.At(Polar(angle, {distance, 0}), angle + dice.Between(20, 70));
        plot.Box({}, size, colour, WINDOW_TILE);
        if (dice.Chance(0.6f)) plot.Box({0, size.y, 0}, size * vec3(0.6f, 0.14f, 0.6f), colour, WINDOW_TILE);
        if (dice.Chance(0.25f)) plot.Beam({0, size.y, 0}, {0, size.y * 1.3f, 0}, 5, colour);
    }
}

void ModelPalm(const Pen& pen, Dice& dice) {
    constexpr int FRONDS = 8;
    const vec3 bend{dice.Between(3, 8), 55, 0};
    const vec3 crown{bend.x * 2.6f, 100, 0};
    pen.Beam({}, bend, 4, Rgb(0x9A7B55));
    pen.Beam(bend, crown, 3.2f, Rgb(0x9A7B55));
    for (int i = 0; i < FRONDS; ++i) {
        // Neighbouring fronds alternate between two tilts, which gives the crown two layers.
        const Pen frond = pen.At(crown, 360.0f * i / FRONDS).Tilted(i % 2 == 0 ? -25 : 10);
        const Colour green = Shade(Rgb(0x3FA53A), dice.Between(0.8f, 1.2f));
        frond.TwoSidedFace({{0, 0, 0}, {-5, 5, 20}, {5, 13, 20}}, green);
        frond.TwoSidedFace({{-5, 5, 20}, {0, -8, 44}, {5, 13, 20}}, green);
    }
}

void ModelBroadleaf(const Pen& pen, Dice& dice) {
    pen.Beam({}, {0, 45, 0}, 6, Rgb(0x6E5238));
    const Colour green = glm::mix(Rgb(0x2F8A3A), Rgb(0x6FB03A), dice.Between(0, 1));
    pen.Ball({0, 72, 0}, vec3(30), Shade(green, 1.1f), 7);
    for (float side : {-1.0f, 1.0f})
        pen.Ball({side * 21, 52, side * 6}, vec3(dice.Between(21, 28)), green, 6);
}

}  // namespace

void ModelTree(const Pen& pen, const GroundStyle& style, uint32_t seed) {
    Dice dice(seed);
    style.Text("trees") == "palms" ? ModelPalm(pen, dice) : ModelBroadleaf(pen, dice);
}

void ModelSurroundings(Modeller& model, const GroundStyle& style) {
    constexpr int TREES = 36;
    ModelSky(model.Draw("Sky", "Sky"));
    ModelLand(model.Draw("City", "Land"), style);
    ModelCity(model, style);
    // A seed of their own keeps the trees in place when the throws in ModelCity change.
    Dice dice(style.Seed() + 1);
    for (int i = 0; i < TREES; ++i) {
        // Trees stand between 1100 and 1340 from the centre, short of the nearest buildings at
        // 1500.
        const vec3 foot =
            Polar((i + dice.Between(0, 1)) * 360 / TREES, {PLAZA_RADIUS + dice.Between(20, 260), 0});
        const vec3 size(dice.Between(1.3f, 2));
        ModelTree(model.Draw("City", "Paint").At(foot, dice.Between(0, 360), size), style, i);
    }
}

}  // namespace bake
