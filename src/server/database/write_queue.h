// The players' writes to the tree, checked and stored on a thread of their own, so that the thread that
// relays never waits for a save. Many go into one transaction and one sync, and each is answered only once
// its group is on disk.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/json_fwd.h"
#include "server/session.h"

namespace server {

class Sql;
class Tree;

/// What a `db.write` asks, with the rights of `caller`: the rules of who may write what, and `as`. Throws a
/// Refusal when it may not.
void WriteAsAsked(Tree& tree, Sql& sql, const Session& caller, const base::Json& request);

class WriteQueue {
public:
    /// Counts the jobs from 1, in the order they were queued, which is the order they are done in.
    using Number = int64_t;
    /// A group is what has queued meanwhile, up to this many, so that a write waits for few others.
    static constexpr size_t MOST_JOBS_A_GROUP = 256;
    /// Runs on the queue's thread, inside its transaction.
    using Work = std::function<void(Tree& tree, Sql& sql)>;

    struct Done {
        Number number = 0;
        wire::ConnectionId connection = 0;
        /// Empty when the write was taken.
        std::string error;
        /// The message was no JSON that the server takes: its connection is closed.
        bool isMalformed = false;
    };

    /// Its thread starts with the first job and has its own connection to `file`.
    explicit WriteQueue(std::filesystem::path file);
    /// Does what was queued before it stops.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    /// A whole `db.write` message, as it came.
    Number QueueWrite(const Session& caller, std::string message);
    Number QueueWork(Work work);

    Number LastQueued() const;
    /// Once the disk has failed, these throw std::system_error: what was lost can no longer be told.
    /// Whether that job was done by the last TakeDone, which the thread that queues calls.
    bool HasDone(Number number) const;
    /// The writes done since the last call, the paths that jobs changed, and the texts of nodes that were
    /// written whole since.
    std::vector<Done> TakeDone(std::vector<std::string>& changed,
                               std::unordered_map<std::string, std::string>& written);
    /// Past this, more writes would only wait: the game is told "busy" and sends its save again later.
    bool IsFull() const;
    /// Waits until all that was queued is on disk.
    void Finish();

private:
    struct Job {
        Number number = 0;
        Session caller;
        std::string message;
        Work work;
    };

    Number QueueJob(Job job);
    void Run();
    void Serve();
    /// One transaction; the results go to `done`.
    void DoGroup(Sql& sql, Tree& tree, std::vector<Job>& group);
    /// `written` gets the text of a save's online record, which friends listen to.
    Done DoWrite(Sql& sql, Tree& tree, const Job& job, std::optional<std::string>& written);

    const std::filesystem::path file;
    mutable std::mutex guard;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<Job> queued;
    size_t queuedBytes = 0;
    Number lastQueued = 0;
    std::vector<Done> done;
    std::vector<std::string> changedPaths;
    std::unordered_map<std::string, std::string> writtenTexts;
    bool isStopping = false;
    Number doneThrough = 0;
    /// What TakeDone has handed on.
    Number takenThrough = 0;
    std::atomic<bool> hasFailed = false;
    std::thread thread;
};

}  // namespace server
