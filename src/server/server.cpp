#include "server/server.h"

#include <cmath>

#include "server/auth/users.h"
#include "server/modules.h"
#include "wire/relay_messages.h"

namespace server {
namespace {

/// What a message costs of its connection's allowance (Session::allowance).
constexpr double BYTES_PER_MESSAGE = 8 * 1024;
/// A driven game follows every frame's traffic with a sync.
constexpr double SYNC_COST = 0.02;

constexpr std::chrono::milliseconds PATIENCE_WITH_THE_DISK{1};

/// The thread's busy share is taken over about this long, so that a queue is seen before it is long.
constexpr double BUSY_SHARE_SECONDS = 0.25;
/// The longest that a connection whose save was refused is left unread while the thread stays busy.
constexpr double LONGEST_PAUSE_SECONDS = 0.5;

double CostOf(const wire::Frame& request, size_t bytes) {
    return (request.op == wire::op::SYNC ? SYNC_COST : 1) + static_cast<double>(bytes) / BYTES_PER_MESSAGE;
}

/// The whole of a message, when it says what its head said: the head alone decided which way it went.
std::optional<wire::Frame> ReadWhole(std::string_view message, const std::optional<wire::Frame>& head) {
    return head ? wire::DecodeWhole(message, *head) : wire::Decode(message);
}

wire::HttpResponse WebError(int status, std::string_view why) {
    return {status, base::JsonText({{"error", why}})};
}

wire::ListenOptions OnTheClockOf(const Settings& settings, wire::ListenOptions listen) {
    listen.clock = settings.clock;
    return listen;
}

}  // namespace

Server::Server(Settings settings, const wire::ListenOptions& listen)
    : hub(std::move(settings)),
      modules(MakeModules(hub)),
      listener(OnTheClockOf(hub.settings, listen), *this) {
    hub.Update();
}

Server::~Server() {
    std::vector<wire::ConnectionId> open;
    hub.sessions.ForEach([&](wire::ConnectionId id, const Session&) { open.push_back(id); });
    for (const wire::ConnectionId id : open) OnClosed(id);
}

bool Server::Serve(std::chrono::milliseconds patience) {
    const double now = hub.SteadySeconds();
    busySeconds *= std::exp(-(now - std::exchange(lastFaded, now)) / BUSY_SHARE_SECONDS);
    closingBefore = listener.ClosingSeconds();
    ResumeReading();
    CloseThoseWhoNeverGreeted();
    listener.Serve(held.empty() ? patience : std::min(patience, PATIENCE_WITH_THE_DISK));
    NoteWork();
    TakeWrites();
    base::RunGuarded("server update", [&] { hub.Update(); });
    disk.Start();
    std::ranges::move(std::exchange(syncs, {}), std::back_inserter(hub.outbox));
    const bool hasSent = SendOutbox();
    listener.Flush();
    busySeconds += TurnsWork();
    workStarted.reset();
    return hasSent;
}

void Server::NoteWork() {
    // Reading what arrived, inside the listener's Serve, is part of the work.
    if (!workStarted) workStarted = listener.WaitEnded();
}

void Server::ResumeReading() {
    if (paused.empty()) return;
    if (!IsBusy()) {
        for (const auto& [id, since] : paused) listener.Pause(id, false);
        paused.clear();
        pausedInOrder.clear();
        return;
    }
    const double now = hub.SteadySeconds();
    for (; !pausedInOrder.empty() && now - pausedInOrder.front().first >= LONGEST_PAUSE_SECONDS;
         pausedInOrder.pop_front()) {
        const auto [since, id] = pausedInOrder.front();
        // One that has gone since is no longer listed.
        if (const auto pause = paused.find(id); pause != paused.end() && pause->second == since) {
            listener.Pause(id, false);
            paused.erase(pause);
        }
    }
}

void Server::CloseThoseWhoNeverGreeted() {
    const double now = hub.SteadySeconds();
    for (; !greeting.empty() && now - greeting.front().first >= hub.settings.secondsToGreet;
         greeting.pop_front()) {
        const wire::ConnectionId id = greeting.front().second;
        // One that has gone since is no longer listed.
        if (const Session* session = hub.sessions.Find(id); session && session->deviceId.empty()) {
            base::LogWarning("Closing connection {}: it never said hello", id);
            listener.Close(id);
        }
    }
}

double Server::TurnsWork() const {
    // When many players leave together, the listener closes their connections at a pace of its own that
    // leaves room for the rest; refusing saves would not make that go faster, and would only hold their
    // senders up.
    const double closing = listener.ClosingSeconds() - closingBefore;
    return workStarted ? std::max(hub.SteadySeconds() - *workStarted - closing, 0.0) : 0;
}

bool Server::IsBusy() const {
    return mostBusyShare && busySeconds + TurnsWork() >= *mostBusyShare * BUSY_SHARE_SECONDS;
}

void Server::OnOpened(wire::ConnectionId id) {
    NoteWork();
    hub.sessions.Emplace(id).id = id;
    greeting.emplace_back(hub.SteadySeconds(), id);
}

void Server::OnMessage(wire::ConnectionId id, const std::string& message) {
    NoteWork();
    // A write is read on the write queue's thread, and refused unread when the server is past what it
    // can carry: reading a save is much of what it costs.
    // So is what the relay passes on, in the common case: only the envelope is read here.
    std::optional<wire::Frame> request = wire::DecodeHead(message);
    const bool isWrite = request && request->op == wire::op::WRITE;
    const auto byText =
        request && request->id == 0 ? hub.textRequests.find(request->op) : hub.textRequests.end();
    const bool isByText = byText != hub.textRequests.end();
    if (!isWrite && !isByText) request = ReadWhole(message, request);
    Session& caller = hub.sessions.At(id);
    if (!request || !caller.allowance.Take(hub.SteadySeconds(), CostOf(*request, message.size()))) {
        base::LogWarning("Closing connection {}: {}", id,
                         request ? "too many messages" : "malformed message");
        return listener.Close(id);
    }
    // A ping reads nothing that a save writes, so neither it nor its answer waits for one.
    if (request->op == wire::op::PING) {
        if (request->id != 0) pings.push_back({id, wire::Frame{.id = request->id}});
        return;
    }
    if (const auto waiting = deferred.find(id); waiting != deferred.end()) {
        return waiting->second.push_back(message);
    }
    if (isByText && byText->second(caller, message)) return;
    if (isByText) request = ReadWhole(message, request);
    if (!request) {
        base::LogWarning("Closing connection {}: malformed message", id);
        return listener.Close(id);
    }
    Take(id, message, *request, isWrite);
}

void Server::Take(wire::ConnectionId id, const std::string& message, const wire::Frame& request,
                  bool isWrite) {
    wire::Frame answer{.id = request.id};
    if (request.op == wire::op::SYNC) {
        if (answer.id != 0) syncs.push_back({id, std::move(answer)});
        return;
    }
    Session& caller = hub.sessions.At(id);
    // Past what the thread can carry, a save is refused rather than queued, so that the relay keeps up and
    // whatever was taken is answered.
    // What that connection sends next waits with its sender until the thread has room: TCP pushes back, and
    // the thread does not spend itself on reading what it would refuse.
    const bool isBusy = isWrite && IsBusy();
    if (isBusy || (isWrite && hub.writes.IsFull())) return RefuseSave(id, request.id, isBusy);
    if (isWrite && caller.IsSignedIn() && !hub.IsBanned(caller)) {
        const WriteQueue::Number job = hub.writes.QueueWrite(caller, message);
        Hold(id, std::nullopt, job);
        if (answer.id == 0) return;
        writeErrors.emplace(job, "");
        hub.outbox.push_back({id, std::move(answer), false, job});
        return;
    }
    // What reads the tree must see the writes sent before it; the relay's words need not wait for them.
    if (IsWaitingForWrites(id) && !request.op.starts_with(wire::relay::OPS)) {
        deferred[id].push_back(message);
        return;
    }
    const std::optional<wire::Frame> whole = isWrite ? wire::Decode(message) : std::nullopt;
    if (isWrite && !whole) {
        base::LogWarning("Closing connection {}: malformed message", id);
        return listener.Close(id);
    }
    const DiskSync::Ticket before = hub.sql.Changes();
    const WriteQueue::Number jobsBefore = hub.writes.LastQueued();
    try {
        answer.body = Handle(caller, whole ? *whole : request);
    } catch (const Refusal& refusal) {
        answer.error = refusal.what();
    } catch (const std::exception& failure) {
        base::LogError("{} failed: {}", request.op, failure.what());
        answer.error = "internal error";
    }
    if (hub.sql.Changes() != before) Hold(id, hub.sql.Changes(), std::nullopt);
    if (hub.writes.LastQueued() != jobsBefore) Hold(id, std::nullopt, hub.writes.LastQueued());
    if (answer.id != 0) hub.outbox.push_back({id, std::move(answer)});
    hub.committed();
}

void Server::RefuseSave(wire::ConnectionId id, int64_t answerId, bool isBusy) {
    ++(isBusy ? refusals.busyThread : refusals.fullQueue);
    if (answerId != 0)
        hub.outbox.push_back({id, wire::Frame{.id = answerId, .error = std::string(wire::BUSY)}});
    if (const double now = hub.SteadySeconds(); paused.try_emplace(id, now).second) {
        pausedInOrder.emplace_back(now, id);
        listener.Pause(id, true);
    }
}

bool Server::TakesWhole(wire::ConnectionId, std::string_view start) noexcept {
    // Past what the server can store, a save costs the thread only the reading of its bytes: it is refused
    // from its head, and the rest is never kept.
    const std::optional<wire::Frame> head = wire::DecodeHead(start);
    return !head || head->op != wire::op::WRITE || !(IsBusy() || hub.writes.IsFull());
}

void Server::OnCutMessage(wire::ConnectionId id, const std::string& start, size_t bytes) {
    NoteWork();
    const std::optional<wire::Frame> head = wire::DecodeHead(start);
    Session& caller = hub.sessions.At(id);
    if (!head || !caller.allowance.Take(hub.SteadySeconds(), CostOf(*head, bytes))) {
        base::LogWarning("Closing connection {}: {}", id, head ? "too many messages" : "malformed message");
        return listener.Close(id);
    }
    RefuseSave(id, head->id, IsBusy());
}

bool Server::IsWaitingForWrites(wire::ConnectionId id) const {
    const auto writer = held.find(id);
    return writer != held.end() && !hub.writes.HasDone(writer->second.job);
}

void Server::TakeWrites() {
    std::vector<std::string> changed;
    std::unordered_map<std::string, std::string> written;
    for (const WriteQueue::Done& done : hub.writes.TakeDone(changed, written)) {
        if (done.isMalformed) {
            base::LogWarning("Closing connection {}: malformed message", done.connection);
            listener.Close(done.connection);
        }
        if (const auto error = writeErrors.find(done.number); error != writeErrors.end())
            error->second = done.isMalformed ? "malformed message" : done.error;
    }
    if (!changed.empty()) {
        hub.tree.NoteChanges(changed, written);
        hub.committed();
    }
    std::vector<wire::ConnectionId> waiting;
    for (const auto& [id, messages] : deferred) {
        if (!IsWaitingForWrites(id)) waiting.push_back(id);
    }
    for (const wire::ConnectionId id : waiting) {
        std::deque<std::string> messages = std::move(deferred.extract(id).mapped());
        for (; !messages.empty(); messages.pop_front()) {
            if (const auto again = deferred.find(id); again != deferred.end()) {
                std::ranges::move(messages, std::back_inserter(again->second));
                break;
            }
            // Paid for when it came, but not always read whole: what the relay takes by its text waits here
            // unread when it comes behind a write.
            std::optional<wire::Frame> request = wire::DecodeHead(messages.front());
            const bool isWrite = request && request->op == wire::op::WRITE;
            if (!isWrite) request = ReadWhole(messages.front(), request);
            if (!request) {
                base::LogWarning("Closing connection {}: malformed message", id);
                listener.Close(id);
                break;
            }
            Take(id, messages.front(), *request, isWrite);
        }
    }
}

base::Json Server::Handle(Session& caller, const wire::Frame& request) {
    const auto found = hub.requests.find(request.op);
    Require(found != hub.requests.end(), "no such function");
    if (found->second.access == Access::User) {
        Require(caller.IsSignedIn(), "not signed in");
        Require(!hub.IsBanned(caller), "banned");
    }
    return found->second.handle(caller, request.body);
}

void Server::OnClosed(wire::ConnectionId id) {
    Session& session = hub.sessions.At(id);
    hub.Dismiss(session);
    hub.disconnected(session);
    hub.sessions.Erase(id);
    paused.erase(id);
    deferred.erase(id);
}

wire::HttpResponse Server::OnHttp(const wire::HttpRequest& request) noexcept {
    try {
        if (request.isTooLarge) return WebError(wire::HTTP_TOO_LARGE, "too large");
        if (request.isPost) return HandleForm(request);
        if (request.path == wire::COUNTRY_PATH) {
            return {wire::HTTP_OK, base::JsonText({{"countryCode", hub.settings.countryCode}})};
        }
        if (request.path == wire::PROBE_PATH) {
            return {wire::HTTP_OK, base::JsonText({{"time", hub.Now().UnixMilliseconds()}})};
        }
        return WebError(wire::HTTP_NOT_FOUND, "no such page");
    } catch (const Refusal& refusal) {
        return WebError(wire::HTTP_FORBIDDEN, refusal.what());
    } catch (const std::exception& failure) {
        base::LogError("A web request failed: {}", failure.what());
        return WebError(wire::HTTP_SERVER_ERROR, "internal error");
    }
}

wire::HttpResponse Server::HandleForm(const wire::HttpRequest& request) {
    const auto found = request.path.starts_with(wire::FORMS_PATH)
                           ? hub.forms.find(request.path.substr(wire::FORMS_PATH.size()))
                           : hub.forms.end();
    if (found == hub.forms.end()) return WebError(wire::HTTP_NOT_FOUND, "no such function");
    // As on the socket, a sign-in's token counts only from the device that it was opened on.
    const wire::WebCredentials& from = request.credentials;
    const std::optional<User> user =
        Users(hub).WithSessionProved(from.bearer, from.deviceId, from.deviceSecret);
    if (!user) return WebError(wire::HTTP_UNAUTHORIZED, "not signed in on this device");
    Require(!hub.IsBanned(user->uid) && !hub.IsBanned(from.deviceId), "banned");
    const std::optional<wire::Form> form = wire::DecodeForm(request.body);
    if (!form) return WebError(wire::HTTP_BAD_REQUEST, "malformed form");

    found->second(user->uid, *form);
    disk.Finish();
    return {wire::HTTP_OK, "{}"};
}

void Server::Hold(wire::ConnectionId id, std::optional<DiskSync::Ticket> ticket,
                  std::optional<WriteQueue::Number> job) {
    Held& writer = held[id];
    if (ticket) heldForTickets.emplace_back(writer.ticket = *ticket, id);
    if (job) heldForJobs.emplace_back(writer.job = *job, id);
}

bool Server::SendOutbox() {
    bool hasSent = false;
    const auto send = [&](wire::ConnectionId to, const wire::Frame& frame) {
        listener.Send(to, wire::Encode(frame));
        hasSent = true;
    };
    for (const auto& [to, answer] : pings) send(to, answer);
    pings.clear();
    // Swapped rather than taken, so that neither list grows afresh each turn.
    sending.clear();
    sending.swap(hub.outbox);
    mayBeReady.clear();
    for (auto& [to, frame, isPassedOn, answersJob] : sending) {
        const auto writer = held.find(to);
        if (writer == held.end() || (isPassedOn && !writer->second.HoldsWhatWordsFollow())) {
            send(to, frame);
        } else {
            writer->second.frames.push_back(
                {writer->second.ticket, writer->second.job, std::move(frame), answersJob});
            mayBeReady.push_back(to);
        }
    }
    sending.clear();
    const auto isDone = [&](DiskSync::Ticket ticket, WriteQueue::Number job) {
        return disk.HasSynced(ticket) && hub.writes.HasDone(job);
    };
    for (; !heldForTickets.empty() && disk.HasSynced(heldForTickets.front().first);
         heldForTickets.pop_front())
        mayBeReady.push_back(heldForTickets.front().second);
    for (; !heldForJobs.empty() && hub.writes.HasDone(heldForJobs.front().first); heldForJobs.pop_front())
        mayBeReady.push_back(heldForJobs.front().second);
    for (const wire::ConnectionId id : mayBeReady) {
        const auto writer = held.find(id);
        if (writer == held.end()) continue;
        auto& [ticket, job, frames] = writer->second;
        for (; !frames.empty() && isDone(frames.front().ticket, frames.front().job); frames.pop_front()) {
            Held::Frame& front = frames.front();
            if (auto error = writeErrors.extract(front.answersJob))
                front.frame.error = std::move(error.mapped());
            send(id, front.frame);
        }
        if (frames.empty() && isDone(ticket, job)) held.erase(writer);
    }
    return hasSent;
}

}  // namespace server
