// An answer that comes later. The Promise is the side that gives it; the Task is the side that waits.
// A routine writes `Task<Json> answer = co_await backend.Read(path);`. Other code uses Then.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/ref.h"

namespace base {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

/// The value of a task that only succeeds or fails.
struct Nothing {};

template <class T = Nothing>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    TaskStatus Status() const { return state->status; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool Succeeded() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    /// Throws unless it succeeded.
    const T& Result() const {
        if (!Succeeded()) throw std::logic_error("read the result of a task that has none: " + Error());
        return *state->value;
    }
    const std::string& Error() const { return state->error; }

    /// Called once however the task ends; at once if it has ended.
    void Then(Continuation continuation) const {
        if (IsDone()) {
            continuation(*this);
        } else {
            state->continuations.push_back(std::move(continuation));
        }
    }

    /// The same, but dropped if the owner is gone by then.
    void Then(const Tracked* owner, Continuation continuation) const {
        Then(owner->IfAlive(std::move(continuation)));
    }

private:
    template <class>
    friend class Promise;

    struct State {
        TaskStatus status = TaskStatus::Pending;
        std::optional<T> value;
        std::string error;
        std::vector<Continuation> continuations;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// Copies share one task. The first ending counts and later ones are ignored.
template <class T = Nothing>
class Promise {
public:
    Task<T> GetTask() const { return task; }

    void Complete(T value = {}) const { End(TaskStatus::Completed, std::move(value), {}); }
    void Fail(std::string error) const { End(TaskStatus::Faulted, std::nullopt, std::move(error)); }
    void Cancel() const { End(TaskStatus::Cancelled, std::nullopt, "cancelled"); }

private:
    void End(TaskStatus status, std::optional<T> value, std::string error) const {
        // A continuation may well destroy this promise.
        const Task<T> ended = task;
        if (ended.IsDone()) return;
        ended.state->status = status;
        ended.state->value = std::move(value);
        ended.state->error = std::move(error);
        for (const auto& continuation : std::exchange(ended.state->continuations, {})) {
            RunGuarded("task continuation", [&] { continuation(ended); });
        }
    }

    Task<T> task;
};

}  // namespace base
