// A small scene of sprites and labels drawn by the software renderer and
// compared with a reviewed image, with a tolerance so differences in font
// rasterization between machines do not matter but wrong drawing does.
// Set TAVELLE_UPDATE_GOLDEN=1 to write a new reference after checking it by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/screenshot.h"
#include "engine/render/sdl_renderer.h"
#include "render_test_util.h"

using namespace engine;

namespace {

// Draws one fixed scene offscreen and measures how far two pictures of it lie apart. The first
// test saves its picture, then either makes it the new reference or compares it with the stored
// one. The second draws the scene twice with one sprite moved in between and checks that compare
// notices. Both need drawFrame to run before readPixels, which copies out the finished picture.
const char* kScene = R"({"roots":[
  {"name":"Cam","components":[{"type":"Camera","orthographicSize":2.7,"backgroundColor":"#2f2b52ff"}]},
  {"name":"Coin","position":[-0.7,1.6,0],"components":[{"type":"SpriteRenderer","sprite":"icon_coin"}]},
  {"name":"Crystal","position":[0.7,1.6,0],"rotation":[0,0,30],"scale":[1.2,1.2,1],
   "components":[{"type":"SpriteRenderer","sprite":"icon_crystal","color":"#ffffffc0"}]},
  {"name":"Gear","position":[0,0.9,0],"components":[{"type":"SpriteRenderer","sprite":"icon_gear","flipX":true,"orderInLayer":1}]},
  {"name":"Tag","position":[0,0.05,0],"components":[{"type":"TextMesh","text":"Mint","characterSize":0.3,"color":"#ffe38fff"}]},
  {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"name":"Panel","components":[{"type":"RectTransform","anchoredPosition":[0,-500],"sizeDelta":[900,700]},
      {"type":"Image","sprite":"panel_parchment","imageType":"sliced"}],"children":[
      {"name":"Title","components":[{"type":"RectTransform","anchoredPosition":[0,220],"sizeDelta":[800,120]},
        {"type":"Text","text":"Potion Shop","fontSize":80,"alignment":"middle-center","color":"#4a2f20ff"}]},
      {"name":"Cyr","components":[{"type":"RectTransform","anchoredPosition":[0,90],"sizeDelta":[800,100]},
        {"type":"Text","text":"Зілля Ґрафа","fontSize":70,"alignment":"middle-center","color":"#7aa85aff",
         "outlineWidth":4,"outlineColor":"#3f2a1dff"}]},
      {"name":"Ja","components":[{"type":"RectTransform","anchoredPosition":[0,-30],"sizeDelta":[800,100]},
        {"type":"Text","text":"魔女の薬屋","fontSize":70,"alignment":"middle-center","color":"#c44d4bff"}]},
      {"name":"Timer","components":[{"type":"RectTransform","anchoredPosition":[0,-200],"sizeDelta":[180,180]},
        {"type":"Image","sprite":"icon_coin","imageType":"filled","fillMethod":"radial","fillAmount":0.7,"fillOrigin":2}]}]}]}]})";

// Takes the largest difference among the first three bytes of a pixel as that pixel's error,
// leaving the fourth out. Differences of 10, 60 and 5 add 60 to the sum and, being above 48, count
// as one bad pixel. Returns the mean error and stores the share of bad pixels in badFraction. Both
// bitmaps must have the same size and not be empty, as a's length bounds the loop and divides the
// totals.
double compare(const Bitmap& a, const Bitmap& b, double& badFraction) {
    long long sum = 0, bad = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.pixels[i + c] - b.pixels[i + c]));
        sum += worst;
        if (worst > 48) ++bad;
    }
    const double n = static_cast<double>(a.pixels.size() / 4);
    badFraction = static_cast<double>(bad) / n;
    return static_cast<double>(sum) / n;
}

TEST(RenderGolden, SpritesAndLabelsMatchTheReference) {
    auto sdl = SdlRenderer::offscreen(270, 540);
    ASSERT_NE(sdl, nullptr);
    render_test::RenderFixture f(270, 540, std::move(sdl));
    f.build(kScene);
    Bitmap shot;
    f.rs().drawFrame(true);
    ASSERT_TRUE(f.rs().renderer().readPixels(shot));
    const std::string golden = TAVELLE_SOURCE_DIR "/tests/golden/sprites_labels.png";
    const std::string actualPath = TAVELLE_BINARY_DIR "/test-out/golden/sprites_labels.png";
    // The picture is saved before any check against the reference, so a failed comparison leaves
    // something to look at.
    ASSERT_TRUE(savePng(shot, actualPath));
    // Being set is enough, even to 0. The skip ends the test here, so a run that writes the
    // reference is not reported as a pass.
    if (std::getenv("TAVELLE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(savePng(shot, golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    auto expected = loadPng(golden);
    ASSERT_TRUE(expected.has_value())
        << "no reference image; look at " << actualPath << " and rerun with TAVELLE_UPDATE_GOLDEN=1";
    ASSERT_EQ(expected->width, shot.width);
    ASSERT_EQ(expected->height, shot.height);
    double bad = 0;
    const double mean = compare(shot, *expected, bad);
    // The mean catches a slight change over the whole picture, the share of bad pixels a strong
    // one in a small area. With 270 x 540 = 145,800 pixels, the second limit needs fewer than
    // 1,458 bad ones.
    EXPECT_LT(mean, 3.0) << "see " << actualPath;
    EXPECT_LT(bad, 0.01) << "see " << actualPath;
}

TEST(RenderGolden, TheComparisonCatchesAWrongDrawing) {
    // Guards the tolerance itself: a sprite moved by a few pixels must fail.
    auto a = SdlRenderer::offscreen(270, 540);
    render_test::RenderFixture f(270, 540, std::move(a));
    f.build(kScene);
    f.rs().drawFrame(true);
    Bitmap one, two;
    ASSERT_TRUE(f.rs().renderer().readPixels(one));
    // Both pictures come from one renderer and one set of fonts, so moving the Gear is the only
    // source of difference.
    f.find("Gear")->transform().setLocalPosition({0.1f, 0.9f, 0.f});
    f.rs().drawFrame();
    ASSERT_TRUE(f.rs().renderer().readPixels(two));
    double bad = 0;
    compare(one, two, bad);
    EXPECT_GT(bad, 0.001);
}

}  // namespace
