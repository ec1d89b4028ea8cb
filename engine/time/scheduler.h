#pragma once
// Timed calls and resumable routines, owned per component. The world runs
// them once per frame after the per-frame updates. Everything a component
// scheduled stops when its object becomes inactive or is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/frame_time.h"
#include "engine/time/routine.h"

namespace engine {

class Component;

using RoutineId = uint64_t;

struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;  // innermost routine last
    bool cancelled = false;
    bool running = false;
};

class Scheduler {
public:
    explicit Scheduler(const FrameTime& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `fn` once, `delay` seconds from now.
    void invoke(Component* owner, std::string name, double delay, std::function<void()> fn);
    // Calls `fn` first after `delay` seconds, then every `interval` seconds.
    void invokeRepeating(Component* owner, std::string name, double delay, double interval,
                         std::function<void()> fn);
    void cancelInvoke(Component* owner, std::string_view name);
    void cancelAllInvokes(Component* owner);
    bool isInvoking(const Component* owner, std::string_view name) const;

    RoutineId startRoutine(Component* owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines(Component* owner);
    bool isRunning(RoutineId id) const;

    // Stops timers and routines of `owner` (object deactivated or destroyed).
    void stopAll(Component* owner);

    // Runs every timer that is due and resumes every routine whose wait is
    // over; called once per frame by the world.
    void tick();

    // Seconds of game time until something here needs a frame: 0 when a
    // routine waits for the next frame or a condition, a very large number
    // when nothing is scheduled. The idle loop sleeps this long at most.
    double secondsUntilNextWake() const;

    size_t timerCount() const { return timers_.size(); }
    size_t routineCount() const { return routines_.size(); }

private:
    struct Timer {
        Component* owner;
        std::string name;
        double due;
        double interval;  // < 0 for one-shot
        std::function<void()> fn;
        uint64_t serial;
        bool cancelled = false;
    };

    bool waitOver(const WaitState& w) const;
    void step(RoutineEntry& e);
    void destroyEntry(RoutineEntry& e);
    void compact();

    const FrameTime& time_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextSerial_ = 1;
    RoutineId nextRoutine_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
