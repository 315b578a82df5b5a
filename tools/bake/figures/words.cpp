/*
 * Splits a text into words up front, each with its file and line, and then serves them through one
 * forward-moving position that the reading methods share.
 */
#include "words.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "bake/common/files.h"

namespace bake {
namespace {

bool ParseNumber(std::string_view text, float& value) {
    // `from_chars` takes no leading plus. A lone `+` is left empty and fails, so it can still
    // serve as a word.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up: `12px` is no number.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Words::Words(std::string_view text, std::string_view fileName) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream stream(line.substr(0, line.find("//")));
        for (std::string word; stream >> word;) {
            words.push_back({word, std::string(fileName) + ":" + std::to_string(number)});
        }
    }
}

Words Words::FromFile(const std::filesystem::path& file) {
    return {ReadFile(file), file.filename().string()};
}

bool Words::AtNumber() const {
    float ignored = 0;
    return ParseNumber(Peek(), ignored);
}

std::string_view Words::Peek() const {
    return AtEnd() ? std::string_view() : words[next].text;
}

std::string Words::Word() {
    if (AtEnd()) Fail("a word is missing");
    return words[next++].text;
}

float Words::Number() {
    const std::string word = Word();
    float value = 0;
    if (!ParseNumber(word, value)) Fail("\"" + word + "\" is not a number");
    return value;
}

glm::vec3 Words::Vector() {
    // Braces keep the three reads in the order x, y, z.
    return {Number(), Number(), Number()};
}

bool Words::Accept(std::string_view word) {
    if (Peek() != word) return false;
    ++next;
    return true;
}

Words Words::Until(std::initializer_list<std::string_view> stops) {
    Words part;
    while (!AtEnd() && std::ranges::find(stops, Peek()) == stops.end()) part.words.push_back(words[next++]);
    return part;
}

void Words::Fail(std::string_view complaint) const {
    // Names the word read last, as callers complain after reading it.
    const std::string place = words.empty() ? "?" : words[next > 0 ? next - 1 : 0].place;
    throw std::runtime_error(place + ": " + std::string(complaint));
}

}  // namespace bake
