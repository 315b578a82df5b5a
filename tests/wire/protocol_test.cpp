/*
 * Holds the quick ways of writing and reading wire text to the slow ones: a record written
 * straight to text must match the same record printed through Json, and a frame must encode alike
 * whether its body comes as text or as Json. A frame's head, read alone, must agree with the frame
 * that was encoded.
 */
#include "wire/protocol.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "wire/relay_messages.h"

namespace wire {
namespace {

// 0.35f has no exact binary form, so a writer that widened it to double would print other digits;
// "b" before "a" shows up any difference in key order.
struct Mixed {
    float ratio = 0.35f;
    double big = 1e300;
    bool isOn = true;
    std::vector<std::vector<int>> grid = {{}, {1, -2}};
    std::optional<int> missing;
    base::OrderedMap<std::string, std::string> names = {{"b", "x"}, {"a", ""}};
    RECORD(Mixed, ratio, big, isOn, grid, missing, names)
};

// The relay writes its notices straight to text: a game must read the same bytes as before.
TEST(RecordText, IsWhatTheJsonWouldPrint) {
    relay::Notice full{.kind = relay::Notice::Kind::RoomJoined,
                       .stay = 3,
                       .room = "room \"1\"\\ \xC3\xA9\t\x01",
                       .event = relay::Event{99, "1/6/-5/4", 2},
                       .call = relay::RemoteCall{"rpc", {7, "x", {}}, 1}};
    // The byte FF is never valid UTF-8, so both writers must treat a broken name alike.
    full.players = {{1, "A", "u1", {{"squad", "xyz"}, {"trophies", 100}}}, {2, "\xFF", "u2", {}}};
    for (const relay::Notice& notice : {relay::Notice{}, full}) {
        EXPECT_EQ(RecordText(notice), base::JsonText(base::ToJson(notice)));
    }
    EXPECT_EQ(RecordText(Mixed{}), base::JsonText(base::ToJson(Mixed{})));
    EXPECT_EQ(RecordText(relay::Value{}), "{}");
}

TEST(Frame, ABodyGivenAsTextIsSplicedIn) {
    const Frame asText{.op = "relay.notice", .bodyText = R"({"kind":8})"};
    EXPECT_EQ(Encode(asText), Encode({.op = "relay.notice", .body = {{"kind", 8}}}));
    // The body comes back as an object, not as a quoted string.
    EXPECT_EQ(Decode(Encode(asText))->body, base::Json({{"kind", 8}}));
}

TEST(Frame, ItsHeadIsReadWithoutItsBody) {
    // Encoding escapes the quotes inside op, so its "body" must not be taken for the real key.
    const Frame tricky{.id = 7, .op = R"(wr,"body":ite)", .body = {{"body", R"(,"body":{"op":"x"})"}}};
    const std::optional<Frame> head = DecodeHead(Encode(tricky));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->id, 7);
    EXPECT_EQ(head->op, tricky.op);
    EXPECT_TRUE(head->body.is_null());
    // No body, a body first, or no frame at all: the whole must be read.
    for (const std::string& text : {Encode({.id = 3, .op = "sync"}), std::string(R"({"body":1,"op":"w"})"),
                                    std::string(R"(["op",,"body":1])"), std::string()}) {
        // The third text holds the body key but is no object, so finding that key is not enough.
        EXPECT_FALSE(DecodeHead(text)) << text;
    }
}

}  // namespace
}  // namespace wire
