// Text helpers. Nothing here depends on the locale; letter case is that of ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text, blanks around it aside, must be one finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Not empty, and only letters, digits, '_' and '-': safe as one step of a file, resource or database path.
bool IsPlainKey(std::string_view text);

/// A character is what a reader takes for one: a letter with its marks, or a whole emoji sequence, as
/// Unicode's grapheme clusters have it. Texts are UTF-8; cutting by these never splits a character. The byte
/// offset where each character of the text begins.
std::vector<size_t> CharacterStarts(std::string_view text);
size_t CountCharacters(std::string_view text);
/// At most `characters` characters of the text.
std::string_view FirstCharacters(std::string_view text, size_t characters);
/// The text less its last character.
std::string_view WithoutLastCharacter(std::string_view text);

std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace base
