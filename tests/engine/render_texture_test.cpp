// Writable textures: painting, wrap and filter modes, uploads only after changes.
#include <gtest/gtest.h>

#include "engine/render/null_renderer.h"
#include "engine/render/writable_texture.h"

using namespace engine;

namespace {

class CountingRenderer : public NullRenderer {
public:
    TextureId createTexture(int w, int h, const uint8_t* p, FilterMode f) override {
        ++creates;
        return NullRenderer::createTexture(w, h, p, f);
    }
    void updateTexture(TextureId, const uint8_t*) override { ++updates; }
    void setFilter(TextureId, FilterMode f) override { lastFilter = f; }
    int creates = 0, updates = 0;
    FilterMode lastFilter = FilterMode::Linear;
};

TEST(RenderTexture, PaintsPixelsAndSamplesWithWrapAndFilterModes) {
    WritableTexture t(4, 2, {0, 0, 0, 1});
    t.setPixel(0, 0, {1, 0, 0, 1});
    t.setPixel(3, 1, {0, 1, 0, 1});
    t.setPixel(9, 9, {1, 1, 1, 1});  // outside: ignored
    EXPECT_EQ(t.pixel(0, 0), glm::vec4(1, 0, 0, 1));
    // Texture coordinates have v = 0 at the bottom row.
    EXPECT_EQ(t.pixelAt({0.f, 0.99f}), glm::ivec2(0, 0));
    EXPECT_EQ(t.pixelAt({0.99f, 0.f}), glm::ivec2(3, 1));
    // Clamp keeps reads at the edge; repeat wraps around.
    EXPECT_EQ(t.pixelAt({1.5f, 0.1f}), glm::ivec2(3, 1));
    EXPECT_EQ(t.pixel(-1, 0), glm::vec4(1, 0, 0, 1));
    t.setWrap(WrapMode::Repeat);
    EXPECT_EQ(t.pixelAt({1.1f, 0.1f}), glm::ivec2(0, 1));
    EXPECT_EQ(t.pixel(4, 0), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(t.pixel(-1, 1), glm::vec4(0, 1, 0, 1));
    // Nearest returns one pixel; linear blends neighbours.
    t.setWrap(WrapMode::Clamp);
    t.setFilter(FilterMode::Nearest);
    EXPECT_EQ(t.sample({0.1f, 0.9f}), glm::vec4(1, 0, 0, 1));
    t.setFilter(FilterMode::Linear);
    const glm::vec4 mid = t.sample({0.25f, 0.75f});  // between (0,0) red and (1,0) black
    EXPECT_NEAR(mid.r, 0.5f, 1e-4);
    t.fill({0, 0, 1, 0.5f});
    EXPECT_NEAR(t.pixel(2, 1).a, 0.5f, 0.01f);
}

TEST(RenderTexture, UploadsOnlyAfterAChange) {
    CountingRenderer r;
    {
        WritableTexture t(8, 8);
        const TextureId id = t.upload(r);
        EXPECT_NE(id, 0u);
        EXPECT_EQ(t.upload(r), id);
        EXPECT_EQ(r.creates, 1);
        EXPECT_EQ(r.updates, 0);
        t.setPixel(1, 1, {1, 1, 1, 1});
        t.setPixel(2, 1, {1, 1, 1, 1});
        t.upload(r);
        t.upload(r);
        EXPECT_EQ(r.updates, 1);  // two strokes, one upload
        t.data()[0] = 255;        // bulk painting needs markChanged
        t.markChanged();
        t.upload(r);
        EXPECT_EQ(r.updates, 2);
        t.setFilter(FilterMode::Nearest);
        EXPECT_EQ(r.lastFilter, FilterMode::Nearest);
        // A renderer that lost its textures: the next upload creates it again.
        WritableTexture::forgetRenderer(r);
        t.upload(r);
        EXPECT_EQ(r.creates, 2);
        EXPECT_EQ(r.textureCount(), 2u);
    }
    EXPECT_EQ(r.textureCount(), 1u);  // the texture went with its owner (the forgotten one stays)
}

}  // namespace
