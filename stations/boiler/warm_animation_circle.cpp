/*
 * Polls the fire and moves a glow along three lists of slices, one sequence at a time. Check
 * starts the first sequence or the stop sequence, run sets the timer, and step lights one slice
 * per tick and picks what follows. All three sequences share count, so it is set back to 0
 * whenever one takes over.
 */
#include "stations/boiler/warm_animation_circle.h"

#include "engine/scene/game_object.h"
#include "stations/boiler/fire_logic.h"

namespace tavelle {

namespace {
const char* timerName(int kind) {
    // Indexed by Kind, so the order here must match the enum.
    static const char* names[] = {"StartSequence", "LoopSequence", "StopSequence"};
    return names[kind];
}
}  // namespace

void WarmAnimationCircle::start() {
    if (number == -1) BeginChecks();
}

void WarmAnimationCircle::BeginChecks() {
    cancelInvoke("Check");
    invokeRepeating("Check", kCheckSeconds, kCheckSeconds, [this] { Check(); });
}

std::vector<engine::Ref<engine::SpriteRenderer>>& WarmAnimationCircle::set(Kind kind) {
    return kind == Kind::Start ? slicesStart : kind == Kind::Loop ? slicesCircle : slicesStop;
}

void WarmAnimationCircle::fadeAll(std::vector<engine::Ref<engine::SpriteRenderer>>& s) {
    for (auto& r : s) fades_.fade(r.get(), 0.f, kFadeSeconds);
}

void WarmAnimationCircle::Check() {
    const bool burning = fire && fire->GetCondition();
    if (burning && !startRunning() && !loopRunning()) {
        if (count >= 0 && count < static_cast<int>(slicesStop.size()))
            fades_.fade(slicesStop[static_cast<size_t>(count)].get(), 0.f, kFadeSeconds);
        count = 0;
        cancelInvoke("StopSequence");
        play = true;
        run(Kind::Start);
    } else if (!burning && play) {
        // These tests ask whether the timers are running, so they must come before the cancels
        // below.
        if (startRunning()) fadeAll(slicesStart);
        if (loopRunning()) fadeAll(slicesCircle);
        play = false;
        cancelInvoke("StartSequence");
        cancelInvoke("LoopSequence");
        count = 0;
        run(Kind::Stop);
    }
}

void WarmAnimationCircle::run(Kind kind) {
    firstStep_ = true;
    const char* name = timerName(static_cast<int>(kind));
    cancelInvoke(name);
    invokeRepeating(name, 0.01, kStepSeconds, [this, kind] { step(kind); });
}

void WarmAnimationCircle::step(Kind kind) {
    auto& s = set(kind);
    const int n = static_cast<int>(s.size());
    // An empty start list passes straight on to the loop, and an empty stop list finishes at once.
    if (count >= n) {
        if (kind == Kind::Start) {
            cancelInvoke("StartSequence");
            count = 0;
            run(Kind::Loop);
            return;
        }
        if (kind == Kind::Stop) {
            fadeAll(slicesStart);
            fadeAll(slicesCircle);
            fadeAll(slicesStop);
            cancelInvoke("StopSequence");
            count = kStopped;
            return;
        }
        count = 0;  // the loop goes round
    }
    if (n == 0) return;
    // Only the first step of a loop or stop sequence wakes the companion; a reference to this same
    // instance is skipped.
    if (firstStep_ && kind != Kind::Start && warmAnimationCircle && warmAnimationCircle.get() != this) {
        warmAnimationCircle->count = 0;
        warmAnimationCircle->play = false;
        warmAnimationCircle->BeginChecks();
    }
    firstStep_ = false;
    // With four slices, count 0 dims slice 3 and lights slice 0. The dimming comes first so that a
    // list of one slice ends up lit, as the second fade replaces the first.
    fades_.fade(s[static_cast<size_t>(count == 0 ? n - 1 : count - 1)].get(), 0.f, kFadeSeconds);
    fades_.fade(s[static_cast<size_t>(count)].get(), 1.f, kFadeSeconds);
    ++count;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::WarmAnimationCircle, "WarmAnimationCircle")
