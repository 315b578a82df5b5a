#include "wire/listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/clock.h"
#include "wire/socket.h"
#include "wire/url.h"

namespace wire {
namespace {

/// Answers every form with what it was given.
class Echo final : public Listener::Handler {
public:
    void OnOpened(ConnectionId) override {}
    void OnMessage(ConnectionId, const std::string&) override {}
    void OnClosed(ConnectionId) override {}
    HttpResponse OnHttp(const HttpRequest& request) noexcept override {
        ++calls;
        return {request.isTooLarge ? HTTP_TOO_LARGE : HTTP_OK, request.body, "text/plain"};
    }

    int calls = 0;
};

/// A client that speaks HTTP by hand, as a careless or hostile one may.
class RawClient {
public:
    explicit RawClient(int port) {
        descriptor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
    }
    ~RawClient() { close(descriptor); }

    void Send(std::string_view bytes) {
        ASSERT_EQ(send(descriptor, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    }

    /// Reads what has come; false once the server has hung up.
    bool Read() {
        char block[4096];
        const ssize_t count = recv(descriptor, block, sizeof block, 0);
        if (count > 0) received.append(block, count);
        return count != 0;
    }

    std::string received;

private:
    int descriptor = -1;
};

class ListenerTest : public ::testing::Test {
protected:
    ListenerTest() { clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4})); }

    /// Serves until the client has its answer and has been hung up on, or for that many turns.
    void ServeUntilClosed(RawClient& client, double secondsEach = 0) {
        for (int turn = 0; turn < 2000; ++turn) {
            clock.Advance(secondsEach);
            listener.Serve(std::chrono::milliseconds(1));
            if (!client.Read()) return;
        }
    }

    base::Clock clock;
    Echo echo;
    Listener listener{{.clock = &clock}, echo};
};

/// The status line and the body of what the client was sent.
std::pair<std::string, std::string> Answer(const std::string& received) {
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return {received, ""};
    return {received.substr(0, received.find("\r\n")), received.substr(headEnd + 4)};
}

std::string Post(std::string_view headers, std::string_view body) {
    return fmt::format("POST /functions/claim HTTP/1.1\r\nHost: here\r\n{}\r\n{}", headers, body);
}

TEST_F(ListenerTest, AChunkedFormIsReadAsTheSameFormWithItsLength) {
    const std::string form = "score=99%2F9&userId=ann";
    const auto answerTo = [&](const std::string& request) {
        RawClient client(listener.Address().port);
        client.Send(request);
        ServeUntilClosed(client);
        return Answer(client.received);
    };
    const auto plain =
        answerTo(Post(fmt::format("Content-Length: {}\r\nConnection: close\r\n", form.size()), form));
    EXPECT_EQ(plain, std::pair(std::string("HTTP/1.1 200 OK"), form));
    const std::pair<const char*, std::string> chunked[] = {
        {"in one chunk", fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", form.size(), form)},
        {"in three, with an extension and a trailer",
         "5\r\nscore\r\nB;name=x\r\n=99%2F9&use\r\n7\r\nrId=ann\r\n0\r\nX-Trailer: 1\r\n\r\n"},
    };
    for (const auto& [how, body] : chunked) {
        EXPECT_EQ(answerTo(Post("Transfer-Encoding: chunked\r\n", body)), plain) << how;
    }

    // Too long once read, however it was sent; framing that cannot be read; a coding that cannot.
    const std::string huge(20'000, 'x');
    EXPECT_EQ(answerTo(Post("Transfer-Encoding: chunked\r\n",
                            fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", huge.size(), huge)))
                  .first,
              "HTTP/1.1 413 Request Entity Too Large");
    EXPECT_EQ(answerTo(Post("Transfer-Encoding: chunked\r\n", "zz\r\nscore\r\n0\r\n\r\n")).first,
              "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(answerTo(Post("Transfer-Encoding: gzip\r\n", "abc")).first, "HTTP/1.1 411 Length Required");
}

TEST_F(ListenerTest, ABodyThatStallsIsAnswered408AndHungUpOn) {
    RawClient client(listener.Address().port);
    client.Send(Post("Content-Length: 50000\r\n", std::string(100, 'x')));
    // Half a second at a time, with nothing more coming.
    for (int turn = 0; turn < 9; ++turn) {
        clock.Advance(0.5);
        listener.Serve(std::chrono::milliseconds(1));
        ASSERT_TRUE(client.Read());
        ASSERT_EQ(client.received, "") << "after " << (turn + 1) * 0.5 << " s";
    }
    ServeUntilClosed(client, 0.5);
    EXPECT_EQ(Answer(client.received).first, "HTTP/1.1 408 Request Timeout");
    EXPECT_EQ(echo.calls, 0);

    // A chunked body that never ends is the same.
    RawClient trickle(listener.Address().port);
    trickle.Send(Post("Transfer-Encoding: chunked\r\n", "5\r\nscore\r\n"));
    ServeUntilClosed(trickle, 0.5);
    EXPECT_EQ(Answer(trickle.received).first, "HTTP/1.1 408 Request Timeout");
}

// The socket library has a wait of its own on a body, by the wall clock and of about the listener's length,
// after which it hung up without a word: under load about one stalled sender in six heard nothing. Here the
// simulated clock stands still until the library's wait is long past, and every sender is still answered.
TEST_F(ListenerTest, StalledBodiesAreAllAnswered408HoweverLongTheLibraryHasWaited) {
    constexpr int SENDERS = 30;
    std::vector<std::unique_ptr<RawClient>> senders;
    for (int each = 0; each < SENDERS; ++each) {
        senders.push_back(std::make_unique<RawClient>(listener.Address().port));
        senders.back()->Send(Post("Content-Length: 50000\r\n", std::string(100, 'x')));
    }
    // The one wait in these tests that is not simulated: the library's own runs by the wall clock.
    const auto libraryWaitIsPast = std::chrono::steady_clock::now() + std::chrono::milliseconds(6500);
    while (std::chrono::steady_clock::now() < libraryWaitIsPast) {
        listener.Serve(std::chrono::milliseconds(10));
        for (auto& sender : senders) ASSERT_TRUE(sender->Read()) << "hung up on before its time";
    }
    clock.Advance(5);
    for (int turn = 0; turn < 2000; ++turn) {
        listener.Serve(std::chrono::milliseconds(1));
        if (std::ranges::none_of(senders, [](auto& sender) { return sender->Read(); })) break;
    }
    for (auto& sender : senders) EXPECT_EQ(Answer(sender->received).first, "HTTP/1.1 408 Request Timeout");
    EXPECT_EQ(echo.calls, 0);
}

// Answered as soon as the head is read, with the clock standing still: none of them is a length.
TEST_F(ListenerTest, ALengthThatIsNoNumberIsAnswered400AtOnce) {
    for (const char* length : {"-1", "99999999999999999999", "+3", "3x", "0x3"}) {
        for (const char* method : {"POST /functions/claim", "GET /country"}) {
            RawClient client(listener.Address().port);
            client.Send(
                fmt::format("{} HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\nabc", method, length));
            ServeUntilClosed(client);
            EXPECT_EQ(Answer(client.received).first, "HTTP/1.1 400 Bad Request") << method << ' ' << length;
        }
    }
    EXPECT_EQ(echo.calls, 0);
}

// The library gives up on a head that overflows its room and hung up without a word.
TEST_F(ListenerTest, AHeadTooLargeOrOfTooManyFieldsIsAnswered431) {
    std::string manyFields;
    for (int field = 0; field < 3000; ++field) manyFields += fmt::format("X-Field-{}: 1\r\n", field);
    const std::pair<const char*, std::string> heads[] = {
        {"a long field", "X-Long: " + std::string(9000, 'a') + "\r\n"},
        {"thousands of fields", manyFields},
    };
    for (const auto& [what, fields] : heads) {
        for (const char* method : {"POST /functions/claim", "GET /country"}) {
            RawClient client(listener.Address().port);
            client.Send(
                fmt::format("{} HTTP/1.1\r\nHost: here\r\n{}Content-Length: 3\r\n\r\nabc", method, fields));
            ServeUntilClosed(client);
            const auto [status, body] = Answer(client.received);
            EXPECT_EQ(status, "HTTP/1.1 431 Request Header Fields Too Large") << method << ", " << what;
            EXPECT_EQ(body, R"({"error":"the request's head is too large"})");
        }
    }
    // A head that fits is read as ever.
    RawClient client(listener.Address().port);
    client.Send(Post("X-Long: " + std::string(3000, 'a') + "\r\nContent-Length: 3\r\n", "a=b"));
    ServeUntilClosed(client);
    EXPECT_EQ(Answer(client.received), std::pair(std::string("HTTP/1.1 200 OK"), std::string("a=b")));
    EXPECT_EQ(echo.calls, 1);
}

// A client may send its next request before it has the answer to the last. The socket library's reading of
// such a request told of the end of its body again and again inside one turn, which never ended, or read a
// buffer that it had freed. A connection carries one request: the first is answered, and what follows it is
// never read.
TEST_F(ListenerTest, ARequestSentCloseBehindAnotherIsNeverReadAndTheServerTurnsOn) {
    // Without the mend, a single Serve may never return: the alarm ends the test instead of its time-out.
    alarm(120);
    const std::string first = "GET /country HTTP/1.1\r\nHost: here\r\n\r\n";
    const std::string followers[] = {
        Post("Content-Length: 9\r\n", "name=asha"),
        Post("Content-Length: 13\r\n", ""),
        first + Post("Content-Length: 3\r\n", "a=b"),
        // Found by the fuzzer: the library read this one's body from memory that it had freed.
        "POST /\nContent-Length:0QQQQQQQ\x01Ke" + std::string(19, '\xff') + "\t\n\n%",
    };
    for (const std::string& second : followers) {
        const int callsBefore = echo.calls;
        RawClient client(listener.Address().port);
        client.Send(first + second);
        ServeUntilClosed(client);
        EXPECT_EQ(Answer(client.received).first, "HTTP/1.1 200 OK") << "the first is answered";
        EXPECT_EQ(echo.calls - callsBefore, 1) << "and nothing after it is read";
    }
    alarm(0);
}

/// Writes down what it is told, in order.
class Recorder final : public Listener::Handler {
public:
    void OnOpened(ConnectionId id) override {
        ids.push_back(id);
        ++opened;
    }
    void OnMessage(ConnectionId id, const std::string& message) override {
        told.push_back(fmt::format("{} said {}", id, message));
    }
    void OnClosed(ConnectionId id) override {
        told.push_back(fmt::format("{} closed", id));
        ++closed;
    }
    HttpResponse OnHttp(const HttpRequest&) noexcept override { return {HTTP_NOT_FOUND, ""}; }

    int opened = 0, closed = 0;
    std::vector<ConnectionId> ids;
    std::vector<std::string> told;
};

TEST(ListenerHangUps, ManyAtOnceAreClosedAFewATurnEachAfterWhatItSaidWhileThoseWhoStayAreServed) {
    base::Clock clock;
    clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4}));
    Recorder recorder;
    Listener listener({.clock = &clock}, recorder);
    const Url url = *ParseSocketUrl(fmt::format("ws://127.0.0.1:{}", listener.Address().port));
    constexpr int LEAVING = HANG_UPS_AT_ONCE * 3;
    std::vector<std::unique_ptr<Socket>> leaving;
    for (int each = 0; each < LEAVING; ++each) leaving.push_back(std::make_unique<Socket>(url));
    Socket stayer(url);
    const auto turn = [&] {
        listener.Serve(std::chrono::milliseconds(1));
        for (auto& socket : leaving) socket->Poll();
        return stayer.Poll();
    };
    for (int turns = 0; turns < 2000 && recorder.opened < LEAVING + 1; ++turns) turn();
    ASSERT_EQ(recorder.opened, LEAVING + 1);

    // Each says its last and hangs up before the server reads any of it; then the one who stays speaks.
    for (auto& socket : leaving) {
        socket->Send("bye");
        for (int polls = 0; polls < 3; ++polls) socket->Poll();
        socket.reset();
    }
    leaving.clear();
    stayer.Send("still here");
    for (int polls = 0; polls < 3; ++polls) stayer.Poll();

    int stayerHeardAfterCloses = -1;
    for (int turns = 0; turns < 2000 && recorder.closed < LEAVING; ++turns) {
        const int closedBefore = recorder.closed;
        turn();
        ASSERT_LE(recorder.closed - closedBefore, HANG_UPS_AT_ONCE) << "in one turn";
        const auto isStayer = [](const std::string& said) { return said.ends_with("said still here"); };
        if (stayerHeardAfterCloses < 0 && std::ranges::any_of(recorder.told, isStayer))
            stayerHeardAfterCloses = closedBefore;
    }
    EXPECT_EQ(recorder.closed, LEAVING);
    EXPECT_GE(stayerHeardAfterCloses, 0);
    EXPECT_LT(stayerHeardAfterCloses, LEAVING / 2) << "those who stay wait behind the hang-ups";
    // Every one that left was heard to its end first.
    for (size_t line = 0; line < recorder.told.size(); ++line) {
        const std::string& said = recorder.told[line];
        if (!said.ends_with(" closed")) continue;
        const std::string who = said.substr(0, said.find(' '));
        EXPECT_NE(std::find(recorder.told.begin(), recorder.told.begin() + line, who + " said bye"),
                  recorder.told.begin() + line)
            << who;
    }
}

/// Passes over every long message that begins "skip", as a server past what it can store passes over saves.
class Skipper final : public Listener::Handler {
public:
    void OnOpened(ConnectionId id) override { ids.push_back(id); }
    void OnMessage(ConnectionId, const std::string& message) override {
        told.push_back(fmt::format("whole {}", message.size()));
    }
    void OnClosed(ConnectionId) override {}
    HttpResponse OnHttp(const HttpRequest&) noexcept override { return {HTTP_NOT_FOUND, ""}; }
    bool TakesWhole(ConnectionId, std::string_view start) noexcept override {
        return !start.starts_with("skip");
    }
    void OnCutMessage(ConnectionId, const std::string& start, size_t bytes) override {
        told.push_back(fmt::format("cut {} of {}", start.substr(0, 4), bytes));
        EXPECT_LT(start.size(), bytes) << "only its first read is kept";
    }

    std::vector<ConnectionId> ids;
    std::vector<std::string> told;
};

TEST(ListenerCut, AMessageTheHandlerPassesOverIsReadToItsEndUnkeptAndWhatFollowsIsWhole) {
    base::Clock clock;
    clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4}));
    Skipper skipper;
    Listener listener({.clock = &clock}, skipper);
    Socket socket(*ParseSocketUrl(fmt::format("ws://127.0.0.1:{}", listener.Address().port)));
    for (int turns = 0; turns < 2000 && skipper.ids.empty(); ++turns) {
        listener.Serve(std::chrono::milliseconds(1));
        socket.Poll();
    }
    ASSERT_EQ(skipper.ids.size(), 1);
    const std::string save = "skip" + std::string(16 * 1024, 'x');
    for (const std::string& message :
         {save, std::string("skip, but short"), "keep" + std::string(20'000, 'y'), save})
        socket.Send(message);
    for (int turns = 0; turns < 2000 && skipper.told.size() < 4; ++turns) {
        listener.Serve(std::chrono::milliseconds(1));
        socket.Poll();
    }
    const std::vector<std::string> expected = {fmt::format("cut skip of {}", save.size()), "whole 15",
                                               "whole 20004", fmt::format("cut skip of {}", save.size())};
    EXPECT_EQ(skipper.told, expected);
}

// A connection's place is given again once it has gone, but never its id: what was meant for the one
// before reaches nobody.
TEST(ListenerIds, AnIdIsNeverGivenTwiceThoughItsPlaceIs) {
    base::Clock clock;
    clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4}));
    Recorder recorder;
    Listener listener({.clock = &clock}, recorder);
    const Url url = *ParseSocketUrl(fmt::format("ws://127.0.0.1:{}", listener.Address().port));
    std::vector<std::string> heard;
    std::unique_ptr<Socket> socket;
    for (int generation = 0; generation < 3; ++generation) {
        // The one before hangs up as this one comes.
        socket = std::make_unique<Socket>(url);
        for (int turns = 0; turns < 2000 && (recorder.opened <= generation || recorder.closed < generation);
             ++turns) {
            listener.Serve(std::chrono::milliseconds(1));
            socket->Poll();
        }
        ASSERT_EQ(recorder.opened, generation + 1);
        ASSERT_EQ(recorder.closed, generation);
        for (const ConnectionId id : recorder.ids) listener.Send(id, fmt::format("to {}", id));
        for (int turns = 0; turns < 2000 && heard.size() <= size_t(generation); ++turns) {
            listener.Serve(std::chrono::milliseconds(1));
            std::ranges::move(socket->Poll(), std::back_inserter(heard));
        }
    }
    std::vector<std::string> expected;
    for (const ConnectionId id : recorder.ids) expected.push_back(fmt::format("to {}", id));
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(std::set(recorder.ids.begin(), recorder.ids.end()).size(), 3);
}

TEST(ListenerBacklog, PeersThatStopReadingAreHungUpOnOnceAllThatWaitsForThemPassesTheBound) {
    base::Clock clock;
    clock.Simulate(base::DateTime({.year = 2030, .month = 3, .day = 4}));
    Recorder recorder;
    // Each of the idle peers stays well under its own limit; together they pass this.
    Listener listener({.clock = &clock, .mostUnsentBytes = 8 * 1024 * 1024}, recorder);
    const Url url = *ParseSocketUrl(fmt::format("ws://127.0.0.1:{}", listener.Address().port));
    std::vector<std::unique_ptr<Socket>> sockets;
    // Opened one at a time, so that the reader is the first.
    for (int each = 0; each < 3; ++each) {
        sockets.push_back(std::make_unique<Socket>(url));
        for (int turns = 0; turns < 2000 && recorder.opened <= each; ++turns) {
            listener.Serve(std::chrono::milliseconds(1));
            for (auto& socket : sockets) socket->Poll();
        }
    }
    ASSERT_EQ(recorder.opened, 3);
    Socket& reader = *sockets[0];

    constexpr int MESSAGES = 24;
    const std::string megabyte(1024 * 1024, 'x');
    int heard = 0;
    for (int message = 0; message < MESSAGES; ++message) {
        for (const ConnectionId id : recorder.ids) listener.Send(id, megabyte);
        // The reader reads each before the next is sent.
        for (int turns = 0; turns < 5000 && heard <= message; ++turns) {
            listener.Serve();
            for (int polls = 0; polls < 100; ++polls) heard += static_cast<int>(reader.Poll().size());
        }
    }
    for (int turns = 0; turns < 5000 && recorder.closed < 2; ++turns) {
        listener.Serve(std::chrono::milliseconds(1));
        heard += static_cast<int>(reader.Poll().size());
    }
    EXPECT_EQ(heard, MESSAGES) << "the peer that reads has everything";
    EXPECT_EQ(reader.GetState(), Socket::State::Open);
    std::ranges::sort(recorder.told);
    std::vector<std::string> expected = {fmt::format("{} closed", recorder.ids[1]),
                                         fmt::format("{} closed", recorder.ids[2])};
    std::ranges::sort(expected);
    EXPECT_EQ(recorder.told, expected);
}

}  // namespace
}  // namespace wire
