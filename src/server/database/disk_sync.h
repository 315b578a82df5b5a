// Waits for the disk on a thread of its own, so that the players who are not saving need not.
// It touches the database's files and nothing else of the server's.
#pragma once

#include <atomic>
#include <thread>

#include "server/database/sql.h"

namespace server {

class DiskSync {
public:
    /// Counts the changes made through `writer`, as Sql::Changes does.
    using Ticket = int64_t;

    /// From now on a write through `writer` survives a kill at once, but a power cut only once it is synced.
    explicit DiskSync(Sql& writer);
    ~DiskSync();

    /// Sets off for the disk whatever has been written so far.
    void Start();
    /// Once the disk has failed, these throw std::system_error: what was lost can no longer be told.
    bool HasSynced(Ticket ticket) const;
    void Finish();

private:
    void Work();

    Sql& writer;
    /// The thread's own connection.
    Sql helper;
    std::atomic<Ticket> wanted = 0;
    std::atomic<Ticket> synced = 0;
    std::thread thread;
};

}  // namespace server
