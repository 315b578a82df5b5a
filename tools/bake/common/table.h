// Tables written as text: a line of column names, then one line a row, with `|` between the cells.
// Blank lines, and lines that open with `//`, are skipped.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One row: its cells, trimmed, by column name.
using Row = std::map<std::string, std::string, std::less<>>;

/// Throws on a row with too few or too many cells.
std::vector<Row> ParseTable(std::string_view text);

}  // namespace bake
