// Tweens driven by the engine's frames: exact ends, callbacks, delays,
// loops, killing, destroyed targets and unscaled time.
#include <gtest/gtest.h>

#include <vector>

#include "core_fixture.h"
#include "engine/anim/visual_targets.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace {

using enginetest::CoreEngine;

// Starts tweens on a real engine, steps its frames by hand and checks values, callbacks and the
// number of tweens left. The fixture adds the tween system to the core engine, and tw() fetches
// the manager that belongs to it. Tests set up a tween through chained calls, then let frame(n)
// advance it by n frames of 1/60 s, or runFrame() by one frame of a chosen length. Value tweens
// and callbacks write into local variables, which the checks read between the steps.
struct TweenEngine : CoreEngine {
    // The base constructor has already built the engine here, so the system is in place before a
    // test starts its first tween.
    TweenEngine() : CoreEngine("tween") { engine->addSystem(std::make_unique<engine::TweenSystem>(*engine)); }
    engine::TweenManager& tw() { return engine::tweens(engine.get()); }
};

// Being a component lets it sit on an object; being a ColorTarget gives a colour tween something
// to read and write. An object without such a target is refused.
class Tint : public engine::Component, public engine::ColorTarget {
public:
    glm::vec4 c{1.f};
    glm::vec4 color() const override { return c; }
    void setColor(const glm::vec4& v) override { c = v; }
};

TEST(Tween, EndsExactlyOnTimeWithCallbacksInOrder) {
    TweenEngine e;
    auto* obj = e->world().createObject("Box");
    // Neither start nor end is a round binary number, so an end computed as start plus difference
    // could be off by a rounding error. The exact comparison below demands the target itself.
    obj->transform().setLocalPosition({0.1f, 0.2f, 0.f});
    std::vector<std::string> calls;
    int updates = 0;
    e.tw()
        .moveLocal(*obj, {1.f / 3.f, -7.7f, 2.f}, 1.0)
        .setEase(engine::Ease::InverseSquare)
        .onStart([&] { calls.push_back("start"); })
        .onUpdate([&] { ++updates; })
        .onComplete([&] { calls.push_back("complete"); });
    // One frame short of the full second: started, but neither complete nor at the target.
    e.frame(59);
    EXPECT_TRUE(calls.size() == 1 && calls[0] == "start");
    EXPECT_NE(obj->transform().localPosition(), glm::vec3(1.f / 3.f, -7.7f, 2.f));
    e.frame();  // 60 frames of 1/60 s: exactly one second
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(obj->transform().localPosition(), glm::vec3(1.f / 3.f, -7.7f, 2.f)) << "bit-exact end";
    // The last frame calls onUpdate as well, so 60 frames give 60 calls.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(e.tw().activeCount(), 0u);
}

TEST(Tween, EachKindReachesItsTarget) {
    TweenEngine e;
    auto* parent = e->world().createObject("Parent");
    parent->transform().setLocalPosition({10.f, 0.f, 0.f});
    auto* obj = e->world().createObject("Child", parent);
    auto* tint = obj->addComponent<Tint>();
    float f = 0.f;
    glm::vec2 v2(0.f);
    // The target is in world space: with the parent at x = 10, the child's local x has to end at
    // -9.
    e.tw().move(*obj, {1.f, 2.f, 0.f}, 0.5);
    // A quarter second is 15 frames, so the scale is checked after the first batch. This ease
    // swings past its target on the way, yet must finish on it.
    e.tw().scale(*obj, {2.f, 3.f, 1.f}, 0.25).setEase(engine::Ease::OutBack);
    e.tw().rotate(*obj, {0.f, 0.f, 270.f}, 0.5);
    e.tw().color(*obj, {0.2f, 0.4f, 0.6f, 0.f}, 0.5).setEase(engine::Ease::Flash);
    // The tween begins at the given 5, not at the 0 that f holds.
    e.tw().value(&f, 5.f, -1.5f, 0.3, [&](float x) { f = x; });
    e.tw().value(&v2, glm::vec2(1.f), glm::vec2(4.f, -4.f), 0.3, [&](const glm::vec2& x) { v2 = x; });
    e.frame(15);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 2.f);
    // 45 frames in all, or 0.75 s, which is past the longest tween; finished values must stay put.
    e.frame(30);
    EXPECT_NEAR(glm::distance(obj->transform().position(), glm::vec3(1.f, 2.f, 0.f)), 0.f, 1e-5)
        << "world move under a moved parent";
    // The angle stays 270 and is not turned into the equal -90.
    EXPECT_EQ(obj->transform().localEulerAngles(), glm::vec3(0.f, 0.f, 270.f));
    EXPECT_EQ(tint->c, glm::vec4(0.2f, 0.4f, 0.6f, 0.f));
    EXPECT_EQ(f, -1.5f);
    EXPECT_EQ(v2, glm::vec2(4.f, -4.f));

    engine::LogCapture log;
    auto* bare = e->world().createObject("Bare");
    // A refused tween still gives a handle that can be asked, and it is inactive.
    EXPECT_FALSE(e.tw().color(*bare, glm::vec4(0.f), 1.0).isActive());
    EXPECT_TRUE(log.contains("Bare has no colour"));
}

TEST(Tween, DelayLoopsAndYoyo) {
    TweenEngine e;
    // -1 lies outside the tween's range, so a write during the delay would show.
    float x = -1.f;
    int steps = 0, completes = 0;
    // 0.5 s delay, then three passes of 0.25 s back and forth: 0→1, 1→0, 0→1.
    e.tw()
        .value(&x, 0.f, 1.f, 0.25, [&](float v) { x = v; })
        .setDelay(0.5)
        .setLoops(3, engine::LoopType::Yoyo)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completes; });
    e.frame(29);
    EXPECT_EQ(x, -1.f) << "nothing happens during the delay";
    e.frame();
    EXPECT_EQ(x, 0.f) << "the delay is over: the start value";
    e.frame(15);
    EXPECT_EQ(x, 1.f);
    // 0.1 s of a 0.25 s pass is 0.4 of the way, so x falls from 1 to 0.6. That also shows the ease
    // is linear when none is set.
    e.frame(6);  // 0.1 s into the way back
    EXPECT_NEAR(x, 0.6f, 1e-4);
    e.frame(9);
    EXPECT_EQ(x, 0.f);
    // An odd number of back-and-forth passes ends at the far value, 1. Each pass counts as a step,
    // but completion comes once.
    e.frame(15);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);

    // A long frame runs through several passes of a restarting loop at once.
    float y = 0.f;
    int ySteps = 0;
    // -1 repeats without end, so this tween is still running when the test finishes.
    e.tw().value(&y, 0.f, 10.f, 0.1, [&](float v) { y = v; }).setLoops(-1).onStepComplete([&] { ++ySteps; });
    // 0.35 s is three and a half passes of 0.1 s: three steps, then half of 10.
    e->runFrame(0.35);
    EXPECT_EQ(ySteps, 3);
    EXPECT_NEAR(y, 5.f, 1e-3);
}

TEST(Tween, KillByTargetOwnerOrHandle) {
    TweenEngine e;
    auto* a = e->world().createObject("A");
    auto* b = e->world().createObject("B");
    int completed = 0;
    e.tw().moveLocal(*a, {5.f, 0.f, 0.f}, 1.0).onComplete([&] { ++completed; });
    e.tw().scale(*a, {2.f, 2.f, 2.f}, 1.0);
    auto keep = e.tw().moveLocal(*b, {5.f, 0.f, 0.f}, 1.0);
    // Just its address matters, as a key by which the tween can be found and killed.
    int ownerKey = 0;
    float v = 0.f;
    e.tw().value(&v, 0.f, 1.f, 1.0, [&](float x) { v = x; }).setOwner(&ownerKey);
    e.frame(6);
    const glm::vec3 frozen = a->transform().localPosition();

    // Both the move and the scale of A go, and the count says so.
    EXPECT_EQ(e.tw().kill(a), 2);
    EXPECT_FALSE(e.tw().isTweening(a));
    EXPECT_TRUE(e.tw().isTweening(b));
    // Killing with completion first jumps to the end value, so v becomes 1 without another frame.
    EXPECT_EQ(e.tw().kill(&ownerKey, true), 1) << "kill with completion";
    EXPECT_EQ(v, 1.f);
    // With the 6 frames before, this passes the full second: B arrives, while A stays where it was
    // stopped.
    e.frame(60);
    EXPECT_EQ(a->transform().localPosition(), frozen);
    EXPECT_EQ(completed, 0) << "a plain kill does not complete";
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(5.f, 0.f, 0.f));
    EXPECT_FALSE(keep.isActive());
    keep.kill();  // a finished handle is harmless

    int done = 0;
    e.tw().moveLocal(*a, {1.f, 1.f, 1.f}, 1.0).onComplete([&] { ++done; });
    // No frame has run since this tween was started, yet it still reaches its target and calls
    // onComplete.
    e.tw().killAll(true);
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(1.f, 1.f, 1.f));
    EXPECT_EQ(done, 1);
}

TEST(Tween, DestroyedTargetStopsSilently) {
    TweenEngine e;
    auto* obj = e->world().createObject("Doomed");
    auto* owner = e->world().createObject("Owner")->addComponent<Tint>();
    int completes = 0, updates = 0;
    e.tw().path(*obj, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1.0).onComplete([&] { ++completes; });
    e.tw().value(*owner, 0.f, 1.f, 1.0, [&](float) { ++updates; }).onComplete([&] { ++completes; });
    e.frame(10);
    e->world().destroy(obj);
    e->world().destroy(owner);
    const int updatesBefore = updates;
    // 90 frames in all would have finished both one-second tweens, so zero completions means they
    // were dropped.
    e.frame(80);
    EXPECT_EQ(completes, 0);
    // Destroyed objects go at the end of the frame, so one more update may still happen.
    EXPECT_LE(updates, updatesBefore + 1);
    EXPECT_EQ(e.tw().activeCount(), 0u);

    // Killing with completion after the target is gone is silent too.
    auto* late = e->world().createObject("Late");
    e.tw().scale(*late, glm::vec3(2.f), 1.0).onComplete([&] { ++completes; });
    e->world().destroy(late);
    e.frame();  // the object goes at the end of this frame, before the next advance
    // The tween is still listed under its target and is counted, but its onComplete must not run.
    EXPECT_EQ(e.tw().kill(late, true), 1);
    e.tw().scale(*e->world().createObject("Later"), glm::vec3(2.f), 1.0).onComplete([&] { ++completes; });
    auto* later = e->world().find("Later");
    e->world().destroy(later);
    // Ending the frame by hand removes the object without advancing the tweens, so killAll() meets
    // one whose target is already gone.
    e->world().endFrame();
    e.tw().killAll(true);
    EXPECT_EQ(completes, 0);
}

TEST(Tween, CallbacksMayStartAndKillTweens) {
    TweenEngine e;
    auto* obj = e->world().createObject("Chain");
    std::vector<int> order;
    // Declared before the callback that captures it and assigned after; the callback runs during a
    // frame, when the handle is already set.
    engine::TweenHandle second;
    e.tw().moveLocal(*obj, {1.f, 0.f, 0.f}, 0.1).onComplete([&] {
        order.push_back(1);
        // Started from a callback: runs from the next frame, from the end of the first.
        e.tw().moveLocal(*obj, {1.f, 5.f, 0.f}, 0.1).onComplete([&] { order.push_back(2); });
        second.kill();  // killing a sibling from inside a callback
    });
    // At 5 s long it would still be running after 6 frames, so its inactive handle proves the
    // kill.
    second = e.tw().scale(*obj, {9.f, 9.f, 9.f}, 5.0);
    e.frame(6);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_FALSE(second.isActive());
    e.frame(6);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(obj->transform().localPosition(), glm::vec3(1.f, 5.f, 0.f));
}

TEST(Tween, PathEndsOnLastPointAndUnscaledIgnoresTimeScale) {
    TweenEngine e;
    auto* obj = e->world().createObject("Flyer");
    obj->transform().setPosition({-1.f, 0.f, 0.f});
    e.tw().path(*obj, {{0, 2, 0}, {3, 0, 1}}, 0.5, engine::PathType::CatmullRom, 10, false, true);
    auto* clock = e->world().createObject("Clock");
    float scaled = 0.f, unscaled = 0.f;
    e.tw().value(clock, 0.f, 1.f, 1.0, [&](float v) { scaled = v; });
    e.tw().value(clock, 0.f, 1.f, 1.0, [&](float v) { unscaled = v; }).setUnscaled();
    e->world().time().timeScale = 0.5;
    // 30 frames are 0.5 s of real time but 0.25 s at half speed. The path, which follows scaled
    // time, is therefore halfway, near its first listed point; the object's own position served as
    // the start.
    e.frame(30);
    EXPECT_NEAR(obj->transform().position().y, 2.f, 0.3f) << "passes through the middle point";
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
    // After a full real second the unscaled tween is done, while the scaled one has covered half
    // its range.
    e.frame(30);
    EXPECT_EQ(obj->transform().position(), glm::vec3(3, 0, 1));
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_NEAR(scaled, 0.5f, 1e-4);
}

}  // namespace
