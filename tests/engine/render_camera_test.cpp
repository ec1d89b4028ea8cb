// The orthographic camera's conversions between world, screen and viewport.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "render_test_util.h"

using namespace engine;

namespace {

TEST(RenderCamera, ScreenWorldAndViewportConversions) {
    CameraView v;
    v.center = {3.f, -2.f};
    v.halfHeight = 5.f;
    v.screen = {500.f, 1000.f};  // 100 px per unit, 5 units wide
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 100.f);
    struct Case {
        glm::vec2 world, screen, viewport;
    } cases[] = {
        {{3.f, -2.f}, {250.f, 500.f}, {0.5f, 0.5f}},  // centre
        {{0.5f, 3.f}, {0.f, 0.f}, {0.f, 1.f}},        // top-left corner
        {{5.5f, -7.f}, {500.f, 1000.f}, {1.f, 0.f}},  // bottom-right corner
        {{4.f, -1.f}, {350.f, 400.f}, {0.7f, 0.6f}},  // up and right: screen y goes down
    };
    // Each point is converted both ways. For (4, -1), one unit right and one up from the centre
    // gives 250 + 100 = 350 and 500 - 100 = 400 pixels. The viewport counts y from the bottom: 350
    // / 500 = 0.7 and 1 - 400 / 1000 = 0.6.
    for (const auto& c : cases) {
        const glm::vec2 s = v.worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        const glm::vec2 w = v.screenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        const glm::vec2 vp = v.worldToViewport(c.world);
        EXPECT_NEAR(vp.x, c.viewport.x, 1e-4);
        EXPECT_NEAR(vp.y, c.viewport.y, 1e-4);
        const glm::vec2 back = v.viewportToWorld(c.viewport);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
    }
}

TEST(RenderCamera, CameraComponentFollowsItsObjectAndTheOutput) {
    render_test::RenderFixture f(540, 1080);
    f.build(R"({"roots":[
      {"name":"Far","components":[{"type":"Camera","depth":5}]},
      {"name":"Cam","position":[2,1,-10],"components":[{"type":"Camera","orthographicSize":5.4,"depth":0}]}]})");
    Camera* cam = Camera::main(f.engine().world());
    ASSERT_NE(cam, nullptr);
    // "Far" stands first in the scene, so taking the first camera found would give the wrong one.
    EXPECT_EQ(cam->gameObject()->name(), "Cam");  // lowest depth wins
    // 1080 px high over 10.8 units: 100 px per unit; the centre is (2, 1).
    const glm::vec3 w = cam->screenToWorld({370.f, 440.f});
    // The point (370, 440) lies 100 pixels right of and 100 above the screen centre (270, 540).
    // That is one unit each way from (2, 1), giving (3, 2).
    EXPECT_NEAR(w.x, 3.f, 1e-4);
    EXPECT_NEAR(w.y, 2.f, 1e-4);
    // The camera's own position must land in the middle of the output.
    const glm::vec2 s = cam->worldToScreen({2.f, 1.f, 0.f});
    EXPECT_NEAR(s.x, 270.f, 1e-3);
    EXPECT_NEAR(s.y, 540.f, 1e-3);
    EXPECT_NEAR(cam->worldToViewport({2.f, 1.f, 0.f}).x, 0.5f, 1e-5);
}

}  // namespace
