// The on-screen joystick in its three modes: output, dead zone, clamping,
// where its visuals go, and showing and hiding.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/joystick/joystick.h"

namespace {

using engine::JoystickMode;
using enginetest::CoreEngine;

struct Stick {
    CoreEngine e{"joystick"};
    engine::GameObject* bg = nullptr;
    engine::GameObject* handle = nullptr;
    engine::Joystick* js = nullptr;

    explicit Stick(JoystickMode mode, float deadZone = 0.f) {
        auto* root = e->world().createObject("Joystick");
        bg = e->world().createObject("Background", root);
        bg->transform().setLocalPosition({10.f, 20.f, 0.f});
        handle = e->world().createObject("Handle", bg);
        handle->transform().setLocalPosition({0.f, 0.f, -1.f});
        auto j = std::make_unique<engine::Joystick>();
        j->mode = mode;
        j->radius = 100.f;
        j->handleRange = 0.5f;
        j->deadZone = deadZone;
        j->fixedCenter = {200.f, 800.f};
        j->unitsPerPixel = 0.01f;
        j->background = bg;
        j->handle = handle;
        js = static_cast<engine::Joystick*>(root->attach(std::move(j)));
        e.frame();  // start(): rest positions, hiding
    }
};

void expectVec(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.z, want.z, 1e-5);
}

TEST(Joystick, FixedOutputDeadZoneAndClamp) {
    Stick s(JoystickMode::Fixed, 0.2f);
    EXPECT_TRUE(s.js->visible()) << "a fixed stick is always shown";
    engine::PointerEvent ev;
    ev.screen = {250.f, 800.f};  // half the radius to the right
    s.js->onPointerDown(ev);
    EXPECT_TRUE(s.js->held());
    EXPECT_NEAR(s.js->horizontal(), 0.5f, 1e-6);
    EXPECT_EQ(s.js->vertical(), 0.f);
    // Up on screen is up in the output; far away clamps to length 1.
    ev.screen = {200.f, 500.f};
    s.js->onDrag(ev);
    EXPECT_NEAR(s.js->vertical(), 1.f, 1e-6);
    expectVec(s.handle->transform().localPosition(), {0.f, 0.5f, -1.f});  // 50 px × 0.01
    ev.screen = {300.f, 700.f};                                           // diagonal beyond the rim
    s.js->onDrag(ev);
    EXPECT_NEAR(glm::length(s.js->output()), 1.f, 1e-5);
    EXPECT_NEAR(s.js->horizontal(), std::sqrt(0.5f), 1e-5);
    // Inside the dead zone the output is 0, though the handle still moves.
    ev.screen = {210.f, 800.f};
    s.js->onDrag(ev);
    EXPECT_EQ(s.js->output(), glm::vec2(0.f));
    expectVec(s.handle->transform().localPosition(), {0.05f, 0.f, -1.f});
    expectVec(s.bg->transform().localPosition(), {10.f, 20.f, 0.f});
    s.js->onPointerUp(ev);
    EXPECT_FALSE(s.js->held());
    EXPECT_EQ(s.js->output(), glm::vec2(0.f));
    expectVec(s.handle->transform().localPosition(), {0.f, 0.f, -1.f});
    s.js->dragTo({400.f, 400.f});
    EXPECT_EQ(s.js->output(), glm::vec2(0.f)) << "drags without a press are ignored";
}

TEST(Joystick, FloatingAppearsUnderTheFingerAndHidesOnRelease) {
    Stick s(JoystickMode::Floating);
    EXPECT_FALSE(s.js->visible());
    s.js->press({300.f, 600.f});
    EXPECT_TRUE(s.js->visible());
    EXPECT_EQ(s.js->output(), glm::vec2(0.f));
    // 100 px right and 200 px up from the fixed centre, in local units.
    expectVec(s.bg->transform().localPosition(), {11.f, 22.f, 0.f});
    s.js->dragTo({300.f, 900.f});  // 300 px down: clamped, the centre stays
    EXPECT_NEAR(s.js->vertical(), -1.f, 1e-6);
    EXPECT_EQ(s.js->center(), glm::vec2(300.f, 600.f));
    s.js->release();
    EXPECT_FALSE(s.js->visible());
    expectVec(s.bg->transform().localPosition(), {10.f, 20.f, 0.f});
}

TEST(Joystick, DynamicCentreFollowsPastTheThreshold) {
    Stick s(JoystickMode::Dynamic);
    s.js->press({300.f, 600.f});
    s.js->dragTo({550.f, 600.f});  // 2.5 radii: the centre is pulled 1.5 radii along
    EXPECT_EQ(s.js->center(), glm::vec2(450.f, 600.f));
    EXPECT_NEAR(s.js->horizontal(), 1.f, 1e-6);
    expectVec(s.bg->transform().localPosition(), {12.5f, 22.f, 0.f});
    s.js->dragTo({450.f, 600.f});  // back on the moved centre
    EXPECT_EQ(s.js->output(), glm::vec2(0.f));
    s.js->moveThreshold = 0.5f;
    s.js->dragTo({450.f, 400.f});  // 2 radii up: centre follows to 0.5 radii behind
    EXPECT_EQ(s.js->center(), glm::vec2(450.f, 450.f));
    EXPECT_NEAR(s.js->vertical(), 0.5f, 1e-6);
}

}  // namespace
