/*
 * Holds an image in CPU memory with at most one copy on a renderer. Painting raises a version
 * number, and upload() compares it with the version last sent, so many writes between two draws
 * cost one transfer. Live textures are also listed in a registry so that forgetRenderer() can
 * reach them; it has to run while the renderer still exists, because the destructor, setFilter()
 * and upload() may call through the stored pointer.
 */
#include "engine/render/writable_texture.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

// A function-local static is built on first use, so it is ready even for a texture constructed
// during static initialisation.
std::vector<WritableTexture*>& registry() {
    static std::vector<WritableTexture*> all;
    return all;
}

// Rounds to nearest: 0.5 gives 127.5 and becomes 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

// At least one pixel each way, so wrapCoord() never divides by zero or clamps to an empty range.
WritableTexture::WritableTexture(int width, int height, const glm::vec4& color)
    : bitmap_(std::max(1, width), std::max(1, height)) {
    fill(color);
    registry().push_back(this);
}

WritableTexture::~WritableTexture() {
    if (renderer_ && texture_) renderer_->destroyTexture(texture_);
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// The ids are dropped without being destroyed. With no renderer recorded, the next upload()
// creates a new texture from the CPU pixels.
void WritableTexture::forgetRenderer(Renderer& renderer) {
    for (WritableTexture* t : registry())
        if (t->renderer_ == &renderer) {
            t->renderer_ = nullptr;
            t->texture_ = 0;
            t->uploadedVersion_ = 0;
        }
}

int WritableTexture::wrapCoord(int v, int size) const {
    // The remainder keeps the sign of v, hence the second step: for size 8, -1 gives -1, then 7,
    // while 8 gives 0.
    if (wrap_ == WrapMode::Repeat) return ((v % size) + size) % size;
    return std::clamp(v, 0, size - 1);
}

void WritableTexture::setPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height) return;
    uint8_t* p = bitmap_.at(x, y);
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    ++version_;
}

glm::vec4 WritableTexture::pixel(int x, int y) const {
    const uint8_t* p = bitmap_.at(wrapCoord(x, bitmap_.width), wrapCoord(y, bitmap_.height));
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void WritableTexture::fill(const glm::vec4& c) {
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i < bitmap_.pixels.size(); i += 4) std::copy(px, px + 4, bitmap_.pixels.begin() + i);
    ++version_;
}

glm::ivec2 WritableTexture::pixelAt(const glm::vec2& uv) const {
    const int x = static_cast<int>(std::floor(uv.x * bitmap_.width));
    // Rows count down from the top while v counts up. With height 10, v = 1 is row 0 and v = 0 is
    // row 10, which clamps to 9 or repeats to 0.
    const int y = static_cast<int>(std::floor((1.f - uv.y) * bitmap_.height));
    return {wrapCoord(x, bitmap_.width), wrapCoord(y, bitmap_.height)};
}

glm::vec4 WritableTexture::sample(const glm::vec2& uv) const {
    if (filter_ == FilterMode::Nearest) {
        const glm::ivec2 p = pixelAt(uv);
        return pixel(p.x, p.y);
    }
    // Bilinear between the four nearest pixel centres.
    const float fx = uv.x * bitmap_.width - 0.5f;
    // Pixel centres lie at half positions. With width 4, u = 0.5 gives fx = 1.5, an even blend of
    // pixels 1 and 2.
    const float fy = (1.f - uv.y) * bitmap_.height - 0.5f;
    // floor, not a plain cast: -0.5 must become -1 so that the blend weight stays between 0 and 1.
    // Neighbours past the edge are resolved by pixel().
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const glm::vec4 a = glm::mix(pixel(x0, y0), pixel(x0 + 1, y0), tx);
    const glm::vec4 b = glm::mix(pixel(x0, y0 + 1), pixel(x0 + 1, y0 + 1), tx);
    return glm::mix(a, b, ty);
}

void WritableTexture::setFilter(FilterMode f) {
    filter_ = f;
    // With no texture yet, storing the mode is enough, since upload() passes it on creation.
    if (renderer_ && texture_) renderer_->setFilter(texture_, f);
}

TextureId WritableTexture::upload(Renderer& renderer) {
    if (renderer_ != &renderer) {
        // Moving to another renderer frees the old copy first, so drawing alternately on two
        // renderers recreates the texture each time.
        if (renderer_ && texture_) renderer_->destroyTexture(texture_);
        renderer_ = &renderer;
        texture_ = renderer.createTexture(bitmap_.width, bitmap_.height, bitmap_.pixels.data(), filter_);
        uploadedVersion_ = version_;
    } else if (uploadedVersion_ != version_) {
        renderer.updateTexture(texture_, bitmap_.pixels.data());
        uploadedVersion_ = version_;
    }
    return texture_;
}

}  // namespace engine
