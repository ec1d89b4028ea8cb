/*
 * Connects coroutine suspension to the scheduler: awaiting a wait stores it in the promise, and
 * awaiting a routine pushes it on the entry's stack, where Scheduler::step finds both.
 */
#include "engine/time/routine.h"

#include <string>

#include "engine/core/log.h"
#include "engine/time/scheduler.h"

namespace engine {

// The exception ends here: the routine then reaches its final suspend and counts as done, so a
// parent awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logFailure(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        logFailure("routine stopped by an unknown exception");
    }
}

void Routine::await_suspend(Handle parent) {
    // Ownership moves to the entry's stack, so the Routine object no longer destroys the frame.
    // The parent's wait is cleared so that it resumes as soon as the child is done.
    Handle child = release();
    RoutineEntry* entry = parent.promise().entry;
    child.promise().entry = entry;
    parent.promise().wait = {};
    entry->stack.push_back(child);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    h.promise().wait = std::move(state);
    h.promise().wait.fresh = true;
}

WaitAwaiter waitSeconds(double seconds) {
    WaitAwaiter a;
    a.state.kind = WaitKind::Seconds;
    a.state.seconds = seconds;
    return a;
}

WaitAwaiter nextFrame() {
    WaitAwaiter a;
    a.state.kind = WaitKind::Frames;
    return a;
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
    WaitAwaiter a;
    a.state.kind = WaitKind::Until;
    a.state.condition = std::move(condition);
    return a;
}

}  // namespace engine
