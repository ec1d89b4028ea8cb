#pragma once
// Textures as the parts that make pictures (text, sprites) see them: they
// create a texture from pixels, keep its handle and destroy it when done; the
// renderer (engine/render/renderer.h) implements this and draws them.
#include <cstdint>

namespace engine {

using TextureId = uint32_t;  // 0 = none (untextured, solid colour)

enum class FilterMode { Nearest, Linear };

class TextureFactory {
public:
    virtual ~TextureFactory() = default;
    // Creates a texture from straight-alpha RGBA pixels (may be null: transparent).
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba,
                                    FilterMode filter = FilterMode::Linear) = 0;
    virtual void destroyTexture(TextureId id) = 0;
};

}  // namespace engine
