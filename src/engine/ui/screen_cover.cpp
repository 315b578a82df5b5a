/*
 * Keeps, for each pixel row, the runs of columns that solid quads cover whole, and answers
 * questions about boxes from them. Add turns each quad into GL pixels and AddQuad appends its runs
 * raw, in no order and perhaps overlapping. Merge tidies them only when a question comes, so Open
 * and Hidden call it first, and shapes may be added between questions. Runs and boxes are
 * half-open: a run of 2 to 5 holds columns 2, 3 and 4. Outside reads no cover and works only on
 * the boxes it is given.
 */
#include "engine/ui/screen_cover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

#include "engine/ui/draw_list.h"

namespace engine {
namespace {

/// Where a row of the screen at height `y` crosses a convex quad: its first and last x, or nothing.
std::optional<Vec2> Section(const std::array<Vec2, 4>& corners, float y) {
    // The limits start crossed, so a row that meets no side leaves `low` above `high` and gives
    // nothing.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        // A level side lies along the row line itself: both its ends count, and a division by its
        // height of zero is avoided.
        const float x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        const float other = a.y == b.y ? b.x : x;
        low = std::min({low, x, other});
        high = std::max({high, x, other});
    }
    if (low > high) return std::nullopt;
    return Vec2(low, high);
}

}  // namespace

ScreenCover::ScreenCover(glm::ivec2 pixels) : pixels(pixels), rows(std::max(pixels.y, 0)) {}

void ScreenCover::Add(const DrawList& list) {
    const float scale = PixelsPerCanvasUnit(Vec2(pixels));
    const float height = static_cast<float>(pixels.y);
    // The canvas runs down from its top; GL's rows run up from the bottom.
    const auto place = [&](Vec2 point) { return Vec2(point.x * scale, height - point.y * scale); };
    for (const SolidQuad& solid : list.Solids()) {
        std::array<Vec2, 4> corners;
        std::ranges::transform(solid.corners, corners.begin(), place);
        const Vec2 a = place(solid.clip.min), b = place(solid.clip.max);
        // Flipping y swaps the clip's lower and upper ends, so min and max sort them again. The
        // clamp to the screen keeps the rows and columns in AddQuad from going negative.
        AddQuad(corners, glm::max(glm::min(a, b), Vec2(0)), glm::min(glm::max(a, b), Vec2(pixels)));
    }
}

void ScreenCover::AddQuad(const std::array<Vec2, 4>& corners, Vec2 clipMin, Vec2 clipMax) {
    float bottom = clipMin.y, top = clipMax.y;
    float lowest = corners[0].y, highest = corners[0].y;
    for (const Vec2 corner : corners) {
        lowest = std::min(lowest, corner.y);
        highest = std::max(highest, corner.y);
    }
    bottom = std::max(bottom, lowest);
    top = std::min(top, highest);
    // Only rows wholly between the bounds count. From 2.3 to 5.9 these are rows 3 and 4, since row
    // 5 would need a top of 6.
    for (int row = static_cast<int>(std::ceil(bottom)); row + 1 <= top && row < pixels.y; ++row) {
        // Across a convex quad the left edge bulges out and the right one too, so the part of the row
        // that it covers throughout lies between its crossings at the row's two edges.
        const std::optional<Vec2> under = Section(corners, static_cast<float>(row));
        const std::optional<Vec2> over = Section(corners, static_cast<float>(row + 1));
        if (!under || !over) continue;
        const float left = std::max({under->x, over->x, clipMin.x});
        const float right = std::min({under->y, over->y, clipMax.x});
        // Rounding inward drops columns that are covered in part: 1.2 to 4.7 gives the run 2 to 4,
        // columns 2 and 3.
        const glm::ivec2 run(static_cast<int>(std::ceil(left)), static_cast<int>(std::floor(right)));
        if (run.x >= run.y) continue;
        rows[row].push_back(run);
        isMerged = false;
        isEmpty = false;
    }
}

// Leaves the runs of each row sorted and with gaps between them, which lets Open trim a row in one
// pass and keeps the boxes of Hidden from overlapping.
void ScreenCover::Merge() {
    if (!isMerged) {
        for (std::vector<glm::ivec2>& runs : rows) {
            std::ranges::sort(runs, {}, [](glm::ivec2 run) { return run.x; });
            std::vector<glm::ivec2> merged;
            for (const glm::ivec2 run : runs) {
                // Runs that merely touch are joined too: 2 to 5 and 5 to 8 become 2 to 8.
                if (!merged.empty() && run.x <= merged.back().y)
                    merged.back().y = std::max(merged.back().y, run.y);
                else
                    merged.push_back(run);
            }
            runs = std::move(merged);
        }
        isMerged = true;
    }
}

// Trims the covered columns off both ends of each row and joins what is left, so cover in the
// middle of a row changes nothing. In columns 0 to 10 with runs 0 to 3, 4 to 6 and 8 to 10, the
// row stays open from 3 to 8.
ScreenCover::Box ScreenCover::Open(const Box& within) {
    Merge();
    Box open{glm::ivec2(std::numeric_limits<int>::max()), glm::ivec2(std::numeric_limits<int>::min())};
    const int last = std::min(within.max.y, static_cast<int>(rows.size()));
    for (int row = std::max(within.min.y, 0); row < within.max.y; ++row) {
        int first = within.min.x, end = within.max.x;
        if (row < last) {
            const std::vector<glm::ivec2>& runs = rows[row];
            // The first column that no run covers, and the one after the last.
            for (const glm::ivec2 run : runs) {
                if (run.x <= first && run.y > first) first = run.y;
            }
            for (const glm::ivec2 run : runs | std::views::reverse) {
                if (run.x < end && run.y >= end) end = run.x;
            }
        }
        if (first >= end) continue;
        open.min = glm::min(open.min, glm::ivec2(first, row));
        open.max = glm::max(open.max, glm::ivec2(end, row + 1));
    }
    return open.IsEmpty() ? Box{} : open;
}

std::vector<ScreenCover::Box> ScreenCover::Hidden(const Box& within, size_t most) {
    Merge();
    // Rows that hide the same runs make one band, and each run a box of it.
    std::vector<Box> boxes;
    std::vector<glm::ivec2> band;
    int bandStart = within.min.y;
    const int last = std::min(within.max.y, static_cast<int>(rows.size()));
    // The extra turn at `last` has no runs, so it differs from a band still open and writes that
    // band out.
    for (int row = std::max(within.min.y, 0); row <= last; ++row) {
        std::vector<glm::ivec2> runs;
        if (row < last) {
            for (const glm::ivec2 run : rows[row]) {
                const glm::ivec2 clipped(std::max(run.x, within.min.x), std::min(run.y, within.max.x));
                if (clipped.x < clipped.y) runs.push_back(clipped);
            }
        }
        if (runs == band) continue;
        for (const glm::ivec2 run : band) boxes.push_back({{run.x, bandStart}, {run.y, row}});
        band = std::move(runs);
        bandStart = row;
    }
    const auto area = [](const Box& box) {
        const glm::ivec2 sides = box.max - box.min;
        return int64_t{sides.x} * sides.y;
    };
    std::ranges::sort(boxes, std::greater{}, area);
    if (boxes.size() > most) boxes.resize(most);
    return boxes;
}

// Cuts `within` into strips at the edges of the holes: rows 0 to 10 with a hole in rows 3 to 7
// give the edges 0, 3, 7 and 10.
std::vector<ScreenCover::Box> ScreenCover::Outside(const Box& within, const std::vector<Box>& holes) {
    if (within.IsEmpty()) return {};
    std::vector<int> edges{within.min.y, within.max.y};
    for (const Box& hole : holes) {
        for (const int y : {hole.min.y, hole.max.y}) {
            if (y > within.min.y && y < within.max.y) edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Box> boxes;
    std::vector<glm::ivec2> band;
    int bandStart = within.min.y;
    for (size_t i = 0; i < edges.size(); ++i) {
        std::vector<glm::ivec2> runs;
        if (i + 1 < edges.size()) {
            // Between two edges every hole either covers all the rows or none of them.
            std::vector<glm::ivec2> cuts;
            for (const Box& hole : holes) {
                if (hole.IsEmpty() || hole.min.y > edges[i] || hole.max.y < edges[i + 1]) continue;
                const glm::ivec2 cut(std::max(hole.min.x, within.min.x), std::min(hole.max.x, within.max.x));
                if (cut.x < cut.y) cuts.push_back(cut);
            }
            std::ranges::sort(cuts, {}, [](glm::ivec2 cut) { return cut.x; });
            int from = within.min.x;
            for (const glm::ivec2 cut : cuts) {
                if (cut.x > from) runs.emplace_back(from, cut.x);
                // Holes may overlap, so `from` never moves back: cuts 2 to 5 and 4 to 7 in columns
                // 0 to 10 leave 0 to 2 and 7 to 10.
                from = std::max(from, cut.y);
            }
            if (from < within.max.x) runs.emplace_back(from, within.max.x);
        }
        if (runs == band) continue;
        for (const glm::ivec2 run : band) boxes.push_back({{run.x, bandStart}, {run.y, edges[i]}});
        band = std::move(runs);
        bandStart = edges[i];
    }
    return boxes;
}

}  // namespace engine
