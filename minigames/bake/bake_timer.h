#pragma once
// The pie game's clock. Timer counts whole seconds down: it ticks at once
// (so a 60 s clock shows 00:59 immediately and 00:00 after 59 s) and ends one
// period after the last tick. TimerManager adds a Timer at game start, shows
// every tick on its label as "mm:ss" and ends the game when time runs out.
//
//   timerText    the clock label
//   bootstraper  told when the time is up
#include <functional>
#include <string>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class Bootstraper;

class Timer : public engine::Component {
public:
    static constexpr double TimeRate = 1.0;

    int secondsToEnd = 0;
    bool isRunning = false;
    std::function<void(int)> onTick;
    std::function<void()> onTimerEnd;

    static void describe(engine::TypeBuilder<Timer>& t) { t.field("secondsToEnd", &Timer::secondsToEnd); }

    // False, with the failure "Invalid arguments for timer initialization.",
    // for a duration of 0 or less or a missing handler; the timer keeps its
    // previous set-up then.
    bool Initialize(int durationInSeconds, std::function<void()> timerEndHandler,
                    std::function<void(int)> tickHandler);
    // Does nothing while running or before a valid Initialize.
    void StartTimer();
    void StopTimer();
    int GetSecondsToEnd() const { return secondsToEnd; }

private:
    engine::Routine tick();
    engine::RoutineId routine_ = 0;
};

// "mm:ss" of a number of seconds, both fields with two digits.
std::string ClockText(int seconds);

class TimerManager : public engine::Component {
public:
    static constexpr int DurationInSeconds = 60;

    engine::Ref<engine::GameObject> timerText;
    engine::Ref<Bootstraper> bootstraper;

    static void describe(engine::TypeBuilder<TimerManager>& t) {
        t.field("timerText", &TimerManager::timerText).field("bootstraper", &TimerManager::bootstraper);
    }

    void StartTimer();
    void StopTimer();
    Timer* timer() const { return timer_.get(); }

private:
    engine::Ref<Timer> timer_;
};

}  // namespace tavelle
