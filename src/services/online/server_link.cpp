/*
 * Carries requests, notices and web calls for the game, moved along by repeated calls to Pump. A
 * request is numbered and stays in `pending` under that number until an answer, its deadline or a
 * broken connection ends it. Exchange decodes the socket's messages into `inbox`; Pump then hands
 * them out, follows the socket's state, fails what is overdue and ends the web calls. In lockstep,
 * or with an embedded server, Pump settles first, waiting in real time for the server to catch up.
 */
#include "services/online/server_link.h"

#include <chrono>
#include <thread>

namespace services {
namespace {

using namespace std::chrono_literals;
using State = wire::Socket::State;

// Measured on the clock from the options, whereas the two settling times below are real time.
constexpr double REQUEST_SECONDS = 20;
constexpr double RECONNECT_SECONDS = 2;
constexpr size_t MAX_WEB_BYTES = 2 * 1024 * 1024;
constexpr auto SETTLE_PATIENCE = 10s;
constexpr auto SETTLE_NAP = 100us;

}  // namespace

ServerLink::ServerLink(Services::Options linkOptions) : options(std::move(linkOptions)) {}

base::Task<base::Json> ServerLink::Request(std::string_view op, base::Json body) {
    const int64_t id = ++lastId;
    Pending& request = pending[id];
    request.deadline = Now() + REQUEST_SECONDS;
    request.unsent = wire::Encode({.id = id, .op = std::string(op), .body = std::move(body)});
    if (up) Send(std::exchange(request.unsent, {}));
    return request.promise.GetTask();
}

void ServerLink::Tell(std::string_view op, base::Json body) {
    if (up) Send(wire::Encode({.op = std::string(op), .body = std::move(body)}));
}

// A path such as "/news" is put behind the server's own origin, and other addresses are taken as
// given. One that cannot be parsed still gets an entry, without a fetch, so that it fails from
// Pump and not inside this call.
base::Task<std::string> ServerLink::CallWeb(std::string_view address, const std::optional<wire::Form>& form,
                                            const wire::WebCredentials& credentials) {
    const std::string origin = (options.server.secure ? "https://" : "http://") + options.server.Authority();
    const auto url = wire::ParseWebUrl((address.starts_with('/') ? origin : "") + std::string(address));
    WebCall& call = webCalls.emplace_back();
    call.deadline = Now() + REQUEST_SECONDS;
    if (url) call.fetch = std::make_unique<wire::HttpFetch>(*url, form, credentials, MAX_WEB_BYTES);
    unsettled = true;
    return call.promise.GetTask();
}

void ServerLink::Pump() {
    if (!socket && Now() >= nextAttempt) {
        socket = std::make_unique<wire::Socket>(options.server);
        unsettled = true;
    }
    Exchange();
    if (unsettled && (options.lockstep || options.serveEmbedded)) Settle();

    // Frames go out before FollowSocket, so an answer that came in just ahead of a break still
    // completes its request. The loop runs over a queue taken out of `inbox`, so a callback may
    // call Exchange without disturbing it.
    for (const wire::Frame& frame : std::exchange(inbox, {})) Deliver(frame);
    FollowSocket();
    FailRequests([&](const Pending& request) { return Now() >= request.deadline; },
                 "the server did not answer");
    DeliverWebCalls();
}

// Waits for the connection attempt and the web calls to end, then sends a SYNC and waits for its
// answer. The SYNC takes its number from `lastId` but has no entry in `pending`, so Deliver
// ignores the answer. After a vain wait this returns at once, until Exchange decodes a frame
// again.
void ServerLink::Settle() {
    if (unresponsive) return;
    const auto stateIs = [&](State state) { return socket && socket->GetState() == state; };
    unresponsive = !WaitUntil([&] { return !stateIs(State::Connecting) && WebCallsHaveEnded(); }) ||
                   (stateIs(State::Closed) && socket->WasUnanswered());
    if (!unresponsive && stateIs(State::Open)) {
        const int64_t id = ++lastId;
        Send(wire::Encode({.id = id, .op = std::string(wire::op::SYNC)}));
        unresponsive = !WaitUntil([&] { return lastAnswered == id || !stateIs(State::Open); });
    }
    // Cleared last, because sending the SYNC sets it.
    unsettled = false;
}

void ServerLink::Send(std::string_view message) {
    socket->Send(message);
    unsettled = true;
}

void ServerLink::Exchange() {
    if (options.serveEmbedded && options.serveEmbedded()) unsettled = true;
    if (!socket) return;
    for (const std::string& message : socket->Poll()) {
        std::optional<wire::Frame> frame = wire::Decode(message);
        if (!frame) continue;
        unresponsive = false;
        if (frame->id != 0) lastAnswered = frame->id;
        inbox.push_back(std::move(*frame));
    }
}

bool ServerLink::WebCallsHaveEnded() {
    const auto isRunning = [](WebCall& call) { return call.fetch && !call.fetch->Poll(); };
    // Counting polls all the calls; a search that stopped at the first running one would leave the
    // rest unpolled.
    return std::ranges::count_if(webCalls, isRunning) == 0;
}

// `done` is tested before the time, so a condition that already holds costs no wait. An embedded
// server is served inside Exchange, on this thread, so there is nothing to nap for.
bool ServerLink::WaitUntil(base::FunctionRef<bool()> done) {
    const auto deadline = std::chrono::steady_clock::now() + SETTLE_PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!options.serveEmbedded) std::this_thread::sleep_for(SETTLE_NAP);
        Exchange();
    }
    return true;
}

void ServerLink::FollowSocket() {
    if (!socket) return;
    if (socket->GetState() == State::Open && !up) {
        // Set before `opened`, so that what listeners send goes out at once. A request made there
        // has an empty `unsent`, and the loop below passes over it.
        up = true;
        opened();
        for (auto& [id, request] : pending) {
            if (!request.unsent.empty()) Send(std::exchange(request.unsent, {}));
        }
    } else if (socket->GetState() == State::Closed) {
        const std::string why = socket->Error();
        socket.reset();
        nextAttempt = Now() + RECONNECT_SECONDS;
        // An attempt that never opened ends here: no request had gone out, so they keep waiting
        // and `dropped` is not raised. Clearing `up` before requests fail also makes a request
        // from a continuation wait, as the socket is already gone.
        if (!std::exchange(up, false)) return;
        base::LogWarning("Lost the server: {}", why);
        FailRequests([](const Pending& request) { return request.unsent.empty(); }, why);
        dropped();
    }
}

void ServerLink::Deliver(const wire::Frame& frame) {
    if (!frame.op.empty()) return noticed(frame);
    // An answer that comes after its request has timed out finds no entry and is ignored.
    const auto request = pending.extract(frame.id);
    if (!request) return;
    if (frame.error.empty()) {
        request.mapped().promise.Complete(frame.body);
    } else {
        request.mapped().promise.Fail(frame.error);
    }
}

void ServerLink::FailRequests(base::FunctionRef<bool(const Pending&)> which, const std::string& error) {
    // Collected first: a continuation may well make the next request.
    std::vector<base::Promise<base::Json>> failed;
    std::erase_if(pending, [&](const auto& entry) {
        if (which(entry.second)) failed.push_back(entry.second.promise);
        return which(entry.second);
    });
    for (const auto& promise : failed) promise.Fail(error);
}

void ServerLink::DeliverWebCalls() {
    // Ended calls move to a list of their own before any promise ends, so a continuation can add
    // to `webCalls` freely. A response counts even if the deadline has passed by the time it is
    // seen.
    std::list<WebCall> ended;
    for (auto next = webCalls.begin(); next != webCalls.end();) {
        const auto call = next++;
        if (!call->fetch || call->fetch->Poll() || Now() >= call->deadline) {
            ended.splice(ended.end(), webCalls, call);
        }
    }
    for (const WebCall& call : ended) {
        if (!call.fetch) {
            call.promise.Fail("not a web address");
        } else if (const auto& response = call.fetch->Poll(); !response) {
            call.promise.Fail("the server did not answer");
        } else if (response->status == wire::HTTP_OK) {
            call.promise.Complete(response->body);
        } else if (response->status == wire::HTTP_UNANSWERED) {
            call.promise.Fail(response->body);
        } else {
            call.promise.Fail(fmt::format("HTTP {}", response->status));
        }
    }
}

}  // namespace services
