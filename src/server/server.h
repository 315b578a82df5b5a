// The whole server, for `cricket-server` or for a game that runs its own.
// It does its work when Serve is called; only the waiting for the disk has a thread.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>

#include "server/database/disk_sync.h"
#include "server/hub.h"
#include "wire/listener.h"

namespace server {

class Server final : private wire::Listener::Handler {
public:
    /// Throws std::runtime_error when the data folder, the address or the certificate cannot be used.
    explicit Server(Settings settings, const wire::ListenOptions& listen = {});
    ~Server();

    wire::Url Address() const { return listener.Address(); }
    Hub& GetHub() { return hub; }
    /// In place of the settings' mostBusyShare, from now on.
    void SetMostBusyShare(std::optional<double> share) { mostBusyShare = share; }

    /// One turn, waiting up to `patience` for something to do. True when it sent anything.
    /// Throws std::system_error once the disk has lost a write.
    bool Serve(std::chrono::milliseconds patience = {});

    /// The saves answered "busy" since the start, by what was past its limit.
    struct Refusals {
        /// The thread's share of the clock.
        int64_t busyThread = 0;
        /// The saves waiting to be stored.
        int64_t fullQueue = 0;
    };
    const Refusals& SavesRefused() const { return refusals; }

private:
    /// What is kept from a connection until its last write is on disk. Another player's words go ahead of
    /// the answers and of the changes that its listeners hear, but never ahead of another notice.
    struct Held {
        struct Frame {
            DiskSync::Ticket ticket = 0;
            WriteQueue::Number job = 0;
            wire::Frame frame;
            WriteQueue::Number answersJob = 0;
        };

        /// Whether another player's words must wait behind what is held: a notice may be what they follow
        /// on from, as a room's joining is. A change in the database never is, and it waits only for the
        /// receiver's own writes.
        bool HoldsWhatWordsFollow() const {
            return std::ranges::any_of(frames, [](const Frame& held) {
                return !held.frame.op.empty() && held.frame.op != wire::op::CHANGED;
            });
        }

        DiskSync::Ticket ticket = 0;
        WriteQueue::Number job = 0;
        std::deque<Frame> frames;
    };

    void OnOpened(wire::ConnectionId id) override;
    void OnMessage(wire::ConnectionId id, const std::string& message) override;
    void OnClosed(wire::ConnectionId id) override;
    wire::HttpResponse OnHttp(const wire::HttpRequest& request) noexcept override;
    bool TakesWhole(wire::ConnectionId id, std::string_view start) noexcept override;
    void OnCutMessage(wire::ConnectionId id, const std::string& start, size_t bytes) override;

    /// After the message has been read and paid for.
    void Take(wire::ConnectionId id, const std::string& message, const wire::Frame& request, bool isWrite);
    /// Answers a save "busy", and reads its sender no further while the thread has no room.
    void RefuseSave(wire::ConnectionId id, int64_t answerId, bool isBusy);
    base::Json Handle(Session& caller, const wire::Frame& request);
    /// Whether a write of that connection's is still in the write queue.
    bool IsWaitingForWrites(wire::ConnectionId id) const;
    /// What the write queue has done, and the messages that waited for it.
    void TakeWrites();
    wire::HttpResponse HandleForm(const wire::HttpRequest& request);
    bool SendOutbox();
    /// From now on, what goes to that connection waits for these too.
    void Hold(wire::ConnectionId id, std::optional<DiskSync::Ticket> ticket,
              std::optional<WriteQueue::Number> job);
    void NoteWork();
    /// Of this turn so far, by the clock: closing connections is counted apart.
    double TurnsWork() const;
    bool IsBusy() const;
    void ResumeReading();
    void CloseThoseWhoNeverGreeted();

    Hub hub;
    std::vector<std::unique_ptr<Module>> modules;
    /// The answers to this turn's syncs, which go out after all else.
    decltype(Hub::outbox) syncs;
    /// The answers to this turn's pings, which no write holds back.
    std::vector<std::pair<wire::ConnectionId, wire::Frame>> pings;
    /// The outbox while it is being sent.
    decltype(Hub::outbox) sending;
    DiskSync disk{hub.sql};
    std::unordered_map<wire::ConnectionId, Held> held;
    /// The connections held for each ticket and job, in the order these come done, so that a turn looks
    /// only at those that may have something to send.
    std::deque<std::pair<DiskSync::Ticket, wire::ConnectionId>> heldForTickets;
    std::deque<std::pair<WriteQueue::Number, wire::ConnectionId>> heldForJobs;
    std::vector<wire::ConnectionId> mayBeReady;
    /// What a connection sent after a write that is still queued, and that must see that write done: it
    /// is taken in its turn once the write is on disk.
    std::unordered_map<wire::ConnectionId, std::deque<std::string>> deferred;
    /// The errors of the queued writes whose answers are still held, once the queue has told them.
    std::unordered_map<WriteQueue::Number, std::string> writeErrors;
    std::optional<double> mostBusyShare = hub.settings.mostBusyShare;
    /// The seconds that the thread was at work, fading as the clock runs on, and when it last faded (all by
    /// Hub::SteadySeconds).
    double busySeconds = 0;
    double lastFaded = hub.SteadySeconds();
    /// In this turn, when the waiting ended, and the listener's ClosingSeconds when it began.
    std::optional<double> workStarted;
    double closingBefore = 0;
    /// The connections not read from since a save of theirs was refused, and since when (Hub::SteadySeconds);
    /// also in the order they were paused, so that a turn looks only at those whose pause is over.
    std::unordered_map<wire::ConnectionId, double> paused;
    std::deque<std::pair<double, wire::ConnectionId>> pausedInOrder;
    Refusals refusals;
    /// The connections in the order they opened, and when (Hub::SteadySeconds), until their time to greet
    /// is over.
    std::deque<std::pair<double, wire::ConnectionId>> greeting;
    wire::Listener listener;
};

}  // namespace server
