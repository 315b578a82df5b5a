/*
 * Holds the JSON reader and the scanner to one standard, the JSON library's own parser. One
 * awkward document is damaged at each position in turn, and the variants go to a check passed in
 * as a function. The reader is compared with the library, and the scanner with the reader, so the
 * three must agree on what is valid. Nesting depth and the scanner's reports have checks of their
 * own.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <functional>

namespace base {
namespace {

void ExpectSameAsLibrary(const std::string& text) {
    const Json expected = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const std::optional<Json> read = ParseJson(text);
    ASSERT_EQ(read.has_value(), !expected.is_discarded()) << text;
    if (read) EXPECT_EQ(JsonText(*read), expected.dump()) << text;
}

// Packs the hard cases into one text: a byte order mark, the largest unsigned 64-bit number and
// the one after it, an escaped surrogate pair, brackets inside a string, a repeated key and an
// empty one.
const std::string DOCUMENT =
    "\xEF\xBB\xBF"
    R"( {"a": [1, -20, 0, 105, 1.5e3, 18446744073709551616, true, false, null, [], [[]], {}],)"
    R"( "b": {"a": "[{", "é\n": "\"\\\u00e9\ud83c\udfcf"}, "a": "twice", "": 18446744073709551615} )";

/// Every text that differs from the document by one cut, one lost character or one stray one.
void ForEachDamagedDocument(const std::function<void(const std::string&)>& check) {
    // Runs one past the last character, so that strays are also appended and the undamaged
    // document is checked too.
    for (size_t at = 0; at <= DOCUMENT.size(); ++at) {
        check(DOCUMENT.substr(0, at));
        check(std::string(DOCUMENT).erase(at, 1));
        for (char stray : std::string_view("{}[],:\"\\0-+.e \t\x7f\xff")) {
            check(std::string(DOCUMENT).insert(at, 1, stray));
        }
    }
}

TEST(JsonText, AgreesWithTheLibraryOnADocumentAndOnEveryWayToDamageIt) {
    ASSERT_TRUE(ParseJson(DOCUMENT));
    ForEachDamagedDocument(ExpectSameAsLibrary);
}

// The server stores what it scanned as it came, so a text that the scan takes must read back.
TEST(JsonText, AScanTakesExactlyWhatTheReaderTakes) {
    ForEachDamagedDocument([](const std::string& text) {
        EXPECT_EQ(ScanJson(text, 8, [](auto, auto) {}), ParseJson(text).has_value()) << text;
    });
    const std::string deep = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
    EXPECT_TRUE(ScanJson(deep, 1, [](auto, auto) {}));
    // One level more than the limit, which the scan took just above, must be refused.
    EXPECT_FALSE(ScanJson("[" + deep + "]", 1, [](auto, auto) {}));
}

TEST(JsonText, AScanFindsEachMemberDownToItsDepthWithEscapedKeysDecoded) {
    std::vector<std::string> found;
    const std::string text = R"({"a": {"b": [{"c": 1}], "\u0062": {"d": null}}, "e": "x", "a": 2})";
    ASSERT_TRUE(ScanJson(text, 2, [&](std::span<const std::string_view> keys, std::string_view value) {
        std::string line;
        for (std::string_view key : keys) line += std::string(key) + "/";
        found.push_back(line + "=" + std::string(value));
    }));
    EXPECT_EQ(found, (std::vector<std::string>{"a/b/=[{\"c\": 1}]", "a/b/={\"d\": null}",
                                               R"(a/={"b": [{"c": 1}], "\u0062": {"d": null}})", "e/=\"x\"",
                                               "a/=2"}));
}

}  // namespace
}  // namespace base
