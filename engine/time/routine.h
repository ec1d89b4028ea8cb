#pragma once
// Resumable routines as C++20 coroutines.
//
//   engine::Routine Blink(Sprite* s) {
//       for (;;) {
//           s->setVisible(!s->visible());
//           co_await engine::waitSeconds(0.5);
//       }
//   }
//   startRoutine(Blink(sprite));
//
// A routine runs synchronously from startRoutine() up to its first wait.
// Waits: waitSeconds(s) resumes in the first frame whose game time has
// reached start + s (checked after the per-frame updates); nextFrame()
// resumes in the next frame; waitUntil(cond) checks cond every frame; and
// `co_await OtherRoutine()` runs a nested routine to its end.
//
// Compiler caution: g++ 12 destroys the temporaries of a co_await
// expression twice. A lambda written inside the co_await that captures
// anything with a destructor (a shared_ptr, a string) is therefore
// released twice. Name the lambda first:
//     auto ready = [load] { return load->isDone(); };
//     co_await engine::waitUntil(ready);
// tools/check_coroutines.py rejects lambdas written inside a co_await.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;
struct RoutineEntry;

enum class WaitKind { None, Seconds, Frames, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;  // requested wait, for Seconds
    double until = 0.0;    // game time at which a Seconds wait is over
    std::function<bool()> condition;
    bool fresh = false;  // set during the current step: never over before the next frame
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        RoutineEntry* entry = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another one runs it as a nested step.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that records what the routine waits for.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(double seconds);
WaitAwaiter nextFrame();
WaitAwaiter waitUntil(std::function<bool()> condition);

}  // namespace engine
