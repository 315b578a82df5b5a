#include "server/database/disk_sync.h"

#include <system_error>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// In place of a ticket.
constexpr DiskSync::Ticket STOP = -1;
constexpr DiskSync::Ticket FAILED = -1;
constexpr std::chrono::milliseconds BETWEEN_CHECKPOINTS{200};

}  // namespace

DiskSync::DiskSync(Sql& writer) : writer(writer), helper(writer.File()) {
    writer.Run("PRAGMA synchronous = NORMAL");
    // The thread folds the log into the file, but it never catches up with a busy writer. So that the log can
    // start afresh, the writer does the last few pages itself, at 64 MB.
    writer.Run("PRAGMA wal_autocheckpoint = 16384");
    thread = std::thread(&DiskSync::Work, this);
}

DiskSync::~DiskSync() {
    wanted = STOP;
    wanted.notify_one();
    thread.join();
}

void DiskSync::Start() {
    if (wanted.exchange(writer.Changes()) != writer.Changes()) wanted.notify_one();
}

bool DiskSync::HasSynced(Ticket ticket) const {
    const Ticket reached = synced;
    if (reached == FAILED) throw std::system_error(make_error_code(std::errc::io_error), "database");
    return reached >= ticket;
}

void DiskSync::Finish() {
    Start();
    for (Ticket seen = synced; !HasSynced(writer.Changes()); seen = synced) synced.wait(seen);
}

void DiskSync::Work() {
    Clock::time_point nextCheckpoint = Clock::now() + BETWEEN_CHECKPOINTS;
    while (synced != FAILED) {
        wanted.wait(synced);
        const Ticket ticket = wanted;
        if (ticket == STOP) return;
        synced = helper.SyncLog() ? ticket : FAILED;
        synced.notify_one();
        if (Clock::now() < nextCheckpoint) continue;
        helper.Checkpoint();
        nextCheckpoint = Clock::now() + BETWEEN_CHECKPOINTS;
    }
}

}  // namespace server
