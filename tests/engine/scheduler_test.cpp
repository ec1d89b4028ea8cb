// Timed calls and routines against simulated time (1/60 s frames).
#include <gtest/gtest.h>

#include <vector>

#include "core_fixture.h"

namespace {

using enginetest::CoreEngine;

// Checks in which frame timed calls and coroutine routines run, using simulated time. The fixture
// owns an engine, one object and a component on it. Tests start timers and routines through that
// component, and these record frame numbers in a shared list that is then compared. Each test
// steps one frame first, so its work starts in frame 1 and expected frames are counted from there.
class Host : public engine::Component {};

struct Fixture : ::testing::Test {
    // The order of these members matters: obj is created from e, and host from obj.
    CoreEngine e;
    engine::GameObject* obj = e->world().createObject("Host");
    Host* host = obj->addComponent<Host>();
    // Frame numbers at which something happened.
    std::vector<uint64_t> hits;
    void mark() { hits.push_back(e->time().frameCount); }
};

TEST_F(Fixture, RepeatingFirstAfterDelayThenEveryInterval) {
    e.frame();  // frame 1, time 1/60
    host->invokeRepeating("tick", 0.01, 1.0, [this] { mark(); });
    e.frame(150);
    // Due at 1/60 + 0.01 -> frame 2; then every 60 frames.
    EXPECT_EQ(hits, (std::vector<uint64_t>{2, 62, 122}));
    host->cancelInvoke("tick");
    e.frame(120);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(Fixture, HalfSecondLaterIsThirtyFrames) {
    e.frame();
    host->invoke("once", 0.5, [this] { mark(); });
    EXPECT_TRUE(host->isInvoking("once"));
    e.frame(60);
    // Half a second is 30 frames, counted from frame 1.
    EXPECT_EQ(hits, (std::vector<uint64_t>{31}));
    EXPECT_FALSE(host->isInvoking("once"));
}

TEST_F(Fixture, RepeatingFasterThanFramesCatchesUp) {
    e.frame();
    host->invokeRepeating("fast", 0.0, 0.005, [this] { mark(); });
    e.frame(1);
    // 1/60 s holds three 0.005 s intervals plus the one due now.
    EXPECT_EQ(hits.size(), 4u);
}

// The pointer is copied into the coroutine and stays usable across the waits as long as the
// fixture lives.
engine::Routine waitRoutine(Fixture* f) {
    f->mark();
    co_await engine::nextFrame();
    f->mark();
    co_await engine::waitSeconds(0.5);
    f->mark();
    auto frame40 = [f] { return f->e->time().frameCount >= 40; };
    co_await engine::waitUntil(frame40);
    f->mark();
}

TEST_F(Fixture, RoutineWaitsFrameSecondsAndCondition) {
    e.frame();  // frame 1
    host->startRoutine(waitRoutine(this));
    EXPECT_EQ(hits, (std::vector<uint64_t>{1})) << "runs at once up to its first wait";
    e.frame(60);
    // Frame 1 is the start, 2 follows nextFrame, 2 + 30 = 32 follows the half second, and 40 is
    // when the condition first holds.
    EXPECT_EQ(hits, (std::vector<uint64_t>{1, 2, 32, 40}));
}

engine::Routine inner(Fixture* f) {
    co_await engine::nextFrame();
    f->mark();
}
engine::Routine outer(Fixture* f) {
    co_await inner(f);
    f->mark();  // same frame as the end of the inner routine
}

TEST_F(Fixture, NestedRoutineContinuesParentInTheSameFrame) {
    e.frame();
    host->startRoutine(outer(this));
    e.frame(3);
    // Both marks fall in frame 2: inner resumes and ends there, and outer goes on without waiting
    // for another frame.
    EXPECT_EQ(hits, (std::vector<uint64_t>{2, 2}));
}

engine::Routine forever(Fixture* f) {
    for (;;) {
        f->mark();
        co_await engine::nextFrame();
    }
}

TEST_F(Fixture, DeactivationStopsTimersAndRoutinesButDisablingDoesNot) {
    e.frame();
    host->startRoutine(forever(this));
    // Pushes 1000 instead of a frame number, which keeps timer hits apart from those of the
    // routine.
    host->invokeRepeating("t", 0.1, 0.1, [this] { hits.push_back(1000); });
    host->setEnabled(false);
    e.frame(10);
    const size_t whileDisabled = hits.size();
    // The routine alone gives 11 marks, one at the start and one in each of the 10 frames.
    EXPECT_GT(whileDisabled, 10u) << "a disabled component keeps its routines and timers";
    obj->setActive(false);
    e.frame(30);
    EXPECT_EQ(hits.size(), whileDisabled);
    obj->setActive(true);
    e.frame(30);
    EXPECT_EQ(hits.size(), whileDisabled) << "nothing resumes by itself";
    // Deactivation removes routines and timers from the scheduler, so after setActive(true) they
    // have to be started again.
    EXPECT_EQ(e->world().scheduler().routineCount(), 0u);
    EXPECT_EQ(e->world().scheduler().timerCount(), 0u);
}

engine::Routine selfDestroying(Fixture* f) {
    co_await engine::nextFrame();
    // The body keeps running up to its next co_await, so the mark below is still recorded. The
    // routine is not resumed after that wait, which leaves a single hit in frame 2.
    f->obj->setActive(false);  // stops this very routine while it runs
    f->mark();
    co_await engine::nextFrame();
    f->mark();
}

TEST_F(Fixture, RoutineThatDeactivatesItsOwnObject) {
    e.frame();
    host->startRoutine(selfDestroying(this));
    e.frame(5);
    EXPECT_EQ(hits, (std::vector<uint64_t>{2}));
}

TEST_F(Fixture, StopRoutineById) {
    e.frame();
    auto id = host->startRoutine(forever(this));
    e.frame(2);
    host->stopRoutine(id);
    e.frame(5);
    // One mark at the start and one in each of two frames; the five frames after the stop add
    // none.
    EXPECT_EQ(hits.size(), 3u);
}

}  // namespace
