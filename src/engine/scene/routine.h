// Timed sequences that read top to bottom.
//
//     Routine Door::Close() {
//         transition->SetOpen(false);
//         co_await Seconds(CLOSE_TIME);
//         SetActive(false);
//     }
//     StartRoutine(Close());
//
// A routine may also await a Task (which it gets back, ended), another routine's call, or a RoutineHandle.
// It outlives the call that started it: take parameters by value, and never write one as a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/task.h"
#include "engine/fwd.h"

namespace engine {

struct Wait {
    enum class Kind { Timed, Condition, FrameEnd };

    Kind kind = Kind::Timed;
    std::function<bool()> isOver;
};

/// Game time: it stretches with the time scale and stands still at scale 0. No time at all means the next
/// frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Tested at once, and then every frame.
Wait Until(std::function<bool()> condition);

struct RunningRoutine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when it is empty or finished. From inside, the routine runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.isOver(); }
        void await_suspend(Frame waiting);
        void await_resume() const {}
    };

    template <class T>
    struct TaskAwaiter : WaitAwaiter {
        Task<T> task;

        Task<T> await_resume() const { return task; }
    };

    struct CallAwaiter {
        Frame callee;

        bool await_ready() const { return false; }
        Frame await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
        CallAwaiter await_transform(Routine&& callee) const { return {callee.frame}; }
        WaitAwaiter await_transform(RoutineHandle other) const {
            return {Until([other] { return !other.IsRunning(); })};
        }
        template <class T>
        TaskAwaiter<T> await_transform(Task<T> task) const {
            return {{Until([task] { return task.IsDone(); })}, task};
        }
    };

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace engine
