// Which pixels of the screen the interface's solid shapes hide, row by row, so that a camera drawn under
// them draws only where it can be seen. A pixel counts as hidden only if it lies wholly inside one shape.
#pragma once

#include <array>
#include <vector>

#include "engine/math.h"

namespace engine {

class DrawList;

class ScreenCover {
public:
    /// Pixels from the bottom left, as GL counts them.
    struct Box {
        glm::ivec2 min{0}, max{0};

        bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
        bool operator==(const Box&) const = default;
    };

    explicit ScreenCover(glm::ivec2 pixels);

    /// Adds the solid shapes of a list drawn over the screen at this size.
    void Add(const DrawList& list);
    /// The smallest box that holds every pixel of `within` that nothing covers; empty when it is all covered.
    Box Open(const Box& within);
    /// Boxes of `within` that the cover hides wholly, at most `most` of them, the largest first.
    std::vector<Box> Hidden(const Box& within, size_t most);
    /// The parts of `within` that none of `holes` covers, as boxes that do not overlap: each band of rows
    /// that the holes cut alike gives a box for each run between them.
    static std::vector<Box> Outside(const Box& within, const std::vector<Box>& holes);
    bool IsEmpty() const { return isEmpty; }

private:
    void Merge();
    void AddQuad(const std::array<Vec2, 4>& corners, Vec2 clipMin, Vec2 clipMax);

    glm::ivec2 pixels;
    /// For each row from the bottom, the runs of columns it covers, from and up to.
    std::vector<std::vector<glm::ivec2>> rows;
    bool isMerged = true;
    bool isEmpty = true;
};

}  // namespace engine
