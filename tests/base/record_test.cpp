/*
 * Exercises records through one sample type, Crate, whose fields cover the kinds a record can hold
 * here, with a base record among them. Values go out to JSON and XML and come back, and the JSON
 * text serves as the measure of equality. Further tests cover tolerated gaps, a foreign locale and
 * input that must be refused.
 */
#include "base/record.h"

#include <gtest/gtest.h>

#include <locale>

#include "base/date_time.h"
#include "base/json.h"

namespace base {
namespace {

enum class Grade { Common, Rare };

struct Item {
    std::string id;
    RECORD(Item, id)
};

struct Crate : Item {
    int count = 7;
    float share = 0;
    bool open = false;
    Grade grade = Grade::Common;
    std::vector<Item> items;
    std::optional<std::string> note;
    OrderedMap<std::string, int> prices;
    std::array<int, 2> pair{};
    DERIVED_RECORD(Crate, Item, count, share, open, grade, items, note, prices, pair)
};

// The first braces fill the Item base. The values are chosen to be easy to lose: "<" needs
// escaping in XML, a blank id could be trimmed away, an empty note must not turn into an absent
// one, and "z" before "a" shows that the map is not sorted.
Crate FullCrate() {
    return {{"a<b"}, 3, 0.35f, true, Grade::Rare, {{"x"}, {" "}}, "", {{"z", 1}, {"a", 2}}, {4, 5}};
}

TEST(Record, WritesFieldsInTheirOrderAndReadsThemBackInBothFormats) {
    const std::string json = ToJsonText(FullCrate());
    EXPECT_EQ(json,
              R"({"id":"a<b","count":3,"share":0.35,"open":true,"grade":1,"items":[{"id":"x"},{"id":" "}],)"
              R"("note":"","prices":{"z":1,"a":2},"pair":[4,5]})");
    EXPECT_EQ(ToJsonText(FromJsonText<Crate>(json).value()), json);
    EXPECT_EQ(ToJsonText(FromXmlText<Crate>(ToXmlText(FullCrate())).value()), json);
}

TEST(Record, KeepsDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    // Null leaves a field at its default, and an array longer than the fixed pair fills it with
    // its first two elements.
    const Crate crate = FromJsonText<Crate>(R"({"colour":[1],"items":null,"pair":[1,2,3]})").value();
    EXPECT_EQ(crate.count, 7);
    EXPECT_FALSE(crate.note);
    EXPECT_EQ(crate.pair[1], 2);
}

/// A locale that writes "1.234,5", as a player's desktop may.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Record, NumbersAndDatesIgnoreTheLocale) {
    // The locale object takes ownership of the facet, so nothing here deletes it.
    const std::locale usual = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    Crate crate = FullCrate();
    // Long enough for grouping: this locale would write it as "12.345".
    crate.count = 12345;
    const std::string json = ToJsonText(crate);
    const std::string xml = ToXmlText(crate);
    const std::optional<Crate> back = FromXmlText<Crate>(xml);
    const std::string date = DateTime::FromUnixSeconds(1585152793).ToString();
    // Put back before any check, because the ASSERT below can leave the test early and the global
    // locale would stay changed for later tests.
    std::locale::global(usual);

    EXPECT_NE(json.find(R"("count":12345,"share":0.35,)"), std::string::npos) << json;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->share, 0.35f);
    EXPECT_EQ(back->count, 12345);
    EXPECT_EQ(date, "3/25/2020 4:13:13 PM");
}

TEST(Record, RefusesBadDocuments) {
    // The nesting hangs under an unknown key: being ignored does not exempt a value from the depth
    // limit.
    const std::string tooDeep = R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    // Unlike a missing or null field, a value of the wrong kind or beyond the range of an int
    // fails the whole document.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", R"({"id":"a")", R"({"count":"many"})", R"({"count":5000000000})",
             R"({"count":1e300})", R"({"items":{}})", tooDeep}) {
        EXPECT_FALSE(FromJsonText<Crate>(text)) << text.substr(0, 40);
    }
    for (const char* text : {"", "<Crate><count>3", "<Crate><count>x</count></Crate>"}) {
        EXPECT_FALSE(FromXmlText<Crate>(text)) << text;
    }
}

}  // namespace
}  // namespace base
