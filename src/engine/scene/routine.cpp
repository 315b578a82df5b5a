/*
 * Runs coroutines across frames: a routine suspends by leaving a Wait in its RunningRoutine, and a
 * later pass over the shared list resumes it once that wait is over. StartRoutine takes the first
 * step at once, and frame-end waits have a pass of their own. Finishing or stopping only sets a
 * flag. SweepRoutines then destroys the frames, so it must not be called from inside a routine.
 */
#include "engine/scene/routine.h"

#include "engine/scene/world.h"

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine)
        : owner(owner), outermost(std::move(routine)), innermost(outermost.frame) {
        innermost.promise().running = this;
    }

    // One call may pass through several frames, as callees finish and callers go on, so the
    // outermost frame tells whether all is done. An exception that no caller caught has climbed to
    // its promise by then and is reported here.
    void Resume() {
        innermost.resume();
        if (!outermost.frame.done()) return;
        over = true;
        if (const std::exception_ptr failure = outermost.frame.promise().failure) {
            RunGuarded("routine of " + TypeName(typeid(owner)), [&] { std::rethrow_exception(failure); });
        }
    }

    Component& owner;
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    /// Finished or stopped. Its frames stay until the sweep, because it may be stopped while it runs.
    bool over = false;
};

namespace {

// Shared pointers keep each routine at its address when the list grows, as it does when a routine
// starts another in the middle of a pass.
std::vector<std::shared_ptr<RunningRoutine>> routines;

/// Frame times are summed from floats, so a wait that should end on this very frame may fall a hair short.
constexpr double SLACK = 1e-5;

// Seconds(0.5) asked at 10.0 gets the deadline 10.49999. With 0 seconds the deadline has already
// passed, and the frame test alone holds the routine until the next frame.
Wait WaitOn(double (*clock)(), float seconds) {
    return {Wait::Kind::Timed, [clock, deadline = clock() + seconds - SLACK, frame = Time::FrameCount()] {
                return Time::FrameCount() > frame && !(clock() < deadline);
            }};
}

/// Routines started meanwhile have had their first step, and wait for the next pass.
void ResumeThose(FunctionRef<bool(const Wait&)> isDue) {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.over) continue;
        try {
            if (isDue(routine.wait)) routine.Resume();
        } catch (const std::exception& failure) {
            // A routine's own exceptions stay in its promise. This one comes from a condition
            // tested during the pass, and the routine ends without being resumed.
            routine.over = true;
            ReportFault(fmt::format("wait of {}: {}", TypeName(typeid(routine.owner)), failure.what()));
        }
    }
}

}  // namespace

Wait Seconds(float seconds) {
    return WaitOn(&Time::PreciseNow, seconds);
}
Wait RealSeconds(float seconds) {
    return WaitOn(&Time::PreciseRealNow, seconds);
}
Wait NextFrame() {
    return RealSeconds(0);
}
Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd, {}};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, std::move(condition)};
}

void Routine::WaitAwaiter::await_suspend(Frame waiting) {
    RunningRoutine& running = *waiting.promise().running;
    running.innermost = waiting;
    running.wait = std::move(wait);
}

// Returning the callee's frame starts it at once, while the caller stays suspended until
// ReturnAwaiter hands control back.
Routine::Frame Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().running = caller.promise().running;
    callee.promise().caller = caller;
    return callee;
}

void Routine::CallAwaiter::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame finished) const noexcept {
    if (const Frame caller = finished.promise().caller) return caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->over;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->over = true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActive()) {
        LogInfo("{} is inactive, so its routine does not start", node->FullName());
        return {};
    }
    hasRoutines = true;
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(*this, std::move(routine)));
    // The routine is already listed and hasRoutines set, so a first step that deactivates its own
    // node is stopped like any other.
    running->Resume();
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
    if (!std::exchange(hasRoutines, false)) return;
    for (const auto& routine : routines) {
        if (&routine->owner == this) routine->over = true;
    }
}

void ResumeRoutines() {
    // The kind is tested first because a frame-end wait has an empty isOver, and calling that
    // would throw.
    ResumeThose([](const Wait& wait) { return wait.kind != Wait::Kind::FrameEnd && wait.isOver(); });
}

void ResumeFrameEndRoutines() {
    ResumeThose([](const Wait& wait) { return wait.kind == Wait::Kind::FrameEnd; });
}

void SweepRoutines() {
    std::erase_if(routines, [](const auto& routine) { return routine->over; });
}

}  // namespace engine
