#pragma once
// An RGBA texture the game paints into on the CPU (drying rack, mortar,
// constellation canvas) and that is uploaded to the GPU when it is next
// drawn after a change. Wrap mode applies to sample()/pixel lookups by
// texture coordinate and to tiled drawing; filter mode to drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/art/bitmap.h"
#include "engine/render/renderer.h"

namespace engine {

enum class WrapMode { Clamp, Repeat };

class WritableTexture {
public:
    WritableTexture(int width, int height, const glm::vec4& fill = glm::vec4(0.f));
    ~WritableTexture();
    WritableTexture(const WritableTexture&) = delete;
    WritableTexture& operator=(const WritableTexture&) = delete;

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }

    // Pixel access; x, y from the top-left; out-of-range writes are ignored,
    // reads follow the wrap mode.
    void setPixel(int x, int y, const glm::vec4& color);
    glm::vec4 pixel(int x, int y) const;
    void fill(const glm::vec4& color);
    // Texture coordinates (0..1, v = 0 at the bottom, like a mesh's UVs) to a pixel.
    glm::ivec2 pixelAt(const glm::vec2& uv) const;
    glm::vec4 sample(const glm::vec2& uv) const;  // nearest or bilinear, by filter mode
    // Raw bytes for bulk painting; call markChanged() afterwards.
    uint8_t* data() { return bitmap_.pixels.data(); }
    const Bitmap& bitmap() const { return bitmap_; }
    void markChanged() { ++version_; }

    WrapMode wrap() const { return wrap_; }
    void setWrap(WrapMode w) { wrap_ = w; }
    FilterMode filter() const { return filter_; }
    void setFilter(FilterMode f);
    uint64_t version() const { return version_; }

    // The texture on `renderer`, uploaded if the pixels changed since the last call.
    TextureId upload(Renderer& renderer);
    // Forgets textures of a renderer that is going away or lost its textures.
    static void forgetRenderer(Renderer& renderer);

private:
    int wrapCoord(int v, int size) const;
    Bitmap bitmap_;
    WrapMode wrap_ = WrapMode::Clamp;
    FilterMode filter_ = FilterMode::Linear;
    uint64_t version_ = 1;
    uint64_t uploadedVersion_ = 0;
    Renderer* renderer_ = nullptr;
    TextureId texture_ = 0;
};

}  // namespace engine
