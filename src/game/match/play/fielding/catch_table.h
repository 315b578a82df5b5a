// What the keeper's catch table and the fielders' stunt table share: a point in the catcher's own space, and
// reading and writing the whole table as one XML document.
#pragma once

#include <optional>
#include <string_view>

#include "base/files.h"
#include "base/log.h"
#include "base/record.h"

namespace game::CatchTable {

/// In the catcher's own space.
struct Position {
    float x = 0;
    float y = 0;
    float z = 0;
    RECORD(Position, x, y, z)
};

/// The name of the document's first element, past its declaration and comments.
std::string_view RootName(std::string_view text);

/// None, and a line in the log, when the file is missing, malformed or another table.
template <class Table>
std::optional<Table> Load(const base::Path& file) {
    const auto text = base::ReadFile(file);
    const bool ours = text && RootName(*text) == base::record::ItemName<Table>();
    auto table = ours ? base::FromXmlText<Table>(*text) : std::nullopt;
    if (!table) base::LogError("File Load Exception:{} is {}", file.string(), text ? "malformed" : "missing");
    return table;
}

/// Into a new file, replacing one that is there.
template <class Table>
bool Save(const Table& table, const base::Path& file) {
    return base::WriteFile(file, base::ToXmlText(table));
}

}  // namespace game::CatchTable
