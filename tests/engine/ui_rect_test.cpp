// Rectangle maths of interface elements: anchors, pivot, size, position,
// scale and rotation, canvas scaling, and layout groups.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "render_test_util.h"

using namespace engine;

namespace {

// Checks the rectangle maths of interface elements at two levels. The first test passes plain
// numbers to placeRect and compares the rectangle in the parent's space, where y grows upwards.
// The scene tests build a canvas from JSON, draw a frame, and then read screenBounds in pixels,
// where y grows downwards. Those bounds hold x, y, width and height in a vec4, so z and w are read
// as sizes. Canvas scaling is tested without a scene, through canvasScale and a bare Canvas.
struct PlaceCase {
    const char* what;
    glm::vec2 aMin, aMax, pivot, size, pos;
    UiRect expected;
};

TEST(UiRect, PlacementFromAnchorsPivotSizeAndPosition) {
    const UiRect parent{0, 0, 1000, 2000};
    // Size is added to the span between the anchors, so a stretched element with size -40 is 1000
    // - 40 = 960 wide; its centred pivot at 500 puts the left edge at 500 - 480 = 20. For a point
    // anchor the size stands alone: the top-left case has its pivot at 2000 - 20 = 1980, and as
    // pivot y 1 is the top edge, the rectangle starts at 1980 - 100 = 1880.
    const PlaceCase cases[] = {
        {"centred point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {450, 975, 100, 50}},
        {"top-left point, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {10, 1880, 200, 100}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1000, 2000}},
        {"stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -60}, {0, 0}, {20, 30, 960, 1940}},
        {"horizontal stretch at bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 150}, {0, 25}, {0, 25, 1000, 150}},
        {"right pivot moved left", {1, .5f}, {1, .5f}, {1, .5f}, {300, 100}, {-50, 0}, {650, 950, 300, 100}},
    };
    for (const auto& c : cases) {
        const RectPlacement p = placeRect(parent, c.aMin, c.aMax, c.pivot, c.size, c.pos);
        EXPECT_NEAR(p.rectInParent.x, c.expected.x, 1e-3) << c.what;
        EXPECT_NEAR(p.rectInParent.y, c.expected.y, 1e-3) << c.what;
        EXPECT_NEAR(p.rectInParent.w, c.expected.w, 1e-3) << c.what;
        EXPECT_NEAR(p.rectInParent.h, c.expected.h, 1e-3) << c.what;
    }
}

TEST(UiRect, NestedParentOffsetsAndScaleAboutThePivot) {
    render_test::RenderFixture f(540, 1080);
    f.build(render_test::canvasScene(R"(
      {"name":"Panel","scale":[2,2,1],"components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[0,1],
        "pivot":[0,1],"sizeDelta":[200,100],"anchoredPosition":[100,-100]}],
       "children":[{"name":"Dot","components":[{"type":"RectTransform","anchorMin":[1,0],"anchorMax":[1,0],
        "sizeDelta":[20,20]}]}]})"));
    f.rs().drawFrame(true);
    // Canvas 1080x2160 at scale 0.5. Panel's top-left at (100,100) ref -> (50,50) px,
    // scaled 2x about that corner: 400x200 ref -> 200x100 px.
    auto* panel = f.get<RectTransform>("Canvas/Panel");
    const glm::vec4 b = panel->screenBounds();
    // The corner stays at (50,50) although the panel is doubled, because scale works about the
    // pivot and the pivot is that corner.
    EXPECT_NEAR(b.x, 50, 1e-3);
    EXPECT_NEAR(b.y, 50, 1e-3);
    EXPECT_NEAR(b.z, 200, 1e-3);
    EXPECT_NEAR(b.w, 100, 1e-3);
    // The dot sits on the panel's bottom-right corner, scaled with it.
    const glm::vec4 d = f.get<RectTransform>("Canvas/Panel/Dot")->screenBounds();
    // Anchor (1,0) is the parent's bottom-right: 50 + 200 = 250 across and 50 + 100 = 150 down.
    // The scene gives the dot no pivot, and its centre lands on the corner.
    EXPECT_NEAR(d.x + d.z / 2, 250, 1e-3);
    EXPECT_NEAR(d.y + d.w / 2, 150, 1e-3);
    // Both scales apply: 20 units x 0.5 for the canvas x 2 for the panel = 20 px.
    EXPECT_NEAR(d.z, 20, 1e-3);
    // And back from screen to the panel's own space.
    const glm::vec2 local = panel->screenToLocal({250, 150});
    // Local units are those before scaling, measured from the pivot with y upwards. The point is
    // 200 px right of and 100 px below the corner, and one unit is 0.5 x 2 = 1 px, which gives
    // (200, -100).
    EXPECT_NEAR(local.x, 200, 1e-3);
    EXPECT_NEAR(local.y, -100, 1e-3);
}

TEST(UiRect, RotationTurnsCornersAboutThePivot) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"Bar","rotation":[0,0,90],"components":[{"type":"RectTransform","sizeDelta":[200,20]}]})"));
    f.rs().drawFrame(true);
    const glm::vec4 b = f.get<RectTransform>("Canvas/Bar")->screenBounds();
    // The bounds are the upright box around the turned corners, so a quarter turn swaps 200x20
    // into 20x200 while the centre stays in the middle of the canvas.
    EXPECT_NEAR(b.z, 20, 1e-2);
    EXPECT_NEAR(b.w, 200, 1e-2);
    EXPECT_NEAR(b.x + b.z / 2, 540, 1e-2);
    EXPECT_NEAR(b.y + b.w / 2, 1080, 1e-2);
}

TEST(UiRect, CanvasScaleMatchesWidthHeightOrBlend) {
    const glm::vec2 ref{1080, 2160};
    // Both ratios are 0.5 here (540/1080 and 1080/2160), so the blend factor has no influence.
    EXPECT_FLOAT_EQ(canvasScale({540, 1080}, ref, 0.5f), 0.5f);
    // A wider tablet: width 2x, height 1x.
    EXPECT_FLOAT_EQ(canvasScale({2160, 2160}, ref, 0.f), 2.f);
    // A factor of 1 follows the height alone, 2160/2160 = 1, just as 0 follows the width.
    EXPECT_FLOAT_EQ(canvasScale({2160, 2160}, ref, 1.f), 1.f);
    // The blend is geometric: 2 to the power 0.5 times 1 to the power 0.5 is about 1.414, where a
    // plain average would give 1.5.
    EXPECT_NEAR(canvasScale({2160, 2160}, ref, 0.5f), std::sqrt(2.f), 1e-5);
    EXPECT_FLOAT_EQ(canvasScale({0, 100}, ref, 0.5f), 1.f);  // degenerate output

    Canvas c;
    EXPECT_EQ(c.reference({1080, 2160}), glm::vec2(1080, 2160));
    c.landscape = true;
    EXPECT_EQ(c.reference({2160, 1080}), glm::vec2(2160, 1080));
    // Against the landscape reference of 2160x1080 both ratios are 0.5, so the check holds for
    // whatever blend the canvas starts with.
    EXPECT_FLOAT_EQ(c.scaleFor({1080, 540}), 0.5f);
}

TEST(UiRect, LayoutGroupsStackChildrenWithSpacingPaddingAndAlignment) {
    render_test::RenderFixture f(1080, 2160);
    f.build(render_test::canvasScene(R"(
      {"name":"Row","components":[{"type":"RectTransform","sizeDelta":[600,200]},
        {"type":"HorizontalLayoutGroup","spacing":10,"padding":[20,20,0,0],"childAlignment":"middle-left"}],
       "children":[
        {"name":"A","components":[{"type":"RectTransform","sizeDelta":[100,50]}]},
        {"name":"Hidden","active":false,"components":[{"type":"RectTransform","sizeDelta":[999,50]}]},
        {"name":"B","components":[{"type":"RectTransform","sizeDelta":[200,80]}]}]},
      {"name":"Column","components":[{"type":"RectTransform","anchoredPosition":[0,-600],"sizeDelta":[400,10]},
        {"type":"VerticalLayoutGroup","spacing":5,"childAlignment":"upper-center","fitContent":true}],
       "children":[
        {"name":"A","components":[{"type":"RectTransform","sizeDelta":[100,50]}]},
        {"name":"B","components":[{"type":"RectTransform","sizeDelta":[300,70]}]}]})"));
    f.rs().drawFrame(true);
    auto bounds = [&](const char* p) { return f.get<RectTransform>(p)->screenBounds(); };
    // Row: starts 20 px in from the row's left edge (240), B follows A after 10 px.
    EXPECT_NEAR(bounds("Canvas/Row/A").x, 260, 1e-3);
    // The inactive child takes neither width nor spacing. If it counted, B would be pushed right
    // by a further 999 + 10.
    EXPECT_NEAR(bounds("Canvas/Row/B").x, 260 + 100 + 10, 1e-3);
    // Middle alignment: both centred vertically on the row.
    EXPECT_NEAR(bounds("Canvas/Row/A").y + 25, 1080, 1e-3);
    // The two children differ in height, so half of each (25 and 40) is added to compare centres
    // instead of top edges.
    EXPECT_NEAR(bounds("Canvas/Row/B").y + 40, 1080, 1e-3);
    // Column: resized to its children (50 + 5 + 70), children centred across.
    EXPECT_NEAR(f.get<RectTransform>("Canvas/Column")->sizeDelta.y, 125, 1e-3);
    // The column's own top is used as the origin, so the next two checks do not depend on where
    // fitting its height from 10 to 125 leaves that edge.
    const glm::vec4 col = bounds("Canvas/Column");
    EXPECT_NEAR(bounds("Canvas/Column/A").y, col.y, 1e-3);
    // B starts below A's height of 50 plus the spacing of 5.
    EXPECT_NEAR(bounds("Canvas/Column/B").y, col.y + 55, 1e-3);
    EXPECT_NEAR(bounds("Canvas/Column/B").x + 150, 540, 1e-3);
}

}  // namespace
