/*
 * Queues jobs under one mutex and lets a single worker thread run them in number order, a group to
 * a transaction. QueueJob numbers a job and wakes Serve, which takes a group off the queue and
 * hands it to DoGroup; that runs each job in its own savepoint, syncs the log and publishes the
 * outcome. TakeDone hands the results, changed paths and fresh texts to its caller, and only then
 * does HasDone count those jobs as done. The failure flag, once set, ends the worker and makes
 * HasDone and Finish throw.
 */
#include "server/database/write_queue.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "server/auth/users.h"
#include "server/database/access_rules.h"
#include "server/database/plain_save.h"
#include "server/database/sql.h"
#include "server/database/tree.h"
#include "wire/protocol.h"

namespace server {
namespace {

using base::Json;

/// A group is also no more than this much.
constexpr size_t MOST_BYTES_A_GROUP = 8 * 1024 * 1024;
/// About two seconds of saves at the most that one core takes.
constexpr size_t MOST_QUEUED_BYTES = 64 * 1024 * 1024;
/// The thread that relays comes first whenever both want the core.
constexpr int NICENESS = 10;

constexpr const char* ONLINE_RECORD = "/onlineData";

}  // namespace

// With `as`, the rules judge the user of the session it names, looked up together with the
// caller's own device id. A caller signed in as u2 who names u1's session is thus judged as u1,
// unless u1 is banned. The change is made to a copy, so the caller's session keeps its own user.
void WriteAsAsked(Tree& tree, Sql& sql, const Session& caller, const Json& request) {
    Session writer = caller;
    if (request.contains("as")) {
        const std::optional<User> former =
            Users(sql).WithSession(base::TextMember(request, "as"), caller.deviceId);
        Require(former && !IsBanned(tree, former->uid), "permission denied");
        writer.uid = former->uid;
        writer.userSocialId = former->socialId;
    }
    const std::string path = RequestedPath(request);
    const std::optional<Keys> keys = SplitPath(path);
    const Json& value = base::Member(request, "value");
    // Has to come before the next check, which dereferences `keys`.
    Require(keys.has_value(), "malformed path");
    Require(MayWrite(tree, writer, *keys, value), "permission denied");
    tree.Set(path, value);
}

WriteQueue::WriteQueue(std::filesystem::path file) : file(std::move(file)) {}

WriteQueue::~WriteQueue() {
    {
        // Set under the lock, so that the worker cannot test its condition, miss the flag and then
        // sleep through the wake. The join lasts until Serve has emptied the queue or failed;
        // without a first job there is no thread to join.
        const std::scoped_lock lock(guard);
        isStopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

WriteQueue::Number WriteQueue::QueueWrite(const Session& caller, std::string message) {
    return QueueJob(Job{.caller = caller, .message = std::move(message)});
}

WriteQueue::Number WriteQueue::QueueWork(WriteQueue::Work work) {
    return QueueJob(Job{.work = std::move(work)});
}

WriteQueue::Number WriteQueue::QueueJob(Job job) {
    Number number;
    {
        // Numbering and appending share one lock, so the order in the deque is the order of the
        // numbers. DoGroup relies on that when it takes the last job's number as done for all
        // before it.
        const std::scoped_lock lock(guard);
        if (!thread.joinable()) thread = std::thread(&WriteQueue::Run, this);
        number = job.number = ++lastQueued;
        // Work jobs carry no message and add nothing here, so IsFull measures only the writes
        // still waiting.
        queuedBytes += job.message.size();
        queued.push_back(std::move(job));
    }
    wake.notify_one();
    return number;
}

WriteQueue::Number WriteQueue::LastQueued() const {
    const std::scoped_lock lock(guard);
    return lastQueued;
}

bool WriteQueue::HasDone(Number number) const {
    if (hasFailed) throw std::system_error(make_error_code(std::errc::io_error), "database");
    // Compares with what TakeDone has handed over, not with what the worker has finished: with
    // jobs done through 7 but taken through 4, job 5 is not done yet. The caller therefore has the
    // results in hand before this turns true.
    return takenThrough >= number;
}

std::vector<WriteQueue::Done> WriteQueue::TakeDone(std::vector<std::string>& changed,
                                                   std::unordered_map<std::string, std::string>& written) {
    const std::scoped_lock lock(guard);
    std::ranges::move(changedPaths, std::back_inserter(changed));
    changedPaths.clear();
    // `changed` is appended to, but `written` is replaced, so texts left in it from an earlier
    // call are dropped.
    written = std::exchange(writtenTexts, {});
    takenThrough = doneThrough;
    return std::exchange(done, {});
}

bool WriteQueue::IsFull() const {
    const std::scoped_lock lock(guard);
    return queuedBytes > MOST_QUEUED_BYTES;
}

void WriteQueue::Finish() {
    std::unique_lock lock(guard);
    // The failure is part of the condition because a stopped worker would never bring
    // `doneThrough` up to the last number.
    finished.wait(lock, [&] { return hasFailed || doneThrough >= lastQueued; });
    if (hasFailed) throw std::system_error(make_error_code(std::errc::io_error), "database");
}

void WriteQueue::Run() {
    pthread_setname_np(pthread_self(), "writes");
    // On Linux the priority belongs to the thread whose id is given, so the rest of the process
    // keeps its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
    try {
        Serve();
    } catch (const std::exception& failure) {
        // The file could not be opened, say: nothing more can be kept, and the server must hear it.
        base::LogError("The writes stopped: {}", failure.what());
        {
            const std::scoped_lock lock(guard);
            // The flag is atomic, but it is set under the lock so that Finish cannot check it and
            // then miss the notification.
            hasFailed = true;
        }
        finished.notify_all();
    }
}

void WriteQueue::Serve() {
    Sql sql(file);
    // The group is synced here, once; the writes in it need not be, one by one.
    sql.Run("PRAGMA synchronous = NORMAL");
    Tree tree(sql);
    std::vector<Job> group;
    while (!hasFailed) {
        {
            std::unique_lock lock(guard);
            wake.wait(lock, [&] { return isStopping || !queued.empty(); });
            // Stopping alone does not end the loop: jobs still queued are done first, group by
            // group.
            if (queued.empty()) return;
            size_t bytes = 0;
            // The size is tested before a job is added, so a group may pass the limit by its last
            // message, and a single larger message still gets its turn.
            while (!queued.empty() && group.size() < MOST_JOBS_A_GROUP && bytes < MOST_BYTES_A_GROUP) {
                bytes += queued.front().message.size();
                group.push_back(std::move(queued.front()));
                queued.pop_front();
            }
            queuedBytes -= bytes;
        }
        DoGroup(sql, tree, group);
        group.clear();
    }
}

void WriteQueue::DoGroup(Sql& sql, Tree& tree, std::vector<Job>& group) {
    std::vector<Done> results;
    std::vector<std::string> changed;
    std::unordered_map<std::string, std::string> written;
    // A text is good only until a later job changes that node, or a node above or below it.
    const auto noteChanges = [&] {
        for (std::string& path : tree.TakeChanges()) {
            std::erase_if(written, [&](const auto& entry) {
                const std::string& node = entry.first;
                return node.starts_with(path) || path.starts_with(node);
            });
            changed.push_back(std::move(path));
        }
    };
    try {
        // Takes SQLite's write lock at the start. A job reads the access rules before it writes,
        // and a transaction that began as a reader could be refused when it turned into a writer.
        sql.Run("BEGIN IMMEDIATE");
        for (const Job& job : group) {
            // A job that fails takes nothing of the others with it.
            sql.Run("SAVEPOINT job");
            // Pushed before the job runs, so that the handler below finds an entry to put the
            // error in. Work jobs get no entry.
            if (!job.work) results.push_back({.number = job.number, .connection = job.caller.id});
            try {
                std::optional<std::string> record;
                if (job.work) {
                    job.work(tree, sql);
                } else {
                    results.back() = DoWrite(sql, tree, job, record);
                }
                sql.Run("RELEASE job");
                noteChanges();
                // Must follow noteChanges: the save's own path is a prefix of this node, so the
                // other order would erase the text just added.
                if (record) written[std::string(SAVES) + job.caller.uid + ONLINE_RECORD] = std::move(*record);
            } catch (const std::exception& failure) {
                base::LogError("A write failed: {}", failure.what());
                // Rolling back to a savepoint undoes its changes but leaves it open, hence the
                // release after it. The paths noted by the job are then thrown away, or the next
                // job would report them.
                sql.Run("ROLLBACK TO job");
                sql.Run("RELEASE job");
                tree.TakeChanges();
                if (!job.work) results.back().error = "internal error";
            }
        }
        sql.Run("COMMIT");
    } catch (const std::exception& failure) {
        // The disk is full, say: none of the group is kept, and each writer is told so.
        base::LogError("A group of writes failed: {}", failure.what());
        try {
            sql.Run("ROLLBACK");
        } catch (const std::exception&) {
            // SQLite has rolled it back already.
        }
        tree.TakeChanges();
        changed.clear();
        written.clear();
        // Refusals are overwritten too, but a malformed message keeps its mark, since that holds
        // whatever the disk did.
        for (Done& result : results) {
            if (!result.isMalformed) result.error = "internal error";
        }
    }
    if (!sql.SyncLog()) hasFailed = true;
    {
        const std::scoped_lock lock(guard);
        std::ranges::move(results, std::back_inserter(done));
        // Texts not yet taken may be out of date after this group. They must go before the merge
        // as well, because merge keeps the entry already there when both maps have the same key.
        for (const std::string& path : changed) {
            std::erase_if(writtenTexts, [&](const auto& entry) {
                return entry.first.starts_with(path) || path.starts_with(entry.first);
            });
        }
        std::ranges::move(changed, std::back_inserter(changedPaths));
        writtenTexts.merge(written);
        // Moves on even when the group was rolled back, as its writers have their errors by now.
        // `group` is never empty here, since Serve returns when nothing is queued.
        doneThrough = group.back().number;
    }
    finished.notify_all();
}

WriteQueue::Done WriteQueue::DoWrite(Sql& sql, Tree& tree, const Job& job,
                                     std::optional<std::string>& written) {
    Done result{.number = job.number, .connection = job.caller.id};
    PlainSave save;
    if (!save.Scan(job.message, job.caller)) {
        result.isMalformed = true;
        return result;
    }
    try {
        // The quick way stores the save's text without decoding the message. When SetWhole
        // declines, nothing has been written, and the whole request is decoded and judged by the
        // rules instead.
        if (save.isOrdinary && tree.SetWhole(std::string(SAVES) + job.caller.uid, save.value)) {
            if (!save.record.empty()) written = std::string(save.record);
            return result;
        }
        const std::optional<wire::Frame> request = wire::Decode(job.message);
        if (!request) {
            result.isMalformed = true;
            return result;
        }
        WriteAsAsked(tree, sql, job.caller, request->body);
    } catch (const Refusal& refusal) {
        // Caught here so that the writer gets the refusal's own words; other exceptions reach
        // DoGroup, which undoes the job and answers "internal error".
        result.error = refusal.what();
    }
    return result;
}

}  // namespace server
