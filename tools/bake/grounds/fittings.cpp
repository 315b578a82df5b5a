/*
 * Places what stands around the field: floodlight towers, the surrounds of the big screens, two
 * huts, and the points for flares and fireworks. `ModelFittings` runs the same layout twice, half
 * a turn apart, while the huts are placed once. Besides drawing, it adds named parts that carry
 * only a place and a rotation, so their names and positions must stay in step with what is drawn
 * around them.
 */
#include <fmt/format.h>

#include "ground.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr Colour STEEL{0.86f, 0.88f, 0.92f, 1};
constexpr Colour CASING{0.09f, 0.11f, 0.2f, 1};

void RaiseFloodlight(Modeller& model, const GroundStyle& style, float angle) {
    constexpr float DISTANCE = 960;
    constexpr float HEIGHT = 385;
    constexpr vec2 HEAD{104, 64};
    const Pen tower = model.Draw("Stands", "Paint").At(Polar(angle, {DISTANCE, 0}), angle);
    if (style.Text("floodlights") == "masts") {
        // A tapering pole, from radius 11 at the ground to 5 at the top.
        tower.Lathe({{11, 0}, {5, HEIGHT}}, 8, STEEL);
    } else {
        constexpr int STOREYS = 9;
        const auto leg = [](float side, int storey) {
            // The cast matters: whole-number division would give 0 for every storey below the top.
            const float share = static_cast<float>(storey) / STOREYS;
            return vec3(side * glm::mix(30.0f, 12.0f, share), HEIGHT * share, 0);
        };
        for (float side : {-1.0f, 1.0f}) {
            tower.Beam(leg(side, 0), leg(side, STOREYS), 4, STEEL);
            // Run for both sides, the diagonals cross in every storey and brace the legs.
            for (int i = 0; i < STOREYS; ++i) tower.Beam(leg(side, i), leg(-side, i + 1), 2, STEEL);
        }
        tower.Beam({0, 0, 50}, {0, HEIGHT, 0}, 4, STEEL);
    }
    const Pen head = tower.At({0, HEIGHT, -8}).Tilted(-18);
    // A box is placed by its base and a panel by its middle, so the casing starts 35 below the
    // lamps' centre and, at 70 high, surrounds them evenly.
    head.Box({0, -HEAD.y / 2 - 3, 4}, {HEAD.x + 6, HEAD.y + 6, 6}, STEEL);
    head.With(model.Draw("Stands", "Lamps")).Panel(HEAD, WHITE, {{0, 0}, {1.5f, 1}});
    // The glow is a larger panel hung in front of the lamps, with the style's `glare` as its
    // opacity.
    head.With(model.Draw("Stands", "Glow"))
        .At({0, 0, -16})
        .Panel(HEAD * 3.6f, {1, 1, 1, style.Number("glare")});
}

/// The place `name` is the middle of the glass, which faces the place's -z like any lettering.
void RaiseScreen(Modeller& model, const GroundStyle& style, const std::string& part, const std::string& name,
                 float angle) {
    constexpr vec2 GLASS{176, 99};
    const vec3 middle = Polar(angle, {style.Number("screenOut"), style.Number("screenUp")});
    const Pen screen = model.Draw(part, "Paint").At(middle, angle);
    // Leaves a border of 5 around the glass and lies wholly behind it: 12 deep about z = 8, its
    // front is at 2.
    screen.Box({0, -GLASS.y / 2 - 5, 8}, {GLASS.x + 10, GLASS.y + 10, 12}, CASING);
    screen.Box({0, GLASS.y / 2 + 5, 8}, {GLASS.x + 18, 5, 18}, style.Tint("trim"));
    // The pen's origin is the middle of the glass, so the ground lies `middle.y` below it.
    for (float side : {-60.0f, 60.0f}) screen.Beam({side, -middle.y, 12}, {side, 0, 12}, 7, STEEL);
    // Only the surround is drawn here; this part marks where the glass belongs.
    model.AddPart(name, {.parent = part, .position = middle, .rotation = {0, angle, 0}});
}

/// On the grass in front of the stands, square of the wicket on either side.
void RaiseHuts(Modeller& model, const GroundStyle& style) {
    const auto hut = [&](const std::string& part, const std::string& front, float angle, vec2 size) {
        const Pen pen = model.Draw(part, "Paint").At(Polar(angle, {STANDS_RADIUS - 8, 0}), angle);
        pen.Box({}, {size.x + 4, size.y + 20, 12}, style.Tint("wall"));
        pen.Box({0, size.y + 20, 0}, {size.x + 10, 2, 18}, style.Tint("accent"));
        // Half a unit in front of the wall, whose face is at -6, so that the two do not share a
        // plane.
        pen.With(model.Draw(part, front)).At({0, size.y / 2 + 18, -6.5f}).Panel(size);
    };
    hut("CommentaryBox", "Boxes", 90, {64, 14});
    constexpr float BOARD_ANGLE = 270;
    constexpr vec2 BOARD{60, 30};
    hut("OldScoreBoard", "OldScoreBoard", BOARD_ANGLE, BOARD);
    // The match writes its figures on the face, which faces the place's -z like any lettering.
    model.AddPart("OldScoreBoardFace",
                  {.parent = "OldScoreBoard",
                   .position = Polar(BOARD_ANGLE, {STANDS_RADIUS - 8 - 6.5f, BOARD.y / 2 + 18}),
                   .rotation = {0, BOARD_ANGLE, 0}});
}

}  // namespace

void ModelFittings(Modeller& model, const GroundStyle& style) {
    // Both ends look alike, as the batsman faces each in turn.
    constexpr float TOWER_ANGLES[] = {-37, 37, 90};
    constexpr float FIREWORK_ANGLES[] = {-50, -14, 14, 50, 100};
    constexpr float FLARE_ANGLES[] = {62, 118};
    RaiseHuts(model, style);
    // Counted across both ends, so names do not repeat: the first end gets Flare1 and Flare2, the
    // second Flare3 and Flare4.
    int fireworks = 0;
    int flares = 0;
    for (int end = 0; end < 2; ++end) {
        const float turn = 180.0f * end;
        RaiseScreen(model, style, "Screens", fmt::format("ScoreBoard{}", end + 1), turn + SCREEN_ANGLE);
        RaiseScreen(model, style, "Screens", fmt::format("LedBoard{}", end + 1), turn - SCREEN_ANGLE);
        for (float angle : TOWER_ANGLES) {
            // With `roof` there are no towers; otherwise there are six, at -37, 37 and 90 and half
            // a turn from each.
            if (style.Text("floodlights") != "roof") RaiseFloodlight(model, style, turn + angle);
        }
        model.AddPart("Flares", {});
        for (float angle : FLARE_ANGLES) {
            model.AddPart(fmt::format("Flare{}", ++flares),
                          {.parent = "Flares", .position = Polar(turn + angle, {STANDS_RADIUS + 20, 40})});
        }
        model.AddPart("Fireworks", {});
        for (float angle : FIREWORK_ANGLES) {
            model.AddPart(fmt::format("Firework{}", ++fireworks),
                          {.parent = "Fireworks", .position = Polar(turn + angle, {STANDS_RADIUS - 30, 0})});
        }
    }
}

}  // namespace bake
