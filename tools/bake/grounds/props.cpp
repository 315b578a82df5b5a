/*
 * Builds the props out of balls, boxes, beams, panels and turned profiles. Each public function
 * fills a Modeller of its own through pens, one for each pairing of part and material, and returns
 * it. The wicket and the mascot make their moving parts with AddJoint, and shapes are then placed
 * from the part's joint; the other props are drawn as a single part. Boxes stand on their given
 * height and are centred across and in depth, while balls and panels are placed by their middles.
 */
#include "props.h"

#include <fmt/format.h>

#include "game/match/play/core/world.h"

namespace bake {
namespace {

using glm::vec3;
namespace world = game::world;

const Colour FUR = Rgb(0xFFB62E);
const Colour MANE = Rgb(0xD9531A);
const Colour CREAM = Rgb(0xFFF0CE);
const Colour INK = Rgb(0x2A1A1C);
const Colour SHIRT = Rgb(0x1F6FEB);
const Colour GOLD = Rgb(0xFFD84A);

// The part is added before it is drawn on, and its pen uses the "Prop" material. An empty parent
// makes a part of the top level. A child's position is measured from its parent's joint: the
// mascot's head, 33 above a body at 28, turns about a point 61 up.
Pen AddJoint(Modeller& model, const std::string& name, const std::string& parent, vec3 position) {
    model.AddPart(name, {.parent = parent, .position = position});
    return model.Draw(name, "Prop");
}

// The origin is the neck and the face looks along +z. Features are balls sunk into one another, so
// what shows depends on how far each comes forward.
void ModelLionHead(const Pen& head) {
    constexpr int LOCKS = 13;
    constexpr int SMOOTH = 18;
    for (int i = 0; i < LOCKS; ++i) {
        const Colour lock = Shade(MANE, i % 2 == 0 ? 1 : 1.12f);
        // Each lock is turned about the middle of the head and then set 17 out from it, one every
        // 360 / 13, or about 27.7, degrees. The shades alternate so that the locks can be told
        // apart.
        head.At({0, 15, -2}).Tilted(0, 360.0f * i / LOCKS).Ball({0, 17, 0}, {7.5f, 10, 8}, lock, 12);
    }
    // Wider than the face but set further back: the mane ends at z = 7 and the fur at 17, so the
    // mane shows as a rim round the face.
    head.Ball({0, 15, -6}, {19, 19, 13}, MANE, SMOOTH);
    head.Ball({0, 15, 3}, {17, 16, 14}, FUR, SMOOTH);
    head.Ball({0, 5.5f, 12}, {7.5f, 5, 5}, CREAM, SMOOTH);
    head.Ball({0, 7.4f, 14.2f}, {5.6f, 4, 3.4f}, Rgb(0x8E1F2C), SMOOTH);
    head.Ball({0, 14.8f, 18.4f}, {3.4f, 2.3f, 2.2f}, INK, 12);
    for (float side : {-1.0f, 1.0f}) {
        head.Ball({side * 4.2f, 11.6f, 15}, {5.4f, 3.8f, 4.4f}, CREAM, SMOOTH);
        head.Ball({side * 6.2f, 20, 14}, {3.8f, 4.6f, 2.6f}, WHITE, SMOOTH);
        // The eye is layered by depth: the white comes forward to 16.6, the pupil to 17 and the
        // glint to 17.4. Moving one back by half a unit would bury it.
        head.Ball({side * 5.7f, 19.6f, 16}, {2, 2.6f, 1}, INK, 12);
        // The 0.7 is not multiplied by `side`, so both eyes catch the light on the same side.
        head.Ball({side * 5.7f + 0.7f, 20.6f, 16.8f}, vec3(0.6f), WHITE, 6);
        head.Beam({side * 3, 25.4f, 14}, {side * 9.5f, 26, 11.4f}, 1.4f, MANE);
        head.Ball({side * 13, 28, 5}, {5, 5, 3}, FUR, 12);
        head.Ball({side * 13, 28, 7}, {2.8f, 2.8f, 1.6f}, CREAM, 12);
    }
}

// Hangs down from the shoulder at the origin, so that turning the part swings the whole arm. The
// glove's middle is at -25, where the mascot's bat begins.
void ModelLionArm(const Pen& arm) {
    arm.Ball({0, -4, 0}, {7, 9, 7}, SHIRT, 14);
    arm.Ball({0, -14, 0}, {5, 12, 5}, FUR, 14);
    arm.Ball({0, -25, 0}, vec3(6.4f), WHITE, 14);
}

}  // namespace

Modeller ModelWicket() {
    constexpr float RADIUS = 0.19f;
    // Sets the outer stumps' centres in by their radius, so that the wicket measures exactly
    // STUMPS_WIDTH from outside to outside.
    constexpr float GAP = world::STUMPS_WIDTH / 2 - RADIUS;
    constexpr float TOP = world::STUMPS_HEIGHT;
    constexpr int SIDES = 10;
    Modeller model;
    for (int i = 0; i < 3; ++i) {
        const Pen stump = AddJoint(model, fmt::format("Stump{}", i + 1), "", {(i - 1) * GAP, 0, 0});
        // One band of the stump as an open tube. The bands need no ends because each starts at the
        // height where the last one stopped; change one limit and its neighbour must follow.
        const auto length = [&](float from, float to, Colour colour) {
            stump.Lathe({{RADIUS, from}, {RADIUS, to}}, SIDES, colour);
        };
        length(0, 2.6f, CREAM);
        length(2.6f, 2.9f, GOLD);
        length(2.9f, 5.3f, SHIRT);
        length(5.3f, 5.6f, GOLD);
        // The profile closes at radius 0 to cap the top. The foot is left open, as it stands on
        // the ground.
        stump.Lathe({{RADIUS, 5.6f}, {RADIUS, TOP - 0.2f}, {RADIUS * 0.8f, TOP - 0.05f}, {0, TOP}}, SIDES,
                    CREAM);
    }
    for (int i = 0; i < 2; ++i) {
        // The bails sit half a gap either side of the middle stump, each bridging two stumps, and
        // just above their tops.
        const Pen bail =
            AddJoint(model, fmt::format("Bail{}", i + 1), "", {(i - 0.5f) * GAP, TOP + 0.03f, 0});
        // A profile is turned about the upright axis, so the tilt of 90 lays the bail along x. It
        // is 1 long, with a thicker barrel between two thin ends.
        bail.Tilted(0, 90).Lathe(
            {{0.05f, -0.5f}, {0.05f, -0.3f}, {0.11f, -0.25f}, {0.11f, 0.25f}, {0.05f, 0.3f}, {0.05f, 0.5f}},
            6, Rgb(0xFF5A3C));
    }
    return model;
}

Modeller ModelBall() {
    Modeller model;
    model.Draw("Leather", "Ball").Ball({}, vec3(world::BALL_RADIUS), WHITE, 16);
    return model;
}

Modeller ModelDugout() {
    constexpr float WIDTH = 92;
    Modeller model;
    const Pen shelter = model.Draw("Shelter", "Paint");
    shelter.Box({0, 0, -12}, {WIDTH, 25, 1}, Shade(SHIRT, 0.6f));
    // The roof reaches z = 5.5 and the side walls stop at 2.5, which leaves an overhang on the
    // open side.
    shelter.Box({0, 25, -4}, {WIDTH + 4, 1.5f, 19}, WHITE);
    shelter.Box({0, 0, -9}, {WIDTH - 4, 5, 5}, GOLD);
    for (float side : {-1.0f, 1.0f}) shelter.Box({side * WIDTH / 2, 0, -5}, {1, 25, 15}, SHIRT);
    return model;
}

Modeller ModelCup() {
    constexpr int HANDLE_STEPS = 10;
    constexpr int SIDES = 24;
    const Colour deepGold = Shade(GOLD, 0.8f);
    Modeller model;
    const Pen cup = model.Draw("Trophy", "Gold");
    // A dark plinth with two gold bands, then the foot, the stem and its knot, the bowl, and a lid with a
    // finial. Heights are from the grip on the stem.
    cup.Lathe({{0, -2.6f}, {1.35f, -2.6f}, {1.35f, -2.45f}}, SIDES, INK);
    // Neighbouring pieces of the cup repeat the point where they meet, here {1.35, -2.45}.
    // Starting a new piece gives a hard edge or a new colour, and both copies of the point must
    // move together or a gap opens.
    cup.Lathe({{1.35f, -2.45f}, {1.2f, -1.5f}}, SIDES, INK);
    // The bands stand about 0.03 proud of the plinth, which would otherwise hide them.
    cup.Lathe({{1.38f, -2.42f}, {1.38f, -2.28f}}, SIDES, GOLD);
    cup.Lathe({{1.26f, -1.72f}, {1.26f, -1.58f}}, SIDES, GOLD);
    cup.Lathe({{1.2f, -1.5f}, {0.95f, -1.5f}, {1.0f, -1.35f}, {0.55f, -1.1f}, {0.3f, -0.7f}, {0.24f, -0.3f}},
              SIDES, deepGold);
    cup.Lathe({{0.24f, -0.3f}, {0.42f, 0}, {0.24f, 0.3f}}, SIDES, GOLD);
    cup.Lathe({{0.24f, 0.3f},
               {0.28f, 0.8f},
               {0.7f, 1.1f},
               {1.2f, 1.6f},
               {1.55f, 2.4f},
               {1.72f, 3.3f},
               {1.78f, 3.9f},
               {1.9f, 4.05f},
               {1.72f, 4.15f},
               {1.45f, 4.2f}},
              SIDES, GOLD);
    cup.Lathe({{1.45f, 4.2f}, {1.25f, 4.55f}, {0.75f, 4.85f}, {0.3f, 5.0f}}, SIDES, deepGold);
    cup.Lathe({{0.3f, 5.0f}, {0.22f, 5.25f}, {0.38f, 5.55f}, {0.3f, 5.8f}, {0, 5.95f}}, SIDES, GOLD);
    // A band of beads round the bowl's widest point.
    constexpr int BEADS = 20;
    // The bowl is about 1.66 in radius at this height, so beads centred at 1.74 are partly sunk in
    // it and look set into the metal.
    for (int bead = 0; bead < BEADS; ++bead)
        cup.Ball(Polar(360.0f * bead / BEADS, {1.74f, 3.0f}), vec3(0.14f), deepGold, 6);
    // The handles sweep out from under the lip and curl back into the bowl's waist.
    for (float side : {-1.0f, 1.0f}) {
        // The turn goes from -10 to 190 degrees. Step 0 is at about (1.39, 3.78), inside the bowl,
        // and step 5 is the widest point, 2.5 out and 2.55 up.
        const auto at = [side](int step) {
            const float turn = glm::radians(200.0f * step / HANDLE_STEPS - 10);
            return vec3(side * (1.55f + 0.95f * std::sin(turn)), 2.55f + 1.25f * std::cos(turn), 0);
        };
        // Ten beams need eleven points, so `at` is also called with HANDLE_STEPS itself.
        for (int step = 0; step < HANDLE_STEPS; ++step) cup.Beam(at(step), at(step + 1), 0.2f, GOLD);
        cup.Ball(at(0), vec3(0.22f), GOLD, 8);
    }
    return model;
}

Modeller ModelAwardStage() {
    constexpr float PODIUM = 3;
    constexpr float WALL_Z = -50;
    constexpr float WALL_WIDTH = 104;
    constexpr float WALL_HEIGHT = 26;
    constexpr float WALL_FOOT = 1.5f;
    // 56 out: the wall ends at 52 and the tower's foot is 2.2 from its middle, so the two stand
    // clear of each other.
    constexpr float TOWER_X = WALL_WIDTH / 2 + 4;
    constexpr float TOWER_HEIGHT = 34;
    constexpr float TRUSS = 0.35f;
    constexpr float HALF = 1.6f;
    const Colour navy = Rgb(0x14275E);
    const Colour night = Rgb(0x0B1638);
    const Colour carpet = Rgb(0xB3172B);
    const Colour steel = Rgb(0x9AA3B5);
    // The wall's picture is the top half of its sheet, the podium's front the strip below.
    constexpr UvRect WALL_PICTURE{{0, 0}, {1, 0.5f}};
    constexpr UvRect PODIUM_FRONT{{0.2f, 0.5f}, {0.8f, 0.6875f}};

    Modeller model;
    // The five pens draw on the same part in different materials, so the stage stays one piece.
    const Pen prop = model.Draw("Stage", "Prop");
    const Pen gold = model.Draw("Stage", "Gold");
    const Pen paint = model.Draw("Stage", "Paint");
    const Pen wall = model.Draw("Stage", "Backdrop");
    const Pen glow = model.Draw("Stage", "Glow");

    // The floor that the winners stand on, a carpet down its middle to the podium.
    paint.Box({0, 0, -22}, {128, 0.12f, 62}, night);
    // The three layers of floor share a foot and differ in height by 0.04, so their tops do not
    // flicker through one another. Each is smaller than the one below, which leaves a border.
    paint.Box({0, 0, -22}, {126, 0.16f, 60}, navy);
    paint.Box({0, 0, -22}, {14, 0.2f, 60}, carpet);

    // The podium: a navy block under a gold rim and a red top.
    prop.Box({0, 0, 0}, {30, PODIUM - 0.35f, 16}, navy);
    // Block, rim and top add up to 2.65 + 0.2 + 0.15 = 3, which keeps the standing surface at
    // PODIUM.
    gold.Box({0, PODIUM - 0.35f, 0}, {30.4f, 0.2f, 16.4f}, GOLD);
    prop.Box({0, PODIUM - 0.15f, 0}, {29.6f, 0.15f, 15.6f}, carpet);
    // A panel faces -z until it is turned, hence the 180. It hangs 0.02 in front of the block's
    // face at z = 8, as two surfaces in one plane would flicker.
    wall.At({0, (PODIUM - 0.35f) / 2, 8.02f}, 180).Panel({30, PODIUM - 0.35f}, WHITE, PODIUM_FRONT);

    // The lit wall, on a dark skirt, framed in gold, facing the cameras.
    paint.Box({0, 0, WALL_Z - 0.6f}, {WALL_WIDTH + 2, WALL_FOOT, 1.6f}, night);
    wall.At({0, WALL_FOOT + WALL_HEIGHT / 2, WALL_Z}, 180)
        .Panel({WALL_WIDTH, WALL_HEIGHT}, WHITE, WALL_PICTURE);
    // The backing's front is at z = -50.7, behind the picture at -50, and it is a little larger
    // all round.
    paint.Box({0, WALL_FOOT - 0.4f, WALL_Z - 1.2f}, {WALL_WIDTH + 2, WALL_HEIGHT + 0.8f, 1}, night);
    const float top = WALL_FOOT + WALL_HEIGHT;
    for (const float y : {WALL_FOOT, top})
        gold.Beam({-WALL_WIDTH / 2, y, WALL_Z + 0.2f}, {WALL_WIDTH / 2, y, WALL_Z + 0.2f}, 0.3f, GOLD);
    for (const float side : {-1.0f, 1.0f}) {
        gold.Beam({side * WALL_WIDTH / 2, WALL_FOOT, WALL_Z + 0.2f},
                  {side * WALL_WIDTH / 2, top, WALL_Z + 0.2f}, 0.3f, GOLD);

        // A tower of truss at each end, square in plan, braced on every face, with a row of lamps.
        const Pen tower = prop.At({side * TOWER_X, 0, WALL_Z});
        // Listed in order round the square, so that each corner and the next make one face; the
        // last face wraps from corner 3 to corner 0.
        const vec3 corners[] = {{-HALF, 0, -HALF}, {HALF, 0, -HALF}, {HALF, 0, HALF}, {-HALF, 0, HALF}};
        tower.Box({0, 0, 0}, {HALF * 2 + 1.2f, 0.6f, HALF * 2 + 1.2f}, night);
        for (const vec3 corner : corners) tower.Beam(corner, corner + vec3(0, TOWER_HEIGHT, 0), TRUSS, steel);
        constexpr int BAYS = 10;
        for (int bay = 0; bay < BAYS; ++bay) {
            const float low = TOWER_HEIGHT * bay / BAYS, high = TOWER_HEIGHT * (bay + 1) / BAYS;
            for (int face = 0; face < 4; ++face) {
                const vec3 from = corners[face], to = corners[(face + 1) % 4];
                // Each face of a bay gets one diagonal and the rail above it. The rail below
                // belongs to the bay underneath: bay 3 runs from 10.2 to 13.6 and rests on the
                // rail of bay 2.
                tower.Beam(from + vec3(0, low, 0), to + vec3(0, high, 0), TRUSS * 0.6f, steel);
                tower.Beam(from + vec3(0, high, 0), to + vec3(0, high, 0), TRUSS * 0.6f, steel);
            }
        }
        // Lamps down the face of the tower, turned in towards the stage.
        for (int lamp = 0; lamp < 4; ++lamp) {
            const vec3 at{side * (TOWER_X - side * (HALF + 0.6f)), TOWER_HEIGHT - 3 - lamp * 7.0f,
                          WALL_Z + 1.4f};
            const Pen head = prop.At(at, -side * 35);
            head.Box({0, -0.9f, 0}, {1.6f, 1.8f, 1.6f}, night);
            // Placed from the stage's origin and not from the turned head, so the light faces
            // straight out along +z.
            glow.At(at + vec3(0, 0, 1.2f), 180).Panel({5.5f, 5.5f}, Rgb(0xFFE9B8));
        }
    }

    // A beam of truss across the top, joining the towers, with spotlights hung from it.
    for (const float z : {-HALF, HALF}) {
        for (const float y : {TOWER_HEIGHT - 0.2f, TOWER_HEIGHT - 3}) {
            prop.Beam({-TOWER_X, y, WALL_Z + z}, {TOWER_X, y, WALL_Z + z}, TRUSS, steel);
        }
    }
    constexpr int SPOTS = 7;
    for (int spot = 0; spot < SPOTS; ++spot) {
        // Counts from the middle one, spot 3 at x = 0, in steps of 104 / 7, so the row runs from
        // about -44.6 to 44.6.
        const float x = (spot - (SPOTS - 1) / 2.0f) * (WALL_WIDTH / SPOTS);
        prop.Box({x, TOWER_HEIGHT - 5.2f, WALL_Z + 1.8f}, {1.4f, 2, 1.4f}, night);
        glow.At({x, TOWER_HEIGHT - 5, WALL_Z + 3}, 180).Panel({4.5f, 4.5f}, Rgb(0xCFE4FF));
    }
    return model;
}

Modeller ModelCoin() {
    constexpr float RADIUS = 0.6f;
    constexpr float HALF = 0.05f;
    constexpr float RAISED = 0.025f;
    constexpr int SIDES = 28;
    const Colour deepGold = Shade(GOLD, 0.78f);
    const Colour silver = Rgb(0xDDE3EE);
    Modeller model;
    const Pen coin = model.Draw("Coin", "Gold");
    // Three turned pieces, so that the faces keep a sharp edge at the milled rim.
    coin.Lathe({{0, -HALF}, {RADIUS, -HALF}}, SIDES, deepGold);
    coin.Lathe({{RADIUS, -HALF}, {RADIUS, HALF}}, SIDES, deepGold);
    // The upper face is raised to 0.075 while the underside stays flat at -0.05. What is drawn on
    // either side has to start from its own height.
    coin.Lathe({{RADIUS, HALF}, {RADIUS * 0.86f, HALF + RAISED}, {0, HALF + RAISED}}, SIDES, GOLD);

    // Heads: a ring of beads round a crowned head.
    const Pen heads = coin.At({0, HALF + RAISED, 0});
    constexpr int BEADS = 18;
    for (int bead = 0; bead < BEADS; ++bead)
        heads.Ball(Polar(360.0f * bead / BEADS, {0.44f, 0}), {0.035f, 0.02f, 0.035f}, deepGold, 6);
    // The head is a ball pressed almost flat, so that it rises from the face as a low relief.
    heads.Ball({0, 0, -0.05f}, {0.2f, 0.035f, 0.22f}, deepGold, 14);
    heads.Box({0, 0, 0.14f}, {0.3f, 0.05f, 0.08f}, deepGold);
    for (int point = -1; point <= 1; ++point)
        heads.Beam({point * 0.12f, 0.03f, 0.17f}, {point * 0.15f, 0.03f, 0.3f}, 0.05f, deepGold);

    // Tails, on the underside: a silver field inside the gold rim, with a gold star.
    const Pen tails = coin.At({0, -HALF, 0}).Tilted(180);
    // Lifted 0.005 off the coin, with the star's beams centred at 0.01, so that the layers do not
    // share a plane. At 0.48 in radius it leaves 0.12 of the gold showing round it.
    tails.Lathe({{RADIUS * 0.8f, 0.005f}, {0, 0.005f}}, SIDES, silver);
    constexpr int POINTS = 5;
    for (int point = 0; point < POINTS; ++point) {
        const float angle = 360.0f * point / POINTS;
        tails.Beam({0, 0.01f, 0}, Polar(angle, {0.3f, 0.01f}), 0.09f, GOLD);
    }
    return model;
}

Modeller ModelMicrophone() {
    const Colour graphite = Rgb(0x2B2F38);
    Modeller model;
    const Pen mic = model.Draw("Microphone", "Prop");
    mic.Lathe({{0, -1.1f}, {0.16f, -1.1f}, {0.2f, 0.4f}, {0.24f, 0.9f}, {0, 0.9f}}, 12, INK);
    mic.Ball({0, 1.25f, 0}, vec3(0.42f), graphite, 14);
    mic.Lathe({{0.27f, 0.95f}, {0.3f, 1.05f}, {0.27f, 1.15f}}, 14, Rgb(0xB8BEC9));
    // The broadcaster's flag: a block round the neck.
    mic.Box({0, 0.2f, 0}, {0.62f, 0.5f, 0.62f}, SHIRT);
    // The block's sides are 0.31 from its middle and the panels 0.32, just clear of them. The turn
    // comes before the step outwards, so the second panel lands on the opposite side.
    for (float turn : {0.0f, 180.0f})
        mic.At({0, 0.45f, 0}, turn).At({0, 0, -0.32f}).Panel({0.4f, 0.16f}, GOLD);
    return model;
}

Modeller ModelMascot() {
    constexpr float HIPS = 28;
    Modeller model;
    // The head, arms and tail hang from this joint and follow it. The legs have no parent, so the
    // body can lean or bounce while the feet stay put.
    const Pen body = AddJoint(model, "Body", "", {0, HIPS, 0});
    body.Ball({0, 3, 0}, {15.5f, 10, 12.5f}, WHITE, 18);
    body.Ball({0, 17, 0}, {17, 19, 14}, SHIRT, 20);
    body.Ball({0, 19, 11.6f}, {7, 7, 3}, GOLD, 16);
    body.Ball({0, 19, 13}, {4.4f, 4.4f, 2.4f}, Rgb(0xD32F2F), 16);
    ModelLionHead(AddJoint(model, "Head", "Body", {0, 33, 1}));
    ModelLionArm(AddJoint(model, "LeftArm", "Body", {-17, 27, 0}));
    // The pen is kept because the bat is drawn on the arm's own part and so swings with it.
    const Pen batArm = AddJoint(model, "RightArm", "Body", {17, 27, 0});
    ModelLionArm(batArm);
    batArm.Beam({0, -25, 0}, {0, -38, 0}, 2.2f, Rgb(0xD32F2F));
    batArm.Box({0, -68, 0}, {9, 31, 3.4f}, Rgb(0xF2DBA4));
    // Thicker than the blade, 3.8 against 3.4, so it shows on the front and the back.
    batArm.Box({0, -52, 0}, {6, 11, 3.8f}, SHIRT);

    const Pen tail = AddJoint(model, "Tail", "Body", {0, 2, -11});
    tail.Beam({}, {0, 10, -18}, 2.4f, FUR);
    tail.Ball({0, 12, -20}, vec3(4.6f), MANE);
    for (const auto& [name, x] : {std::pair{"LeftLeg", -8.0f}, {"RightLeg", 8.0f}}) {
        const Pen leg = AddJoint(model, name, "", {x, HIPS, 0});
        leg.Ball({0, -11, 0}, {7, 15, 7}, WHITE, 14);
        // The sole is 24 + 4.4 = 28.4 below the hip, which brings it down to the ground from HIPS.
        leg.Ball({0, -24, 3.5f}, {7, 4.4f, 10.5f}, FUR, 14);
    }
    return model;
}

}  // namespace bake
