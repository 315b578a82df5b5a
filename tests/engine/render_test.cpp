/*
 * Draws small scenes, mostly on a picture of 80 by 40 pixels, and judges them by single pixels, by
 * whole pictures compared byte for byte, or by the draw calls, triangles and scissor boxes of a
 * recorded frame. One fixture gives the camera, plain squares, a shadow scene and a model file; a
 * second builds on it with a world that holds still and one moving square, to compare frames built
 * on a kept world with frames drawn whole. The recorder, the switch for keeping the world and its
 * memory budget are static, so tests that set them must restore them.
 */
#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>

#include "base/random.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_record.h"
#include "engine/render/ground_cover.h"
#include "engine/render/kept_world.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/occlusion_map.h"
#include "engine/render/painter_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/simplify.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 SCREEN{80, 40};

/// In the x-y plane, facing -z, made of `cells` by `cells` squares that all follow bone 0.
MeshPtr Square(float size, int cells = 1) {
    const auto mesh = std::make_shared<Mesh>();
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            // Runs from -size / 2 to size / 2 on both axes, so the square is centred on its node
            // and mirrors or turns in place.
            const Vec2 place = (Vec2(x, y) / static_cast<float>(cells) - 0.5f) * size;
            mesh->vertices.push_back({.position = {place, 0}, .normal = -AXIS_FORWARD, .weights = {255}});
            // Vertices lie row by row, cells + 1 to a row, so `high` is the one straight above
            // `low`. With one cell the triangles are 0, 2, 3 and 0, 3, 1; tests that repeat the
            // triangle 0, 2, 3 rely on this order.
            const uint32_t low = y * (cells + 1) + x, high = low + cells + 1;
            // The last row and column only close the cells before them and start none of their
            // own.
            if (x < cells && y < cells)
                mesh->indices.insert(mesh->indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return mesh;
}

class RenderTest : public support::EngineTest {
protected:
    // The members are built before this body runs, so the camera is already there. The screen size
    // is set anew for each test, whatever the one before left.
    RenderTest() {
        Application::screenSize = SCREEN;
        camera->clear = Camera::Clear::Color;
    }
    // Removing a file that does not exist is no error, so tests that write no model need nothing
    // special here.
    ~RenderTest() override { std::filesystem::remove(ModelFile()); }

    // Unlit, so that the tint reaches the pixel as it is and tests can compare colours for
    // equality.
    static Ref<MeshRenderer> AddSquare(Vec3 position, Color color, float size = 4) {
        return Node::Create("square", position)
            ->Add<MeshRenderer>(Square(size), Material{.tint = color, .shading = Shading::Unlit});
    }

    /// A camera over the world's that draws only layer 20, as the figures over a page are drawn; the world's
    /// camera keeps to layer 0.
    Ref<Camera> AddFigureCamera(int depth) const {
        camera->layerMask = 1;
        // Both cameras sit on one node and so share one view: what `camera->WorldToScreen` says of
        // a point holds for the figures too. Masks are bits, so 1 is layer 0 and 1 << 20 is layer
        // 20.
        const Ref<Camera> overlay = camera->node->Add<Camera>();
        overlay->clear = Camera::Clear::DepthOnly;
        overlay->layerMask = 1 << 20;
        overlay->depth = depth;
        return overlay;
    }

    Color ColorAt(Vec3 point) const {
        // The point is projected and rounded down to its pixel, and just that pixel is captured.
        // The point must therefore lie on the screen and be the nearest thing there; otherwise the
        // colour is that of whatever covers it.
        const Vec2 pixel = glm::floor(Vec2(camera->WorldToScreen(point)));
        const std::vector<uint8_t> bytes = Renderer::Capture({pixel, pixel + 1.0f}).pixels;
        return Color::FromBytes(bytes.at(0), bytes.at(1), bytes.at(2));
    }

    /// The draw calls of one frame, beside those that a plain renderer would have made.
    static DrawRecord RecordFrame(FrameStats* stats = nullptr) {
        DrawRecord record;
        // Points at a local, so it has to be cleared before returning, or the next frame would
        // write into a record that is gone.
        Renderer::recording = &record;
        // One pixel is enough to ask for: the counts that tests take from the record are those of
        // the entire frame, not of that corner.
        Renderer::Capture({Vec2(0), Vec2(1)}, stats);
        Renderer::recording = nullptr;
        return record;
    }

    /// Looks down on a white ground under a sun low in the west, and gives a flat square over it, at `at`,
    /// that casts its shadow there.
    Ref<MeshRenderer> AddShadowOverTheGround(Vec3 at, Color color = colors::WHITE, float size = 4) const {
        camera->node->SetPose({0, 30, 0}, {90, 0, 0});
        // The sun shines down at 45 degrees towards +x, so a shadow lands as far to the right as
        // its caster is high: a square at {0, 10, 0} darkens the ground round x = 10, from 8 to
        // 12. The sun and the ground are made by the first call and shared by later ones.
        if (!FindOfType<Light>()) Node::Create("sun")->Add<Light>()->node->SetRotation(Euler(45, 90, 0));
        if (!ground) ground = AddFlat({0, 0, 0}, colors::WHITE, 100);
        const Ref<MeshRenderer> caster = AddFlat(at, color, size);
        caster->castsShadow = true;
        return caster;
    }

    /// Lying flat, facing up.
    static Ref<MeshRenderer> AddFlat(Vec3 position, Color color, float size) {
        // Turned a quarter about x, the front that faced -z faces up, towards a camera that looks
        // down.
        const Ref<MeshRenderer> square = AddSquare(position, color, size);
        square->node->SetRotation(Euler(90, 0, 0));
        return square;
    }

    /// A name of this test's own, since models are shared by path and tests run side by side.
    static std::string ModelPath() {
        return fmt::format("test_{}", testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    static Path ModelFile() { return AssetsFolder() / (ModelPath() + ".model"); }

    /// A body with one bone, 5 along it, and a red square of skin that hangs from the bone.
    static void WriteSkinnedModel() {
        // The mesh belongs to node 0, and its list {1} ties the mesh's bone 0 to the second node.
        // At rest the bone is at x = 5 and the skin at x = 0, so a bone moved to 15 carries the
        // skin by 10, to x = 10.
        const Model model{
            {{"body"}, {"bone", 0, {5, 0, 0}}},
            {{0, Square(4), {.name = "skin", .tint = colors::RED, .shading = Shading::Unlit}, "", {1}}}};
        ASSERT_TRUE(WriteFile(ModelFile(), model.Serialize()));
    }

    Ref<Camera> camera = Node::Create("camera", {0, 0, -20})->Add<Camera>();
    // Mutable because the const helper above creates it on its first call.
    mutable Ref<MeshRenderer> ground;
};

TEST_F(RenderTest, ScreenAndWorldAgreeForBothKindsOfCamera) {
    camera->node->SetPose({3, 9, -30}, {12, 20, 5});
    const Vec3 point{16, 4, 2};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(point);
        const Ray ray = camera->ScreenToRay(Vec2(screen));
        // The cross product vanishes just when the point lies on the ray's line, so the way to the
        // screen and back is checked without knowing the depth.
        EXPECT_LT(glm::length(glm::cross(ray.direction, point - ray.origin)), 0.01f);
        EXPECT_GT(screen.x, SCREEN.x / 2) << "it lies to the camera's right";
    }
}

TEST_F(RenderTest, OnAnUprightScreenAViewSeesAsMuchAcrossAsOnTheNarrowestLayoutsAndMoreDown) {
    const Vec3 point{6, 3, 20};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        camera->node->SetPose({0, 0, 0}, {0, 0, 0});
        // Sets the screen before projecting and leaves it set: the window check further down works
        // on the upright screen of the last call. Both axes are measured in half widths, so equal
        // results mean the same scale across and down, and what an upright screen has to spare
        // goes into height.
        const auto seen = [&](Vec2 screen) {
            Application::screenSize = screen;
            const Vec3 pixel = camera->WorldToScreen(point);
            const Ray ray = camera->ScreenToRay(Vec2(pixel));
            EXPECT_LT(glm::length(glm::cross(ray.direction, point - ray.origin)), 0.01f) << screen.y;
            // From the middle, in halves of the screen's width.
            return (Vec2(pixel) - screen / 2.f) / (screen.x / 2);
        };
        const Vec2 narrowest = seen({1440, 1080});
        const Vec2 upright = seen({720, 1280});
        EXPECT_NEAR(upright.x, narrowest.x, 1e-4f) << "orthographic " << orthographic;
        EXPECT_NEAR(upright.y, narrowest.y, 1e-4f) << "orthographic " << orthographic;
        // A view in a window of the screen keeps its own field of view.
        camera->viewport = {{0.25f, 0.25f}, {0.75f, 0.5f}};
        const Vec3 inWindow = camera->WorldToScreen(point);
        const Rect window = camera->PixelRect();
        // The height that the view spans at the point's depth: twice the orthographic size, or 2 *
        // z * tan(fov / 2) in perspective. The point's share of that height must be its share of
        // the window's.
        const float height = orthographic ? 2 * camera->orthographicSize
                                          : 2 * point.z * std::tan(glm::radians(camera->fieldOfView) / 2);
        EXPECT_NEAR((inWindow.y - window.Center().y) / window.Size().y, point.y / height, 1e-4f);
        // The next turn of the loop projects onto the full screen again, so the window must not
        // stay.
        camera->viewport = {{0, 0}, {1, 1}};
    }
    Application::screenSize = SCREEN;
}

TEST_F(RenderTest, AMirroredMeshKeepsItsFrontAndATurnedOneShowsNothing) {
    AddSquare({-12, 5, 0}, colors::RED);
    // A negative scale reverses the winding on the screen, so culling has to be reversed with it
    // or this square would vanish. The turned one beside it really shows its back and leaves the
    // clear colour.
    AddSquare({0, -5, 0}, colors::GREEN)->node->SetLocalScale({-1, 1, 1});
    AddSquare({12, 5, 0}, colors::BLUE)->node->SetRotation(Euler(0, 180, 0));

    EXPECT_EQ(ColorAt({-12, 5, 0}), colors::RED);
    EXPECT_EQ(ColorAt({0, -5, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({12, 5, 0}), colors::BLACK);
}

TEST_F(RenderTest, ADeeperCameraLaysOnlyItsOwnLayersOverThePicture) {
    AddSquare({0, 0, 0}, colors::RED, 20);
    // It lies behind the red square, and shows only because the second camera clears the depths
    // before it draws. At the red square's distance it covers 4 * 20 / 30, about 2.7 across, so x
    // = 7 stays red.
    AddSquare({0, 0, 10}, colors::GREEN)->node->layer = 20;
    const Ref<Camera> overlay = AddFigureCamera(1);

    EXPECT_EQ(ColorAt({0, 0, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({7, 0, 0}), colors::RED);
}

TEST_F(RenderTest, ADeeperCameraLaysOverThePictureAllThatItDrawsAndNothingThatItDrewBefore) {
    AddSquare({0, 0, 0}, colors::RED, 40);
    const Ref<MeshRenderer> figure = AddSquare({-6, 0, 0}, colors::GREEN);
    figure->node->layer = 20;
    const Ref<Camera> overlay = AddFigureCamera(1);
    // Its corners, just inside.
    for (const Vec3 corner : {Vec3(-7.4f, -1.4f, 0), Vec3(-4.6f, 1.4f, 0)})
        EXPECT_EQ(ColorAt(corner), colors::GREEN);

    figure->node->SetPosition({6, 0, 0});
    EXPECT_EQ(ColorAt({-6, 0, 0}), colors::RED) << "where it stood";
    EXPECT_EQ(ColorAt({7.4f, 1.4f, 0}), colors::GREEN);

    // Half off the picture's edge.
    const float edge = SCREEN.x / 2 / (camera->WorldToScreen({1, 0, 0}).x - SCREEN.x / 2);
    // `edge` is the x at which a point falls on the picture's right side: half the width in pixels
    // divided by the pixels that one unit takes. Half of the square is then cut off, and the other
    // half must still be laid over the picture.
    figure->node->SetPosition({edge, 0, 0});
    EXPECT_EQ(ColorAt({edge - 1.4f, -1.4f, 0}), colors::GREEN);

    // A skinned figure, its bone moved away from where the skin lay at rest.
    figure->node->SetActive(false);
    WriteSkinnedModel();
    const Ref<Node> skinned = Instantiate(ModelPath());
    skinned->SetLayerRecursively(20);
    FindMaterials(*skinned, "skin").at(0)->tint = colors::GREEN;
    // Moves the skin to x = 10. A region taken from the mesh at rest would lie round x = 0 and
    // miss it.
    skinned->Find("bone")->SetLocalPosition({15, 0, 0});
    EXPECT_EQ(ColorAt({10, 0, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED);
    skinned->Destroy();
    figure->node->SetActive(true);

    // A floor from behind the eye to far ahead.
    figure->node->SetPose({0, -2, 0}, {90, 0, 0});
    // Now 200 on a side, from z = -100 to 100, with the eye at -20. Corners behind the eye have no
    // place on the screen, so no box can be drawn round their projections.
    figure->node->SetLocalScale(Vec3(50));
    EXPECT_EQ(ColorAt({0, -2, 30}), colors::GREEN);
    EXPECT_EQ(ColorAt({0, 6, 0}), colors::RED);
}

TEST_F(RenderTest, WhatLiesWhollyUnderAPanelIsNotDrawnAtAll) {
    AddSquare({0, 0, 0}, colors::RED, 2);
    AddSquare({12, 6, 0}, colors::GREEN, 2);
    // Flat calls are those of the layout, left out so that only the camera's squares are counted.
    const auto calls = [](bool isPlain) {
        const DrawRecord record = RecordFrame();
        return std::ranges::count_if(isPlain ? record.naive : record.drawn,
                                     [](const DrawRecord::Call& call) { return !call.isFlat; });
    };
    ASSERT_EQ(calls(false), 2);
    const Ref<Node> panel =
        BuildLayout(R"(<Layout order="5"><Box size="1000 600" fill="#0000FF"/></Layout>)");
    EXPECT_EQ(calls(false), 1) << "the red square lies under the panel";
    // The plain list comes from the same frame: it tells what culling saved, and so must not
    // shrink with it.
    EXPECT_EQ(calls(true), 2) << "a plain renderer draws both";
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLUE);
    EXPECT_EQ(ColorAt({12, 6, 0}), colors::GREEN);
}

TEST_F(RenderTest, WhatRunsFarUnderAPanelIsDrawnAroundItAndWhatBarelyReachesItIsDrawnWhole) {
    AddSquare({0, 0, 0}, colors::RED, 60);
    const Ref<MeshRenderer> corner = AddSquare({0, 0, -1}, colors::GREEN, 2);
    const auto pixel = [](glm::ivec2 at) {
        const std::vector<uint8_t> bytes = Renderer::Capture({Vec2(at), Vec2(at + 1)}).pixels;
        return Color::FromBytes(bytes.at(0), bytes.at(1), bytes.at(2));
    };
    const auto callsOf = [](const DrawRecord& record, bool isPlain) {
        // Calls are grouped by their index list, which tells the two squares apart and gathers the
        // pieces of one that is drawn in several boxes.
        std::map<int, std::vector<DrawRecord::Call>> byMesh;
        for (const DrawRecord::Call& call : isPlain ? record.naive : record.drawn) {
            if (!call.isFlat) byMesh[call.indices].push_back(call);
        }
        return byMesh;
    };

    // A third of the screen's width and half its height, in its middle.
    const Ref<Node> panel = BuildLayout(R"(<Layout order="5"><Box size="800 600" fill="#0000FF"/></Layout>)");
    // From the middle of the picture outwards, the loops below find the last blue pixel on each
    // side. The panel's bounds are thus measured from the frame and not worked out from layout
    // units.
    const glm::ivec2 middle = glm::ivec2(SCREEN) / 2;
    glm::ivec2 low = middle, high = middle;
    while (pixel({low.x - 1, middle.y}) == colors::BLUE) --low.x;
    while (pixel({high.x + 1, middle.y}) == colors::BLUE) ++high.x;
    while (pixel({middle.x, low.y - 1}) == colors::BLUE) --low.y;
    while (pixel({middle.x, high.y + 1}) == colors::BLUE) ++high.y;
    // The probes further down step two pixels out from the panel and need red on every side.
    ASSERT_TRUE(low.x > 4 && high.x < SCREEN.x - 5 && low.y > 4 && high.y < SCREEN.y - 5);
    // The green square over the panel's corner, a pixel or two of it under the panel.
    const Vec3 origin = camera->WorldToScreen({0, 0, -1});
    const Vec2 perUnit = Vec2(camera->WorldToScreen({1, 1, -1})) - Vec2(origin);
    // The last blue column ends at high.x + 1 and the first blue row begins at low.y, so the
    // square's centre comes to lie half a pixel outside the corner on both axes.
    const Vec2 target = (Vec2(high.x + 1.5f, low.y - 0.5f) - Vec2(origin)) / perUnit;
    corner->node->SetPosition({target, -1});

    const DrawRecord record = RecordFrame();
    const auto plain = callsOf(record, true), drawn = callsOf(record, false);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(plain, [](const auto& mesh) { return mesh.second.size() == 1; }))
        << "a plain renderer draws each once";
    ASSERT_EQ(drawn.size(), 2u);
    // The map is ordered by index list, which does not say which mesh is which. The floor is known
    // by having been cut into more than one call.
    const auto& [floor, square] = drawn.begin()->second.size() > 1
                                      ? std::pair(drawn.begin()->second, drawn.rbegin()->second)
                                      : std::pair(drawn.rbegin()->second, drawn.begin()->second);
    EXPECT_GE(floor.size(), 4u) << "the floor in a box above, below and to each side of the panel";
    EXPECT_EQ(square.size(), 1u) << "the square that the panel barely covers, whole";
    // GL counts rows from the bottom.
    const glm::ivec2 under(middle.x, static_cast<int>(SCREEN.y) - 1 - middle.y);
    for (const DrawRecord::Call& call : floor) {
        // A scissor box is x, y, width and height. If no box holds the pixel under the panel's
        // middle, the floor was drawn round the panel and not beneath it.
        const int* box = call.state.scissor;
        EXPECT_TRUE(call.state.scissorTest);
        EXPECT_FALSE(under.x >= box[0] && under.x < box[0] + box[2] && under.y >= box[1] &&
                     under.y < box[1] + box[3])
            << "nothing of it is drawn under the panel";
    }

    EXPECT_EQ(pixel(middle), colors::BLUE);
    // Beside its edges, which are smoothed.
    for (const glm::ivec2 at : {glm::ivec2{low.x - 2, middle.y},
                                {high.x + 2, middle.y},
                                {middle.x, low.y - 2},
                                {middle.x, high.y + 2},
                                {2, 2},
                                {77, 37}})
        EXPECT_EQ(pixel(at), colors::RED) << at.x << ", " << at.y;
    EXPECT_EQ(pixel({high.x + 2, low.y - 1}), colors::GREEN);

    // A clear layer of the ground is drawn whole: where two boxes meet, a sample of the seam may fall in
    // both, and would be blended twice.
    const Ref<MeshRenderer> glass = AddSquare({0, 0, -0.5f}, colors::GREEN.WithAlpha(0.5f), 60);
    // Blending is what sets this floor apart from the red one, which is as large and is cut up: a
    // pixel covered twice shows in a blend, but not in a solid colour.
    glass->material.blend = Blend::Alpha;
    glass->material.groundLayer = 1;
    const auto calls = callsOf(RecordFrame(), false);
    const auto clear = std::ranges::find_if(
        calls, [&](const auto& mesh) { return mesh.second.size() == 1 && mesh.second.front().state.blend; });
    ASSERT_NE(clear, calls.end()) << "the clear floor in one call";
    // A scissor as wide as the screen is allowed, since it cuts nothing off at the sides; a
    // narrower one would mean a piece of the floor.
    EXPECT_FALSE(clear->second.front().state.scissorTest &&
                 clear->second.front().state.scissor[2] < SCREEN.x);
}

TEST_F(RenderTest, FiguresFarApartAreLaidOverThePictureEachInABoxOfItsOwnAndEachPixelOnce) {
    AddSquare({0, 0, 0}, colors::RED, 40);
    const Ref<Camera> overlay = AddFigureCamera(1);
    // Two clear squares whose boxes overlap, and one far from both.
    std::vector<Ref<MeshRenderer>> panes;
    // The panes span x from -11 to -7 and from -8 to -4, so x = -10 lies in one and x = -7.5 in
    // both. Their depths are -0.1 and -0.4, which gives them a clear order for blending.
    for (const float x : {-9.0f, -6.0f}) {
        panes.push_back(AddSquare({x, 0, -1 - x / 10}, colors::GREEN.WithAlpha(0.5f)));
        panes.back()->material.blend = Blend::Alpha;
    }
    // As the camera below draws them itself.
    const Color once = ColorAt({-10, 0, 0}), twice = ColorAt({-7.5f, 0, 0});
    // Without a visible difference between one pane and two, the comparisons further down would
    // prove nothing.
    ASSERT_NE(once, twice);
    for (const Ref<MeshRenderer>& pane : panes) pane->node->layer = 20;
    const Ref<MeshRenderer> apart = AddSquare({9, 0, 0}, colors::BLUE);
    apart->node->layer = 20;

    // The panes reach the picture by another route than when the lower camera drew them, so
    // rounding may differ a little: 0.02 is about five steps of 255.
    const auto near = [](Color a, Color b) {
        return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) < 0.02f;
    };
    EXPECT_TRUE(near(ColorAt({-10, 0, 0}), once));
    EXPECT_TRUE(near(ColorAt({-7.5f, 0, 0}), twice)) << "laid over the picture once";
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED);
    EXPECT_EQ(ColorAt({9, 0, 0}), colors::BLUE);

    FrameStats both, one;
    Renderer::Capture({Vec2(0), Vec2(1)}, &both);
    apart->node->SetActive(false);
    Renderer::Capture({Vec2(0), Vec2(1)}, &one);
    // If both regions shared one box, taking the lone square away would save only its own call.
    EXPECT_EQ(both.drawCalls - one.drawCalls, 2) << "its own call and its own box";
}

TEST_F(RenderTest, AFigureOverAPageIsDrawnOnlyWithinItsSkinAsItStandsAndAboveThePanelInFrontOfIt) {
    AddSquare({0, 0, 0}, colors::RED, 40);
    const Ref<Camera> overlay = AddFigureCamera(1);
    WriteSkinnedModel();
    const Ref<Node> skinned = Instantiate(ModelPath());
    skinned->SetLayerRecursively(20);
    FindMaterials(*skinned, "skin").at(0)->tint = colors::GREEN;
    // The skin hangs 5 behind its bone: where it stands is far from all that the bone could reach.
    skinned->Find("bone")->SetLocalPosition({15, 0, 0});
    // The corners of the skin as it stands, 10 to the right of its rest: x from 8 to 12 and y from
    // -2 to 2.
    const Vec3 low = camera->WorldToScreen({8, -2, 0}), high = camera->WorldToScreen({12, 2, 0});
    const auto figureScissor = [] {
        const DrawRecord record = RecordFrame();
        // The figure's camera is the deeper one and draws after the world's, so the last call that
        // is not flat is the figure's.
        const auto last = std::ranges::find_if(record.drawn.rbegin(), record.drawn.rend(),
                                               [](const DrawRecord::Call& call) { return !call.isFlat; });
        EXPECT_NE(last, record.drawn.rend());
        EXPECT_TRUE(last->state.scissorTest);
        return std::array{last->state.scissor[0], last->state.scissor[1], last->state.scissor[2],
                          last->state.scissor[3]};
    };
    const std::array<int, 4> alone = figureScissor();
    EXPECT_LE(alone[0], low.x);
    EXPECT_GE(alone[0] + alone[2], high.x);
    EXPECT_LE(alone[2], high.x - low.x + 4) << "no wider than the skin, and a pixel all round";
    EXPECT_EQ(ColorAt({10, 1.5f, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({10, -1.5f, 0}), colors::GREEN);

    // A solid panel over the lower half of the screen, as a page's lineup stands in front of its figures.
    const Ref<Node> panel = BuildLayout(R"(<Layout order="5">
        <Box at="bottom" size="2400 600" fill="#0000FF"/></Layout>)");
    const std::array<int, 4> above = figureScissor();
    EXPECT_GE(above[1], SCREEN.y / 2 - 1) << "nothing under the panel";
    // Only the bottom of the box has moved: y plus height, its upper edge, is where it was without
    // the panel.
    EXPECT_EQ(above[1] + above[3], alone[1] + alone[3]);
    EXPECT_EQ(ColorAt({10, 1.5f, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({10, -1.5f, 0}), colors::BLUE);
    panel->Destroy();
    skinned->Destroy();
}

TEST_F(RenderTest, ACameraIsDrawnOnlyWhereTheSolidShapesOverItLeaveItOpen) {
    AddSquare({0, 0, 0}, colors::RED, 40);
    const auto cameraCalls = [](bool isPlain = false) {
        const DrawRecord record = RecordFrame();
        std::vector<DrawRecord::Call> calls;
        std::ranges::copy_if(isPlain ? record.naive : record.drawn, std::back_inserter(calls),
                             [](const auto& call) { return !call.isFlat; });
        return calls;
    };
    ASSERT_FALSE(cameraCalls().empty());

    // Two leaning halves that meet in the middle, as the match's curtain does: neither covers the screen.
    const Ref<Node> curtain = BuildLayout(R"(<Layout order="5">
        <Box x="-500" size="1500 1200" skew="12" fill="#0000FF"/>
        <Box x="500" size="1500 1200" skew="12" fill="#0000FF"/></Layout>)");
    // Each half is 1500 wide, centred on -500 and 500, so they overlap in the middle. The camera
    // may be skipped only if the shapes are taken together, since each alone leaves part of the
    // screen open.
    EXPECT_TRUE(cameraCalls().empty());
    EXPECT_FALSE(cameraCalls(true).empty()) << "a plain renderer would still draw it";
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLUE);
    curtain->Destroy();

    const Ref<Node> tint =
        BuildLayout(R"(<Layout order="5"><Box size="2400 1200" fill="blue/50"/></Layout>)");
    // A shape that lets light through hides nothing, however much of the screen it covers, so the
    // world under it must still be drawn.
    EXPECT_FALSE(cameraCalls().empty()) << "seen through";
    EXPECT_NE(ColorAt({0, 0, 0}), colors::BLUE);
    tint->Destroy();

    const Ref<Node> half = BuildLayout(R"(<Layout order="5">
        <Box at="left" x="-100" size="1200 1200" fill="#0000FF"/></Layout>)");
    const std::vector<DrawRecord::Call> calls = cameraCalls();
    ASSERT_FALSE(calls.empty());
    for (const DrawRecord::Call& call : calls) {
        EXPECT_TRUE(call.state.scissorTest);
        EXPECT_GE(call.state.scissor[0], SCREEN.x / 2 - 1) << "the left half is hidden";
    }
    EXPECT_EQ(ColorAt({-8, 0, 0}), colors::BLUE);
    EXPECT_EQ(ColorAt({8, 0, 0}), colors::RED);
    half->Destroy();
    // What was cut away for a panel must come back as soon as the panel goes; the open region
    // belongs to one frame.
    EXPECT_EQ(ColorAt({-8, 0, 0}), colors::RED) << "drawn whole again";

    // A panel in the middle: the camera is drawn all round it.
    const Ref<Node> panel =
        BuildLayout(R"(<Layout order="5"><Box size="1000 600" fill="#0000FF"/></Layout>)");
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLUE);
    for (const Vec3 around : {Vec3(-12, 0, 0), Vec3(12, 0, 0), Vec3(0, 9, 0), Vec3(0, -9, 0)})
        EXPECT_EQ(ColorAt(around), colors::RED);
    panel->Destroy();
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED);
}

TEST_F(RenderTest, AFigureOverAPageThatTintsTheWorldStandsUntintedOverTheTintedWorld) {
    AddSquare({0, 0, 0}, colors::WHITE, 40);
    const Ref<MeshRenderer> figure = AddSquare({-6, 0, 0}, colors::GREEN);
    figure->node->layer = 20;
    // Depth 10 falls between the two pages below, of order 5 and 20. So the tint comes over the
    // world, the figure over the tint, and the second page over all of them.
    const Ref<Camera> overlay = AddFigureCamera(10);
    BuildLayout(R"(<Layout order="5"><Box size="2400 1200" fill="black/50"/></Layout>)");
    BuildLayout(R"(<Layout order="20"><Box x="-1000" size="200" fill="#0000FF"/></Layout>)");

    const Color world = ColorAt({6, 0, 0});
    // Half of black over white leaves 0.5; the figure, drawn after the tint, keeps its full green.
    EXPECT_NEAR(world.r, 0.5f, 0.01f);
    EXPECT_EQ(world.r, world.b);
    EXPECT_EQ(ColorAt({-6, 0, 0}), colors::GREEN);
    const std::vector<uint8_t> page = Renderer::Capture({{2, 19}, {3, 20}}).pixels;
    EXPECT_EQ(Color::FromBytes(page.at(0), page.at(1), page.at(2)), colors::BLUE) << "the page over both";
}

TEST_F(RenderTest, ADepthOfFieldSoftensOnlyWhatLiesAwayFromItsFocus) {
    // The left half of the screen, 20 in front of the camera, against an empty sky as far as it reaches.
    AddSquare({-20, 0, 0}, colors::RED, 40);
    // The square's right side lies at x = 0, the middle of the picture, so column 38 is just
    // inside it, 41 just outside and 10 far from the edge.
    const auto pixel = [](int x) {
        const std::vector<uint8_t> bytes = Renderer::Capture({{x, 20}, {x + 1, 21}}).pixels;
        return Color::FromBytes(bytes.at(0), bytes.at(1), bytes.at(2));
    };
    const Color red = pixel(38), black = pixel(41), inside = pixel(10);
    ASSERT_EQ(red, colors::RED);
    ASSERT_EQ(black, colors::BLACK);

    // The focus is the square's own distance. The sky is out of focus and takes red from across
    // the edge, while the sharp square must take no black from the sky.
    camera->depthOfField = {.enabled = true, .focus = 20, .range = 10, .maxRadius = 4};
    EXPECT_EQ(pixel(38), colors::RED) << "the square is in focus";
    EXPECT_GT(pixel(41).r, 0.2f) << "the sky beside it is blurred over its edge";

    // The focus is now at the far plane, where the sky is, so the two sides change places. Column
    // 10 is as before because a blur over one colour gives that colour.
    camera->depthOfField.focus = camera->farClip;
    EXPECT_LT(pixel(38).r, 0.8f) << "now the square's edge runs into the sky";
    EXPECT_EQ(pixel(41), colors::BLACK);
    EXPECT_EQ(pixel(10), inside) << "away from the edge nothing changes";
}

TEST_F(RenderTest, ABlurredWorldBesideASolidPanelIsTheSameWhateverFramesCameBefore) {
    // The square's edge runs into the sky under the panel. What lies under it is not laid on the frame,
    // and the blur beside it reads only what this frame drew, not what was left there by one without it.
    const Ref<MeshRenderer> square = AddSquare({-20, 0, 0}, colors::GREEN, 40);
    camera->depthOfField = {.enabled = true, .focus = camera->farClip, .range = 10, .maxRadius = 4};
    const Rect screen{Vec2(0), SCREEN};
    const auto withPanel = [&] {
        const Ref<Node> panel =
            BuildLayout(R"(<Layout order="5"><Box size="540 540" fill="#0000FF"/></Layout>)");
        std::vector<uint8_t> pixels = Renderer::Capture(screen).pixels;
        panel->Destroy();
        return pixels;
    };
    // This frame has no panel and leaves green where the panel will stand. The square then turns
    // red, so any green that the blur picked up from below the panel would show beside it. The
    // second round leaves red there instead, and both pictures must agree.
    Renderer::Capture(screen);
    square->material.tint = colors::RED;
    const std::vector<uint8_t> afterGreen = withPanel();
    Renderer::Capture(screen);
    const std::vector<uint8_t> afterRed = withPanel();

    ASSERT_EQ(afterGreen.size(), afterRed.size());
    int underThePanel = 0;
    for (size_t at = 0; at < afterRed.size(); at += 4) {
        const Color color = Color::FromBytes(afterRed[at], afterRed[at + 1], afterRed[at + 2]);
        underThePanel += color == colors::BLUE ? 1 : 0;
        ASSERT_EQ(color, Color::FromBytes(afterGreen[at], afterGreen[at + 1], afterGreen[at + 2]))
            << "at " << at / 4 % static_cast<int>(SCREEN.x) << ", " << at / 4 / static_cast<int>(SCREEN.x);
    }
    // Makes sure that the panel was really there. 540 canvas units come to 20 pixels on this
    // screen, so at least 400 pixels must be blue.
    EXPECT_GE(underThePanel, 20 * 20);
}

TEST_F(RenderTest, OverlappingShadowsDarkenTheGroundOnce) {
    AddShadowOverTheGround({0, 10, 0});
    // Square one stands 10 high at x = 0 and square two 8 high at x = 2, so both throw their
    // shadow on x = 10. The colour under one shadow must stay the same to the bit under two.
    const Color once = ColorAt({10, 0, 0});
    AddShadowOverTheGround({2, 8, 0});

    EXPECT_LT(once.r, 0.7f);
    EXPECT_EQ(ColorAt({10, 0, 0}), once);
    EXPECT_EQ(ColorAt({-10, 0, 0}), colors::WHITE);
}

TEST_F(RenderTest, AClearPictureThatLetsNothingThroughIsDrawnAmongTheSolidsAndLooksTheSame) {
    // A wall before the stands hides them before they are shaded; a picture that lets anything through
    // stays with the clear things, over the solids.
    const auto plain = [](uint8_t alpha) {
        // Sixteen bytes of 255 are four opaque white pixels. Byte 3 is the alpha of the first, so
        // a single pixel decides whether the picture counts as solid.
        std::vector<uint8_t> pixels(16, 255);
        pixels[3] = alpha;
        return Texture::FromBitmap({.width = 2, .height = 2, .pixels = pixels});
    };
    struct Case {
        const char* what;
        TexturePtr picture;
        Color color;
        bool isSolid;
    };
    const Case cases[] = {
        {"opaque", plain(255), colors::BLUE, true},
        {"a see-through pixel", plain(128), colors::BLUE, false},
        {"a see-through colour", plain(255), colors::BLUE.WithAlpha(0.5f), false},
    };
    // Behind the wall and wider than it, so one frame shows both how the wall hides it and how it
    // goes on beside the wall.
    const Ref<MeshRenderer> stand = AddSquare({0, 0, 10}, colors::RED, 60);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Node> wall = Node::Create("wall", {0, 0, 0});
        const Ref<SpriteRenderer> sprite = wall->Add<SpriteRenderer>(test.picture, Vec2(8));
        sprite->color = test.color;
        Renderer::Capture({Vec2(0), Vec2(1)});
        const DrawRecord record = RecordFrame();
        // The sprite is drawn without an index list, which its call marks with a negative number;
        // that tells it from the stand.
        const auto isSketch = [](const DrawRecord::Call& call) { return call.indices < 0; };
        const auto sketch = std::ranges::find_if(record.drawn, isSketch);
        const auto solid = std::ranges::find_if_not(record.drawn, isSketch);
        ASSERT_NE(sketch, record.drawn.end());
        ASSERT_NE(solid, record.drawn.end());
        // Both iterators point into the same list, so comparing them compares the order of
        // drawing. A solid picture goes first and writes its depth; a clear one comes after the
        // stand and blends.
        EXPECT_EQ(sketch < solid, test.isSolid);
        EXPECT_EQ(sketch->state.blend, !test.isSolid);
        EXPECT_EQ(sketch->state.depthMask, test.isSolid);
        if (test.isSolid) EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLUE);
        EXPECT_EQ(ColorAt({10, 10, 10}), colors::RED);
        wall->Destroy();
    }
}

TEST_F(RenderTest, AShadowFallsOnAnOpaquePictureLyingOnTheGroundNoMoreThanWhenItWasDrawnClear) {
    // The picture lies below the height that shadows are lifted to, and was laid over them.
    AddShadowOverTheGround({0, 10, 0});
    const Color shaded = ColorAt({10, 0, 0});
    // The mat is about to cover this very spot, so the shadow has to be seen here first, or the
    // pure green below would say nothing.
    ASSERT_LT(shaded.r, 0.7f);
    const Ref<Node> mat = Node::Create("mat", {10, 0.01f, 0});
    mat->SetRotation(Euler(90, 0, 0));
    const TexturePtr plain =
        Texture::FromBitmap({.width = 2, .height = 2, .pixels = std::vector<uint8_t>(16, 255)});
    mat->Add<SpriteRenderer>(plain, Vec2(6))->color = colors::GREEN;

    EXPECT_EQ(ColorAt({10, 0, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({-10, 0, 0}), colors::WHITE);
}

TEST_F(RenderTest, ASilhouetteCastsItsShadowInOneDrawCallAndIsNeverSeen) {
    const Ref<MeshRenderer> silhouette = AddShadowOverTheGround({0, 10, 0}, colors::RED);
    silhouette->material.shading = Shading::Silhouette;

    FrameStats stats;
    Renderer::Capture({{0, 0}, SCREEN}, &stats);
    // An ordinary caster would add a third call for its own colours.
    EXPECT_EQ(stats.drawCalls, 2) << "the ground, and the shadow alone";
    // The pixel where the square itself stands shows the ground beyond it.
    EXPECT_EQ(ColorAt({0, 10, 0}), colors::WHITE);
    EXPECT_LT(ColorAt({10, 0, 0}).r, 0.7f);
}

TEST_F(RenderTest, PixelsWrittenToATextureShowInTheNextFrame) {
    const TexturePtr texture = Texture::Decode(EncodePng({1, 1, {255, 0, 0, 255}}));
    AddSquare({0, 0, 0}, colors::WHITE)->material.texture = texture;
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED);

    // Writing through the returned bitmap is all that a caller does. The next frame has to notice
    // the edit and send the pixels to the card again.
    texture->EditPixels().pixels = {0, 0, 255, 255};
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLUE);
    EXPECT_FALSE(Texture::Decode("not a picture"));
}

TEST(Pictures, OneThatClaimsTooManyPixelsIsNotDecoded) {
    // Decoded, it would take 64 MB. A file of a few kilobytes can claim as much as that, or a thousand times
    // more.
    const Bitmap wide{8192, 2049, std::vector<uint8_t>(size_t{8192} * 2049 * 4)};
    // 8192 * 2049 is 16,785,408, one row of 8192 more than the 4096 * 4096 = 16,777,216 that must
    // still decode. The two pictures thus hold the limit from both sides.
    ASSERT_GT(int64_t{wide.width} * wide.height, MOST_DECODED_PIXELS);
    EXPECT_FALSE(Texture::Decode(EncodePng(wide)));
    const TexturePtr largest =
        Texture::Decode(EncodePng({4096, 4096, std::vector<uint8_t>(size_t{4096} * 4096 * 4)}));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Width(), 4096);
}

TEST(Pictures, OneWhoseClaimedSidesMultiplyPastSixtyFourBitsIsNotDecoded) {
    // Each side a little over two and four billion: their product does not fit a signed 64-bit number.
    std::string png = EncodePng({1, 1, {255, 0, 0, 255}});
    // Writes a 32-bit number with its highest byte first, as PNG stores them. The bound on `at`
    // keeps it within the file.
    const auto put = [&](size_t at, uint32_t value) {
        for (int shift = 24; at < png.size() && shift >= 0; shift -= 8)
            png[at++] = char(value >> shift & 0xFF);
    };
    // A PNG starts with 8 bytes of signature, then the length and the name of its first chunk, 4
    // bytes each. The width therefore stands at byte 16 and the height at 20. Their product is
    // about 9.9e18, over the 9.22e18 of a signed 64-bit number; wrapped round it would be negative
    // and pass for a small picture.
    put(16, 2'309'836'387);
    put(20, 4'286'940'549);
    EXPECT_FALSE(Texture::Decode(png));
}

/// A JPEG of one plain colour, which stays small however many pixels it claims.
std::string EncodeJpeg(int width, int height) {
    // The surface is held by a pointer with its own deleter, so it is freed when one of the throws
    // below leaves the function.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 40, 120, 200));
    // The stream writes into this fixed megabyte and cannot make it grow, so a picture that needs
    // more ends in the throw below.
    std::string jpeg(size_t{1} << 20, '\0');
    SDL_RWops* stream = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    // The 0 tells the library to leave the stream open, because its position is still needed to
    // learn how much was written.
    const bool isSaved = IMG_SaveJPG_RW(surface.get(), stream, 0, 90) == 0;
    jpeg.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    // Thrown only after the stream is closed, so that a failed save does not leak it.
    if (!isSaved) throw std::runtime_error(IMG_GetError());
    return jpeg;
}

TEST(Pictures, AJpegIsMeasuredFromItsHeadAsAPngIs) {
    const std::string wide = EncodeJpeg(8192, 2049);
    ASSERT_LT(wide.size(), size_t{1} << 20) << "a few hundred kilobytes that would decode to 64 MB";
    // The same size that the PNG test refuses. A JPEG has no fixed place for its size, which
    // follows segments of varying length, so this goes another way than the PNG's check.
    EXPECT_FALSE(Texture::Decode(wide));
    const TexturePtr small = Texture::Decode(EncodeJpeg(640, 360));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 640);
    EXPECT_EQ(small->Height(), 360);
}

TEST_F(RenderTest, PicturesReadFromFilesSideBySideEachShowTheirOwnAndABrokenOneIsAFault) {
    // More than the threads that read them, and more than may wait for the card at once, each in one of
    // eight colours.
    constexpr int PICTURES = 13;
    // The lowest three bits of picture + 1 switch red, green and blue. Picture 0 is red, 2 is 3 in
    // binary 011 and so yellow, 6 is white and 7 black; from 8 on the colours repeat.
    const auto On = [](int picture, int channel) { return uint8_t((picture + 1) >> channel & 1 ? 255 : 0); };
    std::vector<Path> files;
    // One turn more than there are good pictures: the last file holds text that is no picture.
    for (int i = 0; i <= PICTURES; ++i) {
        const std::string name = fmt::format("{}_{}", ModelPath(), i);
        files.push_back(AssetsFolder() / (name + ".png"));
        std::vector<uint8_t> pixels;
        for (int pixel = 0; pixel < 4; ++pixel)
            pixels.insert(pixels.end(), {On(i, 0), On(i, 1), On(i, 2), 255});
        ASSERT_TRUE(
            WriteFile(files.back(), i < PICTURES ? EncodePng({2, 2, pixels}) : std::string("not a picture")));
        // Five apart and four wide, the squares do not overlap, so each pixel read below belongs
        // to one picture. All are loading before the first is looked at.
        const Ref<MeshRenderer> square = AddSquare({(i - PICTURES / 2) * 5.0f, 0, 40}, colors::WHITE);
        square->material.texture = Texture::Load(name);
    }
    for (int i = 0; i < PICTURES; ++i) {
        const Color shown = ColorAt({(i - PICTURES / 2) * 5.0f, 0, 40});
        EXPECT_EQ(shown, Color::FromBytes(On(i, 0), On(i, 1), On(i, 2))) << i;
    }
    // Stands for the one broken file; the good ones must raise no fault.
    ++expectedFaults;
    for (const Path& file : files) std::filesystem::remove(file);
}

TEST_F(RenderTest, MipmapsDrawnLevelByLevelAreGlsOwnToTheBit) {
    // OpenGL ES has no call that reads a texture back, so each level is attached to a framebuffer
    // in turn and its pixels are read from there.
    const auto levelsOf = [](GLuint texture, glm::ivec2 size) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        std::vector<std::vector<uint8_t>> levels;
        // Goes on until both sides have shrunk to nothing, with the shorter held at 1 meanwhile:
        // 16x4 gives 16x4, 8x2, 4x1, 2x1 and 1x1.
        for (int level = 0; (size.x >> level) > 0 || (size.y >> level) > 0; ++level) {
            const glm::ivec2 at = glm::max(size >> level, 1);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
            std::vector<uint8_t>& pixels = levels.emplace_back(size_t(at.x) * at.y * 4);
            glReadPixels(0, 0, at.x, at.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        return levels;
    };
    Renderer::Capture({Vec2(0), Vec2(1)});
    // A fixed seed gives the same pictures on each run, so a level that differs can be looked into
    // again.
    base::RandomSource random(7);
    for (const glm::ivec2 size :
         {glm::ivec2(8, 8), glm::ivec2(16, 4), glm::ivec2(5, 3), glm::ivec2(7, 1), glm::ivec2(12, 64),
          glm::ivec2(48, 256), glm::ivec2(96, 21), glm::ivec2(3, 3), glm::ivec2(221, 96), glm::ivec2(342, 96),
          glm::ivec2(113, 96), glm::ivec2(1024, 512)}) {
        // White pictures differ only in their alpha, and are compared with a one-channel texture;
        // coloured ones are compared with one of four channels.
        for (const bool isWhite : {false, true}) {
            Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(size_t(size.x) * size.y * 4)};
            for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
                const uint8_t alpha = uint8_t(random.Int(0, 256));
                for (int c = 0; c < 3; ++c)
                    bitmap.pixels[i + c] = isWhite ? 255 : uint8_t(random.Int(0, 256));
                bitmap.pixels[i + 3] = isWhite ? alpha : uint8_t(random.Int(128, 256));
            }
            const TexturePtr drawn = Texture::FromBitmap(bitmap);
            const GLuint ours = drawn->Handle();
            std::vector<uint8_t> premultiplied = bitmap.pixels;
            // Textures hold premultiplied colours, so the reference needs them too, rounded the
            // same way: 200 at alpha 128 gives (25600 + 127) / 255 = 100. A difference of one here
            // would carry into the smaller levels.
            for (size_t i = 0; i < premultiplied.size(); i += 4)
                for (int c = 0; c < 3; ++c)
                    premultiplied[i + c] = uint8_t((premultiplied[i + c] * premultiplied[i + 3] + 127) / 255);
            GLuint theirs = 0;
            glGenTextures(1, &theirs);
            glBindTexture(GL_TEXTURE_2D, theirs);
            if (isWhite) {
                // White times alpha is alpha in all channels, so the alpha byte alone describes
                // the pixel.
                std::vector<uint8_t> red(premultiplied.size() / 4);
                for (size_t i = 0; i < red.size(); ++i) red[i] = premultiplied[i * 4 + 3];
                // Rows of one-byte pixels are packed tightly. With the usual alignment of 4, GL
                // would take a row 5 wide to fill 8 bytes and read the rest askew. The usual value
                // is put back for later uploads.
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                             red.data());
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             premultiplied.data());
            }
            glGenerateMipmap(GL_TEXTURE_2D);
            // Both go through the same reader, so whatever it does to a one-channel texture it
            // does to both.
            const auto want = levelsOf(theirs, size), got = levelsOf(ours, size);
            ASSERT_EQ(got.size(), want.size());
            for (size_t level = 0; level < want.size(); ++level) {
                int differ = 0;
                for (size_t i = 0; i < want[level].size(); ++i) differ += want[level][i] != got[level][i];
                EXPECT_EQ(differ, 0) << size.x << "x" << size.y << (isWhite ? " white" : "") << " level "
                                     << level;
            }
            glDeleteTextures(1, &theirs);
        }
    }
}

TEST_F(RenderTest, APictureKeptInOneChannelLooksAsItWouldInFour) {
    const Ref<MeshRenderer> square = AddSquare({0, 0, 0}, colors::WHITE);
    square->material.texture = Texture::FromBitmap({1, 1, {255, 255, 255, 255}});
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::WHITE);
    square->material.texture = Texture::FromBitmap({1, 1, {255, 255, 255, 0}});
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLACK) << "clear is premultiplied to nothing";
    // Blue cannot be told by alpha alone, so a texture that began with one channel has to change
    // its format on this edit and not just its contents.
    square->material.texture->EditPixels().pixels = {0, 0, 255, 255};
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::BLUE) << "painted over, it takes four channels again";
}

TEST_F(RenderTest, ABackdropCopiedFromTheLastFrameFollowsItsPictureAndItsTint) {
    Renderer::Capture({{0, 0}, {1, 1}});
    Painter2D painter;
    const TexturePtr picture = Texture::FromBitmap({1, 1, {255, 0, 0, 255}});
    // Draws with a painter of the test's own straight to the window's framebuffer and reads the
    // middle pixel, so that what this painter remembers between calls is the only thing under
    // test.
    const auto paint = [&](Color tint) {
        DrawList list;
        // The canvas has a fixed height and a width that follows the screen's shape; the picture
        // must fill it to count as a backdrop.
        const Area screen{Vec2(0), {SCREEN.x / SCREEN.y * CANVAS_HEIGHT, CANVAS_HEIGHT}};
        list.AddPicture({}, {.area = screen, .from = tint}, *picture, {Vec2(0), Vec2(1)});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        painter.Draw(list, int(SCREEN.x), int(SCREEN.y));
        uint8_t pixel[4] = {};
        glReadPixels(int(SCREEN.x) / 2, int(SCREEN.y) / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
    };
    EXPECT_EQ(paint(colors::WHITE), colors::RED);
    // Looks no different from the call before, but takes the other path: picture and tint are
    // unchanged, so the earlier result may be reused. The next two checks change one of them each.
    EXPECT_EQ(paint(colors::WHITE), colors::RED) << "copied";
    picture->EditPixels().pixels = {0, 0, 255, 255};
    EXPECT_EQ(paint(colors::WHITE), colors::BLUE) << "painted anew";
    EXPECT_EQ(paint(colors::BLACK), colors::BLACK) << "tinted anew";
    // The first call ends the frame that painted the picture, the second a frame in which it was
    // not painted. After that nothing may be taken from the last frame.
    painter.EndFrame();
    painter.EndFrame();
    EXPECT_EQ(paint(colors::WHITE), colors::BLUE) << "drawn again after a frame without it";
}

TEST_F(RenderTest, APictureHiddenForAWhileGivesBackItsMemoryAndShowsTheSameWhenItReturns) {
    int paintings = 0;
    const Ref<MeshRenderer> painted = AddSquare({-6, 0, 0}, colors::WHITE);
    // The painter is called when the pixels are needed, so the counter tells how often they were
    // made.
    painted->material.texture = Texture::PaintedBy([&] {
        ++paintings;
        return Bitmap{1, 1, {255, 0, 0, 255}};
    });
    const Ref<MeshRenderer> shown = AddSquare({6, 0, 0}, colors::WHITE);
    shown->material.texture = Texture::FromBitmap({1, 1, {0, 0, 255, 255}});
    EXPECT_EQ(ColorAt({-6, 0, 0}), colors::RED);
    const uint64_t firstUpload = painted->material.texture->Upload();
    const uint64_t shownUpload = shown->material.texture->Upload();

    painted->node->SetActive(false);
    // Twelve seconds in all, with a frame drawn after each six. Each of those frames draws the
    // blue square but not the hidden one, which is what may age only the latter.
    for (int frame = 0; frame < 2; ++frame) {
        RunFor(6);
        EXPECT_EQ(ColorAt({6, 0, 0}), colors::BLUE);
    }
    painted->node->SetActive(true);
    EXPECT_EQ(ColorAt({-6, 0, 0}), colors::RED);
    // The second call shows that the pixels had been given up and were made again, not kept aside.
    // A new upload number goes with them.
    EXPECT_EQ(paintings, 2) << "painted again";
    EXPECT_NE(painted->material.texture->Upload(), firstUpload);
    EXPECT_EQ(shown->material.texture->Upload(), shownUpload) << "drawn all along, so kept";
}

TEST_F(RenderTest, AStoredSkinFollowsItsBoneFromTheRestPose) {
    WriteSkinnedModel();
    const Ref<Node> figure = Instantiate(ModelPath());
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED);

    figure->Find("bone")->SetLocalPosition({15, 0, 0});
    FindMaterials(*figure, "skin").at(0)->tint = colors::GREEN;
    // A second figure in the rest pose, at x = 0. It must come out red: had it shared the first
    // one's material or bones, it would be green or standing at x = 10.
    Instantiate(ModelPath());
    EXPECT_EQ(ColorAt({10, 0, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED) << "each instance has its own materials";
}

TEST_F(RenderTest, AMirroredFigureKeepsTheFrontOfItsSkin) {
    WriteSkinnedModel();
    const Ref<Node> figure = Instantiate(ModelPath());
    figure->SetLocalScale({-1, 1, 1});
    figure->Find("bone")->SetLocalPosition({15, 0, 0});
    // The bone carries the skin to x = 10 and the mirrored root turns that into -10. The skin's
    // winding is reversed as well, so culling must follow the root's scale even where the bones
    // place the vertices.
    EXPECT_EQ(ColorAt({-10, 0, 0}), colors::RED);
    EXPECT_EQ(ColorAt({10, 0, 0}), colors::BLACK);
}

TEST_F(RenderTest, ADamagedModelIsAFaultAndNoCrash) {
    const std::string whole = Model{{{"body"}}, {{0, Square(1)}}}.Serialize();
    const std::string strayNode = Model{{{"body"}}, {{7, Square(1)}}}.Serialize();
    // Three kinds of damage: a file cut off near its end, a mesh that hangs from node 7 where
    // there is only one node, and bytes that are no model. Each must give an empty node and one
    // fault.
    for (const std::string& bytes : {whole.substr(0, whole.size() - 3), strayNode, std::string("hello")}) {
        ASSERT_TRUE(WriteFile(ModelFile(), bytes));
        EXPECT_EQ(Instantiate(ModelPath())->ChildCount(), 0);
        ++expectedFaults;
    }
}

TEST(Simplify, DropsMostTrianglesAndKeepsMostOfTheSurface) {
    const MeshPtr mesh = Square(40, 40);
    const std::vector<uint32_t> indices = Simplify(*mesh, 4);
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // The triangles wind so that their cross product points to -z, so subtracting half of it
        // adds up their area. A triangle turned over by the simplification would be taken off the
        // sum and not hidden in it.
        const auto corner = [&](int which) { return mesh->vertices[indices[i + which]].position; };
        area -= glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    // 40 by 40 cells are 3200 triangles, so fewer than 320 may remain, and they must still cover
    // 1280 of the 1600 square units.
    EXPECT_LT(indices.size(), mesh->indices.size() / 10);
    EXPECT_GT(area, 0.8f * 40 * 40);
}

TEST(GroundCover, LeavesOutOnlyTheTrianglesThatTheLayersAboveCoverWholly) {
    // Laid flat: the square's y becomes the ground's z.
    const auto flat = [](Vec3 place) {
        // Three rows of a placement matrix; the last two swap y and z. The mesh's {x, y, 0} lands
        // on {x, 0, y}, moved by `place`.
        return std::array{Vec4(1, 0, 0, place.x), Vec4(0, 0, 1, place.y), Vec4(0, 1, 0, place.z)};
    };
    // Cells of 10 from -20 to 20, two triangles each: the middle four cells are [-10, 10] square.
    const MeshPtr layer = Square(40, 4);
    // Covering those, the left ones moved left by `crack`.
    const auto quarters = [&](float crack) {
        std::vector<PlacedMesh> covers;
        for (const Vec2 at : {Vec2(-5 - crack, -5), Vec2(-5 - crack, 5), Vec2(5, -5), Vec2(5, 5)})
            covers.push_back({Square(10), flat({at.x, 0, at.y})});
        return covers;
    };
    // `covered` counts triangles, and a cell has two. The middle four cells give 8. A cover moved
    // right by 0.01 no longer reaches the left edge of two of them, and a crack of 0.01 runs
    // through the same two, so 4 remain covered in both cases.
    const struct {
        const char* what;
        std::vector<PlacedMesh> covers;
        size_t covered;
    } CASES[] = {
        {"a cover whose edges meet the cells' edges", {{Square(20), flat({0, 0, 0})}}, 8},
        {"a cover of many triangles that do not line up with the cells",
         {{Square(20, 3), flat({0, 0, 0})}},
         8},
        {"four covers side by side", quarters(0), 8},
        {"a cover moved by a little", {{Square(20), flat({0.01f, 0, 0})}}, 4},
        {"four covers with a crack between them", quarters(0.01f), 4},
        {"a cover above the layer", {{Square(20), flat({0, 2, 0})}}, 0},
        {"nothing", {}, 0},
    };
    for (const auto& [what, covers, covered] : CASES) {
        // The layer has 32 triangles, or 96 indices, and each covered one takes three away.
        // Keeping a hidden triangle would only cost time, but dropping a visible one would leave a
        // hole, so near misses must count as uncovered.
        const std::vector<uint32_t> kept = UncoveredTriangles({layer, flat(Vec3(0))}, covers);
        EXPECT_EQ(kept.size(), layer->indices.size() - 3 * covered) << what;
    }
}

TEST_F(RenderTest, AGroundLayerIsNotDrawnUnderTheSolidLayerAboveItAndLooksTheSame) {
    camera->node->SetPose({0, 60, 0}, {90, 0, 0});
    // Both layers lie at the same height, so depth cannot say which is on top; their layer numbers
    // do.
    const auto lay = [](MeshPtr mesh, Color color, int layer) {
        const Ref<MeshRenderer> renderer = Node::Create("layer")->Add<MeshRenderer>(
            std::move(mesh), Material{.tint = color, .shading = Shading::Unlit, .groundLayer = layer});
        renderer->node->SetRotation(Euler(90, 0, 0));
    };
    lay(Square(40, 4), colors::GREEN, 1);
    lay(Square(20), colors::RED, 2);
    FrameStats stats;
    Renderer::Capture({Vec2(0), Vec2(1)}, &stats);
    // The lower layer has 4 * 4 * 2 = 32 triangles, loses the 8 under the middle square, and the
    // upper one adds its own 2.
    EXPECT_EQ(stats.triangles, 32 - 8 + 2);
    EXPECT_EQ(ColorAt({0, 0, 0}), colors::RED);
    EXPECT_EQ(ColorAt({6, 0, 6}), colors::RED);
    EXPECT_EQ(ColorAt({15, 0, 0}), colors::GREEN);
    EXPECT_EQ(ColorAt({-15, 0, 15}), colors::GREEN);
}

TEST_F(RenderTest, TheOcclusionMapHidesOnlyWhatLiesWhollyBehindTheSolidsInFront) {
    // Two walls 20 ahead of the camera, facing it, with a gap of 4 between them.
    const auto at = [](Vec3 place) {
        // The rows of a matrix that moves a mesh or box and neither turns nor scales it.
        return OcclusionMap::Rows{Vec4(1, 0, 0, place.x), Vec4(0, 1, 0, place.y), Vec4(0, 0, 1, place.z)};
    };
    const OcclusionMap::Rows still = at(Vec3(0));
    OcclusionMap map;
    // The map has 60 rows over the picture's height. Clip space runs from -1 to 1, which makes a
    // row 2 / 60 high; the check near the picture's top uses that size.
    map.Begin(camera->ViewProjection(), 60, SCREEN.x / SCREEN.y);
    for (float x : {-12.0f, 12.0f}) map.Add(*Square(20, 4), at({x, 0, 0}), true, false);
    map.Finish();

    // Boxes are judged by their shadow on the walls' plane, 20 from the eye. The first, at a
    // distance of 50 to 54, shrinks to x between -5.6 and -3.7, inside the left wall's -22 to -2.
    // The one behind the gap shrinks to within 0.4 of the middle, where nothing stands.
    const struct {
        const char* what;
        Bounds box;
        bool isHidden;
    } CASES[] = {
        {"behind a wall", {{-14, -2, 30}, {-10, 2, 34}}, true},
        {"behind both walls and the gap", {{-14, -2, 30}, {14, 2, 34}}, false},
        {"behind the gap", {{-1, -1, 30}, {1, 1, 34}}, false},
        {"past the walls' top", {{-14, 8, 80}, {-10, 30, 84}}, false},
        {"in front of a wall", {{-14, -2, -10}, {-10, 2, -5}}, false},
        {"around the camera", {{-14, -2, -30}, {-10, 2, 30}}, false},
        {"off the screen", {{-900, -2, 30}, {-800, 2, 34}}, true},
        {"beside the camera, off the screen past its near plane", {{-900, -2, -30}, {-800, 2, 30}}, true},
    };
    for (const auto& [what, box, isHidden] : CASES) EXPECT_EQ(map.Hides(box, still), isHidden) << what;
    EXPECT_TRUE(map.Hides({{-13, -1, 1}, {-11, 1, 2}}, still, true)) << "the sky behind a wall";
    EXPECT_FALSE(map.Hides({{-1, -1, 1}, {1, 1, 2}}, still, true)) << "the sky through the gap";

    // The floor lies at y = -5 and runs from z = -120 to 80 while the eye is at -20. Both of its
    // triangles have corners behind the eye and have to be cut there before they can be projected.
    map.Begin(camera->ViewProjection(), 60, SCREEN.x / SCREEN.y);
    // A floor below the eye that reaches from behind the camera to far ahead, in two triangles.
    map.Add(*Square(200), {Vec4(1, 0, 0, 0), Vec4(0, 0, 1, -5), Vec4(0, 1, 0, -20)}, false, false);
    map.Finish();
    EXPECT_TRUE(map.Hides({{-2, -30, 30}, {2, -25, 34}}, still))
        << "under a floor that reaches behind the eye";
    EXPECT_FALSE(map.Hides({{-2, -4, 30}, {2, 2, 34}}, still)) << "standing on it";

    // A wall that stops a third of a cell short of the picture's top, and a box behind it that shows only
    // there. The eye is 20 from the wall and 30 to 34 further from the box.
    const Vec4 clip = camera->ViewProjection() * Vec4(0, 1, 0, 1);
    // Measured at the wall's distance: how far one unit up moves a point in clip space. Dividing a
    // clip height by it gives the height on the wall.
    const float acrossPerUnit = clip.y / clip.w;
    const float cell = 2.0f / 60;
    map.Begin(camera->ViewProjection(), 60, SCREEN.x / SCREEN.y);
    // The wall is 200 high, so taking off 100 puts its top, not its centre, at the clip height 1 -
    // cell / 3. The topmost row of the map is then covered for two thirds only.
    map.Add(*Square(200), at({0, (1 - cell / 3) / acrossPerUnit - 100, 0}), true, false);
    map.Finish();
    // At its far side the box is 54 from the eye, 54 / 20 as far as the wall, so its lower edge
    // shows at 1 - cell / 6. That is above the wall's top and below the picture's, a sliver of a
    // sixth of a row, which a map that counted the row as covered would lose.
    const float low = (1 - cell / 6) * 54 / 20 / acrossPerUnit, high = 2 * 50 / 20 / acrossPerUnit;
    EXPECT_FALSE(map.Hides({{-2, low, 30}, {2, high, 34}}, still)) << "above a wall at the picture's top";

    // The same wall as the left one in the first map but for the last argument, and the same box
    // that it hid there.
    map.Begin(camera->ViewProjection(), 60, SCREEN.x / SCREEN.y);
    map.Add(*Square(20, 4), at({-12, 0, 0}), true, true);
    map.Finish();
    EXPECT_FALSE(map.Hides(CASES[0].box, still))
        << "a wall that shows its back is not drawn, and hides nothing";
}

TEST_F(RenderTest, WideSceneryIsDrawnOnlyWhereTheSolidsInFrontLeaveItOpen) {
    // A city of two blocks far off, left and right, and a wall close in front of the left one.
    const auto city = std::make_shared<Mesh>();
    const MeshPtr block = Square(400);
    for (float x : {-1500.0f, 1500.0f}) {
        // The indices go in before the vertices, because the number of vertices so far is the
        // offset of this block.
        for (uint32_t index : block->indices)
            city->indices.push_back(index + static_cast<uint32_t>(city->vertices.size()));
        for (Vertex vertex : block->vertices) {
            vertex.position += Vec3(x, 0, 2000);
            city->vertices.push_back(vertex);
        }
    }
    // Enough triangles that cutting it up pays.
    for (int copy = 0; copy < 200; ++copy) city->indices.insert(city->indices.end(), {0, 2, 3});
    Node::Create("city")->Add<MeshRenderer>(city, Material{.tint = colors::RED, .shading = Shading::Unlit});
    const Vec3 left{-1500, 0, 2000}, right{1500, 0, 2000};
    // Seen from the eye, the left block crosses the wall's depth at x = -1500 * 40 / 2020, about
    // -30 and 8 wide. The wall, 30 wide about x = -30, hides it with room to spare.
    const Ref<MeshRenderer> wall = AddSquare({-30, 0, 20}, colors::GREEN, 30);

    FrameStats open;
    // Lifted far out of the picture, the wall hides nothing, which gives the count to compare
    // with.
    wall->node->SetPosition({0, 300, 20});
    Renderer::Capture({Vec2(0), Vec2(1)}, &open);
    wall->node->SetPosition({-30, 0, 20});
    FrameStats hidden;
    const DrawRecord record = RecordFrame(&hidden);
    for (const DrawRecord::Call& call : record.drawn) {
        // A list of six indices is the wall's single cell. The city's is much longer, so what
        // remains are the city's calls.
        if (record.indexLists.at(call.indices).size() == 6) continue;
        EXPECT_TRUE(call.state.scissorTest);
        EXPECT_GE(call.state.scissor[0], SCREEN.x / 2) << "the city is clipped to the right block";
    }
    EXPECT_EQ(ColorAt(left), colors::GREEN);
    EXPECT_EQ(ColorAt(right), colors::RED);
    // The repeated triangles all belong to the left block, so hiding that block takes away nearly
    // all of the city's count.
    EXPECT_LT(hidden.triangles, open.triangles) << "the left block is not drawn behind the wall";
    EXPECT_GE(hidden.triangles, 4) << "the right block and the wall are";

    // The map of the solids in front is kept from one frame of play for the next while the camera holds
    // still, and no longer.
    EXPECT_EQ(Renderer::DrawFrame().triangles, hidden.triangles);
    // From 40 up, the line to the left block passes the wall's depth at a height of about 39, well
    // over the wall's top at 15. A map kept from the frame before would still call the block
    // hidden.
    camera->node->SetPosition({0, 40, -20});
    EXPECT_GT(Renderer::DrawFrame().triangles, hidden.triangles) << "the left block is seen over the wall";
    EXPECT_EQ(ColorAt(left), colors::RED);
}

TEST_F(RenderTest, TheSkyIsDrawnOnlyInTheBandsOfThePictureThatTheSolidsLeaveOpen) {
    const Color sky = Color::FromBytes(90, 160, 255);
    // Directions from the eye, ahead and round about.
    const auto directions = std::make_shared<Mesh>(*Square(8, 8));
    // The sky's vertices serve as directions, so one unit ahead with 4 to each side is enough.
    for (Vertex& vertex : directions->vertices) vertex.position.z = 1;
    Node::Create("sky")->Add<MeshRenderer>(directions, Material{.tint = sky, .shading = Shading::Sky});
    // Each hides the lower half of the picture, its top on the camera's level.
    const auto lowerHalf = [](float size, int cells, float distance) {
        const auto mesh = std::make_shared<Mesh>(*Square(size, cells));
        // Moves the mesh down by half its size, so its top edge is at y = 0. That is the camera's
        // height, and the edge falls on the middle row at whatever distance.
        for (Vertex& vertex : mesh->vertices) vertex.position += Vec3(0, -size / 2, distance);
        return mesh;
    };
    const Model skinned{{{"body"}, {"bone", 0, {5, 0, 0}}},
                        {{0, lowerHalf(60, 1, 0), {.name = "skin", .tint = colors::GREEN}, "", {1}}}};
    ASSERT_TRUE(WriteFile(ModelFile(), skinned.Serialize()));
    // Functions and not nodes, because each hider is made in its turn and destroyed before the
    // next: only one at a time may be what covers the lower half.
    const std::function<Ref<Node>()> HIDERS[] = {
        [] { return AddSquare({0, -30, 0}, colors::GREEN, 60)->node; },
        // A figure close to the camera, which moves, and a skin, placed vertex by vertex.
        [] {
            return Node::Create("figure", {0, -30, 0})
                ->Add<MeshRenderer>(Square(60), Material{.tint = colors::GREEN, .shading = Shading::Figure})
                ->node;
        },
        [] {
            const Ref<Node> skin = Instantiate(ModelPath());
            skin->name = "skin";
            return skin;
        },
        // The wide scenery far off, which is cut into pieces by what lies in front of it.
        [&] {
            return Node::Create("land")
                ->Add<MeshRenderer>(lowerHalf(8000, 10, 2000),
                                    Material{.tint = colors::GREEN, .shading = Shading::Unlit})
                ->node;
        },
    };
    for (const auto& hider : HIDERS) {
        const Ref<Node> below = hider();
        const std::string what = below->name;
        const DrawRecord record = RecordFrame();
        int skyCalls = 0;
        for (const DrawRecord::Call& call : record.drawn) {
            // The sky's calls are known by the switch compiled into their fragment program, since
            // the record holds no names of nodes.
            if (record.programs[call.program].fragmentSource.find("#define SKY 1") == std::string::npos)
                continue;
            ++skyCalls;
            EXPECT_TRUE(call.state.scissorTest) << what;
            // Scissor rows count from the bottom, so the box has to start at the middle row, less
            // two for rounding.
            EXPECT_GE(call.state.scissor[1], SCREEN.y / 2 - 2) << what << ": nothing of it is sent below";
        }
        EXPECT_GE(skyCalls, 1) << what;
        EXPECT_EQ(ColorAt({0, 4, 0}), sky) << what;
        EXPECT_EQ(ColorAt({-10, 6, 0}), sky) << what;
        EXPECT_NE(ColorAt({0, -4, 0}), sky) << what;
        below->Destroy();
    }

    // Frame after frame, where the skin alone moves, the sky is left out where it stands now.
    Renderer::keepsStillWorld = false;
    // The world is not kept during these checks, so each frame draws its sky afresh and the boxes
    // it sends can be read from the record.
    const Ref<Node> mover = Instantiate(ModelPath());
    const auto isSentBelowTheMiddle = [] {
        Renderer::recording = nullptr;
        DrawRecord record;
        Renderer::recording = &record;
        Renderer::DrawFrame();
        Renderer::recording = nullptr;
        bool isBelow = false;
        for (const DrawRecord::Call& call : record.drawn) {
            if (record.programs[call.program].fragmentSource.find("#define SKY 1") != std::string::npos)
                isBelow = isBelow || call.state.scissor[1] < SCREEN.y / 2 - 2;
        }
        return isBelow;
    };
    EXPECT_FALSE(isSentBelowTheMiddle());
    EXPECT_FALSE(isSentBelowTheMiddle()) << "the same frame again";
    // The bone goes from y = 0 to y = 60 and takes the skin, 60 high, from the lower half to the
    // upper. The sky must be cut by where the skin is in this frame, not in the one before.
    mover->Find("bone")->SetLocalPosition({5, 60, 0});
    EXPECT_TRUE(isSentBelowTheMiddle()) << "the skin over the upper half";
    EXPECT_EQ(ColorAt({0, -4, 0}), sky);
    EXPECT_NE(ColorAt({0, 4, 0}), sky);
    mover->Destroy();
    Renderer::keepsStillWorld = true;

    // A world kept is cut only by what holds still: the sky that it keeps behind a skin shows when the skin
    // moves away.
    const Ref<Node> skin = Instantiate(ModelPath());
    // Three frames: the world is seen, then kept, and then reused.
    for (int i = 0; i < 3; ++i) Renderer::DrawFrame();
    // Far out of the picture to the side. The kept world is still used, so the sky that the skin
    // covered must already be in it.
    skin->Find("bone")->SetLocalPosition({500, 0, 0});
    EXPECT_TRUE(Renderer::DrawFrame().keptWorldReused);
    EXPECT_EQ(ColorAt({0, -4, 0}), sky);
    skin->Destroy();
}

TEST_F(RenderTest, AFrameWrittenDownHoldsItsCallsAndAPlainRenderersAndReadsBackWhole) {
    AddSquare({0, 0, 0}, colors::RED);
    AddSquare({5, 0, 10}, colors::GREEN);
    const DrawRecord record = RecordFrame();
    ASSERT_EQ(record.drawn.size(), 2u);
    EXPECT_EQ(record.naive.size(), 2u);
    // The clearing is written down with the first call and not as a call of its own, so a replay
    // clears once.
    EXPECT_TRUE(record.drawn[0].state.clearsFirst);
    EXPECT_FALSE(record.drawn[1].state.clearsFirst);
    EXPECT_EQ(record.width, SCREEN.x);

    const std::string bytes = record.Serialize();
    const std::optional<DrawRecord> read = DrawRecord::Parse(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->drawn.size(), 2u);
    EXPECT_EQ(read->indexLists, record.indexLists);
    EXPECT_EQ(read->programs[0].fragmentSource, record.programs[0].fragmentSource);

    EXPECT_FALSE(DrawRecord::Parse(bytes.substr(0, bytes.size() - 1))) << "cut short";
    // A copy that is changed and written out again: its bytes are well formed, and only a check of
    // the indices against the number of vertices can refuse it.
    DrawRecord astray = record;
    astray.indexLists[0].push_back(1000);
    EXPECT_FALSE(DrawRecord::Parse(astray.Serialize())) << "an index past the vertices";
}

/// A camera held still over a ground, a wall, a picture and the sky, with a square that moves before every
/// frame and casts its shadow.
class KeptWorldTest : public RenderTest {
protected:
    // The squares, the sun and the camera are members and exist by now. The tests need the mover
    // to cast a shadow, so that two things change in each frame: a solid and what it darkens.
    KeptWorldTest() {
        camera->clear = Camera::Clear::Sky;
        camera->node->SetPose({0, 12, -30}, {20, 0, 0});
        sun->node->SetRotation(Euler(45, 90, 0));
        ground->node->SetRotation(Euler(90, 0, 0));
        ground->material.groundLayer = 1;
        picture->material.texture = Texture::Decode(EncodePng({1, 1, {255, 0, 0, 255}}));
        mover->castsShadow = true;
    }

    /// Moves the square to and fro, plays a frame and draws it.
    FrameStats Play() {
        Step();
        return Renderer::DrawFrame();
    }

    void Step() {
        // Goes between two places one unit apart, so that it differs from the frame before and is
        // never taken for part of the still world.
        isAway = !isAway;
        mover->node->SetPosition({isAway ? -9 : -10, 5, 4});
    }

    static Bitmap Look(FrameStats* stats = nullptr) { return Renderer::Capture({Vec2(0), SCREEN}, stats); }

    static Bitmap LookWithoutKeeping() {
        // The reference picture: everything is drawn anew. The switch is static and is turned on
        // again at once, so the frames that follow keep the world as before.
        Renderer::keepsStillWorld = false;
        Bitmap bitmap = Look();
        Renderer::keepsStillWorld = true;
        return bitmap;
    }

    /// Moves the square once more and looks: the look starts from the world that the frames before kept, and
    /// shows just what a look drawn whole shows.
    FrameStats LookFromTheKeptWorld(std::string_view where = {}) {
        // The step comes before both looks, which then show the same moment: any pixel that
        // differs is due to the kept world. The look that may reuse it goes first.
        Step();
        FrameStats looked;
        const Bitmap picture = Look(&looked);
        EXPECT_TRUE(looked.keptWorldReused) << where;
        EXPECT_EQ(picture.pixels, LookWithoutKeeping().pixels) << where;
        return looked;
    }

    const Ref<Light> sun = Node::Create("sun")->Add<Light>();
    // Hides the member of the same name in the base class, which is filled only by the shadow
    // helper. This one is there from the start.
    const Ref<MeshRenderer> ground = AddSquare({0, 0, 0}, colors::GREEN, 200);
    const Ref<MeshRenderer> wall = AddSquare({-6, 4, 10}, colors::BLUE, 8);
    const Ref<MeshRenderer> picture = AddSquare({6, 4, 10}, colors::WHITE, 6);
    const Ref<MeshRenderer> mover = AddSquare({-10, 5, 4}, colors::YELLOW, 8);
    bool isAway = false;
};

TEST_F(KeptWorldTest, AStillCameraDrawsOnlyWhatMovesOverTheWorldItKeptAndThePictureIsTheSame) {
    // Seen once, then kept, then drawn from what was kept.
    EXPECT_FALSE(Play().keptWorldReused);
    EXPECT_FALSE(Play().keptWorldReused);
    EXPECT_TRUE(Play().keptWorldReused);
    // All the rest, ground, wall, picture and sky, must come from what was kept and cost no call.
    EXPECT_EQ(LookFromTheKeptWorld().drawCalls, 2) << "the square and its shadow";
}

TEST_F(KeptWorldTest, AWorldKeptUnderAPanelIsUsedOnlyWhileThePanelHidesTheSame) {
    const Ref<Node> panel =
        BuildLayout(R"(<Layout order="5"><Box size="1000 600" fill="#0000FF"/></Layout>)");
    Play();
    Play();
    EXPECT_TRUE(Play().keptWorldReused) << "kept under the panel";
    Step();
    EXPECT_EQ(Look().pixels, LookWithoutKeeping().pixels);

    panel->Destroy();
    // The world was kept with a hole where the panel stood. Once the panel is gone, starting from
    // it would show that hole, so the frame is drawn whole.
    EXPECT_FALSE(Play().keptWorldReused) << "what the panel hid was never kept";
    Step();
    EXPECT_EQ(Look().pixels, LookWithoutKeeping().pixels);
}

TEST_F(KeptWorldTest, AnyChangeToTheCameraTheLightOrWhereTheWorldLiesDrawsItAllAgain) {
    const std::pair<std::string_view, std::function<void()>> CHANGES[] = {
        {"the camera turns", [&] { camera->node->SetRotation(Euler(21, 0, 0)); }},
        {"the camera widens", [&] { camera->fieldOfView += 1; }},
        {"the sun moves", [&] { sun->node->SetRotation(Euler(50, 90, 0)); }},
        {"the sky's colour changes", [&] { sun->lighting.horizon = colors::WHITE; }},
        {"the wall moves", [&] { wall->node->SetPosition({-5, 4, 10}); }},
        {"the wall goes", [&] { wall->SetActive(false); }},
        {"the ground moves", [&] { ground->node->SetPosition({0, 0, 1}); }},
        {"the ground's colour changes", [&] { ground->material.tint = colors::RED; }},
    };
    // The changes add up from case to case, as none is undone. Each case therefore first plays
    // until the world is kept again in its new state, and the assertion makes sure that there was
    // something to give up.
    for (const auto& [change, make] : CHANGES) {
        for (int i = 0; i < 3; ++i) Play();
        ASSERT_TRUE(Play().keptWorldReused) << "before " << change;
        make();
        FrameStats looked;
        const Bitmap picture = Look(&looked);
        EXPECT_FALSE(looked.keptWorldReused) << change;
        EXPECT_EQ(picture.pixels, LookWithoutKeeping().pixels) << change;
        // The look just before drew the changed world, but only played frames count, so the first
        // frame after it still starts afresh.
        EXPECT_FALSE(Play().keptWorldReused) << change;
    }
}

// Unlike a wall that moves or goes, a wall with a new colour covers just the pixels it covered
// before. Nothing behind it comes into view, so drawing it again over the kept picture is enough.
TEST_F(KeptWorldTest, ASolidThatOnlyLooksOtherwiseWhereItStandsIsDrawnAgainOverTheWorldKept) {
    // The square passes over the wall: what is put aside under it must be the wall as it looks now.
    const std::pair<std::string_view, std::function<void()>> CHANGES[] = {
        {"the wall's colour changes", [&] { wall->material.tint = colors::RED; }},
        {"the picture is painted over",
         [&] { picture->material.texture->EditPixels().pixels = {0, 0, 255, 255}; }},
        {"the picture is another",
         [&] { picture->material.texture = Texture::Decode(EncodePng({1, 1, {0, 255, 0, 255}})); }},
    };
    for (const auto& [change, make] : CHANGES) {
        for (int i = 0; i < 3; ++i) Play();
        ASSERT_TRUE(Play().keptWorldReused) << "before " << change;
        make();
        EXPECT_TRUE(Play().keptWorldReused) << change;
        EXPECT_TRUE(Play().keptWorldReused) << change << ", and then as it is";
        LookFromTheKeptWorld(change);
    }

    // What comes is drawn over the world as whatever moves is, until a frame has seen it hold still.
    wall->SetActive(false);
    // With the wall gone the world is kept anew without it, which sets the stage for its return.
    for (int i = 0; i < 3; ++i) Play();
    ASSERT_TRUE(Play().keptWorldReused) << "before the wall comes back";
    wall->SetActive(true);
    // Three stages: the wall is first drawn over the kept world like a thing that moves; having
    // held still, it causes one frame to be drawn whole; then it belongs to what is kept.
    EXPECT_TRUE(Play().keptWorldReused) << "the wall comes back";
    EXPECT_FALSE(Play().keptWorldReused) << "the world is kept again, with the wall";
    EXPECT_TRUE(Play().keptWorldReused) << "with the wall";
    LookFromTheKeptWorld("with the wall");
}

TEST_F(KeptWorldTest, ACrowdWhosePicturesTakeTurnsIsDrawnAgainOverTheWorldAndALookLeavesNoPictureBehind) {
    // Its pictures take turns, each for a frame or two, and the square passes to and fro over its left
    // side.
    const Ref<MeshRenderer> crowd = AddSquare({-4, 5, 6}, colors::WHITE, 4);
    std::vector<TexturePtr> pictures;
    for (uint8_t shade : {0, 80, 160, 240})
        pictures.push_back(Texture::Decode(EncodePng({1, 1, {shade, 255, uint8_t(255 - shade), 255}})));
    const auto show = [&](int turn) { crowd->material.texture = pictures[turn]; };
    show(0);
    for (int i = 0; i < 3; ++i) Play();
    // The turns mix pictures that stay for a second frame, that last for one, and that return
    // after others. None may make the world be drawn whole.
    for (const int turn : {0, 1, 1, 0, 2, 2, 1, 3, 0, 0}) {
        show(turn);
        EXPECT_TRUE(Play().keptWorldReused) << "picture " << turn;
    }
    LookFromTheKeptWorld("after the pictures took turns");

    // A look at the frame that shows a picture of its own leaves that to no frame after it.
    for (const int turn : {1, 1, 1}) show(turn), Play();
    // Only the look shows picture 2; the played frames before and after it show picture 1. If the
    // look wrote picture 2 into the kept world, the next played frame would find picture 1
    // unchanged and leave the wrong one on the screen.
    show(2);
    FrameStats looked;
    Look(&looked);
    EXPECT_TRUE(looked.keptWorldReused) << "picture 2, looked at";
    show(1);
    EXPECT_TRUE(Play().keptWorldReused);
    LookFromTheKeptWorld("picture 1 again");
}

TEST_F(KeptWorldTest, APictureThatTheSolidsHideIsNeverReadToBeCompared) {
    // Wide scenery: a hill far behind the wall, wholly hidden by it, and another far off the screen.
    const auto hills = std::make_shared<Mesh>();
    const MeshPtr hill = Square(40);
    // With the camera straight before the wall, the first hill shrinks to 40 * 40 / 2030, under 1
    // unit at the wall's distance, behind a wall 8 wide. The second is far off to the side.
    for (Vec3 place : {Vec3(-6, 4, 2000), Vec3(5000, 4, 2000)}) {
        for (uint32_t index : hill->indices)
            hills->indices.push_back(index + static_cast<uint32_t>(hills->vertices.size()));
        for (Vertex vertex : hill->vertices) {
            vertex.position += place;
            hills->vertices.push_back(vertex);
        }
    }
    for (int copy = 0; copy < 200; ++copy) hills->indices.insert(hills->indices.end(), {0, 2, 3});
    int paintings = 0;
    Node::Create("hills")->Add<MeshRenderer>(hills, Material{.texture = Texture::PaintedBy([&] {
                                                                 ++paintings;
                                                                 return Bitmap{1, 1, {0, 255, 0, 255}};
                                                             }),
                                                             .shading = Shading::Unlit});
    camera->node->SetPose({-6, 4, -30}, {0, 0, 0});
    for (int i = 0; i < 3; ++i) Play();
    EXPECT_TRUE(Play().keptWorldReused);
    // To notice a change in a picture its pixels would have to be made. For a hill that no pixel
    // shows this has to be left out, and the world is kept all the same.
    EXPECT_EQ(paintings, 0);
}

TEST_F(KeptWorldTest, FiguresOverTheKeptWorldAndWhatIsTooBigToPutAsideLeaveThePictureAsDrawnWhole) {
    const Ref<Camera> overlay = AddFigureCamera(1);
    const Ref<MeshRenderer> figure = AddSquare({6, 4, 2}, colors::RED, 3);
    figure->node->layer = 20;
    for (int i = 0; i < 3; ++i) Play();
    ASSERT_TRUE(Play().keptWorldReused) << "with figures drawn over it";
    LookFromTheKeptWorld("with figures drawn over it");

    // More of the picture moves than there is room to put aside, here half its rows: the world is drawn
    // whole, frame after frame.
    const int64_t budget = std::exchange(KeptWorld::asideBudget, int64_t{80} * 20 * 4 * 8);
    // The square grows from 8 to 24 on a side. The old budget is held in `budget`, as it is shared
    // by all tests and has to be put back.
    mover->node->SetLocalScale(Vec3(3));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Play().keptWorldReused) << "too big to put aside";
    Step();
    EXPECT_EQ(Look().pixels, LookWithoutKeeping().pixels) << "too big to put aside";

    mover->node->SetLocalScale(Vec3(1));
    // One frame draws the world whole and keeps it; from the next it is used again.
    Play();
    EXPECT_TRUE(Play().keptWorldReused) << "small again";
    KeptWorld::asideBudget = budget;
    LookFromTheKeptWorld("small again");
}

TEST_F(KeptWorldTest, AFigureThatSpreadsOverThePicturePutsAsideOnlyTheBandsOfItsOwnTriangles) {
    // A tall picture, and close to the camera a figure shaped as a gallows: a post, and a beam along its
    // top. Its box is most of the picture, but the post alone reaches into most bands of rows.
    const Vec2 tall(320, 320);
    Application::screenSize = tall;
    const auto gallows = std::make_shared<Mesh>();
    // The post is 2 wide and 16 high, the beam 10 wide and 2 high. Together they fill little of
    // the box of 12 by 16 round them, which is what makes bands cheaper than the box.
    for (const auto& [low, high] : {std::pair{Vec2(-6, -8), Vec2(-4, 8)}, {Vec2(-4, 6), Vec2(6, 8)}}) {
        const auto base = static_cast<uint32_t>(gallows->vertices.size());
        // Corners go round the way `Square` winds its own, starting low and then up, so the front
        // faces the camera.
        for (const Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)})
            gallows->vertices.push_back({.position = {corner, 0}, .normal = -AXIS_FORWARD, .weights = {255}});
        gallows->indices.insert(gallows->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const Model model{
        {{"body"}, {"bone", 0, {5, 0, 0}}},
        {{0, gallows, {.name = "skin", .tint = colors::RED, .shading = Shading::Unlit}, "", {1}}}};
    ASSERT_TRUE(WriteFile(ModelFile(), model.Serialize()));
    Instantiate(ModelPath())->SetPosition({0, 10, -12});
    // Room for 300 rows of colours and depths together: what moves here takes 256 by bands, and 390 with the
    // figure's box.
    const int64_t budget = std::exchange(KeptWorld::asideBudget, int64_t{320} * 4 * 4 * 300);
    for (int i = 0; i < 3; ++i) Play();
    // The fourth frame is the first that both could and should reuse the world: by then it has
    // been seen, kept and used once.
    FrameStats played = Play();
    Step();
    FrameStats looked;
    const Bitmap picture = Renderer::Capture({Vec2(0), tall}, &looked);
    // The same picture drawn whole. The fixture's own helper is no use here, since it captures 80
    // by 40 pixels and this screen is 320 by 320.
    Renderer::keepsStillWorld = false;
    const Bitmap whole = Renderer::Capture({Vec2(0), tall});
    Renderer::keepsStillWorld = true;
    KeptWorld::asideBudget = budget;
    EXPECT_TRUE(played.keptWorldReused);
    EXPECT_TRUE(looked.keptWorldReused);
    EXPECT_EQ(picture.pixels, whole.pixels);
}

TEST_F(KeptWorldTest, WhatOnlyLaysItsColourOverTheWorldPutsAsideNoDepths) {
    // Room for the colours of the whole picture, or for the colours and depths of half of it.
    const int64_t budget = std::exchange(KeptWorld::asideBudget, int64_t{80} * 40 * 4 * 4);
    // Without its shadow the square alone decides how much has to be put aside.
    mover->castsShadow = false;
    mover->node->SetLocalScale(Vec3(3));
    for (int i = 0; i < 3; ++i) Play();
    // The budget is 80 * 40 * 16 = 51,200 bytes. Colours with depths take twice as much a pixel,
    // so it lasts for 1600 pixels, half the picture, and the enlarged square covers more rows than
    // that.
    EXPECT_FALSE(Play().keptWorldReused) << "a solid, whose depths are put aside too";

    // A blended square leaves the depths as they are, so only the colours under it need saving.
    // These fit the budget even for the full picture.
    mover->material.blend = Blend::Alpha;
    mover->material.tint = colors::YELLOW.WithAlpha(0.5f);
    for (int i = 0; i < 3; ++i) Play();
    EXPECT_TRUE(Play().keptWorldReused) << "a pane of glass";
    LookFromTheKeptWorld("a pane of glass");
    KeptWorld::asideBudget = budget;
}

TEST_F(KeptWorldTest, ASolidDrawnOverItselfAsItsPictureChangesLeavesNothingBehindWhenItMoves) {
    // Painted anew each frame, as a board is: never part of the world, but drawn over it just where it
    // stood, with nothing put aside; too small to hide what lies behind it. All else holds still.
    const Ref<MeshRenderer> board = AddSquare({3, 3, 6}, colors::WHITE, 1.5f);
    board->material.texture = Texture::Decode(EncodePng({1, 1, {255, 0, 0, 255}}));
    // Grows by 40 with each painting and wraps past 255, so no two paintings in a row are alike.
    uint8_t shade = 0;
    const auto play = [&] {
        board->material.texture->EditPixels().pixels = {shade += 40, 0, 0, 255};
        // The frame is drawn without a step, so the yellow square rests too and the board is all
        // that changes.
        return Renderer::DrawFrame();
    };
    // A look starts from the world that the frames before kept, which a look drawn whole draws over.
    const auto look = [&](std::string_view where) {
        board->material.texture->EditPixels().pixels = {shade += 40, 0, 0, 255};
        FrameStats looked;
        const Bitmap bitmap = Look(&looked);
        EXPECT_TRUE(looked.keptWorldReused) << where;
        EXPECT_EQ(bitmap.pixels, LookWithoutKeeping().pixels) << where;
    };
    for (int i = 0; i < 3; ++i) play();
    ASSERT_TRUE(play().keptWorldReused);
    look("where it stands");

    play();
    // The board leaves a place where its colours were painted straight onto the picture. Unless
    // that place is made good from the world behind it, a red patch stays there and the look
    // differs from one drawn whole.
    board->node->SetPosition({5, 2, 6});
    play();
    look("where it stood");

    play();
    // The same without a new place: nothing is drawn over the old spot, which must be cleared all
    // the same.
    board->SetActive(false);
    play();
    look("gone");
}

TEST_F(KeptWorldTest, ALookAtTheFrameStartsOnlyFromWhatAPlayedFrameKept) {
    // One played frame has only seen the world and not kept it yet, so neither look has anything
    // to start from.
    Play();
    FrameStats first, second;
    Look(&first);
    Look(&second);
    EXPECT_FALSE(first.keptWorldReused);
    EXPECT_FALSE(second.keptWorldReused) << "the first look kept the world, but counts as no frame played";
}

}  // namespace
}  // namespace engine
