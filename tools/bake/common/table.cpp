/*
 * Parses text tables line by line: the first line that is neither blank nor a comment names the
 * columns, and each later one becomes a Row keyed by those names.
 */
#include "table.h"

#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

std::string Trimmed(const std::string& text) {
    // The \r is here for files with Windows line ends.
    constexpr std::string_view BLANKS = " \t\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    // The extra bar keeps an empty last cell: getline finds one cell in "a|", but "a" and an empty
    // one in "a||".
    std::istringstream in(line + '|');
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trimmed(cell));
    return cells;
}

}  // namespace

std::vector<Row> ParseTable(std::string_view text) {
    std::vector<std::string> columns;
    std::vector<Row> rows;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with("//")) continue;
        const std::vector<std::string> cells = Cells(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size()) throw std::runtime_error("wrong number of cells in: " + line);
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
    }
    return rows;
}

}  // namespace bake
