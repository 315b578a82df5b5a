// The stands are a ring of bays, one letter each in the style's `bays`, starting behind the striker:
// '1' to '3' roofed tiers, 'a' and 'b' one and two open tiers, 'P' the pavilion, 'g' a grass bank.
#include <glm/gtc/constants.hpp>

#include "ground.h"
#include "noise.h"
#include "pictures.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float FRONT_WALL = 18;
// The share of a bay's width, at its starting edge, that is left as bare concrete beside the
// seats.
constexpr float AISLE_SHARE = 0.045f;
constexpr int ROWS_A_TIER = 10;
constexpr float BOXES_HEIGHT = 22;
constexpr float FASCIA_HEIGHT = 15;
constexpr float OVERHANG = 14;
constexpr float PARAPET = 12;
constexpr float ROOF_CLEARANCE = 40;
constexpr float ROOF_REACH = 135;
constexpr Colour CONCRETE{0.74f, 0.75f, 0.78f, 1};

// The lower and upper edges of a raked bank of seats. A vec2 for a place in the stands is a
// distance from the centre and then a height.
struct Tier {
    vec2 front;
    vec2 back;
};

// Each tier starts from the back of the one below, 14 further in and 37 higher, so changing one
// moves all those above. With R for STANDS_RADIUS, tier 0 runs from (R, 18) to (R + 92, 80) and
// tier 1 from (R + 78, 117) to (R + 162, 182).
Tier TierAt(int level) {
    const vec2 front = level == 0 ? vec2(STANDS_RADIUS, FRONT_WALL)
                                  : TierAt(level - 1).back + vec2(-OVERHANG, BOXES_HEIGHT + FASCIA_HEIGHT);
    return {front, front + vec2(92 - 8 * level, 62 + 3 * level)};
}

// The grass bank must be tested before the small letters, or 'g' would count as seven tiers. '2'
// and 'b' both give 2. Other characters are not checked.
int TiersOf(char bay) {
    return bay == 'g' ? 0 : bay == 'P' ? 1 : bay >= 'a' ? bay - 'a' + 1 : bay - '0';
}

/// The height of a roof above its eaves: `across` the bay in -1..1, `out` from the back wall (0) to the lip
/// (1).
using RoofShape = float (*)(float across, float out);

// The columns and rows say how finely the shape is cut into flat pieces; a crease needs an edge to
// fall on it.
struct Roof {
    RoofShape shape;
    int columns;
    int rows;
};

// Every shape gives the same height at `across` -1 and 1, so roofs of neighbouring bays with equal
// eaves meet without a step. Keep that in a new shape. An even number of columns puts an edge on
// the ridge at 0, as "gables" needs.
const std::map<std::string, Roof> ROOFS{
    {"vaults", {[](float across, float out) { return 22 * (1 - across * across) + 10 * out; }, 6, 1}},
    {"petals", {[](float across, float out) { return (34 + 18 * (1 - across * across)) * out * out; }, 4, 4}},
    {"gables", {[](float across, float) { return 30 * (1 - std::abs(across)); }, 2, 1}},
    {"tents",
     {[](float across, float out) {
          // Without the limit the square would rise again beyond the pole's reach: at a corner the
          // length is 1.41, which would add about 10 to the height.
          const float fromPole = std::min(1.0f, glm::length(vec2(across, 2 * out - 1)));
          return 58 * (1 - fromPole) * (1 - fromPole) + 9 * (1 - across * across);
      },
      6, 4}},
    {"canopy", {[](float, float out) { return 30 * std::sqrt(out); }, 1, 4}},
    {"folds",
     {[](float across, float out) { return 26 * out + 30 * (1 - std::abs(across)) * (1 - out); }, 2, 2}},
};

// Models a single bay. It keeps references to the model and the style, which must outlive it.
// Members are set up in the order they are declared, and `angles`, `paint` and the colours use
// those above them, so that order matters. The dice are shared by the methods, so adding or moving
// a throw changes what is thrown later in the same bay.
class Bay {
public:
    Bay(Modeller& model, const GroundStyle& style, int index)
        : model(model),
          style(style),
          plan(style.Text("bays")),
          index(index),
          angles(vec2(index - 0.5f, index + 0.5f) * (360.0f / plan.size())),
          paint(Draw("Paint")),
          wall(style.Tint("wall")),
          accent(style.Tint("accent")),
          dice(style.Seed() * 100 + index) {}

    // Tiers are built from the bottom up, each with its seats, balcony and end walls, and the back
    // of the highest then decides where the wall, roof or pavilion starts. The grass bank leaves
    // early, as it has no tiers to take a top from.
    void Model() {
        const char kind = Neighbour(0);
        paint.Band(angles, {STANDS_RADIUS, 0}, {STANDS_RADIUS, FRONT_WALL}, Shade(accent, 0.7f), accent);
        if (kind == 'g') return ModelBank();

        const bool roofed = kind >= '1' && kind <= '3';
        const int tiers = TiersOf(kind);
        for (int level = 0; level < tiers; ++level) {
            ModelSeats(TierAt(level), roofed || level + 1 < tiers);
            if (level > 0) ModelBalcony(level);
            ModelEndWalls(level);
        }
        const vec2 top = TierAt(tiers - 1).back;
        if (kind == 'P') return ModelPavilion(top);
        ModelBackWall(top, roofed ? ROOF_CLEARANCE : PARAPET);
        if (roofed) return ModelRoof(top + vec2(4, ROOF_CLEARANCE));
        // The angle to the nearer end of the ground, at 0 or 180: both 170 and 190 give 10. One
        // test therefore keeps flags away from the screens at both ends.
        const float fromEnd = std::abs(std::remainder(angles[0], 180.0f));
        if (std::abs(fromEnd - SCREEN_ANGLE) > 10) ModelFlag(angles[0], top);
    }

private:
    Pen Draw(const std::string& material) const { return model.Draw("Stands", material); }
    // The ring closes on itself. Adding the size first keeps the sum from going below zero: in a
    // plan of 24, bay 0 with offset -1 gives 23.
    char Neighbour(int offset) const { return plan[(index + offset + plan.size()) % plan.size()]; }
    float AngleAt(float share) const { return glm::mix(angles[0], angles[1], share); }

    /// Bays are flat, so a point part way across lies on the chord and not on the circle.
    vec3 Across(float share, vec2 place) const {
        return glm::mix(Polar(angles[0], place), Polar(angles[1], place), share);
    }

    void ModelSeats(const Tier& tier, bool covered) {
        const Colour back = covered ? Colour(0.5f, 0.52f, 0.64f, 1) : WHITE;
        // A whole number of seats, about 7.5 wide, measured along the longer back edge.
        const float seats = std::round(glm::distance(Across(0, tier.back), Across(1, tier.back)) / 7.5f);
        // A random start in the crowd's picture, so that bays do not all show the same people.
        // Rounding down to a whole seat keeps anyone from being cut at the edge.
        const vec2 firstSeat = glm::floor(vec2(dice.Between(0, CROWD_COLUMNS), dice.Between(0, CROWD_ROWS)));
        const vec2 grid{CROWD_COLUMNS, CROWD_ROWS};
        // The shading follows v squared, which one flat piece could not show, hence three rows.
        // The picture's v grows downwards, so it falls as the seats climb. Coordinates go outside
        // 0..1 and rely on the picture tiling.
        model.Draw("People", "Crowd").Sheet(1, 3, [&](float u, float v) {
            return Corner{Across(glm::mix(AISLE_SHARE, 1.0f, u), glm::mix(tier.front, tier.back, v)),
                          glm::mix(WHITE, back, v * v),
                          (firstSeat + vec2(u * seats, -v * ROWS_A_TIER)) / grid};
        });
        paint.Face({{Across(0, tier.front), CONCRETE},
                    {Across(0, tier.back), CONCRETE * back},
                    {Across(AISLE_SHARE, tier.back), CONCRETE * back},
                    {Across(AISLE_SHARE, tier.front), CONCRETE}});
    }

    /// The glass boxes under a tier, and the fascia in front of it: the lowest one is a ribbon of boards.
    void ModelBalcony(int level) {
        // Needs a tier below, so the level must be at least 1. The outline goes up the glass,
        // forward under the tier and up the fascia; for level 1 that is (R + 92, 80), (R + 92,
        // 102), (R + 78, 102) and (R + 78, 117).
        const vec2 floor = TierAt(level - 1).back;
        const vec2 ceiling = floor + vec2(0, BOXES_HEIGHT);
        const vec2 rail = TierAt(level).front;
        const vec2 lip = rail - vec2(0, FASCIA_HEIGHT);
        Draw("Boxes").Band(angles, floor, ceiling, WHITE, Shade(WHITE, 0.7f));
        paint.Band(angles, ceiling, lip, Shade(wall, 0.7f));
        if (level > 1) return paint.Band(angles, lip, rail, accent, Shade(accent, 1.25f));
        // Two bays share one length of the boards, so bay 3 takes 1.5 to 2 and the row runs on
        // from bay to bay.
        Draw("Boards").Band(angles, lip, rail, WHITE, WHITE, BoardRow(index / 2.0f, (index + 1) / 2.0f));
    }

    void ModelEndWalls(int level) {
        const Tier tier = TierAt(level);
        const float inner = level == 0 ? tier.front.x : TierAt(level - 1).back.x;
        for (int side : {0, 1}) {
            // A neighbour that also has this tier hides the end. Beside a '1', a '2' gets a wall
            // at level 1 but none at level 0.
            if (TiersOf(Neighbour(side * 2 - 1)) > level) continue;
            const auto at = [&](float radius, float height) { return Polar(angles[side], {radius, height}); };
            const float lip = tier.front.y - FASCIA_HEIGHT;
            // The part below the seats. On an upper tier it starts at the back of the tier
            // underneath, since the space in front of that is taken by the lower seats.
            paint.TwoSidedFace({at(inner, 0), at(inner, lip), at(tier.back.x, lip), at(tier.back.x, 0)},
                               wall);
            // The upper part follows the slope of the seats, 5 above them.
            paint.TwoSidedFace({at(tier.front.x, lip), at(tier.front.x, tier.front.y + 5),
                                at(tier.back.x, tier.back.y + 5), at(tier.back.x, lip)},
                               wall);
        }
    }

    void ModelBackWall(vec2 foot, float height) {
        const vec2 top = foot + vec2(0, height);
        const vec2 rail = foot + vec2(0, PARAPET);
        paint.Band(angles, foot, rail, accent);
        // Under a roof the gap above the parapet, from 12 to 40, is closed with glass. An open
        // stand's wall ends at the parapet.
        if (height > PARAPET) Draw("Boxes").Band(angles, rail, top, Shade(WHITE, 0.8f), Shade(WHITE, 0.55f));
        // The outer face, from the top down to the ground. The picture repeats every 120 of
        // height, so taller stands get more windows and not stretched ones.
        Draw("Windows").Band(angles, top, {foot.x, 0}, wall, wall, {{0, top.y / 120}, {1, 0}});
    }

    void ModelRoof(vec2 eaves) {
        constexpr float EDGE = 6;
        // Stops the lip at the front of the stands: over one tier the reach is 96, over two it is
        // cut to 135.
        const float reach = std::min(ROOF_REACH, eaves.x - STANDS_RADIUS);
        const Roof& roof = ROOFS.at(style.Text("roof"));
        const Colour colour = style.Tint(index % 2 == 0 ? "roofColour" : "roofStripe");
        const auto at = [&](float u, float out) {
            return Across(u, eaves + vec2(-reach * out, roof.shape(2 * u - 1, out)));
        };
        // Top and underside run through the rows in opposite directions, which makes them face
        // opposite ways.
        paint.Sheet(roof.columns, roof.rows, [&](float u, float v) { return Corner{at(u, 1 - v), colour}; });
        // Daylight comes through the cloth, so the underside keeps its own brightness.
        Draw("Luminous").Sheet(roof.columns, roof.rows, [&](float u, float v) {
            const float light = glm::mix(0.5f, 0.86f, v) - 0.1f * std::abs(2 * u - 0.7f);
            return Corner{at(u, v), Shade(colour, light) * style.Tint("shade")};
        });
        // A trim 6 deep, hanging from the lip.
        paint.Sheet(roof.columns, 1, [&](float u, float v) {
            return Corner{at(u, 1) + vec3(0, EDGE * (v - 1), 0), style.Tint("trim")};
        });
        // A strut from the back wall up to the roof, at the bay's starting edge alone; the next
        // bay puts up its own.
        paint.Beam(Across(0, eaves - vec2(8, ROOF_CLEARANCE)), at(0, 0.6f), 3, wall);
        paint.Beam(at(0, 0), at(0, 1), 3, wall);
        if (style.Text("floodlights") == "roof") return ModelRoofLamps(at(0.5f, 1));
        // The lip's corner is at `across` -1, but the shapes are even, so asking for 1 gives the
        // right height.
        if (index % 2 == 0) ModelFlag(angles[0], eaves + vec2(-reach, roof.shape(1, 1)));
    }

    void ModelRoofLamps(vec3 lip) {
        const Pen lamps = Draw("Lamps").At(lip - vec3(0, 11, 0), AngleAt(0.5f)).Tilted(-20);
        lamps.Panel({64, 10}, WHITE, {{0, 0}, {1.5f, 0.25f}});
        // Taking the lamps' place and tilt with another material keeps the glow lined up with
        // them, 10 in front.
        lamps.With(Draw("Glow")).At({0, 0, -10}).Panel({190, 90}, {1, 1, 1, 0.7f});
    }

    void ModelFlag(float angle, vec2 foot) {
        constexpr uint32_t CLOTHS[] = {0xFFD84A, 0xE5392F, 0x2F7BE5, 0xFFFFFF, 0x2DB34A, 0xFF8A1E};
        const Pen pole = paint.At(Polar(angle, foot), angle);
        pole.Beam({}, {0, 36, 0}, 1.2f, WHITE);
        pole.With(Draw("Luminous"))
            .TwoSidedFace({{0, 23, 0}, {0, 36, 0}, {24, 28, 3}}, Rgb(dice.Pick(CLOTHS)));
    }

    // `foot` is the back of its single tier, (R + 92, 80). That puts the eaves at 185, the ridge
    // at (R + 137, 227) and the back wall at R + 182.
    void ModelPavilion(vec2 foot) {
        const vec2 eaves = foot + vec2(0, 105);
        const vec2 ridge = eaves + vec2(45, 42);
        const vec2 back = eaves + vec2(90, 0);
        const Colour tiles = style.Tint("tiles");
        Draw("Pavilion").Band(angles, foot, eaves, WHITE, WHITE);
        Draw("Pavilion").Band(angles, back, {back.x, 0}, WHITE, WHITE, {{0, 2}, {1, 0}});
        paint.Band(angles, eaves - vec2(8, 0), ridge, Shade(tiles, 0.85f), tiles);
        paint.Band(angles, ridge, back, tiles);
        for (int side : {0, 1}) {
            // Pavilion bays side by side make one building, so the gable and its turret appear
            // just at the ends of the run.
            if (Neighbour(side * 2 - 1) == 'P') continue;
            const auto at = [&](vec2 place) { return Polar(angles[side], place); };
            paint.TwoSidedFace({at({foot.x, 0}), at(eaves), at(ridge), at(back), at({back.x, 0})},
                               style.Tint("brick"));
            ModelTurret(paint.At(at({foot.x + 16, 0}), angles[side]), eaves.y + 30);
        }
    }

    void ModelTurret(const Pen& pen, float height) {
        constexpr float WIDTH = 46;
        // Stops 52 short of the height, where the four panels below take over as the walls.
        pen.Box({}, {WIDTH, height - 52, WIDTH}, style.Tint("brick"));
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Pen face = pen.At({0, height, 0}, yaw);
            face.With(Draw("Pavilion"))
                .At({0, -26, -WIDTH / 2})
                .Panel({WIDTH, 52}, WHITE, {{0, 0}, {0.5f, 0.5f}});
            // One side of the spire, a sloping skirt and then a point. The four turns close it, as
            // the corners at 30 and 12 meet those of the next side.
            face.Face({{-30, 0, -30}, {-12, 26, -12}, {12, 26, -12}, {30, 0, -30}}, style.Tint("tiles"));
            face.Face({{-12, 26, -12}, {0, 70, 0}, {12, 26, -12}}, style.Tint("tiles"));
        }
        pen.Box({0, height - 3, 0}, {58, 3, 58}, WHITE);
        pen.Beam({0, height + 60, 0}, {0, height + 100, 0}, 1.5f, WHITE);
        pen.TwoSidedFace({{0, height + 84, 0}, {0, height + 100, 0}, {28, height + 91, 0}}, accent);
    }

    void ModelBank() {
        const Tier seats{{STANDS_RADIUS, FRONT_WALL}, {STANDS_RADIUS + 70, FRONT_WALL + 38}};
        const vec2 crest = seats.back + vec2(60, 14);
        const Colour turf = Shade(style.Tint("grass"), 0.85f);
        const float firstRow = std::floor(dice.Between(0, CROWD_ROWS));
        // A bay takes half the picture's width, 16 seats, and 6 of its rows. The first row is a
        // whole number, so nobody is cut in half.
        const UvRect people{{index / 2.0f, firstRow / CROWD_ROWS},
                            {(index + 1) / 2.0f, (firstRow + 6) / CROWD_ROWS}};
        model.Draw("People", "Crowd").Band(angles, seats.front, seats.back, WHITE, WHITE, people);
        paint.Band(angles, seats.back, crest, turf);
        paint.Band(angles, crest, {crest.x + 110, 0}, turf);
        // The screens stand out over the banks, and a crown behind one would show its leaves through it.
        constexpr float CLEAR_OF_SCREEN = 12;
        for (float share : {0.25f, 0.75f}) {
            const float angle = AngleAt(share + dice.Between(-0.15f, 0.15f));
            const vec3 foot = Polar(angle, crest - vec2(0, 6));
            const vec3 size(dice.Between(0.8f, 1.2f));
            const float yaw = dice.Between(0, 360);
            const float fromEnd = std::abs(std::remainder(angle, 180.0f));
            // Skipped after the throws and not before, so leaving out the first tree does not move
            // the second.
            if (std::abs(fromEnd - SCREEN_ANGLE) < CLEAR_OF_SCREEN) continue;
            // The last argument is a different whole number for each tree: bay 2 gives 9 and 11.
            ModelTree(paint.At(foot, yaw, size), style, index * 4 + share * 4);
        }
    }

    Modeller& model;
    const GroundStyle& style;
    const std::string& plan;
    int index;
    vec2 angles;
    Pen paint;
    Colour wall;
    Colour accent;
    Dice dice;
};

}  // namespace

// The bays share the circle equally, so a letter added to the plan narrows them all and shifts
// those after the first.
void ModelStands(Modeller& model, const GroundStyle& style) {
    for (size_t index = 0; index < style.Text("bays").size(); ++index) {
        Bay(model, style, static_cast<int>(index)).Model();
    }
}

}  // namespace bake
