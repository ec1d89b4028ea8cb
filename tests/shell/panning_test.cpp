// Panning the home panorama: a drag past the picture's edge is undone in
// the same frame, and a press on an interface button over the panorama
// keeps it still.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/game.h"
#include "shell/camera_follow.h"
#include "shell/ignor_collaider_on_button.h"

namespace {

using tavelle::CameraFollow;

struct Pan : ::testing::Test {
    enginetest::CoreEngine e{"pan", TAVELLE_SOURCE_DIR "/data"};
    CameraFollow* follow = nullptr;
    engine::GameObject* house = nullptr;
    Pan() {
        e->prefs().setInt("TuterCheck", 2);
        e->prefs().setInt("TutorStart", 18);
        tavelle::bootGame(*e);
        e.frame(3);
        follow = e->world().find("Panorama")->getComponent<CameraFollow>();
        house = e->world().find("Panorama/House");
    }
    float houseX() const { return house->transform().position().x; }
    // A drag of the finger from world x0 to x1 in small steps, one per frame.
    void drag(float x0, float x1, int steps = 10) {
        engine::PointerEvent ev;
        ev.world = {x0, 0, 0};
        follow->onPointerDown(ev);
        for (int i = 1; i <= steps; ++i) {
            ev.world.x = x0 + (x1 - x0) * static_cast<float>(i) / steps;
            follow->onDrag(ev);
            e.frame(1);
        }
        follow->onPointerUp(ev);
    }
};

TEST_F(Pan, FollowsTheFingerAndStopsAtTheEdges) {
    ASSERT_NE(follow, nullptr);
    const float start = houseX();
    drag(0.f, -2.f);
    EXPECT_NEAR(houseX() - start, -2.5f, 0.01f) << "1.25 times the finger's way";
    // The picture is 43.2 units wide and the view 10.8: the house's centre
    // may go from -16.2 (right edge in view) to +16.2 (left edge in view).
    const float limit = 43.2f / 2 - 5.4f;
    // Far to the left would show the empty world past the bake house: every
    // step that would is undone in its frame, so the view stops at the edge.
    drag(0.f, -80.f, 400);
    EXPECT_GE(houseX(), -limit - 1e-3f);
    EXPECT_LT(houseX(), -limit + 0.3f) << "fine steps reach the edge";
    const float right = houseX();
    drag(0.f, -10.f, 4);
    EXPECT_FLOAT_EQ(houseX(), right) << "a step past the edge is undone in the same frame";
    drag(0.f, 80.f, 400);
    EXPECT_LE(houseX(), limit + 1e-3f);
    EXPECT_GT(houseX(), limit - 0.3f);
}

TEST_F(Pan, AButtonOverThePanoramaKeepsItStill) {
    const float start = houseX();
    tavelle::IgnorCollaiderOnButton button;
    engine::PointerEvent ev;
    button.onPointerDown(ev);  // the press lands on a button...
    drag(0.f, -2.f);           // ...and the finger then moves over the house
    EXPECT_FLOAT_EQ(houseX(), start);
    button.onPointerUp(ev);
    // A drag that starts on the house keeps panning across a button.
    engine::PointerEvent at;
    at.world = {0, 0, 0};
    follow->onPointerDown(at);
    at.world.x = -1.f;
    follow->onDrag(at);
    button.onPointerEnter(at);
    at.world.x = -2.f;
    follow->onDrag(at);
    e.frame(1);
    follow->onPointerUp(at);
    EXPECT_NEAR(houseX() - start, -2.5f, 0.01f);
}

}  // namespace
