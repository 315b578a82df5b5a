/*
 * Implements the text helpers on views of the caller's bytes. Parsing goes through one template
 * that trims and then demands a complete match. Everything that counts or cuts characters rests on
 * CharacterStarts, which asks ICU for the boundaries and falls back to code points if ICU fails.
 * Functions that return a view allocate no new text, so their result lives only as long as the
 * text passed in.
 */
#include "base/strings.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace base {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    constexpr int LETTERS = 26;
    std::string result(text);
    for (char& c : result) {
        // Moves a letter by its offset in the alphabet: 'c' is 2 past 'a', so it becomes 'C'.
        // Bytes of multi-byte UTF-8 characters lie outside the range and pass through unchanged.
        if (c >= from && c < from + LETTERS) c = static_cast<char>(c - from + to);
    }
    return result;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars does not take a leading plus, so "+5" is stripped to "5". "+-5" keeps its plus
    // and is refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Comparing end with last refuses trailing text such as "12px"; the finite test refuses "inf"
    // and "nan", which from_chars accepts for floating types.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` leaves
    // the text as it is, because Split then returns it whole.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and gives the text as
    // one piece. "a,,b," cut at "," gives "a", "", "b" and "".
    while (!separator.empty()) {
        const size_t cut = text.find(separator);
        if (cut == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

bool IsPlainKey(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return IsLetterOrDigit(c) || c == '_' || c == '-'; });
}

namespace {

/// The break rules are set up once a thread, which takes far longer than using them.
class CharacterBreaks {
public:
    CharacterBreaks() {
        UErrorCode status = U_ZERO_ERROR;
        iterator = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        if (U_FAILURE(status)) iterator = nullptr;
    }
    ~CharacterBreaks() {
        if (iterator) ubrk_close(iterator);
    }

    UBreakIterator* iterator = nullptr;
};

/// Where each code point begins, for the case that the break rules cannot be had.
std::vector<size_t> CodePointStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx, which the mask turns into 0x80. Of the two
        // bytes C3 A9, only the first counts as a start.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

}  // namespace

std::vector<size_t> CharacterStarts(std::string_view text) {
    thread_local CharacterBreaks breaks;
    UErrorCode status = U_ZERO_ERROR;
    UText* const utf8 = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    // The iterator outlives this call, so it must be given the new text before every walk. A
    // failure here or in opening the text shows in status and leads to the fallback.
    if (breaks.iterator) ubrk_setUText(breaks.iterator, utf8, &status);
    std::vector<size_t> starts;
    if (breaks.iterator && U_SUCCESS(status)) {
        // UTF-8 text is indexed by bytes.
        for (int32_t at = ubrk_first(breaks.iterator); at != UBRK_DONE; at = ubrk_next(breaks.iterator)) {
            // The last boundary is the end of the text, where no character begins. Empty text has
            // only that boundary and gives no starts.
            if (static_cast<size_t>(at) < text.size()) starts.push_back(at);
        }
    } else {
        starts = CodePointStarts(text);
    }
    utext_close(utf8);
    return starts;
}

size_t CountCharacters(std::string_view text) {
    return CharacterStarts(text).size();
}

std::string_view FirstCharacters(std::string_view text, size_t characters) {
    const std::vector<size_t> starts = CharacterStarts(text);
    // The start of the first character left out is the byte length to keep: with starts 0, 1 and
    // 3, asking for two characters keeps three bytes.
    return characters < starts.size() ? text.substr(0, starts[characters]) : text;
}

std::string_view WithoutLastCharacter(std::string_view text) {
    const std::vector<size_t> starts = CharacterStarts(text);
    return starts.empty() ? text : text.substr(0, starts.back());
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (IsLetterOrDigit(c) || Contains("-_.~", {&c, 1})) {
            result += c;
        } else {
            // Without the cast, a byte above 0x7F could be a negative char and print with a minus
            // sign.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both hex digits must be present and valid, or the percent sign is copied as it stands:
        // "%41" gives "A", while "%4" and "%4G" stay unchanged.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace base
