// Where the cut scenes stand their people, props and cameras is data, under assets/tables: a table a scene,
// read as it stands when the scene first needs it. A row is a figure, its value and what it means; a value is
// one number or a few, a place or a turn as x y z, a size as width height, a colour as r g b or "#rrggbb".
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/host/resources.h"
#include "engine/math.h"
#include "game/records/fwd.h"

namespace game {

/// The rows of a `|` table under its head, which must name these columns, each with its line; lines that
/// are blank or begin with "//" are skipped. Throws naming the file and line of a bad one.
std::vector<std::pair<int, std::vector<std::string>>> TableRows(std::string_view text, std::string_view file,
                                                                std::span<const std::string_view> columns);

/// "FILE:LINE: why", for a row that a table refuses.
std::runtime_error RefusedRow(std::string_view file, int line, std::string_view why);

/// A `figure | value | meaning` table. Take every figure that the scene stands by, then call `Done`, which
/// refuses a row that nothing took and names a figure that the table lacks; a figure taken from a bad row
/// throws at once, naming its line.
class StagingTable {
public:
    StagingTable(std::string_view text, std::string_view file);

    float Number(std::string_view figure);
    Vec2 Pair(std::string_view figure);
    Vec3 Triple(std::string_view figure);
    Color Tint(std::string_view figure);
    /// A figure given on several rows, one number a row, in their order.
    std::vector<float> Numbers(std::string_view figure);
    /// The same, a place a row.
    std::vector<Vec3> Triples(std::string_view figure);

    void Done() const;

private:
    struct Row {
        int line;
        std::string figure, value;
        bool taken = false;
    };
    const Row* One(std::string_view figure);
    std::vector<const Row*> All(std::string_view figure);
    std::vector<float> Figures(const Row& row, size_t count) const;

    std::string file;
    std::vector<Row> rows;
    std::vector<std::string> lacking;
};

/// A table read once from the game's files by `read(text, file)`. A bad one is a fault, and the scene then
/// stands by an empty one.
template <class Read>
auto ReadTableOnce(std::string_view file, Read read) {
    try {
        return read(Resources::LoadText(file).value_or(""), file);
    } catch (const std::runtime_error& bad) {
        ReportFault(bad.what());
        return decltype(read(std::string_view(), file)){};
    }
}

}  // namespace game
