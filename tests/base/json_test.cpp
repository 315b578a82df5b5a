#include "base/json.h"

#include <gtest/gtest.h>

namespace base {
namespace {

void ExpectSameAsLibrary(const std::string& text) {
    const Json expected = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const std::optional<Json> read = ParseJson(text);
    ASSERT_EQ(read.has_value(), !expected.is_discarded()) << text;
    if (read) EXPECT_EQ(JsonText(*read), expected.dump()) << text;
}

TEST(JsonText, AgreesWithTheLibraryOnADocumentAndOnEveryWayToDamageIt) {
    const std::string document =
        "\xEF\xBB\xBF"
        R"( {"a": [1, -20, 0, 105, 1.5e3, 18446744073709551616, true, false, null, [], [[]], {}],)"
        R"( "b": {"a": "[{", "é\n": "\"\\\u00e9\ud83c\udfcf"}, "a": "twice", "": 18446744073709551615} )";
    ASSERT_TRUE(ParseJson(document));
    for (size_t at = 0; at <= document.size(); ++at) {
        ExpectSameAsLibrary(document.substr(0, at));
        ExpectSameAsLibrary(std::string(document).erase(at, 1));
        for (char stray : std::string_view("{}[],:\"\\0-+.e \t\x7f\xff")) {
            ExpectSameAsLibrary(std::string(document).insert(at, 1, stray));
        }
    }
}

}  // namespace
}  // namespace base
