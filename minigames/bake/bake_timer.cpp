/*
 * Counts seconds down, shows them on a label and ends the game at the end. TimerManager adds a new
 * Timer for each start, hands it both handlers through Initialize and only then starts it, as
 * Timer does not run without them. The timer's routine reports each new value through onTick and
 * calls onTimerEnd when it finds none left.
 */
#include "minigames/bake/bake_timer.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "minigames/bake/bootstraper.h"
#include "shell/label_text.h"

namespace tavelle {

bool Timer::Initialize(int durationInSeconds, std::function<void()> timerEndHandler,
                       std::function<void(int)> tickHandler) {
    if (durationInSeconds <= 0 || !timerEndHandler || !tickHandler) {
        engine::logFailure("Invalid arguments for timer initialization.");
        return false;
    }
    secondsToEnd = durationInSeconds;
    onTimerEnd = std::move(timerEndHandler);
    onTick = std::move(tickHandler);
    return true;
}

void Timer::StartTimer() {
    // A second start while running is ignored, so two routines never share one count.
    if (isRunning || !onTick || !onTimerEnd) return;
    isRunning = true;
    routine_ = startRoutine(tick());
}

void Timer::StopTimer() {
    stopAllRoutines();
    routine_ = 0;
    isRunning = false;
}

engine::Routine Timer::tick() {
    for (;;) {
        // Checked before counting down, so a duration of 3 reports 2, 1 and 0, and the end comes
        // one wait after the 0.
        if (secondsToEnd <= 0) {
            isRunning = false;
            // The handler may destroy this timer: nothing of it is read after.
            auto end = onTimerEnd;
            end();
            co_return;
        }
        --secondsToEnd;
        onTick(secondsToEnd);
        co_await engine::waitSeconds(TimeRate);
    }
}

std::string ClockText(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    // 75 seconds give "01:15".
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void TimerManager::StartTimer() {
    // The old timer goes first, so two never write to the same label.
    StopTimer();
    Timer* t = gameObject()->addComponent<Timer>();
    timer_ = engine::Ref<Timer>(t);
    const bool ok = t->Initialize(
        DurationInSeconds,
        [this] {
            if (bootstraper) bootstraper->EndGame();
        },
        [this](int s) {
            if (timerText) SetLabelText(timerText.get(), ClockText(s));
        });
    if (ok) t->StartTimer();
}

void TimerManager::StopTimer() {
    Timer* t = timer_.get();
    if (!t) return;
    t->StopTimer();
    world().destroy(t);
    timer_ = {};
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Timer, "Timer")
ENGINE_COMPONENT(tavelle::TimerManager, "TimerManager")
