/*
 * Checks which screen pixels a list of shapes hides wholly, and how the rest is cut into boxes.
 * Most tests fill a draw list, add it to a cover of 192 by 108 pixels, and ask for the bounds of
 * the open pixels or for the hidden boxes; the last two try the cutting alone, which needs no
 * cover. Shapes are given in canvas units with y downwards, while boxes are in pixels from the
 * bottom left, with their upper ends left out. A tall panel low on the canvas therefore has small
 * y in its box.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/screen_cover.h"

namespace engine {
namespace {

// A tenth of the canvas: a pixel is ten canvas units.
constexpr glm::ivec2 PIXELS{192, 108};
/// A little past the screen's edges, as a shape's soft edge lets a little through.
constexpr Area SCREEN{{-20, -20}, {1940, 1100}};

/// Leaning as the match's curtain does: its top is `lean` further right than its bottom.
Pen Leaning(float lean) {
    // x moves by lean / 2 - y * lean / CANVAS_HEIGHT. With a lean of 240 that is +120 at the top
    // and -120 at the bottom.
    return {.transform = {.x = {1, 0}, .y = {-lean / CANVAS_HEIGHT, 1}, .origin = {lean / 2, 0}}};
}

TEST(ScreenCover, LeavesOpenOnlyThePixelsThatNoSolidShapeHidesWholly) {
    const Color solid = colors::BLUE, seeThrough = colors::BLUE.WithAlpha(0.5f);
    // `open` is the box around all open pixels, so four open corners already give the whole
    // screen. The lower half starts at 540, but its soft edge leaves row 53 partly open. A clip
    // cuts sharply, so there the open part starts exactly at 96. A page ending at 1075 covers half
    // of the row from 1070 to 1080, which therefore counts as open.
    const struct {
        const char* what;
        std::vector<std::pair<Pen, Shape>> shapes;
        ScreenCover::Box open;
    } CASES[] = {
        {"nothing", {}, {{0, 0}, PIXELS}},
        {"a solid page", {{{}, {.area = SCREEN, .from = solid}}}, {}},
        {"a see-through page", {{{}, {.area = SCREEN, .from = seeThrough}}}, {{0, 0}, PIXELS}},
        {"a page that fades in", {{{.alpha = 0.99f}, {.area = SCREEN, .from = solid}}}, {{0, 0}, PIXELS}},
        {"a page whose rounded corners let the screen's corners through",
         {{{}, {.area = SCREEN, .radii = Vec4(200), .from = solid}}},
         {{0, 0}, PIXELS}},
        {"the bottom half", {{{}, {.area = {{-20, 540}, {1940, 1100}}, .from = solid}}}, {{0, 53}, PIXELS}},
        {"a page clipped to its left half",
         {{{.clip = {{0, 0}, {960, 1080}}}, {.area = SCREEN, .from = solid}}},
         {{96, 0}, PIXELS}},
        {"a page that covers half of the bottom row",
         {{{}, {.area = {{-20, -20}, {1940, 1075}}, .from = solid}}},
         {{0, 0}, {192, 1}}},
        {"two leaning halves that overlap",
         {{Leaning(240), {.area = {{-600, -10}, {980, 1090}}, .from = solid}},
          {Leaning(240), {.area = {{940, -10}, {2520, 1090}}, .from = solid}}},
         {}},
        {"two leaning halves with a gap between",
         {{Leaning(240), {.area = {{-600, -10}, {900, 1090}}, .from = solid}},
          {Leaning(240), {.area = {{1020, -10}, {2520, 1090}}, .from = solid}}},
         // With the shapes' soft edges, the gap leans from 77.8 to 90.2 at the bottom and from 101.8 to
         // 114.2 at the top.
         {{77, 0}, {115, 108}}},
    };
    for (const auto& [what, shapes, open] : CASES) {
        DrawList list;
        for (const auto& [pen, shape] : shapes) list.AddShape(pen, shape);
        ScreenCover cover(PIXELS);
        cover.Add(list);
        const ScreenCover::Box found = cover.Open({{0, 0}, PIXELS});
        EXPECT_EQ(found, open) << what << ": " << found.min.x << " " << found.min.y << " " << found.max.x
                               << " " << found.max.y;
    }
}

TEST(ScreenCover, GivesOnlyWhatLiesWithinTheCamerasOwnPixels) {
    DrawList list;
    list.AddShape({}, {.area = {{-20, -20}, {960, 1100}}, .from = colors::BLUE});
    ScreenCover cover(PIXELS);
    cover.Add(list);
    EXPECT_TRUE(cover.Open({{10, 10}, {90, 50}}).IsEmpty());
    // The shape's own edge at 960 is soft, so column 95 is still open, unlike under a clip at the
    // same place.
    EXPECT_EQ(cover.Open({{50, 10}, {150, 50}}), (ScreenCover::Box{{95, 10}, {150, 50}}));
}

TEST(ScreenCover, GivesTheBoxesThatItHidesWhollyTheLargestFirst) {
    DrawList list;
    // Two panels one over the other, and a gap between; the lower one the taller.
    list.AddShape({}, {.area = {{398, 98}, {1522, 402}}, .from = colors::BLUE});
    list.AddShape({}, {.area = {{398, 498}, {1522, 1002}}, .from = colors::BLUE});
    ScreenCover cover(PIXELS);
    cover.Add(list);
    const ScreenCover::Box screen{{0, 0}, PIXELS};
    EXPECT_EQ(cover.Open(screen), screen);
    using Boxes = std::vector<ScreenCover::Box>;
    // The lower panel hides 112 * 50 pixels and the upper one 112 * 30, so the lower comes first,
    // and alone when one box is asked for.
    EXPECT_EQ(cover.Hidden(screen, 4), (Boxes{{{40, 8}, {152, 58}}, {{40, 68}, {152, 98}}}));
    EXPECT_EQ(cover.Hidden(screen, 1), (Boxes{{{40, 8}, {152, 58}}}));
    // The boxes are cut to the part asked about, and one that lies outside it is left out.
    EXPECT_EQ(cover.Hidden({{0, 0}, {100, 20}}, 4), (Boxes{{{40, 8}, {100, 20}}}));
}

TEST(ScreenCover, GivesWhatLiesOutsideItsHolesInBands) {
    using Boxes = std::vector<ScreenCover::Box>;
    const ScreenCover::Box screen{{0, 0}, {100, 60}};
    EXPECT_EQ(ScreenCover::Outside(screen, {}), Boxes{screen});
    // Holes may reach past the box they are cut from.
    EXPECT_TRUE(ScreenCover::Outside(screen, {{{-5, -5}, {105, 65}}}).empty());
    // Two panels side by side at the foot of the screen: the band over them whole, and beside them in three.
    EXPECT_EQ(ScreenCover::Outside(screen, {{{10, 0}, {40, 20}}, {{60, 0}, {90, 20}}}),
              (Boxes{{{0, 0}, {10, 20}}, {{40, 0}, {60, 20}}, {{90, 0}, {100, 20}}, {{0, 20}, {100, 60}}}));
    EXPECT_TRUE(ScreenCover::Outside({{5, 5}, {5, 9}}, {}).empty());
}

TEST(ScreenCover, OutsideItsHolesGivesEachOpenPixelOnceAndNoOther) {
    // A fixed seed, so that a failing trial comes up again on the next run.
    std::mt19937 random(7);
    const glm::ivec2 size{40, 30};
    for (int trial = 0; trial < 200; ++trial) {
        const auto coordinate = [&](int most) { return std::uniform_int_distribution(-3, most + 3)(random); };
        // The lower corner may come out beyond the upper one, which makes `within` empty; nothing
        // may then be given.
        const ScreenCover::Box within{{coordinate(10), coordinate(10)},
                                      {coordinate(size.x), coordinate(size.y)}};
        std::vector<ScreenCover::Box> holes(std::uniform_int_distribution(0, 5)(random));
        for (ScreenCover::Box& hole : holes) {
            const glm::ivec2 a(coordinate(size.x), coordinate(size.y)),
                b(coordinate(size.x), coordinate(size.y));
            // Sorted corners, though a hole may still have no width or height, and holes may
            // overlap.
            hole = {glm::min(a, b), glm::max(a, b)};
        }
        std::vector<int> times(static_cast<size_t>(size.x + 6) * (size.y + 6));
        // Coordinates run from -3 to size + 2, so both are shifted by 3: with rows of 46, the
        // pixel (0, 0) is at 3 * 46 + 3 = 141.
        const auto at = [&](int x, int y) -> int& { return times[(y + 3) * (size.x + 6) + x + 3]; };
        for (const ScreenCover::Box& box : ScreenCover::Outside(within, holes)) {
            ASSERT_FALSE(box.IsEmpty());
            for (int y = box.min.y; y < box.max.y; ++y)
                for (int x = box.min.x; x < box.max.x; ++x) ++at(x, y);
        }
        for (int y = -3; y < size.y + 3; ++y) {
            for (int x = -3; x < size.x + 3; ++x) {
                const auto holds = [&](const ScreenCover::Box& box) {
                    return x >= box.min.x && x < box.max.x && y >= box.min.y && y < box.max.y;
                };
                const bool isOpen = holds(within) && std::ranges::none_of(holes, holds);
                // Counting catches overlapping boxes, which a plain mark for each pixel would
                // miss.
                ASSERT_EQ(at(x, y), isOpen ? 1 : 0) << "trial " << trial << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
