/*
 * Reads a text table with cells divided by bars into figures and their values, and hands the
 * values out by name as numbers, vectors or colours. A malformed table throws at construction, a
 * value of the wrong shape when it is asked for. Lookups mark the rows they find as taken and note
 * the names they miss. So callers ask for everything first and call Done last, which throws if a
 * row was left over or a name was missing.
 */
#include "game/match/show/core/staging_table.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/strings.h"

namespace game {

std::runtime_error RefusedRow(std::string_view file, int line, std::string_view why) {
    return std::runtime_error(fmt::format("{}:{}: {}", file, line, why));
}

std::vector<std::pair<int, std::vector<std::string>>> TableRows(std::string_view text, std::string_view file,
                                                                std::span<const std::string_view> columns) {
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    bool headed = false;
    int number = 0;
    for (const std::string& whole : Split(text, "\n")) {
        // Counted before blank lines and comments are skipped, so an error gives the line's place
        // in the whole text.
        ++number;
        const std::string_view line = Trim(whole);
        if (line.empty() || line.starts_with("//")) continue;
        std::vector<std::string> cells = Split(line, "|");
        for (std::string& cell : cells) cell = std::string(Trim(cell));
        if (cells.size() != columns.size())
            throw RefusedRow(
                file, number,
                fmt::format("{} cells where there are {} columns", cells.size(), columns.size()));
        // The first row left is the head: it must repeat the column names in order, and is not
        // returned.
        if (!std::exchange(headed, true)) {
            if (!std::ranges::equal(cells, columns))
                throw RefusedRow(file, number, "the head names other columns");
            continue;
        }
        if (cells[0].empty()) throw RefusedRow(file, number, "a row names what it gives");
        rows.emplace_back(number, std::move(cells));
    }
    if (!headed) throw std::runtime_error(fmt::format("{}: no table", file));
    return rows;
}

StagingTable::StagingTable(std::string_view text, std::string_view file) : file(file) {
    constexpr std::array<std::string_view, 3> COLUMNS{"figure", "value", "meaning"};
    for (auto& [line, cells] : TableRows(text, file, COLUMNS)) {
        // The meaning must be filled in, but it is not carried over into the row.
        if (cells[2].empty()) throw RefusedRow(file, line, "a figure says what it means");
        rows.push_back({.line = line, .figure = std::move(cells[0]), .value = std::move(cells[1])});
    }
}

const StagingTable::Row* StagingTable::One(std::string_view figure) {
    const std::vector<const Row*> given = All(figure);
    // Numbers and Triples accept repeated rows, a single figure does not; the error points at the
    // second one.
    if (given.size() > 1)
        throw RefusedRow(file, given[1]->line, fmt::format("\"{}\" is given twice", figure));
    return given.empty() ? nullptr : given.front();
}

// The pointers lead into rows, which must not grow while they are in use. It is filled only in the
// constructor.
std::vector<const StagingTable::Row*> StagingTable::All(std::string_view figure) {
    std::vector<const Row*> given;
    for (Row& row : rows) {
        if (row.figure != figure) continue;
        row.taken = true;
        given.push_back(&row);
    }
    if (given.empty()) lacking.emplace_back(figure);
    return given;
}

// Splits the value at spaces and insists on the exact count: "0 45 -400" passes with a count of 3
// and throws with 1.
std::vector<float> StagingTable::Figures(const Row& row, size_t count) const {
    std::vector<float> figures;
    for (const std::string& word : Split(row.value, " ")) {
        if (word.empty()) continue;
        const std::optional<float> figure = ParseFloat(word);
        if (!figure) throw RefusedRow(file, row.line, fmt::format("value is not a number: \"{}\"", word));
        figures.push_back(*figure);
    }
    if (figures.size() != count)
        throw RefusedRow(file, row.line,
                         fmt::format("\"{}\" takes {} numbers, not {}", row.figure, count, figures.size()));
    return figures;
}

float StagingTable::Number(std::string_view figure) {
    const Row* row = One(figure);
    // The 0 only stands in for a missing row: All has noted the name, so Done will throw for it.
    return row ? Figures(*row, 1)[0] : 0;
}

Vec2 StagingTable::Pair(std::string_view figure) {
    const Row* row = One(figure);
    if (!row) return Vec2(0);
    const std::vector<float> figures = Figures(*row, 2);
    return {figures[0], figures[1]};
}

Vec3 StagingTable::Triple(std::string_view figure) {
    const Row* row = One(figure);
    if (!row) return Vec3(0);
    const std::vector<float> figures = Figures(*row, 3);
    return {figures[0], figures[1], figures[2]};
}

Color StagingTable::Tint(std::string_view figure) {
    const Row* row = One(figure);
    if (!row) return colors::WHITE;
    // A leading # chooses the colour parser; anything else has to be three numbers.
    if (row->value.starts_with("#")) {
        const std::optional<Color> colour = Color::Parse(row->value);
        if (!colour) throw RefusedRow(file, row->line, fmt::format("not a colour: \"{}\"", row->value));
        return *colour;
    }
    const std::vector<float> figures = Figures(*row, 3);
    return Color(figures[0], figures[1], figures[2]);
}

std::vector<float> StagingTable::Numbers(std::string_view figure) {
    std::vector<float> numbers;
    for (const Row* row : All(figure)) numbers.push_back(Figures(*row, 1)[0]);
    return numbers;
}

std::vector<Vec3> StagingTable::Triples(std::string_view figure) {
    std::vector<Vec3> places;
    for (const Row* row : All(figure)) {
        const std::vector<float> figures = Figures(*row, 3);
        places.emplace_back(figures[0], figures[1], figures[2]);
    }
    return places;
}

void StagingTable::Done() const {
    // Leftover rows are reported before missing names, so a misspelt figure is shown at its own
    // line instead of as a name the table lacks.
    for (const Row& row : rows) {
        if (!row.taken)
            throw RefusedRow(file, row.line, fmt::format("no figure is called \"{}\"", row.figure));
    }
    if (!lacking.empty()) throw std::runtime_error(fmt::format("{}: no \"{}\"", file, lacking.front()));
}

}  // namespace game
