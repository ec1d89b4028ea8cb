// Drawing order (sorting layer, order in layer, depth, interface over the
// world in tree order), batching, and skipping unchanged frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "render_test_util.h"

using namespace engine;

namespace {

// Checks the order in which drawing work reaches the renderer, and how much of it is merged or
// left out. The lower-level tests fill a DrawList through begin, addQuad and end, then sort it or
// submit it to a renderer that counts or records calls. quad puts all four corners at one point
// because only key, texture and clip matter there, while rect gives real corners. Later tests
// build a scene with RenderFixture and look at the frame its render system made.
void quad(DrawList& l, DrawKey k, TextureId tex, int clip = -1) {
    l.begin(k, tex, clip, nullptr);
    const Vertex v{{0, 0}, {255, 255, 255, 255}, {0, 0}};
    l.addQuad(v, v, v, v);
    l.end();
}

TEST(RenderDrawOrder, SortsByLayerThenOrderThenDepthThenSubmission) {
    DrawList l;
    // The texture ids identify the items in the expected list. Texture 3 leads because its lower
    // layer outweighs its order of 5, then 5 with order -1, then 4 before 1 because farther things
    // are drawn first. 1 and 6 have equal keys and must keep their submission order, and 2 comes
    // last by its higher first number.
    quad(l, {0, 1, 0, 0.f}, 1);   // 0: default layer
    quad(l, {1, 0, 0, 0.f}, 2);   // 1: interface
    quad(l, {0, 0, 5, 0.f}, 3);   // 2: background layer, high order
    quad(l, {0, 1, 0, 5.f}, 4);   // 3: default, farther away
    quad(l, {0, 1, -1, 0.f}, 5);  // 4: default, lower order
    quad(l, {0, 1, 0, 0.f}, 6);   // 5: same key as 0, later
    l.sort();
    std::vector<TextureId> order;
    for (auto& it : l.items()) order.push_back(it.texture);
    EXPECT_EQ(order, (std::vector<TextureId>{3, 5, 4, 1, 6, 2}));
}

TEST(RenderDrawOrder, BatchesNeighboursWithTheSameTextureAndClip) {
    DrawList l;
    NullRenderer r;
    for (int i = 0; i < 10; ++i) quad(l, {0, 1, 0, 0.f}, 7);
    EXPECT_EQ(l.submit(r), 1);
    EXPECT_EQ(r.triangles(), 20);
    l.clear();
    quad(l, {0, 1, 0, 0.f}, 7);
    // Texture 8 stands between two uses of 7. Joining those across it would change what is painted
    // over what, so they stay separate calls.
    quad(l, {0, 1, 0, 0.f}, 8);
    quad(l, {0, 1, 0, 0.f}, 7);
    const int clip = l.addClip({0, 0, 10, 10});
    quad(l, {0, 1, 0, 0.f}, 7, clip);
    EXPECT_EQ(l.submit(r), 4);  // texture changes twice, then the clip changes
}

// Records each call's vertices as the back end received them.
struct RecordingRenderer : NullRenderer {
    struct Call {
        TextureId texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Call> calls;
    // Copies both arrays, so the test can read them after submit has returned, whatever the list
    // does with its buffers.
    void drawTriangles(TextureId t, const Vertex* v, int vc, const int* idx, int ic) override {
        NullRenderer::drawTriangles(t, v, vc, idx, ic);
        calls.push_back({t, std::vector<Vertex>(v, v + vc), std::vector<int>(idx, idx + ic)});
    }
};

void rect(DrawList& l, int pass, TextureId tex, glm::vec2 lo, glm::vec2 hi, uint8_t alpha = 255,
          int clip = -1) {
    l.begin({pass, 0, 0, 0.f}, tex, clip, nullptr);
    const glm::u8vec4 c{255, 255, 255, alpha};
    l.addQuad({{lo.x, lo.y}, c, {0, 0}}, {{hi.x, lo.y}, c, {1, 0}}, {{hi.x, hi.y}, c, {1, 1}},
              {{lo.x, hi.y}, c, {0, 1}});
    l.end();
}

TEST(RenderDrawOrder, EachCallGetsOnlyItsOwnVertices) {
    DrawList l;
    RecordingRenderer r;
    // Fifty quads of four corners make 200 vertices in the first call. The single quad with
    // texture 2 then splits the run, so the last two rectangles form a third call with 8 vertices.
    for (int i = 0; i < 50; ++i) rect(l, 1, 1, {i, 0}, {i + 1.f, 1});
    rect(l, 1, 2, {5, 5}, {6, 6});
    rect(l, 1, 1, {7, 7}, {8, 8});
    rect(l, 1, 1, {9, 9}, {10, 10});
    EXPECT_EQ(l.submit(r), 3);
    ASSERT_EQ(r.calls.size(), 3u);
    EXPECT_EQ(r.calls[0].vertices.size(), 200u);
    EXPECT_EQ(r.calls[1].vertices.size(), 4u);
    EXPECT_EQ(r.calls[2].vertices.size(), 8u);
    // Indices have to count from the first vertex of their own call. Numbered over the whole list,
    // those of the third call would start at 204, far outside its 8 vertices.
    for (const auto& c : r.calls)
        for (int i : c.indices) ASSERT_TRUE(i >= 0 && i < static_cast<int>(c.vertices.size()));
    // The last call's second quad keeps its own corners.
    EXPECT_EQ(r.calls[2].vertices[r.calls[2].indices[6]].position, glm::vec2(9, 9));
}

TEST(RenderDrawOrder, NothingUnderAFullScreenOpaqueCoverIsDrawn) {
    RecordingRenderer r;
    const std::vector<uint8_t> solid(4 * 4, 255);
    std::vector<uint8_t> holed = solid;
    holed[3] = 0;  // one transparent texel
    const TextureId opaque = r.createTexture(2, 2, solid.data(), FilterMode::Linear);
    const TextureId seeThrough = r.createTexture(2, 2, holed.data(), FilterMode::Linear);
    const glm::vec2 screen(540, 1080);
    // covers says whether the middle rectangle hides all below it: it must reach every screen
    // edge, be fully opaque in both colour and texture, and not be cut by a clip inside the
    // screen.
    struct Case {
        const char* what;
        TextureId texture;
        glm::vec2 lo, hi;
        uint8_t alpha;
        bool clipped;
        bool covers;
    };
    const Case cases[] = {
        {"solid colour", 0, {0, 0}, screen, 255, false, true},
        {"opaque picture beyond the edges", opaque, {-10, -10}, screen + 10.f, 255, false, true},
        {"faded", 0, {0, 0}, screen, 254, false, false},
        {"picture with a hole", seeThrough, {0, 0}, screen, 255, false, false},
        {"one pixel short", 0, {0, 1}, screen, 255, false, false},
        {"clipped inside the screen", 0, {0, 0}, screen, 255, true, false},
    };
    // Three rectangles are stacked in passes 0, 1 and 2, with the candidate in the middle. If it
    // covers, pass 0 is dropped and two calls remain.
    for (const Case& c : cases) {
        DrawList l;
        rect(l, 0, 3, {10, 10}, {20, 20});
        const int clip = c.clipped ? l.addClip({0, 0, 540, 500}) : -1;
        rect(l, 1, c.texture, c.lo, c.hi, c.alpha, clip);
        rect(l, 2, 4, {30, 30}, {40, 40});
        // The renderer outlives each case because it holds the two textures, so the calls of the
        // case before have to be cleared.
        r.calls.clear();
        l.submit(r);
        EXPECT_EQ(r.calls.size(), c.covers ? 2u : 3u) << c.what;
        EXPECT_EQ(l.coverItem({540, 1080}, r).has_value(), c.covers) << c.what;
    }
    // A rotated quad whose box spans the screen leaves its corners open.
    DrawList l;
    l.begin({1, 0, 0, 0.f}, 0, -1, nullptr);
    const glm::u8vec4 w{255, 255, 255, 255};
    l.addQuad({{270, -600}, w, {}}, {{1200, 540}, w, {}}, {{270, 1700}, w, {}}, {{-700, 540}, w, {}});
    l.end();
    EXPECT_FALSE(l.coverItem({540, 1080}, r).has_value());
    // New pixels of a texture decide again.
    r.updateTexture(opaque, holed.data());
    EXPECT_FALSE(r.textureOpaque(opaque));
}

TEST(RenderDrawOrder, SceneSpritesAndInterfaceDrawInTheRightOrder) {
    render_test::RenderFixture f(540, 1080);
    f.build(R"({"roots":[
      {"name":"Cam","components":[{"type":"Camera"}]},
      {"name":"Front","position":[0,0,0],"components":[{"type":"SpriteRenderer","sprite":"icon_coin","orderInLayer":2}]},
      {"name":"Back","position":[0,0,0],"components":[{"type":"SpriteRenderer","sprite":"icon_coin","sortingLayer":"Background","orderInLayer":9}]},
      {"name":"Near","position":[0,0,-1],"components":[{"type":"SpriteRenderer","sprite":"icon_gear"}]},
      {"name":"Far","position":[0,0,3],"components":[{"type":"SpriteRenderer","sprite":"icon_gear"}]},
      {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"Panel","components":[{"type":"RectTransform"},{"type":"Image","color":"#ff0000"}],
         "children":[{"name":"Child","components":[{"type":"RectTransform"},{"type":"Image","color":"#00ff00"}]}]},
        {"name":"Later","components":[{"type":"RectTransform"},{"type":"Image","color":"#0000ff"}]}]}]})");
    f.rs().drawFrame(true);
    std::vector<std::string> names;
    // Back is first in spite of its order 9 because its layer is lower. Far comes before Near by
    // depth, Front follows with order 2, and the interface goes parent, child, next sibling.
    for (auto& it : f.rs().lastFrame().items()) names.push_back(it.source ? it.source->name() : "?");
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Far", "Near", "Front", "Panel", "Child", "Later"}));
    // Neighbours with one texture share a call (the two gears, the three
    // plain rectangles); the two coins are apart and are not merged.
    EXPECT_EQ(f.rs().lastDrawCalls(), 4);
}

TEST(RenderDrawOrder, AnUnchangedFrameIsNotDrawnAgain) {
    render_test::RenderFixture f(540, 1080);
    f.build(render_test::canvasScene(
        R"({"name":"Box","components":[{"type":"RectTransform"},{"type":"Image"}]})"));
    f.rs().drawFrame();
    const uint64_t drawn = f.rs().framesDrawn();
    f.rs().drawFrame();
    f.rs().drawFrame();
    EXPECT_EQ(f.rs().framesDrawn(), drawn);
    EXPECT_FALSE(f.rs().busy());
    // A plain field is written here, with no setter to report it, so the render system has to find
    // the change by itself at the next drawFrame.
    f.get<Image>("Canvas/Box")->color.a = 0.5f;  // any visible change draws again
    f.rs().drawFrame();
    EXPECT_EQ(f.rs().framesDrawn(), drawn + 1);
    f.find("Canvas/Box")->transform().setLocalPosition({1.f, 0.f, 0.f});
    f.rs().drawFrame();
    EXPECT_EQ(f.rs().framesDrawn(), drawn + 2);
}

TEST(RenderDrawOrder, SpriteCornersFollowPivotAndFlip) {
    glm::vec2 c[4];
    // Corners run from top left to top right to bottom right. With the pivot at zero the sprite
    // spans x 0 to 2 and y 0 to 1; flipping negates x, so the top right moves from (2, 1) to (-2,
    // 1).
    spriteLocalCorners({2.f, 1.f}, {0.f, 0.f}, false, false, c);  // pivot bottom-left
    EXPECT_EQ(c[0], glm::vec2(0.f, 1.f));
    EXPECT_EQ(c[2], glm::vec2(2.f, 0.f));
    spriteLocalCorners({2.f, 1.f}, {0.f, 0.f}, true, false, c);  // mirrored about the pivot
    EXPECT_EQ(c[0], glm::vec2(0.f, 1.f));
    EXPECT_EQ(c[1], glm::vec2(-2.f, 1.f));
    spriteLocalCorners({2.f, 2.f}, {0.5f, 0.5f}, false, true, c);
    EXPECT_EQ(c[0], glm::vec2(-1.f, -1.f));  // the top-left texel now at the bottom
}

}  // namespace
