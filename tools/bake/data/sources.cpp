/*
 * Looks up one setting by name and converts table cells into whole numbers, card grades and word
 * lists for the code that builds the documents.
 */
#include "bake/data/sources.h"

#include "base/strings.h"

namespace bake {

std::string Sources::Setting(const std::string& name) const {
    for (const std::string& line : base::Split(ReadFile(assets / "tables/settings.ini"), "\n")) {
        // The line splits at its first equals sign, so a value may contain more; lines without one
        // are skipped, and the first match wins.
        const size_t equals = line.find('=');
        if (equals != std::string::npos && base::Trim(line.substr(0, equals)) == name) {
            return std::string(base::Trim(line.substr(equals + 1)));
        }
    }
    throw std::runtime_error("settings.ini has no " + name);
}

int Number(const std::string& cell) {
    if (const auto number = base::ParseInt(cell)) return *number;
    throw std::runtime_error("'" + cell + "' is not a number");
}

game::CardLevel Grade(const std::string& cell) {
    for (int grade = 0; grade < game::GRADE_COUNT; ++grade) {
        if (cell == NameOf(game::CardLevel(grade))) return game::CardLevel(grade);
    }
    throw std::runtime_error("'" + cell + "' is not a grade");
}

std::vector<std::string> Words(const std::string& cell) {
    std::vector<std::string> words = base::Split(cell, " ");
    // Repeated spaces would otherwise leave empty words between the real ones.
    std::erase(words, "");
    return words;
}

}  // namespace bake
