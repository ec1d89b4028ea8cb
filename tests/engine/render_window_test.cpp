// What the render system does around the frame: landscape scenes turn the
// output, F12 saves a screenshot, dump-tree shows screen rectangles.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/screenshot.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "render_test_util.h"

using namespace engine;

namespace {

// Covers what the render system does besides drawing: turning the output to suit the scene, saving
// a screenshot on a key event and reporting an object's rectangle in output pixels. The
// orientation is checked after onSceneLoaded, which the test calls by hand once the scene is built
// or its flag has changed. The screenshot is looked for after the drawFrame that follows the key
// event.
TEST(RenderWindow, LandscapeScenesTurnTheOutputAndTheCanvas) {
    render_test::RenderFixture f(270, 540, SdlRenderer::offscreen(270, 540));
    f.build(R"({"roots":[{"name":"Canvas","components":[{"type":"Canvas","landscape":true}],"children":[
      {"name":"Bar","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],
        "sizeDelta":[0,100]},{"type":"Image"}]}]}]})");
    f.rs().onSceneLoaded();
    EXPECT_TRUE(f.rs().wantsLandscape());
    EXPECT_EQ(f.rs().outputSize(), glm::ivec2(540, 270));
    f.rs().drawFrame(true);
    // The canvas is 2160 x 1080 reference pixels at scale 0.25: the bar spans the width.
    const glm::vec4 b = f.get<RectTransform>("Canvas/Bar")->screenBounds();
    EXPECT_NEAR(b.z, 540, 1e-3);
    // The height of 100 reference pixels at scale 0.25 gives 25.
    EXPECT_NEAR(b.w, 25, 1e-3);
    Bitmap shot;
    ASSERT_TRUE(f.rs().renderer().readPixels(shot));
    EXPECT_EQ(shot.width, 540);
    // A portrait scene turns it back.
    f.find("Canvas")->getComponent<Canvas>()->landscape = false;
    f.rs().onSceneLoaded();
    EXPECT_EQ(f.rs().outputSize(), glm::ivec2(270, 540));
}

TEST(RenderWindow, F12SavesTheFrameAsAPng) {
    const std::string out = TAVELLE_BINARY_DIR "/test-out/f12";
    // Removes the files of earlier runs, so an old screenshot-1.png cannot make the test pass.
    std::filesystem::remove_all(out);
    auto cfg = render_test::testConfig(100, 200);
    cfg.outDir = out;
    // The engine is set up by hand because RenderFixture offers no way to set outDir.
    Engine e(cfg);
    auto* rs = e.addSystem(std::make_unique<RenderSystem>(e, SdlRenderer::offscreen(100, 200)));
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_F12;
    rs->handleEvent(ev);
    rs->drawFrame();
    auto png = loadPng(out + "/screenshot-1.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 100);
    EXPECT_EQ(png->height, 200);
}

TEST(RenderWindow, ScreenRectsForTheObjectDump) {
    render_test::RenderFixture f(540, 1080);
    f.build(render_test::canvasScene(
        R"({"name":"Box","components":[{"type":"RectTransform","sizeDelta":[200,100]},{"type":"Image"}]})"));
    f.rs().drawFrame(true);
    // The output is half the reference width of 1080, so 200 x 100 becomes 100 x 50. Centred on
    // (270, 540), its top-left corner is (270 - 50, 540 - 25) = (220, 515).
    EXPECT_EQ(f.engine().annotate(*f.find("Canvas/Box")), "rect=(220,515 100x50)");
    EXPECT_EQ(f.rs().screenRect(*f.find("Canvas/Box")), glm::vec4(220, 515, 100, 50));
}

}  // namespace
