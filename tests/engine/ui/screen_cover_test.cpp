#include <gtest/gtest.h>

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
    return {.transform = {.x = {1, 0}, .y = {-lean / CANVAS_HEIGHT, 1}, .origin = {lean / 2, 0}}};
}

TEST(ScreenCover, LeavesOpenOnlyThePixelsThatNoSolidShapeHidesWholly) {
    const Color solid = colors::BLUE, seeThrough = colors::BLUE.WithAlpha(0.5f);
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
    EXPECT_EQ(cover.Hidden(screen, 4), (Boxes{{{40, 8}, {152, 58}}, {{40, 68}, {152, 98}}}));
    EXPECT_EQ(cover.Hidden(screen, 1), (Boxes{{{40, 8}, {152, 58}}}));
    EXPECT_EQ(cover.Hidden({{0, 0}, {100, 20}}, 4), (Boxes{{{40, 8}, {100, 20}}}));
}

}  // namespace
}  // namespace engine
