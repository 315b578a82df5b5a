// One ground: its row of the style tables in assets/grounds, and the steps that model it.
// Everything is centred on mid-pitch, so the whole ground can turn half round between overs.
#pragma once

#include <string>

#include "bake/common/table.h"
#include "modeller.h"

namespace bake {

class GroundStyle {
public:
    explicit GroundStyle(Row row) : row(std::move(row)) {}

    const Row& Cells() const { return row; }
    const std::string& Text(const std::string& column) const { return row.at(column); }
    float Number(const std::string& column) const { return std::stof(Text(column)); }
    Colour Tint(const std::string& column) const {
        return Rgb(std::stoul(Text(column).substr(1), nullptr, 16));
    }
    uint32_t Seed() const { return static_cast<uint32_t>(Number("seed")); }

private:
    Row row;
};

/// Far enough out to leave the broadcast camera in the open.
inline constexpr float STANDS_RADIUS = 690;
/// A big screen stands this many degrees to either side of each end.
inline constexpr float SCREEN_ANGLE = 27;

/// The perimeter boards' picture has three rows; a mesh shows the middle one, and the game slides the others
/// in.
inline UvRect BoardRow(float fromU, float toU) {
    return {{fromU, 1.0f / 3}, {toU, 2.0f / 3}};
}

/// Grass, pitch, markings, rope, boards and sight screens.
void ModelField(Modeller& model, const GroundStyle& style);
/// Tiers, roofs, the pavilion and the grass banks.
void ModelStands(Modeller& model, const GroundStyle& style);
/// Floodlights, big screens, and the places of the fireworks.
void ModelFittings(Modeller& model, const GroundStyle& style);
/// Sky, land, trees and the city.
void ModelSurroundings(Modeller& model, const GroundStyle& style);
/// The buildings and mountains that give the city away.
void ModelLandmarks(Modeller& model, const GroundStyle& style);

/// About 100 high, of the ground's own kind.
void ModelTree(const Pen& pen, const GroundStyle& style, uint32_t seed);

}  // namespace bake
