/*
 * Replays small histories of sent and arrived messages through a ledger and checks its two counts.
 * Messages are numbered on through all the matches, and leaving a room separates one match from
 * the next.
 */
#include "load/relay_ledger.h"

#include <gtest/gtest.h>

namespace load {
namespace {

struct Case {
    const char* what;
    /// Per match, how many were sent; the last match's room is still open.
    std::vector<int> sent;
    std::vector<uint64_t> arrived;
    size_t lost;
    size_t afterTheOpponentLeft;
};

// Matches of 3 and 2 messages: numbers 0-2, then 3-4.
TEST(RelayLedger, OnlyTheEndOfALeftRoomMayBeMissing) {
    // In a room that was left, {0, 3, 4} lacks 1 and 2 with nothing after them, so both count as
    // the end. In {0, 2, 3, 4} number 2 did arrive, so 1 is lost.
    const Case cases[] = {
        {"all arrived", {3, 2}, {0, 1, 2, 3, 4}, 0, 0},
        {"the end of a left room", {3, 2}, {0, 3, 4}, 0, 2},
        {"none of a left room", {3, 2}, {3, 4}, 0, 3},
        {"a gap in a left room", {3, 2}, {0, 2, 3, 4}, 1, 0},
        {"the end of the open room", {3, 2}, {0, 1, 2, 3}, 1, 0},
        {"a gap in the open room", {3, 2}, {0, 1, 2, 4}, 1, 0},
        {"a doubled one", {3, 2}, {0, 0, 1, 2, 3, 4}, 0, 0},
        {"an empty match between", {3, 0, 2}, {0, 1, 2, 4}, 1, 0},
    };
    for (const Case& test : cases) {
        RelayLedger ledger;
        for (size_t match = 0; match < test.sent.size(); ++match) {
            if (match > 0) ledger.Leave();
            for (int message = 0; message < test.sent[match]; ++message) ledger.Send();
        }
        for (const uint64_t number : test.arrived) ledger.Arrived(number);
        const RelayLedger::Tally tally = ledger.Count();
        EXPECT_EQ(tally.lost, test.lost) << test.what;
        EXPECT_EQ(tally.afterTheOpponentLeft, test.afterTheOpponentLeft) << test.what;
    }
}

}  // namespace
}  // namespace load
