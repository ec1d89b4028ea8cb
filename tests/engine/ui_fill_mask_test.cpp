// Partial fills, 9-slicing, and masks clipping drawing and touches.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"
#include "render_test_util.h"

using namespace engine;

namespace {

TEST(UiFill, FilledAreaFollowsTheAmountForEveryMethod) {
    const UiRect r{10, 20, 200, 100};
    const float full = r.w * r.h;
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (float amount : {0.f, 0.1f, 0.25f, 0.5f, 0.8f, 1.f})
            for (int origin : {0, 1, 2, 3}) {
                if (m != FillMethod::Radial360 && origin > 1) continue;
                const ImageMesh mesh = filledMesh(r, m, amount, origin, true);
                // Radial fills of a non-square rectangle are not proportional in
                // area except at the quarter marks; check those exactly.
                if (m == FillMethod::Radial360 && amount != 0.f && amount != 0.25f && amount != 0.5f &&
                    amount != 1.f)
                    continue;
                EXPECT_NEAR(mesh.area(), full * amount, full * 1e-4)
                    << "method " << static_cast<int>(m) << " amount " << amount << " origin " << origin;
            }
    EXPECT_TRUE(filledMesh(r, FillMethod::Horizontal, -1.f, 0, true).indices.empty());
    EXPECT_NEAR(filledMesh(r, FillMethod::Vertical, 7.f, 0, true).area(), full, 1e-2);  // clamped
}

TEST(UiFill, FillOriginDecidesWhichSideIsShown) {
    const UiRect r{0, 0, 100, 100};
    auto bounds = [](const ImageMesh& m) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (auto& v : m.vertices) {
            lo = glm::min(lo, v.pos);
            hi = glm::max(hi, v.pos);
        }
        return glm::round(glm::vec4(lo, hi) * 1000.f) / 1000.f;
    };
    EXPECT_EQ(bounds(filledMesh(r, FillMethod::Horizontal, 0.3f, 0, true)), glm::vec4(0, 0, 30, 100));
    EXPECT_EQ(bounds(filledMesh(r, FillMethod::Horizontal, 0.3f, 1, true)), glm::vec4(70, 0, 100, 100));
    EXPECT_EQ(bounds(filledMesh(r, FillMethod::Vertical, 0.3f, 1, true)), glm::vec4(0, 70, 100, 100));
    // Radial from the top, clockwise, a quarter: the top-right quarter.
    const glm::vec4 q = bounds(filledMesh(r, FillMethod::Radial360, 0.25f, 2, true));
    EXPECT_NEAR(q.x, 50, 1e-3);
    EXPECT_NEAR(q.y, 50, 1e-3);
    EXPECT_NEAR(q.z, 100, 1e-3);
    // Anticlockwise: the top-left quarter.
    EXPECT_NEAR(bounds(filledMesh(r, FillMethod::Radial360, 0.25f, 2, false)).x, 0, 1e-3);
    // Texture coordinates follow the position (v = 0 at the top).
    for (auto& v : filledMesh(r, FillMethod::Radial360, 0.6f, 0, true).vertices) {
        EXPECT_NEAR(v.uv.x, v.pos.x / 100.f, 1e-5);
        EXPECT_NEAR(v.uv.y, 1.f - v.pos.y / 100.f, 1e-5);
    }
}

TEST(UiFill, NineSliceKeepsCornersAndShrinksThemWhenTooSmall) {
    const ImageMesh m = slicedMesh({0, 0, 400, 300}, {50, 40, 50, 40}, {0.25f, 0.2f, 0.25f, 0.2f});
    ASSERT_EQ(m.vertices.size(), 36u);  // nine quads
    // The first quad is the top-left corner: native size, its texture corner.
    EXPECT_EQ(m.vertices[0].pos, glm::vec2(0, 300));
    EXPECT_EQ(m.vertices[2].pos, glm::vec2(50, 260));
    EXPECT_EQ(m.vertices[2].uv, glm::vec2(0.25f, 0.2f));
    EXPECT_NEAR(m.area(), 400 * 300, 1e-2);
    // Narrower than both borders: the borders share the width.
    const ImageMesh small = slicedMesh({0, 0, 60, 300}, {50, 40, 50, 40}, {0.25f, 0.2f, 0.25f, 0.2f});
    EXPECT_NEAR(small.area(), 60 * 300, 1e-2);
    EXPECT_NEAR(small.vertices[2].pos.x, 30.f, 1e-4);
    // A zero border stretches that side all the way (no corner piece).
    EXPECT_EQ(slicedMesh({0, 0, 100, 100}, {20, 0, 20, 0}, {0.1f, 0, 0.1f, 0}).vertices.size(), 12u);
}

TEST(UiMask, ClipsDrawingAndTouchesOfItsChildren) {
    render_test::RenderFixture f(1080, 2160);  // scale 1: reference pixels are pixels
    f.build(render_test::canvasScene(R"(
      {"name":"View","components":[{"type":"RectTransform","sizeDelta":[400,400]},{"type":"Image","raycastTarget":true},
         {"type":"Mask","showMaskGraphic":false}],
       "children":[
        {"name":"Inside","components":[{"type":"RectTransform","sizeDelta":[100,100]},{"type":"Image","raycastTarget":true}]},
        {"name":"Half","components":[{"type":"RectTransform","anchoredPosition":[200,0],"sizeDelta":[200,100]},
           {"type":"Image","raycastTarget":true}]},
        {"name":"Outside","components":[{"type":"RectTransform","anchoredPosition":[600,0],"sizeDelta":[100,100]},
           {"type":"Image","raycastTarget":true}]}]},
      {"name":"Free","components":[{"type":"RectTransform","anchoredPosition":[450,0],"sizeDelta":[100,100]},
         {"type":"Image","raycastTarget":true}]})"));
    f.rs().drawFrame(true);
    const DrawList& frame = f.rs().lastFrame();
    const ClipRect viewClip{340, 880, 400, 400};
    for (auto& it : frame.items()) {
        const std::string n = it.source->name();
        if (n == "Free") EXPECT_EQ(it.clip, -1);
        else EXPECT_EQ(frame.clips().at(static_cast<size_t>(it.clip)), viewClip) << n;
        EXPECT_NE(n, "View");  // showMaskGraphic false: the mask's own image is not drawn
    }
    EXPECT_TRUE(f.rs().isDrawn(*f.find("Canvas/View/Inside")));
    EXPECT_TRUE(f.rs().isDrawn(*f.find("Canvas/View/Half")));
    EXPECT_FALSE(f.rs().isDrawn(*f.find("Canvas/View/Outside")));  // entirely clipped away
    EXPECT_TRUE(f.rs().isDrawn(*f.find("Canvas/View")));           // through its children

    auto hit = [&](float x, float y) {
        auto hits = f.rs().hitTestUi({x, y});
        return hits.empty() ? std::string("-") : hits.front()->name();
    };
    EXPECT_EQ(hit(540, 1080), "Inside");
    EXPECT_EQ(hit(700, 1080), "Half");    // the visible half of Half
    EXPECT_EQ(hit(780, 1080), "-");       // Half's clipped part: nothing (the mask's rect ends at 740)
    EXPECT_EQ(hit(1140 - 1, 1080), "-");  // Outside is clipped: no touches
    EXPECT_EQ(hit(990, 1080), "Free");
    // Front-most first: Inside over View.
    auto stack = f.rs().hitTestUi({540, 1080});
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1]->name(), "View");
    // Inactive elements take no touches.
    f.find("Canvas/View/Inside")->setActive(false);
    f.rs().drawFrame();
    EXPECT_EQ(hit(540, 1080), "View");
}

TEST(UiMask, NestedMasksClipToTheIntersection) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"A","components":[{"type":"RectTransform","sizeDelta":[400,400]},{"type":"Mask"}],
       "children":[{"name":"B","components":[{"type":"RectTransform","anchoredPosition":[200,200],"sizeDelta":[400,400]},
         {"type":"Mask"}],"children":[{"name":"C","components":[{"type":"RectTransform"},{"type":"Image"}]}]}]})"));
    f.rs().drawFrame(true);
    const DrawList& frame = f.rs().lastFrame();
    ASSERT_EQ(frame.items().size(), 1u);
    EXPECT_EQ(frame.clips().at(static_cast<size_t>(frame.items()[0].clip)), (ClipRect{540, 880, 200, 200}));
}

}  // namespace

namespace {

TEST(UiFill, AHugeImageIsCutToTheScreenWithItsTextureCoordinates) {
    // An iris ring scaled far past the screen: only the visible middle is drawn.
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"Iris","scale":[400,400,1],"components":[{"type":"RectTransform","sizeDelta":[60,60]},
        {"type":"Image","sprite":"iris_circle"}]})"));
    f.rs().drawFrame(true);
    const DrawList& frame = f.rs().lastFrame();
    ASSERT_EQ(frame.items().size(), 1u);
    for (const Vertex& v : frame.vertices()) {
        EXPECT_GE(v.position.x, -5.f);
        EXPECT_LE(v.position.x, 1085.f);
        EXPECT_GE(v.position.y, -5.f);
        EXPECT_LE(v.position.y, 2165.f);
        // 24000 px wide centred on 540: the screen shows u in about 0.477..0.523.
        EXPECT_NEAR(v.uv.x, 0.5f, 0.03f);
        EXPECT_NEAR(v.uv.y, 0.5f, 0.05f);
    }
}

}  // namespace

namespace {

TEST(UiMask, TouchesGoToTheCanvasDrawnOnTop) {
    render_test::RenderFixture f(1080, 2160);
    f.build(R"({"roots":[
      {"name":"Popup","components":[{"type":"Canvas","sortOrder":10}],"children":[
        {"name":"Ok","components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Button"}]}]},
      {"name":"Main","components":[{"type":"Canvas"}],"children":[
        {"name":"Play","components":[{"type":"RectTransform","sizeDelta":[400,400]},{"type":"Image"},{"type":"Button"}]}]}]})");
    f.rs().drawFrame(true);
    // The popup canvas comes first in the tree but has the higher sort order.
    auto hits = f.rs().hitTestUi({540, 1080});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->name(), "Ok");
    EXPECT_EQ(hits[1]->name(), "Play");
    EXPECT_EQ(f.rs().hitTestUi({540 + 150, 1080}).front()->name(), "Play");
    EXPECT_TRUE(f.rs().hitTestUi({10, 10}).empty());
}

TEST(UiMask, AnElementScaledToNothingTakesNoTouch) {
    render_test::RenderFixture f(1080, 2160);
    f.build(R"({"roots":[
      {"name":"Main","components":[{"type":"Canvas"}],"children":[
        {"name":"Closed","scale":[0,0,1],"components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Button"}]}]}]})");
    f.rs().drawFrame(true);
    EXPECT_TRUE(f.rs().hitTestUi({540, 1080}).empty());
    EXPECT_TRUE(f.rs().hitTestUi({10, 10}).empty());
}

}  // namespace
