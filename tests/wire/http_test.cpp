#include "wire/http.h"

#include <gtest/gtest.h>

#include "support/raw_peer.h"

namespace wire {
namespace {

/// Fetches from a server that answers whatever it is given, and gives what the fetch ended with.
std::optional<HttpResponse> FetchAnsweredBy(std::string_view answer, size_t maxBytes) {
    support::RawServer server;
    HttpFetch fetch({.host = "127.0.0.1", .port = server.port}, Form{{"name", "asha"}}, {}, maxBytes);
    std::optional<support::RawPeer> peer;
    for (int turn = 0; turn < 2000; ++turn) {
        if (const auto& response = fetch.Poll()) return response;
        if (!peer) server.Accept(1, peer);
        if (!peer) continue;
        peer->Wait(1);
        if (!peer->Read()) continue;
        if (peer->received.find("asha") == std::string::npos) continue;
        peer->Send(answer);
        peer->StopSending();
        peer->received.clear();
    }
    return std::nullopt;
}

TEST(HttpFetch, AnAnswerIsTakenWhetherItsLengthIsGivenOrItComesInChunks) {
    const std::pair<const char*, std::string> answers[] = {
        {"with its length", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n{\"won\":400}"},
        {"in chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{\"won\r\n6\r\n\":400}\r\n0\r\n\r\n"},
    };
    for (const auto& [how, answer] : answers) {
        const std::optional<HttpResponse> response = FetchAnsweredBy(answer, 1024);
        ASSERT_TRUE(response) << how;
        EXPECT_EQ(response->status, HTTP_OK) << how;
        EXPECT_EQ(response->body, R"({"won":400})") << how;
    }
}

// A chunk's size of many digits overflows in the socket library, which then reports a chunk far larger than
// any that arrived. It is refused before any of it is read.
TEST(HttpFetch, AChunkThatClaimsMoreThanTheLimitFailsTheFetchWithoutReadingIt) {
    const std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n" +
                               std::string(30, 'C') + "0\r\n\r\n";
    const std::optional<HttpResponse> response = FetchAnsweredBy(answer, 1024);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, HTTP_UNANSWERED);
    EXPECT_EQ(response->body, "the answer is too large");
}

}  // namespace
}  // namespace wire
