// Frames on a software surface redraw only what changed. The pixels must be
// exactly those of a frame drawn whole, whatever changed: a moved, turned,
// hidden, shown, retinted or reordered item, a new label text. (Scaled and
// turned drawings reaching into a changed part are redrawn whole: clipped,
// the software renderer would sample them a little differently.)
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/dirty_region.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "render_test_util.h"

using namespace engine;

namespace {

const char* kScene = R"({"roots":[
  {"name":"Cam","components":[{"type":"Camera","orthographicSize":2.7,"backgroundColor":"#2f2b52ff"}]},
  {"name":"Coin","position":[-0.7,1.6,0],"components":[{"type":"SpriteRenderer","sprite":"icon_coin"}]},
  {"name":"Crystal","position":[0.6,1.5,0],"rotation":[0,0,30],"scale":[1.2,1.2,1],
   "components":[{"type":"SpriteRenderer","sprite":"icon_crystal","color":"#ffffffc0"}]},
  {"name":"Gear","position":[0,0.9,0],"components":[{"type":"SpriteRenderer","sprite":"icon_gear","orderInLayer":1}]},
  {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"name":"Count","components":[{"type":"RectTransform","anchoredPosition":[0,-80],"sizeDelta":[300,100]},
      {"type":"Text","text":"12:00","fontSize":70,"alignment":"middle-center","color":"#ffe38fff"}]},
    {"name":"Panel","components":[{"type":"RectTransform","anchoredPosition":[0,-500],"sizeDelta":[900,700]},
      {"type":"Image","sprite":"panel_parchment","imageType":"sliced"}],"children":[
      {"name":"Timer","components":[{"type":"RectTransform","anchoredPosition":[0,-150],"sizeDelta":[180,180]},
        {"type":"Image","sprite":"icon_coin","imageType":"filled","fillMethod":"radial","fillAmount":0.7,"fillOrigin":2}]}]}]}]})";

// Pixels that differ, and how much at most (0 when the images are equal).
std::pair<int, int> difference(const Bitmap& a, const Bitmap& b) {
    int count = 0, worst = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a.pixels[i + c] - b.pixels[i + c]));
        if (d > 0) ++count, worst = std::max(worst, d);
    }
    return {count, worst};
}

struct Drawn {
    Bitmap pixels;
    double screens = 0;
};

class DirtyFrames : public ::testing::Test {
protected:
    static constexpr int kW = 270, kH = 540;
    render_test::RenderFixture f{kW, kH, SdlRenderer::offscreen(kW, kH)};

    void SetUp() override {
        f.build(kScene);
        f.rs().drawFrame(true);
    }
    Drawn draw(bool whole) {
        if (whole) f.rs().requestRedraw();
        f.rs().drawFrame(true);
        Drawn d;
        EXPECT_TRUE(f.rs().renderer().readPixels(d.pixels));
        d.screens = f.rs().lastPixelsDrawn() / double(kW * kH);
        return d;
    }
    // Draws the frame after `change` only where it changed, then whole, and
    // compares the two pixel for pixel; returns the screens the first drew.
    double expectSameAsWhole(const std::function<void()>& change, const char* what) {
        change();
        const Drawn part = draw(false);
        const Drawn whole = draw(true);
        const auto [count, worst] = difference(part.pixels, whole.pixels);
        EXPECT_EQ(count, 0) << what << ": " << count << " pixels differ, by up to " << worst;
        return part.screens;
    }
};

TEST_F(DirtyFrames, AChangedLabelRedrawsASmallPartAndTheSamePixels) {
    auto* label = f.get<TextLabel>("Canvas/Count");
    ASSERT_NE(label, nullptr);
    for (const char* text : {"11:59", "11:58", "9:07"}) {
        const double screens = expectSameAsWhole([&] { label->text = text; }, text);
        EXPECT_LT(screens, 0.1) << text;
    }
    // An unchanged frame draws nothing at all.
    EXPECT_EQ(draw(false).screens, 0.0);
}

TEST_F(DirtyFrames, EveryKindOfChangeMatchesAWholeFrame) {
    GameObject* gear = f.find("Gear");
    GameObject* crystal = f.find("Crystal");
    ASSERT_TRUE(gear && crystal);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        // A moving item across several frames leaves no trail behind.
        {"move 1",
         [&] {
             gear->transform().setLocalPosition({0.3f, 0.9f, 0.f});
         }},
        {"move 2",
         [&] {
             gear->transform().setLocalPosition({0.55f, 1.2f, 0.f});
         }},
        {"move 3",
         [&] {
             gear->transform().setLocalPosition({0.9f, 1.6f, 0.f});
         }},
        {"turn",
         [&] {
             crystal->transform().setLocalEulerAngles({0, 0, 55});
         }},
        {"retint",
         [&] {
             crystal->getComponent<SpriteRenderer>()->color = {1, 0.5f, 0.5f, 0.5f};
         }},
        {"reorder", [&] { gear->getComponent<SpriteRenderer>()->orderInLayer = -1; }},
        {"hide", [&] { crystal->setActive(false); }},
        {"show", [&] { crystal->setActive(true); }},
        {"fill", [&] { f.get<Image>("Canvas/Panel/Timer")->fillAmount = 0.25f; }},
        {"hide panel", [&] { f.find("Canvas/Panel")->setActive(false); }},
        {"show panel", [&] { f.find("Canvas/Panel")->setActive(true); }},
    };
    for (const Case& c : cases) expectSameAsWhole(c.change, c.what);
}

TEST(DirtyRegion, FramesLineUpItemByItem) {
    auto item = [](uint64_t d, int x) { return FrameItem{d, {x, 0, 10, 10}}; };
    const std::vector<FrameItem> base = {item(1, 0), item(2, 100), item(3, 200), item(4, 300)};
    struct Case {
        const char* what;
        std::vector<FrameItem> after;
        std::vector<int> dirtyX;  // left edges of the expected rectangles
    };
    const Case cases[] = {
        {"same", base, {}},
        {"inserted", {item(1, 0), item(2, 100), item(9, 150), item(3, 200), item(4, 300)}, {150}},
        {"removed", {item(1, 0), item(3, 200), item(4, 300)}, {100}},
        {"changed", {item(1, 0), item(2, 100), item(7, 200), item(4, 300)}, {200}},
        {"swapped", {item(1, 0), item(3, 200), item(2, 100), item(4, 300)}, {100}},
    };
    for (const Case& c : cases) {
        const DirtyRegion r = diffFrames(base, c.after);
        std::vector<int> xs;
        for (const ClipRect& rect : r.rects()) xs.push_back(rect.x);
        EXPECT_EQ(xs, c.dirtyX) << c.what;
    }
}

TEST(DirtyRegion, StaysAShortListOfRectangles) {
    DirtyRegion r;
    for (int i = 0; i < 40; ++i) r.add({i * 20, (i * 37) % 500, 5, 5});
    EXPECT_LE(r.rects().size(), DirtyRegion::kMaxRects);
    // Still holds every pixel added.
    for (int i = 0; i < 40; ++i) {
        const ClipRect p{i * 20, (i * 37) % 500, 5, 5};
        bool held = false;
        for (const ClipRect& q : r.rects()) held = held || intersect(p, q) == p;
        EXPECT_TRUE(held) << i;
    }
}

}  // namespace
