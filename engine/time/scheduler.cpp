/*
 * Runs delayed calls and coroutines against the game time in the FrameTime it refers to. Each tick
 * fires the due timers first, then steps each routine that was present when the routine pass
 * began. A routine is a stack of coroutine frames, and only the innermost one is resumed.
 * Cancelling just sets a flag; compact() frees the entries later, because callbacks may cancel or
 * start things while tick is still walking the lists.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Frame times are sums of rounded steps, so a due time may be missed by a tiny amount; this slack
// keeps such a call from slipping a whole frame.
constexpr double kEpsilon = 1e-7;
}

Scheduler::~Scheduler() {
    for (auto& e : routines_) destroyEntry(*e);
}

void Scheduler::invoke(Component* owner, std::string name, double delay, std::function<void()> fn) {
    timers_.push_back(std::make_unique<Timer>(
        Timer{owner, std::move(name), time_.time + delay, -1.0, std::move(fn), nextSerial_++}));
}

void Scheduler::invokeRepeating(Component* owner, std::string name, double delay, double interval,
                                std::function<void()> fn) {
    // Without a positive interval the due time would never move past the current time, and tick
    // would keep firing the same timer.
    if (interval <= 0.0) {
        log("invokeRepeating \"" + name + "\": interval must be positive; called once instead");
        invoke(owner, std::move(name), delay, std::move(fn));
        return;
    }
    timers_.push_back(std::make_unique<Timer>(
        Timer{owner, std::move(name), time_.time + delay, interval, std::move(fn), nextSerial_++}));
}

void Scheduler::cancelInvoke(Component* owner, std::string_view name) {
    for (auto& t : timers_)
        if (t->owner == owner && t->name == name) t->cancelled = true;
    compact();
}

void Scheduler::cancelAllInvokes(Component* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) t->cancelled = true;
    compact();
}

bool Scheduler::isInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->cancelled && t->owner == owner && t->name == name; });
}

RoutineId Scheduler::startRoutine(Component* owner, Routine routine) {
    // 0 is never a real id, since numbering starts at 1.
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = owner;
    Routine::Handle h = routine.release();
    h.promise().entry = entry.get();
    entry->stack.push_back(h);
    // The entry lives on the heap, so this pointer stays good even if the routine starts others
    // and `routines_` reallocates. The id is copied because compact() below frees an entry that
    // has already finished.
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    const RoutineId id = e->id;
    step(*e);  // runs up to its first wait, like a plain call
    compact();
    return id;
}

void Scheduler::stopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->cancelled = true;
    compact();
}

void Scheduler::stopAllRoutines(Component* owner) {
    for (auto& e : routines_)
        if (e->owner == owner) e->cancelled = true;
    compact();
}

bool Scheduler::isRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& e) { return e->id == id && !e->cancelled && !e->stack.empty(); });
}

void Scheduler::stopAll(Component* owner) {
    cancelAllInvokes(owner);
    stopAllRoutines(owner);
}

bool Scheduler::waitOver(const WaitState& w) const {
    // Checked first, so a condition is not called in the same step that began waiting on it.
    if (w.fresh) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frames:
            return true;
        case WaitKind::Seconds:
            return time_.time + kEpsilon >= w.until;
        case WaitKind::Until:
            // An empty condition counts as met.
            return !w.condition || w.condition();
    }
    return true;
}

void Scheduler::step(RoutineEntry& e) {
    e.running = true;
    while (!e.stack.empty() && !e.cancelled) {
        Routine::Handle h = e.stack.back();
        if (h.done()) {
            h.destroy();
            e.stack.pop_back();
            continue;  // the parent goes on at once after its nested routine
        }
        // A nested routine that was just pushed has an empty wait, so it starts at once in this
        // same loop.
        if (!waitOver(h.promise().wait)) break;
        h.promise().wait = {};
        h.resume();
        // False when the routine finished or awaited a nested one; the loop then pops the finished
        // frame or runs the new top of the stack.
        if (!h.done() && e.stack.back() == h) {
            WaitState& w = h.promise().wait;
            // The end time is set here because the awaiter has no clock: a 0.5 second wait begun
            // at time 2.0 ends at 2.5.
            if (w.kind == WaitKind::Seconds) w.until = time_.time + w.seconds;
            if (w.fresh) break;  // waits from now on
        }
    }
    e.running = false;
}

void Scheduler::destroyEntry(RoutineEntry& e) {
    // Innermost first, since a nested frame may refer to locals of the routine that awaits it.
    while (!e.stack.empty()) {
        e.stack.back().destroy();
        e.stack.pop_back();
    }
}

void Scheduler::compact() {
    // tick holds timer pointers and routine indexes, so nothing may be erased until it ends.
    if (ticking_) return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                  timers_.end());
    for (auto it = routines_.begin(); it != routines_.end();) {
        RoutineEntry& e = **it;
        // A running entry is still executing inside step, and destroying a coroutine that is not
        // suspended is undefined behaviour. It is collected by a later call.
        if ((e.cancelled || e.stack.empty()) && !e.running) {
            destroyEntry(e);
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

// With the time at 3.5, a timer due at 5.0 and a routine waiting until 4.0 give 0.5. Overdue
// entries give 0, not a negative number.
double Scheduler::secondsUntilNextWake() const {
    double wake = 1e18;
    for (auto& t : timers_)
        if (!t->cancelled) wake = std::min(wake, std::max(0.0, t->due - time_.time));
    for (auto& e : routines_) {
        if (e->cancelled || e->stack.empty()) continue;
        const WaitState& w = e->stack.back().promise().wait;
        if (w.kind == WaitKind::Seconds) wake = std::min(wake, std::max(0.0, w.until - time_.time));
        else return 0.0;
    }
    return wake;
}

void Scheduler::tick() {
    ENGINE_ASSERT(ticking_ == 0,
                  "Scheduler::tick runs once a frame from the world, not from a timer or routine");
    ++ticking_;
    // Timers: fire every due one in order of due time, including repeats
    // that fell due more than once this frame. Timers created while this runs
    // wait for the next frame.
    const uint64_t serialLimit = nextSerial_;
    // Each pass picks the earliest due timer afresh, as a callback may have cancelled others. An
    // interval of 0.1 due at 1.0 fires three times at time 1.25 and is left due at 1.3. The guard
    // bounds the calls in one tick; timers still due stay for the next.
    for (int guard = 0; guard < 100000; ++guard) {
        Timer* next = nullptr;
        for (auto& t : timers_) {
            if (t->cancelled || t->serial >= serialLimit) continue;
            if (t->due > time_.time + kEpsilon) continue;
            if (!next || t->due < next->due || (t->due == next->due && t->serial < next->serial))
                next = t.get();
        }
        if (!next) break;
        // Updated before the call, so a one-shot timer no longer counts as invoking inside its own
        // callback.
        if (next->interval < 0) next->cancelled = true;
        else next->due += next->interval;
        auto fn = next->fn;  // the call may cancel and free this timer
        fn();
    }
    // Routines, in the order they were started.
    const size_t count = routines_.size();
    // Routines started during this loop already ran to their first wait in startRoutine, so the
    // fixed count leaves them for the next tick.
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.cancelled || e.stack.empty()) continue;
        e.stack.back().promise().wait.fresh = false;
        step(e);
    }
    // Must come before compact(), which does nothing while ticking_ is set.
    --ticking_;
    compact();
}

}  // namespace engine
