/*
 * Models the playing area from the middle outwards: mown grass, the square with its pitch, chalk
 * lines, the rope, the boards and the sight screens. `ModelField` gets a pen for each part and
 * material and passes it to a helper, with the style supplying tints and the mowing pattern.
 * `GrassCorner` colours both the outfield and the square from world position, so neighbouring
 * sheets agree where they meet. What stands at both ends is drawn once in a frame turned by 0 and
 * then by 180 degrees.
 */
#include <glm/gtc/constants.hpp>

#include "game/match/play/core/world.h"
#include "ground.h"
#include "noise.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;
namespace world = game::world;

constexpr float BOARDS_RADIUS = 642;
constexpr float MOWER_WIDTH = 40;
constexpr float GRASS_TILE = 40;
constexpr int RING_STEPS = 108;
constexpr Colour CHALK{0.98f, 0.98f, 0.95f, 1};

// The start and end angle of one slice: with 108 steps, index 0 spans 0 to 3.33 degrees.
vec2 Step(int index, int steps) {
    return vec2(index, index + 1) * (360.0f / steps);
}

/// `lie` is -1 to 1: whether the mower left the blades leaning towards the light or away from it.
Corner GrassCorner(const GroundStyle& style, vec3 at, float lie) {
    const vec2 flat{at.x, at.z};
    const float patches = Fractal(flat / 170.0f + 40.0f, 3) - 0.5f;
    // Grass darkens on its way out to the stands: nothing up to 520 from the middle, 0.1 at 620,
    // and the full 0.2 from 720.
    const float shelter = glm::smoothstep(520.0f, 720.0f, glm::length(flat));
    const Colour green = glm::mix(style.Tint("grass"), Rgb(0x9DB53C), 0.16f + 0.5f * patches);
    // The uv comes from the position, not from the sheet, so the texture runs on unbroken across
    // mowing bands.
    return {at, Shade(green, 1 + 0.075f * lie - 0.2f * shelter), flat / GRASS_TILE};
}

void MowInRings(const Pen& pen, const GroundStyle& style) {
    constexpr int STEPS = 60;
    // The last ring may reach past STANDS_RADIUS, which leaves no bare ground before it.
    for (int ring = 0; ring * MOWER_WIDTH < STANDS_RADIUS; ++ring) {
        pen.Sheet(STEPS, 1, [&](float u, float v) {
            return GrassCorner(style, Polar(360 * u, {(ring + v) * MOWER_WIDTH, 0}), ring % 2 == 0 ? 1 : -1);
        });
    }
}

void MowInLanes(const Pen& pen, const GroundStyle& style) {
    struct Pattern {
        float yaw;
        vec2 contrast;
    };
    static const std::map<std::string, Pattern> PATTERNS{
        {"checks", {0, {0.6f, 0.6f}}}, {"diamonds", {45, {0.6f, 0.6f}}}, {"stripes", {0, {1, 0.2f}}}};
    // `rings` is handled by the caller; any other name missing from the table makes `at` throw.
    const Pattern& pattern = PATTERNS.at(style.Text("mowing"));
    const int lanes = static_cast<int>(STANDS_RADIUS / MOWER_WIDTH) + 1;
    for (int x = -lanes; x <= lanes; ++x) {
        for (int z = -lanes; z <= lanes; ++z) {
            // Drops the tiles in the corners of the square loop, leaving a rough disc.
            if (glm::length(vec2(x, z)) > lanes + 0.5f) continue;
            // For checks, lanes that are both even give 1.2, both odd -1.2, and mixed ones 0. For
            // stripes the first direction dominates: 1.2 and 0.8 against -0.8 and -1.2. Testing
            // for 0 also works for negative lanes, whose remainder is -1.
            const float lie = glm::dot(pattern.contrast, vec2(x % 2 == 0 ? 1 : -1, z % 2 == 0 ? 1 : -1));
            pen.Sheet(1, 1, [&](float u, float v) {
                const vec3 at =
                    Polar(pattern.yaw + 90, {x + u - 0.5f, 0}) + Polar(pattern.yaw, {z + v - 0.5f, 0});
                return GrassCorner(style, at * MOWER_WIDTH, lie);
            });
        }
    }
}

/// The resting pitches on both sides of the one in use, paler than the outfield.
void LaySquare(const Pen& pen, const GroundStyle& style) {
    constexpr int PITCHES_A_SIDE = 2;
    constexpr float LENGTH = 250;
    for (int strip = -PITCHES_A_SIDE; strip <= PITCHES_A_SIDE; ++strip) {
        pen.Sheet(1, 6, [&](float u, float v) {
            Corner corner =
                GrassCorner(style, {(strip + u - 0.5f) * world::PITCH_WIDTH, 0, (v - 0.5f) * LENGTH}, 0);
            // Strip 0 is the pitch in use; it and the outermost strips stay greener and darker,
            // while the two between are paler.
            corner.colour = glm::mix(corner.colour, Rgb(0xC4C46A), strip % 2 == 0 ? 0.06f : 0.3f);
            corner.colour = Shade(corner.colour, strip % 2 == 0 ? 0.93f : 1.03f);
            return corner;
        });
    }
}

void ChalkCreases(const Pen& pen) {
    constexpr float LINE = 0.5f;
    constexpr float RETURN_CREASE_X = 13.2f;
    constexpr float RETURN_CREASE_LENGTH = 24.4f;
    constexpr float WIDE_LINE_X = 8.9f;
    constexpr float DEPTH = world::STUMPS_Z - world::CREASE_Z;
    for (float yaw : {0.0f, 180.0f}) {
        const Pen end = pen.At({}, yaw);
        end.At({0, 0, world::CREASE_Z}).Patch({36.6f, LINE}, CHALK);
        end.At({0, 0, world::STUMPS_Z}).Patch({2 * RETURN_CREASE_X, LINE}, CHALK);
        for (float side : {-1.0f, 1.0f}) {
            // Starts at the crease's z and runs on past the stumps, so its middle lies half its
            // length along.
            end.At({side * RETURN_CREASE_X, 0, world::CREASE_Z + RETURN_CREASE_LENGTH / 2})
                .Patch({LINE, RETURN_CREASE_LENGTH}, CHALK);
            // Shortened by one line width, it ends at the edges of the two creases instead of
            // lying over them.
            end.At({side * WIDE_LINE_X, 0, world::CREASE_Z + DEPTH / 2})
                .Patch({LINE / 2, DEPTH - LINE}, Rgb(0x3D6FD6));
        }
    }
}

/// Two half circles about the wickets, joined by straight lines.
void ChalkRing(const Pen& pen) {
    constexpr int DASHES_A_BEND = 27;
    constexpr int DASHES_A_SIDE = 6;
    constexpr vec2 DASH{11, 2};
    for (float yaw : {0.0f, 180.0f}) {
        const Pen half = pen.At({}, yaw);
        for (int i = 0; i < DASHES_A_BEND; ++i) {
            // The half step centres each dash in its share of the bend: the angles run from -86.7
            // to 86.7, which leaves half a gap at either end for the straight sides to continue.
            // Turning about the stumps first and then moving out puts the dash on the circle.
            half.At(world::UPPER_STUMPS, 180 * (i + 0.5f) / DASHES_A_BEND - 90)
                .At({0, 0, world::RING_RADIUS})
                .Patch(DASH, CHALK);
        }
        for (int i = 0; i < DASHES_A_SIDE; ++i) {
            const float along = glm::mix(-world::STUMPS_Z, world::STUMPS_Z, (i + 0.5f) / DASHES_A_SIDE);
            // Each half draws one side only; the turned half supplies the other.
            half.At({world::RING_RADIUS, 0, along}, 90).Patch(DASH, CHALK);
        }
    }
}

/// Drawn long, so that they look square from a low camera, and off to one side of the bowler's run. They read
/// from the middle, as the cameras that follow a hit and the one on the winner look out from there.
void PaintSponsors(const Pen& pen) {
    for (float yaw : {0.0f, 180.0f}) pen.At({}, yaw).At({125, 0, -250}, 180).Patch({90, 100});
}

void LayRope(const Pen& cushions) {
    constexpr float HALF_WIDTH = 1.8f;
    constexpr float HEIGHT = 2.6f;
    for (int i = 0; i < RING_STEPS; ++i) {
        const vec2 ridge{world::ROPE_RADIUS + HALF_WIDTH, HEIGHT};
        const UvRect print{{0, 0}, {2, 1}};
        cushions.Band(Step(i, RING_STEPS), {world::ROPE_RADIUS, 0}, ridge, WHITE, WHITE, print);
        // The outer slope runs down from the same ridge, with the print turned half round.
        cushions.Band(Step(i, RING_STEPS), ridge, {ridge.x + HALF_WIDTH, 0}, WHITE, WHITE, {{2, 1}, {0, 0}});
    }
}

void RaiseBoards(const Pen& boards, const Pen& frame, const GroundStyle& style) {
    constexpr float HEIGHT = 14;
    constexpr float REPEATS = 18;
    constexpr Colour CASING{0.1f, 0.11f, 0.16f, 1};
    for (int i = 0; i < RING_STEPS; ++i) {
        const vec2 angles = Step(i, RING_STEPS);
        // 18 repeats over 108 steps make each repeat six steps long, so step 0 covers u from 0 to
        // 0.167.
        const vec2 u = angles / 360.0f * REPEATS;
        boards.Band(angles, {BOARDS_RADIUS, 0}, {BOARDS_RADIUS, HEIGHT}, WHITE, WHITE, BoardRow(u[0], u[1]));
        // The casing slopes from the boards' top edge to the ground behind, and the strip after it
        // carries on 4 past STANDS_RADIUS, so no gap opens in front of the stands.
        frame.Band(angles, {BOARDS_RADIUS, HEIGHT}, {BOARDS_RADIUS + 5, 0}, CASING);
        frame.Band(angles, {BOARDS_RADIUS + 5, 0.5f}, {STANDS_RADIUS + 4, 0.5f},
                   Shade(style.Tint("accent"), 0.6f));
    }
}

/// Dark, for a white ball, and in front of the boards, so that nothing moves behind the bowler's arm.
void RaiseSightScreens(const Pen& pen, const GroundStyle& style) {
    constexpr vec3 SIZE{136, 64, 4};
    constexpr int SLATS = 8;
    for (float yaw : {0.0f, 180.0f}) {
        const Pen screen = pen.At({}, yaw).At({0, 0, BOARDS_RADIUS - 8});
        screen.Box({}, SIZE, style.Tint("wall"));
        // Capped in the ground's colour, so that it reads as a screen and not as a hole in the stand.
        screen.Box({0, SIZE.y, 0}, {SIZE.x + 2, 2.5f, SIZE.z + 2}, Shade(style.Tint("accent"), 0.85f));
        for (int slat = 0; slat < SLATS; ++slat) {
            const float width = (SIZE.x - 4) / SLATS;
            // Slats are 16.5 wide and centred from -57.75 to 57.75, which leaves a margin of 2 at
            // each side. They sit at -z, towards the middle of the ground. `SLATS / 2.0f` keeps
            // the sum in floats.
            screen.At({(slat + 0.5f - SLATS / 2.0f) * width, SIZE.y / 2 - 1, -SIZE.z})
                .Panel({width, SIZE.y - 2}, Shade(Rgb(0x1A2340), slat % 2 == 0 ? 1 : 1.18f));
        }
    }
}

}  // namespace

void ModelField(Modeller& model, const GroundStyle& style) {
    const Pen grass = model.Draw("Field", "Grass");
    style.Text("mowing") == "rings" ? MowInRings(grass, style) : MowInLanes(grass, style);
    LaySquare(model.Draw("Field", "Square"), style);
    // 2 wider than its strip on each side, and 3 shorter than the square at each end.
    model.Draw("Pitch", "Pitch").Patch({world::PITCH_WIDTH + 4, 244}, style.Tint("pitch"));
    ChalkCreases(model.Draw("Field", "Chalk"));
    ChalkRing(model.Draw("Field", "Chalk"));
    PaintSponsors(model.Draw("Field", "Sponsor"));
    LayRope(model.Draw("Field", "Cushions"));
    RaiseBoards(model.Draw("Stands", "Boards"), model.Draw("Stands", "Paint"), style);
    RaiseSightScreens(model.Draw("Stands", "Paint"), style);
}

}  // namespace bake
