#include "wire/protocol.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "wire/relay_messages.h"

namespace wire {
namespace {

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
    EXPECT_EQ(Decode(Encode(asText))->body, base::Json({{"kind", 8}}));
}

}  // namespace
}  // namespace wire
