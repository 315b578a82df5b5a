// Each landmark is modelled standing on the origin with its best side towards -z, far larger than life so
// that it shows above the stands.
#include <glm/gtc/constants.hpp>

#include "ground.h"
#include "noise.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float PI = glm::pi<float>();

/// One pen for each material: plain, with windows, with arches, and craggy.
struct Site {
    // The four pens share one place and yaw and differ in the mesh they add to, so pieces drawn
    // with different pens line up.
    Pen paint;
    Pen glass;
    Pen arches;
    Pen rock;
};

void LotusTower(const Site& site) {
    site.paint.Lathe({{80, 0}, {36, 160}, {26, 640}, {40, 700}}, 10, Rgb(0x58B878));
    // Six petals over 24 columns get four columns each, so abs(sin) is sampled at 0, 0.71, 1 and
    // 0.71. The bud starts at 690, ten below the shaft's open top, and the spire at 870, ten below
    // the bud's, which hides both openings.
    site.paint.At({0, 690, 0}).Sheet(24, 6, [](float u, float v) {
        const float petal = std::abs(std::sin(u * 6 * PI));
        const float radius = (34 + 58 * std::sin(v * PI * 0.9f + 0.2f)) * (0.9f + 0.1f * petal) - 26 * v;
        return Corner{Polar(-360 * u, {radius, v * 190}),
                      glm::mix(Rgb(0xB0307E), Rgb(0xFF9AD0), v * 0.6f + petal * 0.4f)};
    });
    site.paint.Lathe({{20, 870}, {8, 930}, {2, 1080}}, 6, WHITE);
}

void Stupa(const Site& site) {
    site.paint.Lathe({{520, 0}, {400, 230}, {250, 330}, {0, 340}}, 14, Rgb(0x4C9A48));
    site.paint.Ball({0, 370, 0}, {175, 190, 175}, WHITE, 18);
    site.paint.Box({0, 545, 0}, {70, 55, 70}, WHITE);
    site.paint.Lathe({{30, 600}, {2, 790}}, 8, Rgb(0xFFC933));
}

void Gateway(const Site& site) {
    const Colour stone = Rgb(0xE0B070);
    for (float side : {-1.0f, 1.0f}) {
        site.paint.Box({side * 135, 0, 0}, {110, 560, 150}, stone);
        site.arches.Box({side * 265, 0, 0}, {150, 520, 130}, WHITE, 260);
        // The blocks' inner faces stand 80 either side of the middle, and each triangle's lower
        // edge falls from 562 there to 450 at its block, which leaves a pointed arch. Mirroring by
        // `side` reverses the winding, so a one-sided face would point backwards on one half.
        site.paint.TwoSidedFace({{side * 80, 450, -74}, {side * 80, 562, -74}, {0, 562, -74}}, stone);
        for (float x : {105.0f, 180.0f}) {
            const Pen turret = site.paint.At({side * x, 0, x > 150 ? -70 : 70});
            turret.Lathe({{24, 0}, {22, 700}, {32, 706}, {22, 716}}, 8, stone);
            turret.Lathe({{22, 716}, {29, 738}, {16, 762}, {1, 795}}, 8, Rgb(0xF6DDB0));
        }
    }
    site.arches.Box({0, 560, 0}, {380, 80, 150}, WHITE, 160);
    site.paint.Box({0, 640, 0}, {410, 12, 180}, Rgb(0xF6DDB0));
}

void CableBridge(const Site& site) {
    constexpr float DECK = 380;
    constexpr float TOP = 860;
    site.paint.Box({0, DECK, 0}, {1700, 22, 70}, Rgb(0xD9DEE6));
    for (float x : {-340.0f, 340.0f}) {
        for (float side : {-1.0f, 1.0f}) {
            site.paint.Beam({x + side * 55, 0, 0}, {x, TOP, 0}, 20, WHITE);
            for (int cable = 1; cable <= 6; ++cable) {
                // The higher a cable leaves the pylon, the farther out it lands, so cables on one
                // side don't cross. The first runs from 724 to 56 out, the sixth from 844 to 336
                // out, where the two pylons' cables almost meet at mid-span.
                site.paint.Beam({x, TOP - 160 + cable * 24, 0}, {x + side * cable * 56, DECK, 0}, 3.5f,
                                WHITE);
            }
        }
    }
}

void HarbourBridge(const Site& site) {
    constexpr int PANELS = 14;
    constexpr float HALF_SPAN = 620;
    constexpr float DECK = 400;
    const Colour steel = Rgb(0x4A5868);
    // A joint on a parabola: `foot` at both ends, `foot + rise` in the middle. For panels 0, 7 and
    // 14 `across` is -1, 0 and 1, so the lower chord goes 300, 700, 300.
    const auto chord = [](int panel, float foot, float rise) {
        const float across = 2.0f * panel / PANELS - 1;
        return vec3(across * HALF_SPAN, foot + rise * (1 - across * across), 0);
    };
    for (int i = 0; i < PANELS; ++i) {
        site.paint.Beam(chord(i, 300, 400), chord(i + 1, 300, 400), 15, steel);
        site.paint.Beam(chord(i, 470, 300), chord(i + 1, 470, 300), 13, steel);
        site.paint.Beam(chord(i, 470, 300), chord(i, DECK, 0), 6, steel);
        // Diagonals mirror about mid-span: each joins the upper joint farther from the middle to
        // the lower joint nearer it. Panel 0 joins upper 0 to lower 1, and panel 13 joins upper 14
        // to lower 13.
        site.paint.Beam(chord(i + (i >= PANELS / 2), 470, 300), chord(i + (i < PANELS / 2), 300, 400), 6,
                        steel);
    }
    site.paint.Box({0, DECK - 20, 0}, {1800, 24, 70}, steel);
    for (float side : {-1.0f, 1.0f})
        site.paint.Box({side * (HALF_SPAN + 50), 0, 0}, {100, 560, 110}, Rgb(0xD6C3A0));
}

void SailHall(const Site& site) {
    site.glass.Box({}, {1000, 280, 260}, Rgb(0xF2D6B8), 150);
    site.paint.Box({0, 280, 0}, {1040, 20, 290}, WHITE);
    // Half an ellipse that shrinks to a point as v reaches 1, closed on its local -z side and open
    // on the other, towards which the tip leans. The quarter turn makes a sail with `facing` -1
    // open towards -x, and one with 1 towards +x.
    const auto sail = [&](float x, float height, float facing) {
        site.paint.At({x, 300, 0}, 90 * facing).Sheet(8, 5, [&](float u, float v) {
            const float out = 1 - v * v;
            const vec3 rib = Polar(270 - 180 * u, {out, 0}) * vec3(130, 0, height * 0.85f);
            const Colour tiles = Shade(Rgb(0xFFFAEE), 1 - 0.12f * std::abs(2 * u - 1));
            return Corner{rib + vec3(0, v * height, v * height * 0.3f), tiles};
        });
    };
    sail(-330, 230, -1);
    sail(-190, 330, -1);
    sail(-20, 430, -1);
    sail(340, 280, 1);
}

void NeedleTower(const Site& site) {
    site.paint.Lathe({{22, 0}, {14, 800}}, 8, Rgb(0xC9CCD2));
    site.paint.Lathe({{14, 770}, {56, 800}, {66, 890}, {30, 900}, {28, 940}, {5, 945}, {2, 1080}}, 10,
                     Rgb(0xF0B63A));
}

void ClockTower(const Site& site) {
    const Colour stone = Rgb(0xE3C68C);
    const Colour slate = Rgb(0x4D5A6B);
    site.glass.Box({}, {100, 620, 100}, stone, 70);
    site.paint.Box({0, 620, 0}, {124, 124, 124}, stone);
    // A lathe of four sides has its corners on the axes, so it is turned by 45 to line up with the
    // box. Radius 92 gives eaves 65 from the centre, just over the box's 62.
    site.paint.At({}, 45).Lathe({{92, 744}, {46, 820}, {44, 855}, {2, 980}}, 4, slate);
    // The dial's middle lies just proud of the wall at z -62, and the hands are set 6 farther out
    // to clear its bulge of 4.
    const Pen dial = site.paint.At({0, 682, -63});
    dial.Ball({}, {48, 48, 4}, WHITE, 16);
    dial.Beam({0, 0, -6}, {0, 38, -6}, 4, slate);
    dial.Beam({0, 0, -6}, {24, -10, -6}, 4, slate);
}

void GreatWheel(const Site& site) {
    constexpr int CABINS = 24;
    constexpr vec3 HUB{0, 520, 0};
    const auto rim = [&](int cabin, float radius) {
        return HUB + radius * vec3(std::sin(2 * PI * cabin / CABINS), std::cos(2 * PI * cabin / CABINS), 0);
    };
    for (int i = 0; i < CABINS; ++i) {
        // Cabin 24 is the same point as cabin 0, so the last beam closes the rim.
        site.paint.Beam(rim(i, 330), rim(i + 1, 330), 10, WHITE);
        site.paint.Beam(HUB, rim(i, 330), 3, WHITE);
        site.paint.Ball(rim(i, 350), {19, 12, 12}, Rgb(0x8CC4EC), 6);
    }
    for (float side : {-1.0f, 1.0f}) site.paint.Beam({side * 170, 0, 40}, HUB, 16, WHITE);
}

/// The commentators' pod that hangs over one end of the ground.
void MediaPod(const Site& site) {
    constexpr float HEIGHT = 178;
    for (float side : {-1.0f, 1.0f}) site.paint.Box({side * 55, 0, 30}, {22, HEIGHT, 30}, WHITE);
    site.paint.Ball({0, HEIGHT, 10}, {135, 40, 70}, WHITE, 20);
    // The dark ball is smaller than the white one but set forward: its front reaches z -70 against
    // -60, so it shows as a window in the shell.
    site.paint.Ball({0, HEIGHT - 2, -22}, {112, 24, 48}, Rgb(0x1F4C78), 20);
}

// `out` and `rise` are shares of `halfSize` and `height`; `flatTop` is the share of the width left
// at the summit's edge. With 0.42, a half width of 2700 narrows to about 1134 before the gullies.
void Mountain(const Pen& pen, vec2 halfSize, float height, float flatTop) {
    pen.Sheet(64, 12, [&](float u, float v) {
        // u = 0 and u = 1 lie on the same bearing, so the noise must agree there or the sheet
        // splits. The factors of u, 40 here and 16 below, equal the last argument of their calls.
        const float gullies = Fractal({u * 40, v * 2}, 3, 40) - 0.5f;
        const float slope = std::min(v / 0.92f, 1.0f);
        // The sides are finished at v = 0.92, and what remains draws the edge in to close the top.
        // At v = 1 the last factor is 0.0125, not zero.
        const float out =
            glm::mix(1.0f, flatTop, slope) * (1 + 0.2f * gullies) * std::min(1.0f, (1.001f - v) / 0.08f);
        // A gentle foot under a steep crown: halfway along the slope the rise is only about 0.31,
        // because the seventh power adds almost nothing until near the top.
        const float rise =
            (0.62f * slope + 0.38f * std::pow(slope, 7.0f)) * (0.93f + 0.14f * Noise({u * 16, 3}, 16));
        const Colour rock = Shade(Rgb(0xB09274), 1 + 1.1f * gullies);
        const Colour scrub = Shade(Rgb(0x3E8A38), 1 + 0.8f * gullies);
        return Corner{Polar(-360 * u, {out, rise}) * vec3(halfSize.x, height, halfSize.y),
                      glm::mix(scrub, rock, glm::smoothstep(0.55f, 0.75f, rise + 0.4f * gullies)),
                      {u * 14, rise * 2}};
    });
}

void FlatMountain(const Site& site) {
    Mountain(site.rock, {2700, 800}, 1060, 0.42f);
}

void Peak(const Site& site) {
    Mountain(site.rock, {1500, 900}, 1050, 0.05f);
}

void Spire(const Site& site) {
    constexpr int SETBACKS = 9;
    for (int i = 0; i < SETBACKS; ++i) {
        const float share = static_cast<float>(i) / SETBACKS;
        const float top = 520 + 560 * share;
        const float radius = glm::mix(46.0f, 14.0f, share);
        // Tubes step round by 120 degrees, each taller, thinner and closer in. The first stands 64
        // out and is 520 high; the last has a share of 8/9, which puts it on the axis with its top
        // near 1018, so the mast from 1000 rises out of it.
        site.glass.At(Polar(120.0f * i + 90, {72 * (1 - share) - 8, 0}))
            .Lathe({{radius, 0}, {radius, top}, {0, top + 4}}, 8, Rgb(0xD5E6FF), 90);
    }
    site.paint.Lathe({{10, 1000}, {1.5f, 1230}}, 6, Rgb(0xE8F0FF));
}

void SailHotel(const Site& site) {
    constexpr float HEIGHT = 900;
    constexpr int STEPS = 10;
    // Half-width of the sail: 240 at the foot, about 275 at v = 0.3 and 8 at the top. The 1.001
    // keeps the root above zero at v = 1.
    const auto belly = [](float v) {
        return 300 * std::sqrt(1.001f - v * v) * (0.8f + 0.2f * std::sin(v * PI));
    };
    site.glass.Sheet(2, STEPS, [&](float u, float v) {
        return Corner{
            {u * belly(v), v * HEIGHT, -50 * std::sin(u * PI)}, Rgb(0x9CCBFF), {u * belly(v) / 90, v * 10}};
    });
    site.paint.Beam({}, {0, HEIGHT + 150, 0}, 18, WHITE);
    for (int i = 0; i < STEPS; ++i) {
        const vec2 v = vec2(i, i + 1) / static_cast<float>(STEPS);
        // The edge is cut at the same steps as the sheet's rows, so the beams follow it exactly.
        // Change both together through STEPS.
        site.paint.Beam({belly(v[0]), v[0] * HEIGHT, -8}, {belly(v[1]), v[1] * HEIGHT, -8}, 20, WHITE);
        // The ribs lie at z -55 to clear the sail, which bulges to -50.
        if (i % 2 == 0)
            site.paint.Beam({0, v[0] * HEIGHT, -55}, {belly(v[0]), v[0] * HEIGHT, -55}, 10, WHITE);
    }
}

struct Landmark {
    const char* ground;
    void (*model)(const Site&);
    float angle;
    float distance;
};

// Angles gather round 0 and 180, the two ends, so a ground that turns half round still has
// something behind it. Distances must stay beyond STANDS_RADIUS; the nearest here is 800.
constexpr Landmark LANDMARKS[] = {
    {"colombo", LotusTower, -12, 2200},  {"colombo", Stupa, 11, 1900},
    {"colombo", LotusTower, 192, 2200},  {"colombo", Stupa, 168, 1900},
    {"mumbai", Gateway, 0, 1750},        {"mumbai", CableBridge, 180, 1900},
    {"sydney", HarbourBridge, 0, 1750},  {"sydney", SailHall, 183, 1700},
    {"sydney", NeedleTower, 163, 2200},  {"lords", ClockTower, -15, 2000},
    {"lords", MediaPod, 180, 800},       {"lords", GreatWheel, 165, 2000},
    {"lords", GreatWheel, 17, 2300},     {"lords", ClockTower, 196, 2100},
    {"capetown", FlatMountain, 0, 3000}, {"capetown", Peak, -36, 2900},
    {"capetown", Peak, 212, 3000},       {"capetown", FlatMountain, 174, 3200},
    {"dubai", Spire, -9, 2300},          {"dubai", SailHotel, 9, 2100},
    {"dubai", Spire, 191, 2300},         {"dubai", SailHotel, 163, 2100},
};

}  // namespace

void ModelLandmarks(Modeller& model, const GroundStyle& style) {
    for (const Landmark& landmark : LANDMARKS) {
        // This compares text, not pointers, as one side is a std::string. A ground without rows in
        // the list simply gets no landmarks.
        if (landmark.ground != style.Text("name")) continue;
        // Yaw equal to the bearing turns local -z towards mid-pitch, so the best side faces the
        // ground wherever the landmark stands.
        const Pen paint =
            model.Draw("City", "Paint").At(Polar(landmark.angle, {landmark.distance, 0}), landmark.angle);
        const auto in = [&](const char* material) { return paint.With(model.Draw("City", material)); };
        // Asking for a pen creates its mesh even if the landmark never draws with it; ExportModel
        // leaves empty meshes out.
        landmark.model({paint, in("Windows"), in("Pavilion"), in("Rock")});
    }
}

}  // namespace bake
